#pragma once
// What the tajweed marks windows ask of the program around them: the
// renderer whose engine draws the example ayas, the example sounds (a file
// of the "Marks" folder, or an aya by the installed reciter), the tajweed
// book, and the main window that the description is centred on.

#include <QString>

class MTSQTEngine;
class QWidget;

class MarksHost {
public:
    virtual ~MarksHost() = default;
    virtual MTSQTEngine& renderer() = 0;
    // Whether the "Marks" folder beside the data holds `file`.
    virtual bool exampleFileThere(const QString& file) const = 0;
    // Whether the reciter in use has the recording of an aya.
    virtual bool reciterHasAya(int sura, int aya) const = 0;
    virtual void playExampleFile(const QString& file) = 0;
    virtual void reciteExample(int sura, int aya) = 0;
    virtual void stopExamples() = 0;
    // Whether the tajweed book is there and explains the rule of mark class
    // `markClass`, and opening it where it does.
    virtual bool tajweedBookExplains(int markClass) const = 0;
    virtual void openTajweedBook(int markClass) = 0;
    virtual QWidget* mainWindow() = 0;
};
