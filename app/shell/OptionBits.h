#pragma once
// The two option bytes of the settings store, "ViewOptions" and
// "ReaderOptions", with the fields that their bits hold.

#include <cstdint>
#include <optional>

namespace shell {

// The page text colours that ViewOptions can name, as the page view takes
// them: 0x00BBGGRR values (the byte order of a Windows COLORREF), so
// 0x000080 is dark red and 0x802020 dark blue.
inline constexpr std::uint32_t kTextColours[] = {0x000000, 0x000080, 0x802020};

// The index of `colour` in kTextColours; none for any other colour.
std::optional<int> textColourIndex(std::uint32_t colour);

// One option byte: flags and small fields at fixed bit positions.
class OptionByte {
public:
    constexpr explicit OptionByte(std::uint8_t bits) : m_bits(bits) {}
    constexpr std::uint8_t bits() const { return m_bits; }

protected:
    bool flag(int bit) const { return field(bit, 1) != 0; }
    void setFlag(int bit, bool on) { setField(bit, 1, on ? 1 : 0); }
    int field(int shift, int width) const { return (m_bits >> shift) & ((1 << width) - 1); }
    void setField(int shift, int width, int value);

private:
    std::uint8_t m_bits;
};

// Bit 0 tajweed legend, bits 1-2 tajweed marks bar mode, bits 3-4 page text
// colour, bit 5 dim the page while reciting, bit 6 several tafseer windows.
class ViewOptions : public OptionByte {
public:
    static constexpr std::uint8_t kDefault = 0x03; // legend, marks bar on hover, black text

    constexpr explicit ViewOptions(std::uint8_t bits = kDefault) : OptionByte(bits) {}

    bool tajweedLegend() const { return flag(0); }
    // 0 never, 1 on hover over the text, 2 always; a stored 3 is handed out
    // as it is, since no mode of the program writes it.
    int marksBarMode() const { return field(1, 2); }
    // 0-2 index kTextColours; a stored 3 is handed out as it is.
    int textColourIndex() const { return field(3, 2); }
    // The colour of textColourIndex; black for a stored 3.
    std::uint32_t textColour() const;
    bool dimWhileReciting() const { return flag(5); }
    bool severalTafseerWindows() const { return flag(6); }

    void setTajweedLegend(bool on) { setFlag(0, on); }
    // A mode other than 0-2 leaves bits 1-2 as they are.
    void setMarksBarMode(int mode);
    // A colour other than those of kTextColours leaves bits 3-4 as they are.
    void setTextColour(std::uint32_t colour);
    void setDimWhileReciting(bool on) { setFlag(5, on); }
    void setSeveralTafseerWindows(bool on) { setFlag(6, on); }
};

// Bit 0 reciter (set: reader 502, clear: reader 501), bit 1 basmala at the
// start of each sura, bit 2 stop at the end of each aya, bits 3 and 4 the
// memorisation options: hide the segment's text during the user's turn, and
// replay each segment muted after the reciter as the user's turn.
class ReaderOptions : public OptionByte {
public:
    static constexpr std::uint8_t kDefault = 0x1A; // reader 501, basmala, both memorisation options
    static constexpr int kFirstReader = 501;
    static constexpr int kSecondReader = 502;

    constexpr explicit ReaderOptions(std::uint8_t bits = kDefault) : OptionByte(bits) {}

    int readerId() const { return flag(0) ? kSecondReader : kFirstReader; }
    bool basmala() const { return flag(1); }
    bool stopAtAyaEnd() const { return flag(2); }
    bool hideTextInUsersTurn() const { return flag(3); }
    bool replayMutedAsUsersTurn() const { return flag(4); }

    // Any reader but 501 sets bit 0.
    void setReaderId(int id) { setFlag(0, id != kFirstReader); }
    void setBasmala(bool on) { setFlag(1, on); }
    void setStopAtAyaEnd(bool on) { setFlag(2, on); }
    void setHideTextInUsersTurn(bool on) { setFlag(3, on); }
    void setReplayMutedAsUsersTurn(bool on) { setFlag(4, on); }
};

} // namespace shell
