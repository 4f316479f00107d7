/*
 * Holds finished page drawings in order of age and finds them by their full key with a linear
 * search. A drawing enters through put, which drops other styles and then evicts from the front
 * until the new one fits. It leaves through take, which moves it out, so a caller that wants it
 * kept must put it back.
 */
#include "PageCache.h"

#include <algorithm>

bool PageKey::sameStyle(const PageKey& other) const
{
    // With the page made equal, the defaulted comparison covers the rest, so a field added to
    // PageKey counts as style without a change here.
    PageKey a = *this;
    a.page = other.page;
    return a == other;
}

PageKey PageKey::of(short page, const PageStyle& style)
{
    // A style field left out here would keep its default, and drawings that differ in it would
    // share a key.
    return {.page = page, .width = style.width, .footerHeight = style.footerHeight, .ink = style.ink,
            .background = style.background, .barColour = style.barColour, .level = style.level,
            .markFilter = style.markFilter, .colourFilter = style.colourFilter, .twoPages = style.twoPages,
            .dimmed = style.dimmed, .words = style.words};
}

void PageCache::keepStyleOf(const PageKey& key)
{
    std::erase_if(m_entries, [&](const Entry& e) { return !e.key.sameStyle(key); });
}

bool PageCache::contains(const PageKey& key) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
}

std::optional<QDFPageShape_> PageCache::take(const PageKey& key)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    if (found == m_entries.end())
        return std::nullopt;
    QDFPageShape_ drawing = std::move(found->drawing);
    m_entries.erase(found);
    return drawing;
}

void PageCache::put(const PageKey& key, QDFPageShape_ drawing)
{
    keepStyleOf(key);
    std::erase_if(m_entries, [&](const Entry& e) { return e.key == key; });
    const std::size_t size = bytesOf(drawing);
    if (size > m_maxBytes || m_maxEntries == 0)
        return;
    // Ends at the latest with an empty queue, since the new drawing fits the bound by itself. With
    // a limit of 4 and four entries held, the front one goes.
    while (!m_entries.empty() && (m_entries.size() >= m_maxEntries || bytes() + size > m_maxBytes))
        m_entries.pop_front();
    m_entries.push_back({key, std::move(drawing), size});
}

std::size_t PageCache::bytes() const
{
    std::size_t total = 0;
    for (const Entry& e : m_entries)
        total += e.bytes;
    return total;
}

std::size_t PageCache::bytesOf(const QDFPageShape_& drawing)
{
    std::size_t total = 0;
    for (const DibHandle* dib : {&drawing.mainText, &drawing.sideBar, &drawing.tajweedBar, &drawing.nextText,
                                 &drawing.nextSideBar, &drawing.ownFooter})
        if (*dib)
            total += static_cast<std::size_t>((*dib)->stride()) * static_cast<std::size_t>((*dib)->height());
    return total;
}
