/*
 * Turns a search request into the ayas to visit, and the typed text into the engine's byte
 * pattern. Neither function keeps state: the first shifts the request's 0-based indices to 1-based
 * pairs in the order given, the second filters and encodes the text one code point at a time.
 */
#include "SearchScope.h"

#include "navigation/QuranTables.h"

#include "qalora/CodePage1256.h"

namespace search {

namespace {

int ayaCount(const QuranTables& tables, int suraIndex)
{
    return tables.suraRecord(suraIndex).ayas;
}

bool isSura(int index)
{
    return index >= 0 && index < QuranTables::kSuras;
}

} // namespace

std::vector<std::pair<int, int>> ayasInScope(const SearchRequest& request, const QuranTables& tables)
{
    std::vector<std::pair<int, int>> ayas;
    auto wholeSura = [&](int index) {
        if (!isSura(index))
            return;
        // Index 0 with 7 ayas yields (1, 1) to (1, 7); a sura listed twice is added twice.
        for (int a = 1; a <= ayaCount(tables, index); ++a)
            ayas.emplace_back(index + 1, a);
    };
    switch (request.scope) {
    case Scope::WholeQuran:
        for (int s = 0; s < QuranTables::kSuras; ++s)
            wholeSura(s);
        break;
    case Scope::SelectedSuras:
        for (int s : request.suras)
            wholeSura(s);
        break;
    case Scope::SelectedAyas:
        if (isSura(request.sura))
            for (int a : request.ayas)
                if (a >= 0 && a < ayaCount(tables, request.sura))
                    ayas.emplace_back(request.sura + 1, a + 1);
        break;
    }
    return ayas;
}

std::string enginePattern(const QString& typed)
{
    std::string out;
    for (char32_t c : typed.toStdU32String()) {
        // ASCII letters, digits and tabs match no branch below, so non-empty text can give an
        // empty pattern.
        if (c == '?' || c == '&' || c == ':' || c == ' ')
            out.push_back(static_cast<char>(c));
        else if (c == U'\u061F') // the Arabic keyboard's question mark
            out.push_back('?');
        else if (c > 0x7F)
            out += toCodePage1256(std::u32string_view(&c, 1));
    }
    return out;
}

} // namespace search
