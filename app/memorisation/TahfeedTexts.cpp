/*
 * Builds the two messages that carry numbers, setting each count in decimal digits between fixed
 * pieces of text.
 */
#include "TahfeedTexts.h"

namespace memorisation::texts {

std::string pastSuraEnd(int sura, int ayas)
{
    return "سورة رقم " + std::to_string(sura) + " آياتها " + std::to_string(ayas) + " فقط";
}

std::string pastAyaEnd(int aya, int segments)
{
    return "الآية " + std::to_string(aya) + " مقاطعها " + std::to_string(segments) + " فقط";
}

} // namespace memorisation::texts
