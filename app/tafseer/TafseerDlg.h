#pragma once
// CTafseerDlg: the tafseer window. For the aya the reader is at it shows the
// group's Qur'an text in brackets and then the group's tafseer from one of
// the tafseers of the catalogue. Its lists choose the tafseer, the sura and
// the aya; its buttons step through the ayas, switch to the tafseer's
// introduction, copy, change the font and colours, and keep eight bookmarks.
//
// Docked, it is a strip under the Qur'an page, which shows the aya itself;
// floating, it is a window of its own whose upper pane draws the explained
// ayas above the text. A file that cannot be read shows a one-line notice in
// place of the text.

#include "TafseerBookmarks.h"
#include "TafseerCatalogue.h"
#include "TafseerReader.h"
#include "TafseerStyle.h"

#include <QWidget>

#include <initializer_list>
#include <map>
#include <optional>

class CSplitterFrame;
class CTafseerView;
class QComboBox;
class QMenu;
class QPushButton;
class TafseerHost;

class CTafseerDlg : public QWidget {
    Q_OBJECT
public:
    enum Layout { Docked = 0, Floating = 1 };
    // Shown in the aya box while a sura's header is shown.
    static inline const QString kNoAya = QStringLiteral("-------");
    static constexpr int kMinimumWidth = 540;
    static constexpr int kKeepTafseer = 255;

    // Starts at sura `sura`, aya `aya`; the frame is the parent of both.
    CTafseerDlg(TafseerHost& host, Layout layout, int sura, int aya, QWidget* parent);
    ~CTafseerDlg() override;

    // Shows the aya (sura 1-114), with tafseer slot `tafseer` unless it is
    // kKeepTafseer, and the style when one is given.
    void ShowAya(int sura, int aya, int tafseer = kKeepTafseer, const std::optional<TafseerStyle>& style = std::nullopt);
    struct Position {
        int suraIndex = 0;
        int aya = 1;
        int tafseer = 0;
        TafseerStyle style;
    };
    Position GetPosition() const;

    Layout layout() const { return m_layout; }
    // What the window shows: the sura (1-based), the group's first and
    // last aya, the text given to the pane, and the slot of the tafseer.
    int sura() const { return m_suraIndex + 1; }
    int firstAya() const { return m_first; }
    int lastAya() const { return m_last; }
    const QString& shownText() const { return m_text; }
    int tafseer() const { return m_tafseer; }
    bool introductionShown() const { return m_introduction; }
    const TafseerBookmarks& bookmarks() const { return m_bookmarks; }
    CTafseerView& textPane() const;
    CSplitterFrame* splitter() const { return m_splitter; }
    QMenu* bookmarkMenu() const { return m_bookmarkMenu; }
    QComboBox* tafseerList() const { return m_tafseerList; }
    QComboBox* suraList() const { return m_suraList; }
    QComboBox* ayaList() const { return m_ayaList; }
    QPushButton* button(int id) const;

    // The buttons' numbers.
    enum Button { Close = 1011, Print = 1009, Bookmarks = 1004, Copy = 1064, Font = 1063, Introduction = 1058,
                  PreviousAya = 3, NextAya = 4 };
    static constexpr int kAddBookmark = 32825;

    // The actions of the buttons and menus, as a click carries them out.
    void nextAya();
    void previousAya();
    void toggleIntroduction();
    void copyText();
    // Prints the shown text, below the explained ayas when floating; false
    // when there is nothing to print or the printer could not start.
    bool printText();
    void addBookmark();
    void goToBookmark(int command);
    void chooseSura(int suraIndex);
    void chooseTafseer(int slot);
    void openFontDialog();
    // The docked strip's place in the frame, `zoom` the page view's scale.
    void Dock(const QRect& area, double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void orderTabs(std::initializer_list<QWidget*> readingOrder);
    void fillAyaList(int suraIndex);
    void showCurrentAya();
    void showSuraHeader();
    void showIntroduction();
    // The group's Qur'an text in brackets, each aya followed by its number.
    QString bracketedAyas();
    void showInPane(const QString& text);
    void showNotice(const QString& why);
    void openTafseer();
    int ayaInBox() const; // 0 for the sura's header
    void setAyaInBox(int aya);
    void leaveIntroduction();
    void addBookmarkItem(const TafseerBookmarks::Item& item, bool atTop);
    QString bookmarkText(std::int32_t value) const;
    int direction() const;
    const TafseerEntry* entry() const { return m_catalogue.bySlot(m_tafseer); }

    TafseerHost& m_host;
    Layout m_layout;
    TafseerCatalogue m_catalogue;
    CTafseerReader m_reader;
    CTafseerReader m_quranText; // "Quran output.bin", for the brackets
    CTafseerView* m_pane = nullptr;
    CSplitterFrame* m_splitter = nullptr;
    QComboBox* m_tafseerList = nullptr;
    QComboBox* m_suraList = nullptr;
    QComboBox* m_ayaList = nullptr;
    std::map<int, QPushButton*> m_buttons;
    QMenu* m_bookmarkMenu = nullptr;
    QAction* m_bookmarkSeparator = nullptr;
    TafseerBookmarks m_bookmarks;
    int m_tafseer = -1;
    QString m_text;
    int m_suraIndex = 0;
    int m_first = 1;
    int m_last = 1;
    int m_ayaListSura = -1;
    bool m_introduction = false;
    TafseerStyle m_style;
    double m_zoom = 1.0;
};
