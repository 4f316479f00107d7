// The book engine as the renderer calls it: quick and final passes, the
// book flag's choice of the fitted side, and pages outside the book.

#include "folio/BookFixture.h"

#include "pageview/FolioBookEngine.h"

#include <gtest/gtest.h>

using namespace bookfixture;

TEST(FolioBookEngine, DrawsTheBooksPagesAtTheFittedSide)
{
    QTemporaryDir dir;
    Folio folio;
    writers::SdfBookOut b = book(2);
    b.pages[1].blocks.push_back({shape(sdf::kRectangle, 0, 0, 450000, 600000, 0, 0, 0x0000FF), {}});
    ASSERT_EQ(folio.setFile(save(dir, writers::writeSdf(b)).c_str(), false), 0);
    FolioBookEngine engine(folio);
    for (bool final : {false, true}) {
        DibHandle page;
        ASSERT_TRUE(engine.GetPage(2, 300, kPage, final, nullptr, &page, nullptr, true));
        EXPECT_EQ(page->width(), 300);
        EXPECT_EQ(page->height(), 400);
        EXPECT_EQ(pixel(*page, 150, 200), 0x0000FFu);
        ASSERT_TRUE(engine.GetPage(2, 300, kPage, final, nullptr, &page, nullptr, false));
        EXPECT_EQ(page->width(), 225);
        EXPECT_EQ(page->height(), 300);
    }
    DibHandle none;
    EXPECT_FALSE(engine.GetPage(3, 300, kPage, false, nullptr, &none, nullptr, true));
    EXPECT_EQ(none, nullptr);
}
