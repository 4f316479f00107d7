#pragma once
// FolioBookEngine: the open book's engine as the background renderer draws
// with it. The final pass is the anti-aliased one; the book flag fits the
// page to the width (set) or to the height.

#include "BookPageEngine.h"

#include "folio/Folio.h"

class FolioBookEngine : public BookPageEngine {
public:
    explicit FolioBookEngine(Folio& folio) : m_folio(folio) {}

    bool GetPage(short page, int width, std::uint32_t background, bool final, const CancelFlag* cancel,
                 DibHandle* pageOut, DibHandle* second, bool bookFlag) override
    {
        m_folio.GetPage(page, width, background, final, cancel, pageOut, second, bookFlag);
        return *pageOut != nullptr || (second && *second != nullptr);
    }

private:
    Folio& m_folio;
};
