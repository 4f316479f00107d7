// The tajweed marks windows in the frame on the compiled data: every
// example aya shows its mark, the options' toggles change the drawn page and
// are kept, the marks bar opens its description pages, and their Speak
// buttons play a file of the "Marks" folder, recite the example with the
// installed reciter, or say why they cannot.

#include "FrameTest.h"
#include "commands/CommandTable.h"
#include "marks/CMarksDescrptionDlg.h"
#include "marks/CMarksDlg.h"
#include "marks/CTajMarksOptionsDlg.h"
#include "marks/ExampleDrawing.h"
#include "marks/MarkButton.h"
#include "marks/MarkPages.h"
#include "navigation/NavigationTarget.h"
#include "navigation/GotoPageDlg.h"
#include "qindar/MushafColours.h"
#include "shell/AppSettings.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"
#include "support/SyntheticReciter.h"

#include "voxline/TableReader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// The pixels of `image` within a small distance of `colour`: the cores of
// glyphs drawn in it (their anti-aliased edges blend away).
int pixelsNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Compares squared distances, so no root is needed; the limit is 24 * 24 = 576.
            // Differences of 10, 10 and 10 give 300 and count, while 20, 20 and 0 give 800 and do
            // not.
            const QRgb p = image.pixel(x, y);
            const int dr = qRed(p) - qRed(colour);
            const int dg = qGreen(p) - qGreen(colour);
            const int db = qBlue(p) - qBlue(colour);
            count += dr * dr + dg * dg + db * db < 24 * 24;
        }
    return count;
}

// Each test gets its own data folder, reciter and settings. SetUp builds no frame: a test first
// changes `settings` or adds files as it needs, then calls open(). The two helpers that answer
// modal dialogs work on the frame and need it open.
class MarksWindows : public FrameTest {
protected:
    void SetUp() override
    {
        // The base comes first: it points sound and settings at the test's own folder before a
        // frame can use them.
        FrameTest::SetUp();
        // The compiled data and books beside a "Marks" folder of the test's own.
        data = home.filePath(QStringLiteral("data"));
        QDir().mkpath(data + QStringLiteral("/Marks"));
        // Entries are linked, not copied, and "Marks" is left out, so a test can put files in its
        // own "Marks" folder without touching the compiled data.
        for (const QString& name : QDir(QStringLiteral(QINDAR_DATA_DIR)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (name != QStringLiteral("Marks")) {
                ASSERT_TRUE(QFile::link(QStringLiteral(QINDAR_DATA_DIR "/") + name, data + QLatin1Char('/') + name));
            }
        }
        // The reciter holds 1:1-1:3 only.
        reciter = std::filesystem::path(home.filePath(QStringLiteral("501")).toStdString());
        support::makeSyntheticReciter(reciter, {support::evenAya(1, 1, 1, 1, 150), support::evenAya(1, 2, 1, 1, 150),
                                                support::evenAya(1, 3, 1, 1, 150)});
        settings = shell::defaultSettings();
        // Both reader ids lead to the same folder, so it makes no difference which one the
        // settings choose.
        settings.reciterFolder501 = reciter.string();
        settings.reciterFolder502 = reciter.string();
        // Mode 2 shows the bar in the wide page without waiting for the pointer.
        settings.marksBarMode = 2;
    }

    void open() { showFrame(frame, settings, data, skins); }

    void saveScreen(QWidget& widget, const char* name)
    {
        QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
        // The picture is for a person to look at; a test fails here only if it cannot be saved,
        // not for what it shows.
        ASSERT_TRUE(widget.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
    }

    // Runs `inside` on the description that clicking bar button `id` opens,
    // then closes it.
    void withDescription(int id, const std::function<void(CMarksDescrptionDlg&)>& inside)
    {
        bool opened = false;
        // The signal hands over the dialog before its event loop runs. The zero timer then fires
        // inside that loop, while click() below is still waiting, so `inside` is alive for the
        // whole call. With `d` as its context the timer is dropped if the dialog goes first.
        const auto connection = QObject::connect(frame->marksBar(), &CMarksDlg::descriptionOpening, [&](QWidget* w) {
            opened = true;
            auto* d = static_cast<CMarksDescrptionDlg*>(w);
            QTimer::singleShot(0, d, [d, &inside] {
                inside(*d);
                d->reject();
            });
        });
        frame->marksBar()->button(id)->click();
        // The handler refers to locals of this call, so it must not stay connected for the next
        // click.
        QObject::disconnect(connection);
        EXPECT_TRUE(opened);
    }

    // Runs `inside` on the marks options that the frame opens, then presses
    // its OK button.
    void withMarksOptions(const std::function<void(CTajMarksOptionsDlg&)>& inside)
    {
        bool opened = false;
        // Set before the command, which returns only when the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<CTajMarksOptionsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            opened = true;
            inside(*d);
            // The button is found by its object name, so renaming it breaks this helper.
            d->findChild<QAbstractButton*>(QStringLiteral("OK"))->click();
        });
        frame->command(cmd::TajweedOptions);
        EXPECT_TRUE(opened);
        // Lets the page be drawn again with the new masks before a caller grabs its image.
        settle();
    }

    QImage viewImage() { return frame->pageView().grab().toImage(); }

    QString data;
    std::filesystem::path reciter;
    shell::Settings settings;
};

TEST_F(MarksWindows, EveryExampleAyaShowsItsMarkInTheCompiledData)
{
    open();
    int examples = 0;
    for (const marks::MarkPage& page : marks::markPages())
        for (const marks::PageRow& row : page.rows) {
            // Rows without an example aya have nothing to draw, and they are left out of the count
            // as well.
            if (!row.example)
                continue;
            SCOPED_TRACE(testing::Message() << "page " << page.id << " button " << row.speakId << " "
                                            << row.example->sura << ":" << row.example->aya);
            ++examples;
            // The two drawings differ in the last argument alone, so a difference between them
            // comes from the mark.
            const QImage marked = marks::drawExample(frame->renderer(), *row.example, 500, true);
            const QImage plain = marks::drawExample(frame->renderer(), *row.example, 500, false);
            ASSERT_FALSE(marked.isNull());
            // Images of different sizes are unequal whatever they show, so without this the check
            // below could pass for the wrong reason.
            ASSERT_EQ(marked.size(), plain.size());
            EXPECT_NE(marked, plain) << "the aya draws the same without the mark's bits";
        }
    EXPECT_EQ(examples, 22); // every Speak button but la's, whose sign the text does not have
}

TEST_F(MarksWindows, AToggleTakesItsMarksOffThePageAndBackAndIsKeptOverARestart)
{
    // All 16 bits are set, more than the dialog has toggles for, so that the masks after OK show
    // which bits it keeps.
    settings.tajweedMarksMask = 0xFFFF;
    settings.diacriticsMask = 0xFFFF;
    settings.marksBarMode = 0; // its buttons take the marks' colours too
    open();
    frame->command(cmd::WidePage);
    frame->pageView().Move(NavigationTarget{positionOfPage(frame->tables(), 2), std::nullopt});
    settle();
    const QRgb lazim = ::skins::palette::mushafColourOfClass(45);
    const QImage before = viewImage();
    // The colour has to be on the page at first, or finding none of it later would prove nothing.
    ASSERT_GT(pixelsNear(before, lazim), 0) << "page 2 opens with the necessary madds of الٓمٓ";

    withMarksOptions([](CTajMarksOptionsDlg& d) {
        MarkButton* lazimToggle = d.toggle(2002);
        ASSERT_TRUE(lazimToggle->isOn());
        lazimToggle->click();
        EXPECT_FALSE(lazimToggle->isOn());
    });
    // OK rebuilds the masks from the toggles alone.
    EXPECT_EQ(frame->pageView().options().tajweedMarks, 0x3FF & ~0x004);
    // Toggles 2000 to 2009 stand for the ten bits of 0x3FF and 2010 to 2020 for the eleven of
    // 0x7FF. Toggle 2002 is bit 2, 0x004, so the marks go from 0xFFFF to 0x3FB, and the diacritics
    // to 0x7FF although none was clicked.
    EXPECT_EQ(frame->pageView().options().diacritics, 0x7FF);
    EXPECT_EQ(pixelsNear(viewImage(), lazim), 0) << "the necessary madds are gone";

    // The dialog opens on the masks now in use, with this toggle off, so one click turns it on.
    withMarksOptions([](CTajMarksOptionsDlg& d) { d.toggle(2002)->click(); });
    EXPECT_EQ(pixelsNear(viewImage(), lazim), pixelsNear(before, lazim)) << "and back";

    // Off again, saved at exit and read at the next start.
    withMarksOptions([](CTajMarksOptionsDlg& d) {
        // Clears one bit in each mask: 2002 is bit 2 of the marks, 0x004, and 2019 is bit 2019 -
        // 2010 = 9 of the diacritics, 0x200.
        d.toggle(2002)->click();
        d.toggle(2019)->click();
    });
    shell::AppSettings saved;
    saved.LoadSettings();
    saved.SaveSettings(frame->currentSettings());
    // The first frame is gone before the settings are read again, and a second AppSettings object
    // reads them, so the values come from what was saved.
    frame.reset();
    shell::AppSettings next;
    next.LoadSettings();
    EXPECT_EQ(next.values().tajweedMarksMask, 0x3FF & ~0x004);
    EXPECT_EQ(next.values().diacriticsMask, 0x7FF & ~0x200);
    settings = next.values();
    open();
    // The new frame has to start with the saved masks, 0x3FB and 0x5FF.
    EXPECT_EQ(frame->pageView().options().tajweedMarks, 0x3FF & ~0x004);
    EXPECT_EQ(frame->pageView().options().diacritics, 0x7FF & ~0x200);
}

TEST_F(MarksWindows, CancelKeepsTheMasks)
{
    open();
    const PageView::Options before = frame->pageView().options();
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CTajMarksOptionsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // With the default settings all 21 toggles start on, so one click each empties both masks.
        // Rejecting the dialog has to leave the view's own masks alone even after so large a
        // change.
        for (int id = 2000; id <= 2020; ++id)
            d->toggle(id)->click();
        EXPECT_EQ(d->masks(), (marks::MarkMasks{0, 0}));
        d->reject();
    });
    frame->command(cmd::TajweedOptions);
    EXPECT_EQ(frame->pageView().options().tajweedMarks, before.tajweedMarks);
    EXPECT_EQ(frame->pageView().options().diacritics, before.diacritics);
}

TEST_F(MarksWindows, TheBarShowsInTheWidePageAsItsModeSays)
{
    open();
    CMarksDlg* bar = frame->marksBar();
    EXPECT_FALSE(bar->isVisible()) << "not over the facing pages";
    frame->command(cmd::WidePage);
    settle();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->size(), QSize(640, 47));
    saveScreen(*frame, "marks-bar.png");
    EXPECT_EQ(bar->button(1993)->toolTip(),
              QStringLiteral("حركات: المد المتصل ويصبح 4-6 وقفا. والمد المنفصل يصبح 2 حركتين وقفا"));
    // Mode 0 hides the bar even in the wide page.
    frame->pageView().SetMarksBarMode(0);
    EXPECT_FALSE(bar->isVisible());
    frame->pageView().SetMarksBarMode(1);
    EXPECT_FALSE(bar->isVisible()) << "until the pointer nears the bottom";
    // Twenty pixels above the lower edge counts as near the bottom.
    QTest::mouseMove(&frame->pageView(), QPoint(300, frame->pageView().height() - 20));
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(MarksWindows, SpeakPlaysTheFileOrRecitesTheExampleOrSaysWhyNot)
{
    // The arid madd's file is in "Marks"; the natural madd's aya 1:2 is the reciter's; 2:6 is neither.
    ASSERT_TRUE(QFile::copy(QString::fromStdString((reciter / "001003.wav").string()),
                            data + QStringLiteral("/Marks/MaadAredh.wav")));
    open();
    frame->command(cmd::WidePage);
    settle();
    withDescription(1994, [&](CMarksDescrptionDlg& d) {
        EXPECT_EQ(d.page(), 644);
        ASSERT_FALSE(d.speakButtons().empty());
        EXPECT_EQ(d.speakButtons().front(), d.speakButton(1124)) << "the first Speak is the arid madd's";
        saveScreen(d, "marks-description.png");
        // The description has to end at or above the bar's top edge, so that it does not cover the
        // bar it was opened from.
        EXPECT_LE(d.geometry().bottom(), frame->marksBar()->mapToGlobal(QPoint(0, 0)).y());

        QAbstractButton* file = d.speakButton(1124);
        ASSERT_TRUE(file->isEnabled());
        file->click();
        // Playing goes on after click() returns, so the test waits for output to arrive. The file
        // is looked for first because file_size() throws when there is none.
        EXPECT_TRUE(waitUntil([&] {
            return std::filesystem::exists(home.filePath(QStringLiteral("device.raw")).toStdString()) &&
                   std::filesystem::file_size(home.filePath(QStringLiteral("device.raw")).toStdString()) > 0;
        }, 5)) << "the file reached the device";

        QAbstractButton* recited = d.speakButton(1986);
        ASSERT_TRUE(recited->isEnabled());
        EXPECT_TRUE(recited->toolTip().contains(QStringLiteral("الآية 2 من سورة 1")));
        recited->click();
        // The range runs from aya 2 to aya 2 of sura 1, so nothing beyond the example is recited.
        EXPECT_EQ(frame->exampleIds(), *table().GetIdRange(1, 2, 2));
        // Gives the page time to start following, so that a late start is noticed too.
        QTest::qWait(100);
        EXPECT_FALSE(frame->reciting()) << "the page does not follow an example";

        // This example needs MaadMutasil.wav or aya 2:6. The folder holds only MaadAredh.wav and
        // the reciter only 1:1 to 1:3, so the button is off and its tooltip names both things that
        // are lacking.
        QAbstractButton* neither = d.speakButton(1982);
        EXPECT_FALSE(neither->isEnabled());
        EXPECT_TRUE(neither->toolTip().contains(QStringLiteral("MaadMutasil.wav")));
        EXPECT_TRUE(neither->toolTip().contains(QStringLiteral("الآية 6 من سورة 2")));

        // "More" opens the tajweed book where it explains the rule.
        for (int id : {1149, 1150, 1151}) {
            ASSERT_NE(d.moreButton(id), nullptr) << id;
            EXPECT_TRUE(d.moreButton(id)->isEnabled()) << id;
        }
        // The mode has to change while the description is still open; the helper closes it
        // afterwards.
        d.moreButton(1149)->click();
        EXPECT_EQ(frame->mode(), books::TajweedMode);
    });
    withDescription(1972, [](CMarksDescrptionDlg& d) {
        EXPECT_EQ(d.page(), 643);
        EXPECT_EQ(d.speakButtons().size(), 7u);
    });
    withDescription(1990, [](CMarksDescrptionDlg& d) {
        EXPECT_EQ(d.page(), 642);
        EXPECT_TRUE(d.speakButtons().empty());
    });
}

TEST_F(MarksWindows, TheOptionsDialogLooksRight)
{
    open();
    // The cleared bits are 4 and 9, which are toggles 2000 + 4 = 2004 and 2010 + 9 = 2019.
    CTajMarksOptionsDlg dialog({0xFFFF & ~0x010, 0xFFFF & ~0x200}, frame.get());
    // Shown with show(), which returns at once, so no timer is needed to reach the dialog.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.toggle(2004)->isOn());
    EXPECT_FALSE(dialog.toggle(2019)->isOn());
    EXPECT_TRUE(dialog.toggle(2000)->isOn());
    saveScreen(dialog, "marks-options.png");
}

} // namespace
