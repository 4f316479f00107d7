#pragma once
// CTafseerReader: reads one tafseer file at a time (the introduction, each
// sura's header and the text of each aya or aya group, every block stored on
// its own; see writers/TafseerWriter.h for the layout) and hands back texts
// ready to show, an aya's with its title line. It keeps the last sura's aya
// table and header and the last aya group, so that stepping through a group
// or a sura reads at most one block a step.
//
// A file that does not open, whose tables do not fit the file or the suras'
// aya counts, a block that does not decode, or a sura or aya outside the
// file yields no text; lastError() then says why in one line naming the file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QuranTables;

class CTafseerReader {
public:
    // The kinds of file, which choose the title of a single aya.
    static constexpr int kIbnKatheer = 0;
    static constexpr int kJalalain = 1;
    static constexpr int kEnglish = 2; // the title names the sura by the file's own header
    static constexpr int kKeepKind = -1;

    // Titles name the suras as `tables` does; its aya counts check the files.
    explicit CTafseerReader(const QuranTables& tables);
    virtual ~CTafseerReader();
    CTafseerReader(const CTafseerReader&) = delete;
    CTafseerReader& operator=(const CTafseerReader&) = delete;

    // 1 when the file opened and its section table fits it, −1 otherwise. A
    // kind of −1 keeps the kind in force.
    int Open(const QString& path, int kind);
    void Reset();
    std::optional<QString> GetIntroduction();
    // The header of sura `sura` (1-114); loads its aya table.
    std::optional<QString> GetSuraHeader(int sura);
    // The text of the group holding aya `aya` of sura `sura`, its first and
    // last aya in `first` and `last`; with a title line unless `textOnly`.
    // Aya 0 is the sura's header block.
    std::optional<QString> GetAyaText(int sura, int aya, int& first, int& last, bool textOnly);

    const QString& lastError() const { return m_error; }
    int kind() const { return m_kind; }
    bool isOpen() const { return m_file.isOpen(); }
    // Whether the file's texts are UTF-8 (else code page 1256).
    bool utf8() const { return m_utf8; }
    // How many blocks were read from files so far.
    std::size_t blocksRead() const { return m_blocksRead; }

private:
    // Reads and decodes the block of `length` bytes at `at`.
    std::optional<QString> ReadBlock(qint64 at, qint64 length);
    std::optional<QString> fail(const QString& why);
    QString title(int sura, int aya) const;

    const QuranTables& m_tables;
    int m_lastAya = 0;
    int m_firstAya = 0;
    QString m_groupText;
    QString m_suraHeader;
    std::optional<QString> m_introduction;
    std::vector<std::int32_t> m_ayaTable;
    std::vector<std::int32_t> m_sectionTable;
    int m_loadedSura = 0;
    int m_cachedAya = 0;
    QFile m_file;
    int m_kind = kIbnKatheer;
    bool m_utf8 = false;
    bool m_groupCached = false;
    QString m_error;
    std::size_t m_blocksRead = 0;
};
