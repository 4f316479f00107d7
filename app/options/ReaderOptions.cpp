/*
 * Packs the reading options into a 16-bit word and back, converts between volume and slider
 * position, and counts the ayas a folder holds.
 */
#include "ReaderOptions.h"

#include <QDir>
#include <QRegularExpression>

#include <set>

namespace options {

namespace {

// The second reciter with the basmala, for example, packs to 0x0001 | 0x0100 = 0x0101.
constexpr std::uint16_t kSecondReciterBit = 1u << 0;
constexpr std::uint16_t kBasmalaBit = 1u << 8;
constexpr std::uint16_t kStopAtAyaEndBit = 1u << 9;
constexpr std::uint16_t kHideWordsBit = 1u << 10;
constexpr std::uint16_t kPauseBit = 1u << 11;

} // namespace

std::uint16_t transferWord(const ReaderOptions& o)
{
    std::uint16_t w = 0;
    if (o.reciter == kSecondReciter)
        w |= kSecondReciterBit;
    if (o.basmala)
        w |= kBasmalaBit;
    if (o.stopAtAyaEnd)
        w |= kStopAtAyaEndBit;
    if (o.hideWords)
        w |= kHideWordsBit;
    if (o.pauseForRecitation)
        w |= kPauseBit;
    return w;
}

ReaderOptions fromTransferWord(std::uint16_t w)
{
    // Bits without a name here are ignored, so they do not survive a round trip through
    // transferWord().
    return {(w & kSecondReciterBit) ? kSecondReciter : kFirstReciter, (w & kBasmalaBit) != 0,
            (w & kStopAtAyaEndBit) != 0, (w & kHideWordsBit) != 0, (w & kPauseBit) != 0};
}

int sliderPosition(std::uint16_t volume)
{
    // The scale is inverted: full volume 0xFFFF gives 0 and silence gives kSliderRange. Fractions
    // are cut off.
    return static_cast<int>((0xFFFF - volume) * static_cast<double>(kSliderRange) / 65535.0);
}

std::uint16_t volumeAt(int position)
{
    // Expects 0 to kSliderRange. Halfway gives 65535 - 32767.5, cut to 32767.
    return static_cast<std::uint16_t>(0xFFFF - position / static_cast<double>(kSliderRange) * 0xFFFF);
}

int ayasInFolder(const QString& folder, const std::function<int(int)>& ayasOfSura)
{
    static const QRegularExpression name(QStringLiteral("^(\\d{3})(\\d{3})\\.(mp3|ogg|opus|flac|wav)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A set, so an aya present both as mp3 and as ogg counts once.
    std::set<std::pair<int, int>> ayas;
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (!m.hasMatch())
            continue;
        // "002255.mp3" gives sura 2, aya 255.
        const int sura = m.captured(1).toInt();
        const int aya = m.captured(2).toInt();
        // The sura is checked first, so ayasOfSura is asked only about suras that exist.
        if (sura >= 1 && sura <= kSuras && aya >= 1 && aya <= ayasOfSura(sura))
            ayas.insert({sura, aya});
    }
    return static_cast<int>(ayas.size());
}

} // namespace options
