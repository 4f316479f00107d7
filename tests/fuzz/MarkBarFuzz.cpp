// The tajweed-bar records of each page ("Tmb.tbl"), loaded with the rest of
// the compiled data folder and used.

#include "EngineDrive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::loadEngine("Tmb.tbl", {data, size});
}
