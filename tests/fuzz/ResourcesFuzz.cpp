// The resource file, its fonts, pictures, colours, formats and footer blocks ("Resources.qdf"), loaded with the rest of
// the compiled data folder and used.

#include "EngineDrive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::loadEngine("Resources.qdf", {data, size});
}
