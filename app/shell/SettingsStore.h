#pragma once
// SettingsStore: the program's one settings store, the INI file of
// QSettings("Halvern Company", "qindar") in the user's configuration
// folder, whose entries are integers of a fixed bit width, and a few texts.

#include <QSettings>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace shell {

// Where the store keeps a copy of a store file that does not parse.
QString damagedCopyPath(const QString& storeFile);
// The working copy that a new store file is written as.
QString workingCopyPath(const QString& storeFile);

// The one line that tells the reader how the store at `storeFile` fared:
// empty for NoError.
QString settingsProblem(QSettings::Status status, const QString& storeFile);

class SettingsStore {
public:
    static constexpr char kOrganisation[] = "Halvern Company";
    static constexpr char kApplication[] = "qindar";

    // A store file that does not parse is copied to damagedCopyPath before
    // anything can rewrite it and drop the lines that could not be read.
    // The store is read and changed in a working copy beside its file
    // (workingCopyPath); finish() puts the whole copy in the file's place,
    // so that a crash or a full disk while writing leaves the file as it was.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The entry's value when it is a number that fits in `bits` bits; none
    // when it is missing, -1, negative, too wide or not a number. A 32-bit
    // entry therefore holds 0 to 2^31 - 1.
    std::optional<std::int32_t> read(const QString& section, const QString& entry, int bits) const;
    void write(const QString& section, const QString& entry, std::int32_t value);
    void remove(const QString& section, const QString& entry);
    // A text entry; none when it is missing.
    std::optional<QString> readText(const QString& section, const QString& entry) const;
    void writeText(const QString& section, const QString& entry, const QString& value);

    // Writes what was changed out and tells how the store fared: the first
    // problem met since it was opened, if any. AccessError when the new file
    // could not be written whole or put in place; the old one then stays.
    QSettings::Status finish();

    QString fileName() const { return m_file; }
    // The store's file, for a store not opened.
    static QString storeFile();

private:
    QString m_file;
    QString m_working;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace shell
