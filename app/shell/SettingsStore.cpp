#include "SettingsStore.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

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

QString settingsProblem(QSettings::Status status, const QString& storeFile)
{
    switch (status) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return QString::fromUtf8("لا يمكن حفظ الإعدادات في %1: لن تبقى التغييرات بعد الإغلاق").arg(storeFile);
    case QSettings::FormatError:
        return QString::fromUtf8("ملف الإعدادات %1 تالف: حفظت نسخة منه في %2").arg(storeFile, damagedCopyPath(storeFile));
    }
    return QString();
}

QString workingCopyPath(const QString& storeFile)
{
    return storeFile + QStringLiteral(".new");
}

QString SettingsStore::storeFile()
{
    return QSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication)).fileName();
}

SettingsStore::SettingsStore()
    : m_file(storeFile()),
      m_working(workingCopyPath(m_file))
{
    // A working copy that a crash left behind is stale: the file is what
    // was last written whole.
    QFile::remove(m_working);
    QFile::copy(m_file, m_working);
    // On Linux the store's native format is this INI format.
    m_settings = std::make_unique<QSettings>(m_working, QSettings::IniFormat);
    // QSettings reads its file on first use: reading the keys here makes a
    // format error known before anything is written.
    m_settings->allKeys();
    if (m_settings->status() == QSettings::FormatError) {
        const QString copy = damagedCopyPath(m_file);
        QFile::remove(copy);
        QFile::copy(m_file, copy);
    }
}

SettingsStore::~SettingsStore()
{
    m_settings.reset();
    QFile::remove(m_working);
}

std::optional<std::int32_t> SettingsStore::read(const QString& section, const QString& entry, int bits) const
{
    bool isNumber = false;
    const qint64 value = m_settings->value(key(section, entry), -1).toLongLong(&isNumber);
    if (!isNumber || value < 0 || value > widest(bits))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void SettingsStore::write(const QString& section, const QString& entry, std::int32_t value)
{
    m_settings->setValue(key(section, entry), value);
}

void SettingsStore::remove(const QString& section, const QString& entry)
{
    m_settings->remove(key(section, entry));
}

std::optional<QString> SettingsStore::readText(const QString& section, const QString& entry) const
{
    const QVariant value = m_settings->value(key(section, entry));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsStore::writeText(const QString& section, const QString& entry, const QString& value)
{
    m_settings->setValue(key(section, entry), value);
}

namespace {

// Whether the file's data has reached the disk.
bool flushedToDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

// Whether the file at `path` reads back as `expected` holds: QSettings
// does not notice a write that the disk cuts short, and would put a
// truncated file in place. It is read through a copy of its own, since
// QSettings keeps what it last wrote of a path.
bool readsBackAs(const QString& path, const QSettings& expected)
{
    static int checks = 0;
    const QString copy = path + QStringLiteral(".check%1").arg(++checks);
    QFile::remove(copy);
    bool same = QFile::copy(path, copy);
    if (same) {
        const QSettings written(copy, QSettings::IniFormat);
        const QStringList keys = expected.allKeys();
        same = written.status() == QSettings::NoError && written.allKeys().size() == keys.size();
        for (const QString& k : keys)
            same = same && written.value(k).toString() == expected.value(k).toString();
    }
    QFile::remove(copy);
    return same;
}

} // namespace

QSettings::Status SettingsStore::finish()
{
    m_settings->sync();
    const QSettings::Status status = m_settings->status();
    if (status == QSettings::AccessError || !QFileInfo::exists(m_working))
        return status;
    // The copy is whole: rename it over the file in one step.
    if (!readsBackAs(m_working, *m_settings) || !flushedToDisk(m_working) || std::rename(QFile::encodeName(m_working).constData(), QFile::encodeName(m_file).constData()) != 0)
        return QSettings::AccessError;
    // QSettings merges its changes into its file when it writes again: that
    // is the file as it now is.
    QFile::copy(m_file, m_working);
    return status;
}

} // namespace shell
