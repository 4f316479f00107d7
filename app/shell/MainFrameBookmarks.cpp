// The main frame's bookmarks: the Qur'an's list in the browse menu and the
// books' lists in their own browse menus, the place that "تحديد" marks and
// the move back to a marked aya. The lists live in the frame's settings and
// are saved with them.

#include "MainFrame.h"

#include "BookmarkMenu.h"
#include "BrowseMenu.h"
#include "books/BooksView.h"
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
        // A catalogue book by its title; one the catalogue no longer holds by
        // its number.
        [this](int bookIndex) {
            const books::CatalogueBook* book = m_catalogue.book(bookIndex);
            return book ? book->title : QString::fromUtf8("كتاب %1").arg(bookIndex + 1);
        }};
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

    // Each book's list marks the page shown in its book and opens it again.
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
             [this, id = book.addCommand] { command(id); },
             [this, list = book.list](std::int32_t value) { return opensBookBookmark(list, value); },
             [this, list = book.list](std::int32_t value) { openBookBookmark(list, value); }},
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
    // The curriculum has no browse menu.
    if (mode == books::CurriculumMode)
        return nullptr;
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

void MainFrame::addBookBookmark(shell::BookmarkListId list)
{
    const int page = m_booksView->currentPage();
    const bool ministry = list == shell::kMinistryBookmarks;
    if (!m_bookEngine || page < 1 || (ministry && m_openCatalogueBook < 0))
        return;
    shell::addBookmark(m_settings.bookmarks[list], ministry ? shell::ministryBookmark(m_openCatalogueBook, page) : page);
}

bool MainFrame::opensBookBookmark(shell::BookmarkListId list, std::int32_t value) const
{
    // The book's own checks refuse a page it does not have; here only what
    // cannot be a place at all stays shut.
    if (list != shell::kMinistryBookmarks)
        return value >= 1 && value <= 0xFFFF;
    return (value & 0xFFFF) >= 1 && m_catalogue.book(value >> 16) != nullptr;
}

void MainFrame::openBookBookmark(shell::BookmarkListId list, std::int32_t value)
{
    if (!opensBookBookmark(list, value))
        return;
    if (list == shell::kMinistryBookmarks)
        OpenCatalogueBook(value >> 16, value & 0xFFFF);
    else
        OpenBook(list == shell::kMemorisationBookmarks ? books::MemorisationMode : books::TajweedMode, value);
}
