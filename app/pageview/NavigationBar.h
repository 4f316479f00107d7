#pragma once
// The page view's navigation bar: the sura and juz selectors (the juz
// selector lists the ayas of the sura in the one-aya layout), the page
// number field, the previous/next buttons of sura, juz and page, and the
// three labels of the facing layout, placed for each layout.

#include <QObject>
#include <QString>

#include <functional>

class CJusuNumberComboBox;
class CSuraComboBox;
class QLineEdit;
class QWidget;
class QuranTables;
class CFlatButton;
class CMyBitmapButton;
class SkinLibrary;

class NavigationBar : public QObject {
    Q_OBJECT
public:
    NavigationBar(QWidget* view, const QuranTables& tables, const SkinLibrary& skins);

    // Places the controls for a layout (0 wide, 1 full, 2 one aya) at the
    // view's scale, inside a canvas starting at `originX`.
    void place(int layout, bool hints, double scale, int originX, int canvasWidth);

    QString pageText() const;
    void setPageText(int page);
    int suraIndex() const;
    void selectSura(int index);
    int juzIndex() const;
    void selectJuz(int index);
    // The juz selector: the 30 juz, or the ayas of a sura.
    void listJuz();
    void listAyas(int ayaCount);
    // The facing layout's labels.
    void showLabels(const QString& sura, int juz, int page);
    // Asked at each key press in the page field; nothing is typed while it says no.
    void setTypingAllowed(std::function<bool()> allowed) { m_typingAllowed = std::move(allowed); }
    // The facing layout's sura label.
    QString suraLabel() const;
    // Enables or disables every control (they stay still while a recitation plays).
    void setControlsEnabled(bool enabled);
    bool controlsEnabled() const { return m_enabled; }
    // Shows or hides the bar from the next placing on.
    void setVisible(bool visible) { m_visible = visible; }

signals:
    // A command of the table's, sent by one of the bar's buttons.
    void command(int id);
    void suraChosen(int index);
    void juzChosen(int index);
    void pageEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button of command `id`, with the command table's skin.
    CFlatButton* button(int id);

    QWidget* m_view;
    const QuranTables& m_tables;
    const SkinLibrary& m_skins;
    CSuraComboBox* m_suras = nullptr;
    CJusuNumberComboBox* m_juz = nullptr;
    QLineEdit* m_page = nullptr;
    CFlatButton* m_nextSura = nullptr;
    CFlatButton* m_previousSura = nullptr;
    CFlatButton* m_nextJuz = nullptr;
    CFlatButton* m_previousJuz = nullptr;
    CFlatButton* m_nextPage = nullptr;
    CFlatButton* m_previousPage = nullptr;
    CMyBitmapButton* m_suraLabel = nullptr;
    CMyBitmapButton* m_juzLabel = nullptr;
    CMyBitmapButton* m_pageLabel = nullptr;
    std::function<bool()> m_typingAllowed = [] { return true; };
    bool m_visible = true;
    bool m_enabled = true;
};
