#pragma once
// CPlayAudioDlg: the book window's speaker control, a small window at the
// page's top corner holding one skinned button that starts the narration of
// the page shown (on through the book, page after page) and stops it. When
// the page cannot be narrated (no recording, a missing or damaged wave file,
// a timing table that disagrees with it, no sound device) the button is
// faded and its tooltip says why; the book stays readable.

#include <QString>
#include <QWidget>

#include <map>

class BooksHost;
class Narrator;
class CFlatButton;
class SkinLibrary;

class CPlayAudioDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 32;
    // Where it stands: this far left of the main window's right edge, this
    // far below its top.
    static constexpr int kFromRight = 84;
    static constexpr int kFromTop = 14;

    CPlayAudioDlg(const SkinLibrary& skins, BooksHost& host, QWidget* parent);

    // The page it narrates; shows whether that page can be narrated, and
    // hides the control in a book without narration.
    void SetPage(int page);
    int page() const { return m_page; }
    // Stops a link's sound and shows the button at rest; the narration
    // itself is the frame's to stop.
    void StopSound();
    // The narration could not go on at `page`: kept as that page's reason
    // until the book changes.
    void narrationFailed(int page, const QString& reason);
    // A new book: the reasons of the last one's pages no longer hold.
    void forgetFailures();

    bool playing() const { return m_playing; }
    // Why the page cannot be narrated; empty when it can.
    const QString& problem() const { return m_problem; }
    CFlatButton* button() const { return m_button; }

private:
    void toggle();
    void refresh();
    QString problemOf(const Narrator& narrator) const;

    BooksHost& m_host;
    CFlatButton* m_button = nullptr;
    bool m_playing = false;
    int m_page = 1;
    QString m_problem;
    std::map<int, QString> m_failures; // by page
};
