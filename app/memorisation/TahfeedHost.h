#pragma once
// TahfeedHost: what the memorisation panel asks of the frame around it: the
// page view's position and highlight, hiding the page's words, the frame's
// flags that its recitation handling reads, and the reading options. The
// shell implements it.

class TahfeedHost {
public:
    virtual ~TahfeedHost() = default;
    // Turns the page view to aya `aya` of sura `sura` (both 1-based).
    virtual void goToAya(int sura, int aya) = 0;
    // Makes `first` the recitation id being recited and highlights its
    // segment, turning the page (or the one-aya view) to it.
    virtual void showSegment(long first) = 0;
    // The page draws without its words while `hidden`; the page and its
    // frame stay.
    virtual void hideWords(bool hidden) = 0;
    // Draws the page at its place again.
    virtual void refreshView() = 0;
    // The panel leads the reciter (an exercise, a recording run over hidden
    // words): the page follows the panel's segments and is not dimmed.
    virtual void setMemorising(bool on) = 0;
    // The user's recording plays back: the player's sura-done is not a
    // recitation's.
    virtual void setUserPlayback(bool on) = 0;
    // The two reading options of memorisation: hide the words during the
    // user's turn, and follow each recited segment with the user's turn (a
    // silent replay of it).
    virtual bool hidesWords() const = 0;
    virtual bool pausesForRecitation() const = 0;
};
