#pragma once
// A print queue of the test's own: a private CUPS server on a socket in a
// temporary folder, with one cups-pdf queue made the default printer, run
// for the life of the object and stopped after. Where this machine cannot
// run one, running() says no and the tests print to Qt's PDF output.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return m_running; }
    // Why it does not run.
    const QString& why() const { return m_why; }
    // Waits for the next job's PDF file and gives its path; empty when none
    // came within a minute.
    QString waitForPrintedFile();
    // The queue's jobs not yet done, and all it was ever given.
    int pendingJobs() const;
    int jobsEverGiven() const;

private:
    QString run(const QString& tool, const QStringList& arguments, bool* ok = nullptr) const;
    QStringList outputFiles() const;
    static int jobOf(const QString& file);

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_server;
    QStringList m_outputFolders; // where cups-pdf may write the job owner's files
    int m_firstJob = 0;          // the number of the queue's first job
    QStringList m_taken;    // the files handed out
    bool m_running = false;
    QString m_why;
};
