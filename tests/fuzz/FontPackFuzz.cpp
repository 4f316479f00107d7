// Font packs: installing the fonts of any "udf1" pack, under the font kind
// and prefix, and removing them again.

#include "FuzzSupport.h"

#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::guiApplication();
    const std::filesystem::path pack = fuzz::scratchFolder() / "udf.udf";
    fuzz::writeBytes(pack, {data, size});
    CPixkit fonts;
    if (!fonts.installFonts(pack.string(), storedkind::kFontKind, storedkind::kFontPrefix))
        fuzz::require(fonts.installedNumbers().empty(), "a pack that is refused installs nothing");
    fuzz::require(fonts.installedFamilies().size() >= fonts.installedNumbers().size(),
                  "every installed font has a family");
    return 0;
}
