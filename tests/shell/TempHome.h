#pragma once
// A test fixture whose user is a temporary folder: HOME, XDG_CONFIG_HOME and
// the user scope of QSettings point into it for the test's length, so that
// the settings store and the desktop are never the real user's.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class TempHome : public ::testing::Test {
protected:
    TempHome();
    ~TempHome() override;

    QString home() const { return m_home.path(); }
    QString configFolder() const { return m_home.filePath(QStringLiteral("config")); }

    // Sets an environment variable until the test ends.
    void setVariable(const char* name, const QString& value);

private:

    QTemporaryDir m_home;
    std::vector<std::pair<const char*, std::pair<bool, QByteArray>>> m_saved;
};
