#pragma once
// CBookSearchDlg: the book search, a find-next dialog over the book window.
// Each press of search finds the next occurrence of the typed text from the
// last hit, forwards or backwards, turns the book window to its page and
// underlines it there; the text and options are kept for the next opening.

#include "BookSearch.h"

#include <QDialog>

class CBooksView;
class FolioBookEngine;
class QLineEdit;
class QPushButton;
class CTriStateButton;
class SkinLibrary;

class CBookSearchDlg : public QDialog {
    Q_OBJECT
public:
    CBookSearchDlg(const SkinLibrary& skins, FolioBookEngine& engine, CBooksView& view, QWidget* parent = nullptr);

    // Searches once from the position; true on a hit.
    bool search();
    const books::SearchPosition& position() const { return m_position; }

    QLineEdit* textBox() const { return m_text; }
    CTriStateButton* diacriticsBox() const { return m_diacritics; }
    CTriStateButton* wholeWordsBox() const { return m_wholeWords; }
    CTriStateButton* forwardRadio() const { return m_forward; }
    CTriStateButton* backwardRadio() const { return m_backward; }
    QPushButton* searchButton() const { return m_search; }

protected:
    void done(int result) override;

private:
    books::SearchOptions options() const;

    FolioBookEngine& m_engine;
    CBooksView& m_view;
    QLineEdit* m_text = nullptr;
    CTriStateButton* m_diacritics = nullptr;
    CTriStateButton* m_wholeWords = nullptr;
    CTriStateButton* m_forward = nullptr;
    CTriStateButton* m_backward = nullptr;
    QPushButton* m_search = nullptr;
    books::SearchPosition m_position;
};
