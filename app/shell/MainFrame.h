#pragma once
// MainFrame: the program's one top-level window. It owns what the whole run
// shares (the structure tables, the background renderer with the one page
// engine, the recitation library), hosts the Qur'an page view, draws its own
// frame with the column of tool buttons at its right edge, and carries out
// the commands of its buttons and menus.

#include "commands/CommandTable.h"
#include "navigation/NavigationTarget.h"
#include "navigation/QuranTables.h"
#include "pageview/PageView.h"
#include "Settings.h"
#include "search/SearchHost.h"
#include "search/SearchMemory.h"
#include "tafseer/TafseerHost.h"

#include "voxline/Voxline.h"

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class SkinButton;
class SkinLibrary;
class QMenu;
class CTafseerDlg;
class CTafseerReader;

class MainFrame : public QWidget, public PageViewHost, public TafseerHost, public SearchHost {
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
    // a book is open (there are no books yet).
    cmd::State commandState() const { return {}; }

    PageView& pageView() { return *m_view; }
    MTSQTEngine& renderer() override { return m_renderer; }
    SkinButton* button(int id) const;
    // The settings as they stand now, for saving.
    shell::Settings currentSettings() const;
    short commandLine() const { return m_commandLine; }

    bool reciting() const override { return m_reciting; }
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
    const std::vector<CTafseerDlg*>& tafseerWindows() const { return m_tafseerWindows; }
    // The sura and aya the reader is at: the one recited, or in the one-aya
    // layout the one shown, else the first of the page shown.
    std::pair<int, int> currentAya() const;

signals:
    // The current sura and aya (1-based) changed: the recited or selected
    // aya, else aya 1 of the page's sura. The memorisation and tafseer
    // windows follow it.
    void ayaChanged(int sura, int aya);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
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
    void placeButtons();
    void setLayoutCommand(PageView::Layout layout);
    void showButtonStates();
    void showAbout();
    void openGoToAya();
    void openTafseer();
    void openSearch();
    void placeDockedTafseer();
    void followCurrentAya();
    // The stored tafseer bookmarks, or those of the last open tafseer window.
    shell::BookmarkList openTafseerBookmarks() const;
    bool enabled(int id) const { return cmd::enabled(id, commandState()); }
    ViewLayout viewLayout() const;
    AyaLocator ayaLocator();
    Navigate navigator();

    const SkinLibrary& m_skins;
    shell::Settings m_settings;
    short m_commandLine;
    QuranTables m_tables;
    Voxline m_voxline;
    MTSQTEngine m_renderer;
    PageView* m_view = nullptr;
    std::map<int, SkinButton*> m_buttons;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_browseMenu = nullptr;
    long m_recitationAyaId = -1;
    bool m_reciting = false;
    bool m_paused = false;
    long m_nextStart = -1; // the first id of the segment to play next; −1 when none is known
    QString m_dataFolder;
    std::vector<CTafseerDlg*> m_tafseerWindows;
    std::pair<int, int> m_tafseerAya{0, 0}; // the current aya the windows were last moved to
    search::SearchMemory m_searchMemory;
    std::unique_ptr<CTafseerReader> m_plainQuran; // "Quran output.bin", opened at the first search
};
