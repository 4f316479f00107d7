#pragma once
// SelectorComboBox: the owner-drawn selectors of the page view's bar, right
// to left, with items of one fixed height in the dialog font. The face is
// one of the skin's images, chosen by the layout, with the chosen item
// written over it; another image shows while the cursor is over it. A
// choice puts the face back and returns the focus to the parent, which
// handles the choice itself. A selector with an edit part of its own (the
// book page selector's) shows the edit part where it is placed instead of
// writing the choice.

#include <QComboBox>

class QLineEdit;
class SkinLibrary;

// The skin's names of a selector's faces: at rest and under the pointer, in
// the page layouts and in the full page.
struct SelectorFaces {
    const char* normal;
    const char* hover;
    const char* fullNormal;
    const char* fullHover;
};

class SelectorComboBox : public QComboBox {
public:
    SelectorComboBox(const SkinLibrary& skins, SelectorFaces faces, int itemHeight, QWidget* parent);

    // The full-page layout's bar: a smaller face and font.
    void setFullLayout(bool full);
    bool fullLayout() const { return m_full; }
    bool lit() const { return m_lit; }
    // The skin's image that the face shows now.
    QString faceName() const;
    // Makes the selector editable with `edit` as its edit part, kept at `at`.
    void setEditPart(QLineEdit* edit, QRect at);
    int itemHeight() const { return m_itemHeight; }
    // The em height of the face's text, and of the items' text, which fits
    // their height.
    int fontHeight() const { return m_full ? 15 : 19; }
    int itemFontHeight() const { return m_itemHeight * 3 / 4; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void chosen();
    void placeEditPart();

    const SkinLibrary& m_skins;
    SelectorFaces m_faces;
    int m_itemHeight;
    bool m_full = false;
    bool m_lit = false;
    QRect m_editPart; // where the edit part stands, if there is one
};
