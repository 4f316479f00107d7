#pragma once
// A test of the whole frame on the compiled data: its fonts installed, its
// sound and settings kept in a folder of the test's own, the skin, and the
// recitation table read once.

#include "CompiledFontsTest.h"
#include "ShownFrame.h"
#include "skins/SkinLibrary.h"

#include "voxline/TableReader.h"

#include <QTemporaryDir>

#include <memory>

class FrameTest : public CompiledFontsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        keepSoundIn(home);
        keepSettingsIn(home);
    }

    static const TableReader& table()
    {
        static const TableReader reader(QINDAR_DATA_DIR);
        return reader;
    }

    void settle() { settleFrame(*frame); }

    QTemporaryDir home;
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};
