/*
 * Builds a Voxline on the compiled data folder and checks its volume and table reader, and that a
 * missing folder throws.
 */
#include "CompiledSegments.h"
#include "Thrown.h"

#include "voxline/Voxline.h"

#include <gtest/gtest.h>


namespace {

TEST(Voxline, TheVolumeReadIsTheVolumeSet)
{
    Voxline player(compiledDataFolder());
    EXPECT_EQ(player.GetVolume(), 0xFFFF);
    // Both ends of the range, and 0x1234, whose two bytes differ.
    for (std::uint16_t volume : {0x0000, 0x0001, 0x8000, 0x1234, 0xFFFF}) {
        player.SetVolume(volume);
        EXPECT_EQ(player.GetVolume(), volume);
    }
}

TEST(Voxline, ItsTableReaderReadsTheTableItWasGiven)
{
    const Voxline player(compiledDataFolder());
    EXPECT_EQ(player.m_TableReader.GetId(2, 2), 9);
    EXPECT_EQ(thrownBy([] { Voxline none("no such folder"); }).GetCode(),
              SoundException::kOpenFailed);
}

} // namespace
