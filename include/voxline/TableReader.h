#pragma once
// TableReader: the recitation segment table, read once from its file. A
// recitation id numbers the reciter's segments from 1 in reading order; an
// aya may span several ids, and the reciter pauses after the last segment of
// every aya and after the closing segment that follows the last aya (the
// last id). Every look-up of an id outside the table, or of a sura or aya
// that has none, throws SoundException kind 2; the reader never reaches past
// the last id. It is the program's one reader of the table, and of the
// section letter counts beside it. Over the table's own stops it keeps the
// stops of the reciter in use, which the reciter's timings set as they
// become known.

#include "voxline/Export.h"

#include "qindar/StructureRecords.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class VOXLINE_API TableReader {
public:
    // The segment table's file in the data folder.
    static constexpr const char* kFileName = kRecitationTableFile;
    // The closing segment after the last aya.
    static constexpr long kLastId = 10596;

    // The ids from the first of one aya to the last of another.
    struct IdRange {
        long first = 0;
        long last = 0;
        bool operator==(const IdRange&) const = default;
    };

    // Reads the table kFileName of `dataFolder`, and its section letter
    // counts when the folder holds them. A file that cannot be read, has the
    // wrong size or is not a table of segments throws SoundException kind 1
    // naming it.
    explicit TableReader(const std::filesystem::path& dataFolder);

    // The first id of aya `aya` of sura `sura` (both 1-based).
    long GetId(int sura, int aya) const;
    // The 1-based sura and aya of an id.
    int GetSuraNumber(long id) const;
    short GetAyaNumber(long id) const;
    // Whether the reciter pauses after the segment of `id`: after the last
    // segment of every aya, and after any other where SetReaderStop said so.
    // Safe to call while another thread sets the stops.
    bool DidReaderStop(long id) const;
    // Whether the reciter in use makes a clear pause after the segment of
    // `id`, inside its aya (an aya's last segment stops whatever this says).
    // The reciter's stops lie over the table rather than change it, hence
    // const; they are read and written without a lock.
    void SetReaderStop(long id, bool stops) const;
    // Back to the table's own stops, for a new reciter or none.
    void ClearReaderStops() const;
    // The base letters of the section of `id`; 0 when the data folder holds
    // no counts (and for the closing segment).
    int GetLetterCount(long id) const;
    // From the first id of aya `firstAya` to the last id of aya `lastAya` of
    // sura `sura`, for a passage to recite; none (and nothing throws) when
    // either aya has no id.
    std::optional<IdRange> GetIdRange(int sura, int firstAya, int lastAya) const;

private:
    // sura × 1000 + aya of the segment of id `id`.
    std::int32_t segment(long id) const;

    std::vector<std::int32_t> m_segments; // ids 1 to kLastId
    std::vector<std::uint16_t> m_letters;  // ids 1 to kLastId − 1, or none
    std::unique_ptr<std::atomic<bool>[]> m_readerStops; // ids 1 to kLastId
};
