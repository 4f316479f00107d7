#pragma once
// Where a search looks and in which order, and the search text as the
// page engine reads it.

#include <QString>

#include <string>
#include <utility>
#include <vector>

class QuranTables;

namespace search {

enum class Scope { SelectedAyas = 0, SelectedSuras = 1, WholeQuran = 2 };

struct SearchRequest {
    Scope scope = Scope::WholeQuran;
    std::vector<int> suras; // 0-based sura indices, for SelectedSuras, in list order
    int sura = 0;           // 0-based, for SelectedAyas
    std::vector<int> ayas;  // 0-based aya indices of `sura`, in list order
    unsigned flags = 0;
    QString text;
};

// The (sura, aya) pairs, both 1-based, that the search visits, in order:
// every aya of the Qur'an, every aya of the chosen suras, or the chosen ayas
// of the one sura. Indices outside the tables are passed over.
std::vector<std::pair<int, int>> ayasInScope(const SearchRequest& request, const QuranTables& tables);

// The typed text in the engine's code page: Arabic letters and diacritics as
// the glossary holds them, the special characters "?" (or the Arabic
// keyboard's "؟"), "&" and ":" and the spaces as they are; other characters
// are dropped.
std::string enginePattern(const QString& typed);

} // namespace search
