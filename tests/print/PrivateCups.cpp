/*
 * Runs a cupsd of its own with one cups-pdf queue, so that print tests can collect real printed
 * files. The constructor writes the configuration, starts the server, points CUPS_SERVER at its
 * socket and adds the queue; a step that fails leaves its reason in m_why and returns before
 * m_running is set. After that, waitForPrintedFile polls the queue and the output folders, telling
 * this server's files from older ones by job number. The destructor stops the server, deletes the
 * files handed out and clears the environment variable.
 */
#include "PrivateCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kQueue[] = "qindartest";

// True only if the file opened and every byte was accepted. The count is compared with the UTF-8
// length, which can exceed the number of characters.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups()
{
    // With a folder list given, Qt searches only that list and not PATH, so cupsd is looked for in
    // /usr/sbin alone.
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
        m_why = QStringLiteral("cupsd or the cups-pdf backend is not installed");
        return;
    }
    if (geteuid() != 0) {
        m_why = QStringLiteral("a private cupsd with the cups-pdf backend needs root");
        return;
    }
    const QString root = m_folder.path();
    // The filters run as the queue's own user, who must reach the spool.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // World-writable with the sticky bit, as for /tmp: the filters' user can create files but not
    // remove those of others. QFile's permission flags have no sticky bit, hence the plain chmod.
    chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
    const QString socket = root + QStringLiteral("/cups.sock");
    writeFile(root + QStringLiteral("/conf/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket));
    // A single arg call replaces every %1, so all the server's folders land under root, away from
    // those of a system cupsd.
    writeFile(root + QStringLiteral("/conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                             "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "FileDevice No\n")
                  .arg(root));
    // The jobs are numbered from the process id on, so that cups-pdf names
    // this queue's files apart from those of any queue before it.
    m_firstJob = static_cast<int>(getpid());
    // Has to be in place before the server starts, as cupsd reads its next job number at startup.
    // With process id 4321 the first job is 4321, and waitForPrintedFile passes over files with
    // lower numbers.
    writeFile(root + QStringLiteral("/cache/job.cache"),
              QStringLiteral("# Job cache file for CUPS\nNextJobId %1\n").arg(m_firstJob));
    m_server = std::make_unique<QProcess>();
    // The -f option keeps cupsd in the foreground. Otherwise it would detach, and m_server could
    // neither watch it nor stop it.
    m_server->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                            QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!m_server->waitForStarted(10000)) {
        m_why = QStringLiteral("cupsd did not start");
        return;
    }
    // Every CUPS client of this process, and the tools started from it,
    // talk to this server.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet listening, and lpadmin needs the socket. The wait ends early if
    // the server exits, and after 20 seconds at the latest; lpadmin's result then decides.
    while (!QFileInfo::exists(socket) && waited.elapsed() < 20000 && m_server->state() == QProcess::Running)
        QThread::msleep(50);
    bool ok = false;
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it the option would ask for encryption.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QString::fromLatin1(kQueue), QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("cups-pdf:/") + QString::fromLatin1(kQueue), QStringLiteral("-P"),
                                    QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")},
        &ok);
    if (ok)
        run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(kQueue)}, &ok);
    if (!ok) {
        m_why = QStringLiteral("the private cupsd did not take the cups-pdf queue: ") +
                QString::fromUtf8(m_server->readAllStandardError());
        return;
    }
    // cups-pdf writes each job into a folder of the job's owner: its spool
    // folder named after them, or their home's PDF folder, as its
    // configuration has it.
    const passwd* user = getpwuid(geteuid());
    if (user)
        m_outputFolders = {QStringLiteral("/var/spool/cups-pdf/") + QString::fromLocal8Bit(user->pw_name),
                           QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF")};
    m_running = true;
}

PrivateCups::~PrivateCups()
{
    // m_server is null when the constructor gave up before starting it. A running server gets 10
    // seconds to end by itself before it is killed, and the second wait collects the killed
    // process.
    if (m_server && m_server->state() == QProcess::Running) {
        m_server->terminate();
        if (!m_server->waitForFinished(10000))
            m_server->kill();
        m_server->waitForFinished(5000);
    }
    // Printed files lie in the cups-pdf folders outside m_folder, so they have to be removed one
    // by one. Only files that waitForPrintedFile returned are touched.
    for (const QString& file : m_taken)
        QFile::remove(file);
    qunsetenv("CUPS_SERVER");
}

// Blocks for up to 30 seconds and returns the standard output whatever the outcome; callers who
// care about success pass ok, which is true only for a normal exit with code 0.
QString PrivateCups::run(const QString& tool, const QStringList& arguments, bool* ok) const
{
    QProcess process;
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PrivateCups::outputFiles() const
{
    QStringList paths;
    for (const QString& folder : m_outputFolders)
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            paths << f.absoluteFilePath();
    return paths;
}

// Takes the digits just before the extension, so a name ending in job_4321.pdf gives 4321. Other
// names give -1, which is below any process id and so never counts as this queue's.
int PrivateCups::jobOf(const QString& file)
{
    // cups-pdf names a file TITLE-job_N.pdf.
    const auto number = QRegularExpression(QStringLiteral("job_(\\d+)\\.pdf$")).match(file);
    return number.hasMatch() ? number.captured(1).toInt() : -1;
}

QString PrivateCups::waitForPrintedFile()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        // A file is whole once the queue has no job left.
        if (pendingJobs() == 0)
            for (const QString& file : outputFiles())
                if (jobOf(file) >= m_firstJob && !m_taken.contains(file)) {
                    // Remembering the file makes the next call wait for a different one, and hands
                    // its removal to the destructor.
                    m_taken << file;
                    return file;
                }
        QThread::msleep(200);
    }
    // An empty string means that no new file came within 60 seconds.
    return QString();
}

// lpstat prints one line for each unfinished job, so the newlines are the count.
int PrivateCups::pendingJobs() const
{
    return run(QStringLiteral("lpstat"), {QStringLiteral("-o"), QString::fromLatin1(kQueue)}).count(u'\n');
}

// The -W all option adds finished jobs to the list, so a job that printed quickly between two
// calls still raises the count.
int PrivateCups::jobsEverGiven() const
{
    return run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), QString::fromLatin1(kQueue)})
        .count(u'\n');
}
