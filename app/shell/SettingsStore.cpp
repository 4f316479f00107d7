#include "SettingsStore.h"

#include <QFile>

#include <limits>

namespace shell {

namespace {

QString key(const QString& section, const QString& entry)
{
    return section + u'/' + entry;
}

qint64 widest(int bits)
{
    return bits >= 32 ? std::numeric_limits<std::int32_t>::max() : (qint64{1} << bits) - 1;
}

} // namespace

QString damagedCopyPath(const QString& storeFile)
{
    return storeFile + QStringLiteral(".damaged");
}

SettingsStore::SettingsStore() : m_settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication))
{
    // QSettings reads its file on first use: reading the keys here makes a
    // format error known before anything is written.
    m_settings.allKeys();
    if (m_settings.status() == QSettings::FormatError) {
        const QString copy = damagedCopyPath(m_settings.fileName());
        QFile::remove(copy);
        QFile::copy(m_settings.fileName(), copy);
    }
}

std::optional<std::int32_t> SettingsStore::read(const QString& section, const QString& entry, int bits) const
{
    bool isNumber = false;
    const qint64 value = m_settings.value(key(section, entry), -1).toLongLong(&isNumber);
    if (!isNumber || value < 0 || value > widest(bits))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void SettingsStore::write(const QString& section, const QString& entry, std::int32_t value)
{
    m_settings.setValue(key(section, entry), value);
}

std::optional<QString> SettingsStore::readText(const QString& section, const QString& entry) const
{
    const QVariant value = m_settings.value(key(section, entry));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsStore::writeText(const QString& section, const QString& entry, const QString& value)
{
    m_settings.setValue(key(section, entry), value);
}

QSettings::Status SettingsStore::finish()
{
    m_settings.sync();
    return m_settings.status();
}

} // namespace shell
