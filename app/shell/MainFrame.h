#pragma once
// MainFrame: the program's one top-level window. It owns what the whole run
// shares (the structure tables, the background renderer with the one page
// engine, the recitation library), hosts the Qur'an page view, draws its own
// frame with the column of tool buttons at its right edge, and carries out
// the commands of its buttons and menus.

#include "books/BookCatalogue.h"
#include "books/BooksHost.h"
#include "books/PageNumbers.h"
#include "commands/CommandTable.h"
#include "memorisation/TahfeedHost.h"
#include "marks/MarksHost.h"
#include "options/OptionsHost.h"
#include "navigation/NavigationTarget.h"
#include "navigation/QuranTables.h"
#include "pageview/PageView.h"
#include "print/DefaultPrinter.h"
#include "Bookmarks.h"
#include "Settings.h"
#include "search/SearchHost.h"
#include "search/SearchMemory.h"
#include "tafseer/TafseerHost.h"

#include "voxline/Voxline.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <vector>

class CTahfeedDlg;
class CBooksView;
class Narrator;
class CManhajDlg;
class Folio;
class FolioBookEngine;
class CFlatButton;
class SkinLibrary;
class QComboBox;
class QMenu;
class CTafseerDlg;
class CMarksDlg;
class CTafseerReader;
class QDialog;

namespace shell {
class BookmarkMenu;
}

class MainFrame : public QWidget, public PageViewHost, public TafseerHost, public TahfeedHost, public BooksHost,
                  public MarksHost, public ReaderOptionsHost, public SearchHost {
    Q_OBJECT
public:
    // Starts from `settings` and opens the data of `dataFolder`; throws what
    // the tables, the recitation table or the page engine throw when it is
    // damaged.
    MainFrame(const shell::Settings& settings, const QString& dataFolder, const SkinLibrary& skins, short commandLine,
              QWidget* parent = nullptr);
    ~MainFrame() override;

    // Carries out a command of a button or menu, when it is enabled.
    void command(int id);
    // What the command table's enabled rules look at: the mode, and whether
    // a book page is shown.
    cmd::State commandState() const;

    // The books. OpenBook shows fixed book `mode` (0-2) at `page` (0: the
    // page last shown in it); OpenCatalogueBook shows catalogue book
    // `index` at `page`. Either is false, and the reader stays where it
    // was with a one-line message, when the book cannot be opened. They are
    // also how a book bookmark opens its book at its page.
    bool OpenBook(int mode, int page = 0);
    bool OpenCatalogueBook(int index, int page);
    // Opens the tajweed book where it explains the rule of mark class
    // `markClass` (41-54), for the "More" of a mark's description; false for
    // another class or a book that cannot be opened.
    bool openTajweedRule(int markClass);
    void ShowChooser(bool force);
    void ShowBookIndex();
    // Back to the Qur'an page view.
    void showQuran();
    // Opens what the reader chose on the intro screen: a book, the
    // catalogue, or (the Qur'an) nothing more.
    void openIntroChoice(int choice);
    int mode() const { return m_mode; }
    CBooksView& booksView() { return *m_booksView; }
    // The open book's engine, or null.
    FolioBookEngine* bookEngine() const { return m_bookEngine.get(); }
    CManhajDlg* chooser() const { return m_chooser; }
    QComboBox* pageSelector() const { return m_pageSelector; }
    const books::BookCatalogue& catalogue() const { return m_catalogue; }
    // The one-line message of the last book that could not be opened.
    const QString& bookMessage() const { return m_bookMessage; }
    bool passageReciting() const { return m_passageReciting; }
    bool passagePaused() const { return m_passagePaused; }
    // Runs the search of the open book and the manual (modal).
    void openBookSearch();
    void openHelp();

    PageView& pageView() { return *m_view; }
    MTSQTEngine& renderer() override { return m_renderer; }
    CFlatButton* button(int id) const;
    // The settings as they stand now, for saving.
    shell::Settings currentSettings() const;
    short commandLine() const { return m_commandLine; }

    // A recitation plays, or the memorisation panel leads one.
    bool reciting() const override { return m_reciting || m_memorising; }
    long recitationAyaId() const override { return m_recitationAyaId; }
    void clearRecitationAyaId() override { m_recitationAyaId = -1; }
    std::pair<int, int> ayaOfId(long id) const override;
    QImage frameImage(const QString& baseName, QSize size) const override;
    const QuranTables& tables() const override { return m_tables; }
    const SkinLibrary& skins() const override { return m_skins; }
    bool recitationBusy() const override;
    void focusToolColumn() override;
    void selectRecitationAya(long first, long clicked) override;
    bool readerStops(long id) const override;
    bool startsWithBasmala() const override { return m_settings.basmala; }

    bool paused() const { return m_paused; }

    // The tafseer windows: the docked strip under the page, or up to three
    // floating windows, as the several-tafseer-windows option says.
    static constexpr int kMostFloatingTafseers = 3;
    QString dataFolder() const override { return m_dataFolder; }
    std::vector<std::int32_t> tafseerBookmarks() const override;

    // The search's host: the plain aya texts, what the search keeps for the
    // run, and going to a hit.
    std::optional<QString> plainAyaText(int sura, int aya) override;
    search::SearchMemory& searchMemory() override { return m_searchMemory; }
    void goToSearchHit(int sura, int aya) override;
    void keepTafseerBookmarks(const std::vector<std::int32_t>& oldestFirst) override;
    void tafseerWindowClosed(CTafseerDlg* window) override;
    bool printText(const QTextDocument& document, const QImage& picture, const QString& name, QWidget* window) override;
    const std::vector<CTafseerDlg*>& tafseerWindows() const { return m_tafseerWindows; }
    // The sura and aya the reader is at: the one recited, or in the one-aya
    // layout the one shown, else the first of the page shown.
    std::pair<int, int> currentAya() const;
    // The memorisation panel, while it is open.
    CTahfeedDlg* memorisationPanel() const { return m_tahfeed; }
    void goToAya(int sura, int aya) override;
    void showSegment(long first) override;
    void hideWords(bool hidden) override;
    void refreshView() override;
    void setMemorising(bool on) override;
    void setUserPlayback(bool on) override { m_userPlayback = on; }
    bool hidesWords() const override { return m_settings.hideTextInUsersTurn; }
    bool pausesForRecitation() const override { return m_settings.replayMutedAsUsersTurn; }
    // The bookmark lists as they stand, and the submenu of each list but the
    // tafseer's (kept by the tafseer window).
    const shell::BookmarkLists& bookmarks() const { return m_settings.bookmarks; }
    shell::BookmarkMenu* bookmarkMenu(shell::BookmarkListId list) const;
    // The browse menu that BROWSE opens in `mode`: the Qur'an's, or a
    // book's (memorisation 0, tajweed 1, ministry books 5 and 6); none in
    // the curriculum (2).
    QMenu* browseMenu(int mode) const;
    // Prints what the view shows, as PRINT does once the reader confirms.
    bool printShownPages(const print::PrintTarget& target = {});
    // Writes pages `first` to `last` to a PDF file as the view colours
    // them; false with the reason in `error`.
    bool exportPdf(int first, int last, const QString& path, QString* error);
    void showAyaOfBook(int sura, int aya) override;
    void playLinkSound(const std::string& name) override;
    void stopLinkSound() override;
    void recitePassage(int sura, int first, int last) override;
    void bookPageShown(int page, const QString& label) override;
    void StopReading();
    void EnableBookTools(bool enable);
    // The narration of the books (MainFrameNarration.cpp): the player, or
    // null when its timing table is missing or damaged; whether the speaker
    // started a narration that has not ended, and whether a page plays.
    Narrator* narrator() const { return m_narrator.get(); }
    bool narrating() const { return m_narrationStarted; }
    bool narrationRunning() const { return m_narrationRunning; }
    Narrator* bookNarrator(QString* reason) override;
    void narrationStarted() override;
    void narrationStopped() override;

    // The tajweed marks windows (MainFrameMarks.cpp).
    CMarksDlg* marksBar() const { return m_marksBar; }
    bool exampleFileThere(const QString& file) const override;
    bool reciterHasAya(int sura, int aya) const override;
    void playExampleFile(const QString& file) override;
    void reciteExample(int sura, int aya) override;
    void stopExamples() override;
    bool tajweedBookExplains(int markClass) const override;
    void openTajweedBook(int markClass) override { openTajweedRule(markClass); }
    QWidget* mainWindow() override { return this; }
    // The reading options (MainFrameOptions.cpp).
    int reciter() const override;
    void setReciter(int id) override;
    QString reciterFolder(int id) const override;
    int ayasOfSura(int sura) const override;
    std::uint16_t volume() const override;
    void setVolume(std::uint16_t volume) override;
    void testSound(bool on) override;
    // The aya the last example recited.
    TableReader::IdRange exampleIds() const { return m_exampleIds; }

signals:
    // The current sura and aya (1-based) changed: the recited or selected
    // aya, else aya 1 of the page's sura. The memorisation and tafseer
    // windows follow it.
    void ayaChanged(int sura, int aya);
    // The reading or view options dialog is about to run (tests look at it then).
    void optionsDialogOpening(QDialog* dialog);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The recitation player's notifications (VoxlineEvent).
    void customEvent(QEvent* event) override;

private:
    // The recitation: the player's settings, the commands, the notifications.
    void initialiseRecitation();
    void play();
    void stop();
    void selectNextSegment();
    void selectPreviousSegment();
    void selectSegment(long first);
    // Where PLAY, NEXTAYA and PREVAYA start when nothing is selected.
    long startPosition() const;
    void recitationEvent(int code, long value);
    void followRecitation(long value);
    void enterRecitingState();
    void restoreIdleState();
    void endOfRecitation();
    void NotifyAyaChanged(long id);
    void showPlayButton(bool pause);
    // Tells the reader in one line, on the PLAY button, why a recitation
    // command could not be carried out; an empty line puts it away.
    void tellReader(const QString& line);
    void createButtons();
    void createShortcuts();
    // The bookmarks: the place "تحديد" marks, adding it, opening an entry.
    void createBookmarkMenus();
    shell::QuranPlace currentQuranPlace() const;
    void addQuranBookmark();
    bool opensQuranBookmark(std::int32_t value) const;
    void openQuranBookmark(std::int32_t value);
    void addBookBookmark(shell::BookmarkListId list);
    bool opensBookBookmark(shell::BookmarkListId list, std::int32_t value) const;
    void openBookBookmark(shell::BookmarkListId list, std::int32_t value);
    // PRINT after its confirmation, and saving pages as PDF.
    void printCommand();
    void saveAsPdfCommand();
    void placeButtons();
    // The books: the window, the engine of the open book, the column.
    void createBooks(const QString& dataFolder);
    // Shows the page typed into the book page selector, within the book.
    void typedBookPage();
    bool bookCommand(int id);
    bool openBookFile(const QString& file);
    void showBookPage(int mode, int page);
    void placeBookColumn();
    void fillPageSelector();
    // How the book shown numbers its pages.
    books::Numbering numbering() const;
    void refreshButtons();
    void bookPlay();
    void passageEnded();
    void createNarrator();
    // Selects the narration of the book now shown (after a stop).
    void chooseNarrationBook();
    void stopNarration();
    // The player's notifications (NarratorEvent).
    void narratorEvent(int code);
    void narrationPageEnded();
    // After a stop: a narration that did not go on ends with its reason.
    void checkNarrationGoesOn();
    QString booksFolder() const;
    void setLayoutCommand(PageView::Layout layout);
    void showButtonStates();
    // The memorisation panel: opening it over the page, placing it for the
    // layout, and the frame again as it was once it closes.
    void openMemorisation();
    void placeMemorisation();
    void memorisationClosed();
    void enableToolButtons();
    void showAbout();
    void openGoToAya();
    void openTafseer();
    void openSearch();
    void placeDockedTafseer();
    void followCurrentAya();
    // The stored tafseer bookmarks, or those of the last open tafseer window.
    shell::BookmarkList openTafseerBookmarks() const;
    void createMarksBar();
    void openMarksOptions();
    void openOptionsMenu();
    // Opens `menu` (none: nothing opens) below the menu button `id`.
    void openButtonMenu(int id, QMenu* menu);
    // Up or down on tool button `id`: the focus moves along the column.
    void moveFocusFrom(int id, bool down);
    void openReaderOptions();
    void openViewOptions();
    // Whether a notification belongs to an example being recited (it is
    // then not followed on the page).
    bool exampleEvent(int code);
    bool enabled(int id) const { return cmd::enabled(id, commandState()); }
    ViewLayout viewLayout() const;
    AyaLocator ayaLocator();
    Navigate navigator();

    const SkinLibrary& m_skins;
    QString m_dataFolder;
    shell::Settings m_settings;
    short m_commandLine;
    QuranTables m_tables;
    Voxline m_voxline;
    MTSQTEngine m_renderer;
    PageView* m_view = nullptr;
    std::map<int, CFlatButton*> m_buttons;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_browseMenu = nullptr;
    std::map<int, QMenu*> m_bookBrowseMenus; // by mode
    std::array<shell::BookmarkMenu*, shell::kBookmarkListCount> m_bookmarkMenus{};
    long m_recitationAyaId = -1;
    bool m_reciting = false;
    bool m_paused = false;
    long m_nextStart = -1; // the first id of the segment to play next; −1 when none is known
    std::vector<CTafseerDlg*> m_tafseerWindows;
    std::pair<int, int> m_tafseerAya{0, 0}; // the current aya the windows were last moved to
    CTahfeedDlg* m_tahfeed = nullptr;
    bool m_memorising = false;   // the panel leads the player
    bool m_userPlayback = false; // the panel plays the user's recording

    int m_mode = cmd::kQuranMode;
    books::BookCatalogue m_catalogue;
    std::unique_ptr<Folio> m_folio;
    std::unique_ptr<FolioBookEngine> m_bookEngine;
    QString m_bookFile;
    CBooksView* m_booksView = nullptr;
    CManhajDlg* m_chooser = nullptr;
    QComboBox* m_pageSelector = nullptr;
    int m_catalogueBook = -1;     // the catalogue book last opened, −1 when forgotten
    int m_openCatalogueBook = -1; // the catalogue book of the open file, −1 for none
    bool m_passageReciting = false;
    bool m_passagePaused = false;
    std::unique_ptr<Narrator> m_narrator;
    QString m_narratorProblem;      // why there is no player
    int m_narrationBook = 0;        // the player's book for the open book, 0 for none
    QString m_narrationProblem;     // why the open book has no narration
    bool m_narrationStarted = false;
    bool m_narrationRunning = false;
    bool m_narrationTurn = false;   // the narration turns the page
    QString m_bookMessage;
    CMarksDlg* m_marksBar = nullptr;
    QMenu* m_optionsMenu = nullptr;
    bool m_playingExample = false;
    TableReader::IdRange m_exampleIds{};
    search::SearchMemory m_searchMemory;
    std::unique_ptr<CTafseerReader> m_plainQuran; // "Quran output.bin", opened at the first search
};
