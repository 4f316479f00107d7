/*
 * Moves the environment and the QSettings user scope into the temporary folder, and puts the
 * variables back afterwards.
 */
#include "TempHome.h"

#include <QDir>
#include <QSettings>

TempHome::TempHome()
{
    EXPECT_TRUE(m_home.isValid());
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    setVariable("HOME", home());
    setVariable("XDG_CONFIG_HOME", configFolder());
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, configFolder());
}

TempHome::~TempHome()
{
    for (const auto& [name, value] : m_saved) {
        if (value.first)
            qputenv(name, value.second);
        else
            qunsetenv(name);
    }
}

void TempHome::setVariable(const char* name, const QString& value)
{
    // Saved before the overwrite; the flag lets the destructor unset a variable that was not set.
    // Only the name's pointer is kept.
    m_saved.push_back({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    qputenv(name, value.toLocal8Bit());
}
