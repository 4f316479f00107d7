#pragma once
// The book page engine as the background renderer calls it: one page of the
// open book `width` pixels wide on `background`, three times larger and
// shrunk when `final` (stopping with false when `cancel` is raised), into
// `page` and, when `second` is not null, a second bitmap.

#include "pixkit/Dib.h"
#include "pixkit/Pixkit.h"

#include <cstdint>

class BookPageEngine {
public:
    virtual ~BookPageEngine() = default;
    virtual bool GetPage(short page, int width, std::uint32_t background, bool final, const CancelFlag* cancel, DibHandle* pageOut,
                         DibHandle* second, bool bookFlag) = 0;
};
