#pragma once
// SettingsStore: the program's one settings store, QSettings("Halvern
// Company", "qindar") (the per-user registry key on Windows, an INI file
// elsewhere), whose entries are integers of a fixed bit width, and a few
// texts.

#include <QSettings>
#include <QString>

#include <cstdint>
#include <optional>

namespace shell {

// Where the store keeps a copy of a store file that does not parse.
QString damagedCopyPath(const QString& storeFile);

class SettingsStore {
public:
    static constexpr char kOrganisation[] = "Halvern Company";
    static constexpr char kApplication[] = "qindar";

    // A store file that does not parse is copied to damagedCopyPath before
    // anything can rewrite it and drop the lines that could not be read.
    SettingsStore();

    // The entry's value when it is a number that fits in `bits` bits; none
    // when it is missing, -1, negative, too wide or not a number. A 32-bit
    // entry therefore holds 0 to 2^31 - 1.
    std::optional<std::int32_t> read(const QString& section, const QString& entry, int bits) const;
    void write(const QString& section, const QString& entry, std::int32_t value);
    // A text entry; none when it is missing.
    std::optional<QString> readText(const QString& section, const QString& entry) const;
    void writeText(const QString& section, const QString& entry, const QString& value);

    // Writes what was changed out and tells how the store fared: the first
    // problem met since it was opened, if any.
    QSettings::Status finish();

    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace shell
