#pragma once
// SelectorComboBox: the owner-drawn selectors of the page view's bar, right
// to left, with items of one fixed height in the dialog font. The face is a
// plate in the skin's palette that lights while the cursor is over it and
// shows the chosen item; a choice puts the plate back and returns the focus
// to the parent, which handles the choice itself.

#include <QComboBox>

class SelectorComboBox : public QComboBox {
public:
    SelectorComboBox(int itemHeight, QWidget* parent);

    // The full-page layout's bar: a smaller face and font.
    void setFullLayout(bool full);
    bool fullLayout() const { return m_full; }
    bool lit() const { return m_lit; }
    int itemHeight() const { return m_itemHeight; }
    // The em height of the face's text, and of the items' text, which fits
    // their height.
    int fontHeight() const { return m_full ? 15 : 19; }
    int itemFontHeight() const { return m_itemHeight * 3 / 4; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void chosen();

    int m_itemHeight;
    bool m_full = false;
    bool m_lit = false;
};
