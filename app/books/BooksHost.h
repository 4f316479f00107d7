#pragma once
// What the book windows ask of the program around them: to show an aya in
// the Qur'an, play a link's sound, recite a linked passage, show the page's
// label in the page selector, the skin, and the narration of the open book.

#include <QCursor>
#include <QString>

#include <string>

class Narrator;
class SkinLibrary;

class BooksHost {
public:
    virtual ~BooksHost() = default;
    // Leaves the book for the Qur'an page view at sura `sura`, aya `aya`.
    virtual void showAyaOfBook(int sura, int aya) = 0;
    // Plays `name` + ".wav" of the link sounds; stopLinkSound ends it.
    virtual void playLinkSound(const std::string& name) = 0;
    virtual void stopLinkSound() = 0;
    // Recites ayas first-last of sura `sura`; nothing while one is recited.
    virtual void recitePassage(int sura, int first, int last) = 0;
    // The book page now shown, for the page selector: its file page and label.
    virtual void bookPageShown(int page, const QString& label) = 0;
    virtual const SkinLibrary& skins() const = 0;
    // The narration player with the open book chosen, or null when the book
    // has no narration (why in `reason`).
    virtual Narrator* bookNarrator(QString* reason) = 0;
    // The speaker control started the narration, or stopped it.
    virtual void narrationStarted() = 0;
    virtual void narrationStopped() = 0;
};
