#pragma once
// The reading options as the reading options dialog edits them: the
// reciter, the basmala and stop-at-aya-end rules and the two memorisation
// aids, with their 16-bit transfer word (bit 0 the second reciter, bits
// 8-11 the four check boxes); the volume slider's scale; and what a
// reciter's folder holds.

#include <QString>

#include <cstdint>
#include <functional>

namespace options {

inline constexpr int kFirstReciter = 501;
inline constexpr int kSecondReciter = 502;
inline constexpr int kAyaCount = 6236;
inline constexpr int kSuras = 114;
inline constexpr int kSliderRange = 64;

struct ReaderOptions {
    int reciter = kFirstReciter;
    bool basmala = false;
    bool stopAtAyaEnd = false;
    bool hideWords = false;
    bool pauseForRecitation = false;
    bool operator==(const ReaderOptions&) const = default;
};

std::uint16_t transferWord(const ReaderOptions& o);
ReaderOptions fromTransferWord(std::uint16_t word);

// The slider's position for a volume (the top, 0, is loudest) and the
// volume of a position, both truncated.
int sliderPosition(std::uint16_t volume);
std::uint16_t volumeAt(int position);

// How many ayas of the Qur'an a reciter's folder holds: its files named
// SSSAAA with a sound file's extension, for an aya that exists
// (`ayasOfSura` gives the ayas of a 1-based sura).
int ayasInFolder(const QString& folder, const std::function<int(int)>& ayasOfSura);

} // namespace options
