// The page file, its formats, page table and page trees ("Pages.qdf"), loaded with the rest of
// the compiled data folder and used.

#include "EngineDrive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::loadEngine("Pages.qdf", {data, size});
}
