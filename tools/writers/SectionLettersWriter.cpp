/*
 * Writes one bare 16-bit count per section once the list is known to be complete, since only a
 * count's place ties it to its section: id 3 sits at byte 4.
 */
#include "SectionLettersWriter.h"

#include "LittleEndian.h"

#include <stdexcept>
#include <string>

namespace writers {

std::vector<std::uint8_t> writeSectionLetters(const std::vector<std::uint16_t>& letters)
{
    if (letters.size() != kLetteredSections)
        throw std::invalid_argument("section letters: " + std::to_string(letters.size()) + " counts where there are " +
                                    std::to_string(kLetteredSections) + " sections");
    ByteSink out;
    for (const std::uint16_t count : letters)
        out.u16(count);
    return out.take();
}

} // namespace writers
