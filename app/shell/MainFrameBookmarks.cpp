// The main frame's bookmarks: the Qur'an's list in the browse menu and the
// books' lists in their own browse menus, the place that "تحديد" marks and
// the move back to a marked aya. The lists live in the frame's settings and
// are saved with them.

#include "MainFrame.h"

#include "BookmarkMenu.h"
#include "BrowseMenu.h"
#include "pageview/PageNavigation.h"

namespace {

constexpr int kMemorisationBookMode = 0;
constexpr int kTajweedBookMode = 1;
constexpr int kMinistryCatalogueMode = 5;
constexpr int kMinistryBookMode = 6;

} // namespace

void MainFrame::createBookmarkMenus()
{
    const shell::BookmarkNames names{
        [this](int suraIndex) { return suraIndex >= 0 && suraIndex < QuranTables::kSuras ? m_tables.suraName(suraIndex) : QString(); },
        // The ministry books' titles come with their catalogue; until then a
        // book is named by its number.
        [](int bookIndex) { return QString::fromUtf8("كتاب %1").arg(bookIndex + 1); }};
    auto entriesOf = [this](shell::BookmarkListId list) {
        return [this, list]() -> const shell::BookmarkList& { return m_settings.bookmarks[list]; };
    };
    m_bookmarkMenus[shell::kQuranBookmarks] = new shell::BookmarkMenu(
        shell::kQuranBookmarks, names,
        {entriesOf(shell::kQuranBookmarks), [this] { return enabled(cmd::AddBookmark); }, [this] { command(cmd::AddBookmark); },
         [this](std::int32_t value) { return enabled(cmd::AddBookmark) && opensQuranBookmark(value); },
         [this](std::int32_t value) { openQuranBookmark(value); }},
        this);
    const auto run = [this](int id) { command(id); };
    const auto available = [this](int id) { return enabled(id); };
    m_browseMenu = shell::makeBrowseMenu(this, run, available, m_bookmarkMenus[shell::kQuranBookmarks]);

    // The books' lists are kept and shown; a book's page is marked and
    // opened once the book view is there, so their items wait for a book.
    const struct {
        shell::BookmarkListId list;
        int addCommand;
        std::initializer_list<int> modes;
    } books[] = {
        {shell::kMemorisationBookmarks, cmd::AddMemorisationBookmark, {kMemorisationBookMode}},
        {shell::kTajweedBookmarks, cmd::AddTajweedBookmark, {kTajweedBookMode}},
        {shell::kMinistryBookmarks, cmd::AddMinistryBookmark, {kMinistryCatalogueMode, kMinistryBookMode}},
    };
    for (const auto& book : books) {
        auto* menu = new shell::BookmarkMenu(
            book.list, names,
            {entriesOf(book.list), [this, id = book.addCommand] { return enabled(id); },
             [this, id = book.addCommand] { command(id); }, nullptr, nullptr},
            this);
        m_bookmarkMenus[book.list] = menu;
        QMenu* browse = shell::makeBookBrowseMenu(this, run, available, menu);
        for (int mode : book.modes)
            m_bookBrowseMenus[mode] = browse;
    }
}

shell::BookmarkMenu* MainFrame::bookmarkMenu(shell::BookmarkListId list) const
{
    return m_bookmarkMenus[list];
}

QMenu* MainFrame::browseMenu(int mode) const
{
    const auto found = m_bookBrowseMenus.find(mode);
    return found == m_bookBrowseMenus.end() ? m_browseMenu : found->second;
}

shell::QuranPlace MainFrame::currentQuranPlace() const
{
    // The aya being recited or selected.
    if (m_recitationAyaId >= 0) {
        const auto [sura, aya] = ayaOfId(m_recitationAyaId);
        return {sura - 1, aya};
    }
    const PageView::Position& at = m_view->position();
    if (m_view->layout() == PageView::OneAya)
        return {at.sura - 1, at.aya};
    // Else the first aya on the page: the right-hand (odd) one of a facing pair.
    const bool facing = m_view->layout() == PageView::Full && !m_view->hints();
    const int page = facing ? pageview::oddPageOf(at.page) : at.page;
    const auto [sura, aya] = ayaOfId(Qalora::getFirstSectionId(static_cast<short>(page)) + 1);
    return {sura - 1, aya};
}

void MainFrame::addQuranBookmark()
{
    const shell::QuranPlace place = currentQuranPlace();
    shell::addBookmark(m_settings.bookmarks[shell::kQuranBookmarks], shell::quranBookmark(place.suraIndex, place.aya));
}

bool MainFrame::opensQuranBookmark(std::int32_t value) const
{
    // A value from a damaged store may name no aya: it is shown, and stays shut.
    const shell::QuranPlace place = shell::quranPlace(value);
    return place.suraIndex >= 0 && place.suraIndex < QuranTables::kSuras && place.aya >= 1
        && place.aya <= m_tables.suraRecord(place.suraIndex).ayas;
}

void MainFrame::openQuranBookmark(std::int32_t value)
{
    if (!opensQuranBookmark(value))
        return;
    const shell::QuranPlace place = shell::quranPlace(value);
    const AyaPlace at = ayaLocator()(place.suraIndex + 1, place.aya);
    NavigationTarget target;
    target.position.page = at.page;
    target.position.suraIndex = place.suraIndex;
    if (m_view->layout() == PageView::OneAya)
        target.position.ayaIndex = place.aya - 1;
    else
        target.position.juzIndex = m_tables.pageRecord(at.page - 1).juz - 1;
    target.scrollFraction = scrollFractionOfLine(at.line);
    clearRecitationAyaId();
    m_view->Move(target);
}
