/*
 * Joins the entries into tab-separated lines under a heading that starts with "#" and so reads as
 * a comment; without entries the heading alone remains.
 */
#include "TafseerCatalogueWriter.h"

#include <stdexcept>

namespace writers {

namespace {

// Passes the text through unchanged or throws: a stray tab would shift the later fields, a line
// break would split the entry.
const std::string& field(const std::string& text)
{
    if (text.find_first_of("\t\r\n") != std::string::npos)
        throw std::invalid_argument("a catalogue field holds a tab or a line break: " + text);
    return text;
}

} // namespace

std::string tafseerCatalogue(const std::vector<TafseerCatalogueEntry>& entries)
{
    std::string out = "# slot\tfile\tkind\tdirection\tname\tdescription\n";
    for (const TafseerCatalogueEntry& e : entries)
        out += std::to_string(e.slot) + "\t" + field(e.file) + "\t" + std::to_string(e.kind) + "\t" +
               (e.leftToRight ? "ltr" : "rtl") + "\t" + field(e.name) + "\t" + field(e.description) + "\n";
    return out;
}

} // namespace writers
