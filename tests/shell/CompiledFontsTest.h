#pragma once
// A test suite base that installs the compiled data folder's font pack for
// the suite, as start-up does, so that the reader's pages have ink.

#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include <gtest/gtest.h>

#include <memory>

class CompiledFontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fonts() = std::make_unique<CPixkit>();
        ASSERT_TRUE(fonts()->installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix));
    }
    static void TearDownTestSuite() { fonts().reset(); }

private:
    static std::unique_ptr<CPixkit>& fonts()
    {
        static std::unique_ptr<CPixkit> installed;
        return installed;
    }
};
