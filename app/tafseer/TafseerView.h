#pragma once
// CTafseerView: the tafseer text pane, a read-only text box with the skin's
// scroll bar that fills the view. Arabic texts read right to left in the
// Arabic font, right-aligned, with the bar at the left; Latin texts left to
// right in the Latin font, with the bar at the right. Its style gives the
// font in use and the colours.

#include "TafseerStyle.h"

#include <QWidget>

class CMskEdit;
class SkinLibrary;

class CTafseerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLatin = 1;
    static constexpr int kArabic = 0;

    explicit CTafseerView(const SkinLibrary& skins, QWidget* parent = nullptr);

    void SetText(int direction, const QString& text);
    void SetDirection(int direction);
    // Takes the colours, and the font for the direction in use.
    void SetStyle(const TafseerStyle& style);
    TafseerStyle GetStyle() const;

    int direction() const { return m_direction; }
    QString text() const;
    CMskEdit* textBox() const { return m_box; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();

    QColor m_background = QColor(255, 255, 230);
    QColor m_text = Qt::black;
    QFont m_latinFont;
    int m_direction = kLatin;
    QFont m_arabicFont;
    CMskEdit* m_box = nullptr;
};
