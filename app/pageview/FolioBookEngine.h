#pragma once
// FolioBookEngine: the open book's engine as the background renderer draws
// with it. The final pass is the anti-aliased one; the book flag fits the
// page to the width (set) or to the height. The book windows reach the
// engine between drawings through use(), which holds the same lock as a
// drawing: links, scale, search and highlights.

#include "BookPageEngine.h"

#include "folio/Folio.h"

#include <mutex>

class FolioBookEngine : public BookPageEngine {
public:
    explicit FolioBookEngine(Folio& folio) : m_folio(folio) {}

    bool GetPage(short page, int width, std::uint32_t background, bool final, const CancelFlag* cancel,
                 DibHandle* pageOut, DibHandle* second, bool bookFlag) override
    {
        const std::lock_guard lock(m_lock);
        m_folio.GetPage(page, width, background, final, cancel, pageOut, second, bookFlag);
        return *pageOut != nullptr || (second && *second != nullptr);
    }

    template <class Call>
    auto use(Call call)
    {
        const std::lock_guard lock(m_lock);
        return call(m_folio);
    }

private:
    Folio& m_folio;
    std::mutex m_lock;
};
