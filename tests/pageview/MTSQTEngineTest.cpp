// The background renderer against views that record what they are given:
// requests in quick succession, repeated and forced requests, a mode switch
// during a drawing, and the one-aya final pass.

#include "RecordingView.h"

#include "support/DataFolder.h"

#include "pageview/MTSQTEngine.h"

#include "pixkit/StoredBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kBack = 0xE6FFFF;
constexpr std::uint32_t kBar = 0xE6EBEB;

// A book view and engine that record their calls.
class RecordingBook : public BookRenderTarget, public BookPageEngine {
public:
    explicit RecordingBook(RecordingView& quran) : m_quran(quran) {}

    BookBitmaps& bitmaps() override { return m_bitmaps; }
    void paintNow() override {}
    void invalidate() override {}
    void refreshPageState() override { ++refreshes; }

    // Hands back a new bitmap of the asked width and a fixed height of 10, and never fails. It
    // runs on the renderer's worker, so the tests read the counters below only after
    // waitUntilStopped().
    bool GetPage(short page, int width, std::uint32_t, bool final, const CancelFlag*, DibHandle* pageOut, DibHandle* second,
                 bool) override
    {
        // The Qur'an drawing must be over before the first book page.
        if (calls++ == 0)
            quranDoneFirst = !m_quran.shown().empty() && m_quran.shown().back().ruled;
        lastPage = page;
        finals += final;
        secondAsked = second != nullptr;
        *pageOut = CPixkit::Px_CreateDib(width, 10, nullptr, nullptr, 24, 0);
        return true;
    }

    int calls = 0;
    int finals = 0;
    int refreshes = 0;
    short lastPage = 0;
    bool secondAsked = false;
    bool quranDoneFirst = false;

private:
    // The Qur'an view is borrowed, so it must be declared before this object and outlive it.
    RecordingView& m_quran;
    BookBitmaps m_bitmaps;
};

long firstId(int sura, int aya)
{
    // The id is one more than the table's entry; the one-aya test takes the 1 off again to compare
    // it with a section.
    return Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::flatAya(sura, aya))] + 1;
}

std::unique_ptr<MTSQTEngine> compiledRenderer()
{
    return std::make_unique<MTSQTEngine>(QINDAR_DATA_DIR, firstId);
}

void requestPage(MTSQTEngine& r, RecordingView& view, short page, int width, bool force = false, std::uint32_t ink = 0,
                 short marks = -1)
{
    // Aya 0 asks for a whole page. The back and bar colours, the level and the diacritics are the
    // same in all requests made here, so tests vary just the page, width, ink, marks and force.
    r.RequestQuranPage(page, 0, width, 0, ink, kBack, kBar, 1, marks, -1, &view, false, force);
}

TEST(MTSQTEngine, TwoRequestsInQuickSuccessionEndWithTheSecondsFinalPass)
{
    // How far the first drawing gets before the second request arrives depends on timing, so the
    // race is run five times, each with a new renderer and view.
    for (int round = 0; round < 5; ++round) {
        const auto renderer = compiledRenderer();
        RecordingView view;
        requestPage(*renderer, view, 3, 900);
        requestPage(*renderer, view, 4, 600);
        renderer->waitUntilStopped();
        EXPECT_EQ(renderer->state(), MTSQTEngine::kStopped);
        const auto shown = view.shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().width, 600);
        EXPECT_TRUE(shown.back().ruled) << "the final, anti-aliased pass came last";
        int finalsOfTheFirst = 0;
        for (const auto& s : shown)
            finalsOfTheFirst += s.width == 900 && s.ruled;
        // The first page's final pass may have ended before the second request came, so none or
        // one is right. The two widths, 900 and 600, tell the requests apart.
        EXPECT_LE(finalsOfTheFirst, 1);
    }
}

TEST(MTSQTEngine, AnEqualRequestRepaintsAndForceDrawsAgain)
{
    const auto renderer = compiledRenderer();
    RecordingView view;
    requestPage(*renderer, view, 5, 500);
    renderer->waitUntilStopped();
    const Dib* drawn = view.bitmaps().main.get();
    const std::size_t handed = view.shown().size();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(handed, 2u) << "the quick and the final pass";

    // The same page, and the same page in another ink or masks: shown again.
    requestPage(*renderer, view, 5, 500);
    // Without force, another ink or marks mask does not make the request a new one: the old bitmap
    // is painted again in its old colours. A caller that changes such an option must therefore
    // pass force.
    requestPage(*renderer, view, 5, 500, false, 0x00112233, 0x0F);
    EXPECT_EQ(renderer->state(), MTSQTEngine::kStopped) << "no worker was started";
    // One paint for each of the two repeats. The quick and final hand-overs are counted by
    // shown(), not here.
    EXPECT_EQ(view.paints(), 2);
    EXPECT_EQ(view.bitmaps().main.get(), drawn);
    EXPECT_EQ(view.shown().size(), handed);

    // The first drawing is kept alive, so that a new bitmap cannot come at
    // its address and pass for it.
    DibHandle first;
    {
        // The bitmaps are shared with the worker, so they are moved under the view's lock. The
        // inner scope releases it before the next request, whose worker needs the same lock to
        // hand over its drawing.
        const std::lock_guard lock(view.bitmaps().lock());
        first = std::move(view.bitmaps().main);
    }
    requestPage(*renderer, view, 5, 500, true, 0x00112233, 0x0F);
    renderer->waitUntilStopped();
    EXPECT_EQ(view.shown().size(), handed + 2);
    ASSERT_TRUE(view.bitmaps().main);
    EXPECT_NE(view.bitmaps().main.get(), first.get());
}

TEST(MTSQTEngine, SwitchingToBookPagesWaitsForTheQuranDrawing)
{
    const auto renderer = compiledRenderer();
    RecordingView quran;
    RecordingBook book(quran);
    // The book engine has to be set before the first book request, since the renderer gets its
    // book pages from it.
    renderer->setBookEngine(&book);
    requestPage(*renderer, quran, 10, 1400);
    renderer->RequestBookPage(7, 480, kBack, 1, &book, false, false, true);
    // The mode changes within the request itself, while the Qur'an drawing may still be running;
    // only the first book page has to wait for that drawing.
    EXPECT_EQ(renderer->mode(), MTSQTEngine::kBookMode);
    renderer->waitUntilStopped();
    EXPECT_TRUE(book.quranDoneFirst);
    // One quick and one final call, as for a Qur'an page, yet the page state is refreshed once for
    // both.
    EXPECT_EQ(book.calls, 2);
    EXPECT_EQ(book.finals, 1);
    EXPECT_EQ(book.lastPage, 7);
    EXPECT_FALSE(book.secondAsked);
    EXPECT_EQ(book.refreshes, 1);
    ASSERT_TRUE(book.bitmaps().page);
    EXPECT_EQ(book.bitmaps().page->width(), 480);
    // And back: the Qur'an side draws again.
    requestPage(*renderer, quran, 11, 400);
    renderer->waitUntilStopped();
    EXPECT_EQ(renderer->mode(), MTSQTEngine::kQuranMode);
    EXPECT_EQ(quran.shown().back().width, 400);
}

TEST(MTSQTEngine, OneAyaFinalPassKeepsTheQuickPassesTajweedBar)
{
    const DataFolder folder(DataFolderSpec::marked());
    MTSQTEngine renderer(folder.path(), firstId);
    RecordingView view;
    // With an aya given, the first argument is the sura and not a page: this asks for sura 2, aya
    // 21, which is why the footers below are those of page 5.
    renderer.RequestQuranPage(2, 21, 300, 30, 0, kBack, kBar, 1, -1, -1, &view, false, false);
    renderer.waitUntilStopped();
    const auto shown = view.shown();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[0].bar);
    // The same pointer in both passes means that the final pass replaced the main bitmap and left
    // the bar alone.
    EXPECT_EQ(shown[1].bar, shown[0].bar);
    EXPECT_NE(shown[1].main, shown[0].main);
    EXPECT_EQ(view.bitmaps().tajweedBar.get(), shown[0].bar);
    EXPECT_TRUE(view.bitmaps().footers[0]) << "the footers of page 5";
    // The image's sections are counted from the aya's own.
    EXPECT_EQ(renderer.useEngine()->layout(), EngineLayout::RebasedOneAya);
    EXPECT_EQ(renderer.useEngine()->ayaAreas().front().section, firstId(2, 21) - 1);
}

TEST(MTSQTEngine, ADamagedPageDrawsNothingAndSaysWhy)
{
    const DataFolder folder(DataFolderSpec::standard());
    // The page's text is removed before the renderer is built on the folder, so the renderer never
    // sees it whole.
    folder.loseMainText(3);
    MTSQTEngine renderer(folder.path(), firstId);
    RecordingView view;
    requestPage(renderer, view, 3, 300);
    renderer.waitUntilStopped();
    EXPECT_TRUE(view.shown().empty()) << "nothing to repaint";
    EXPECT_FALSE(view.bitmaps().main);
    EXPECT_NE(renderer.lastError().find("Pages.qdf"), std::string::npos) << renderer.lastError();
    // A failed page must not leave the renderer stuck: the next request on the same renderer gets
    // both its passes.
    requestPage(renderer, view, 4, 300);
    renderer.waitUntilStopped();
    EXPECT_EQ(view.shown().size(), 2u) << "the next page draws";
}

bool hasInk(const Dib& dib)
{
    // Looks at the first of each pixel's three bytes. The background's bytes are 230 or 255 and
    // the ink is 0, so a value below 100 can only come from something drawn. The last row and
    // column are left out.
    for (int y = 0; y + 1 < dib.height(); ++y)
        for (int x = 0; x + 1 < dib.width(); ++x)
            if (dib.row(y)[x * 3] < 100)
                return true;
    return false;
}

TEST(MTSQTEngine, EveryWorkerDrawsWithTheMushafFont)
{
    // Each request below waits for its worker to end, so every drawing runs
    // on a thread of its own.
    CPixkit fonts;
    // The font must be installed before any page is drawn, and its owner is declared before the
    // renderer so that it is destroyed after it.
    ASSERT_TRUE(fonts.installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix));
    const auto renderer = compiledRenderer();
    RecordingView view;
    for (short page : {3, 4, 3, 50}) {
        SCOPED_TRACE(page);
        // The widths are 403, 404, 403 and 450, so no request equals the one before it and the
        // return to page 3 is drawn anew instead of just repainted.
        requestPage(*renderer, view, page, 400 + page);
        renderer->waitUntilStopped();
        // Held to the end of the round only, so the next request's worker can take it.
        const std::lock_guard lock(view.bitmaps().lock());
        ASSERT_TRUE(view.bitmaps().main);
        EXPECT_TRUE(hasInk(*view.bitmaps().main));
    }
}

TEST(MTSQTEngine, ARendererThatNeverDrewEndsAtOnce)
{
    // No request is made, so this also covers destroying a renderer that has no worker to wait
    // for.
    const auto renderer = compiledRenderer();
    EXPECT_EQ(renderer->state(), MTSQTEngine::kStopped);
    EXPECT_EQ(renderer->mode(), MTSQTEngine::kQuranMode);
}

} // namespace
