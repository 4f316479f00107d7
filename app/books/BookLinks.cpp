/*
 * Turns the raw link records of a book page into rectangles in bitmap pixels with a parsed action,
 * and finds the rectangle under a point. A target that fails the checks of its kind still keeps
 * its rectangle, with an empty action, so linkAt can return it and callers must test the action
 * before following it.
 */
#include "BookLinks.h"

#include <cmath>
#include <sstream>

namespace books {

namespace {

// Reads exactly `count` comma-separated whole numbers.
bool numbers(const std::string& text, int count, long out[3])
{
    std::istringstream in(text);
    for (int i = 0; i < count; ++i) {
        // The comma must follow its number directly, while blanks after it are skipped: "2, 255"
        // reads, "2 ,255" does not.
        if (i > 0 && in.get() != ',')
            return false;
        if (!(in >> out[i]))
            return false;
    }
    in >> std::ws;
    // Anything but blanks after the last number refuses the text, so "2,255,3" is no pair.
    return in.eof();
}

} // namespace

std::optional<LinkAction> readLink(int kind, const std::string& target)
{
    long n[3] = {0, 0, 0};
    switch (kind) {
    case sdf::kLinkAya:
        if (numbers(target, 2, n) && n[0] >= 1 && n[0] <= 114 && n[1] >= 1)
            return LinkAction{LinkAction::Aya, n[0], n[1], 0, {}};
        break;
    case sdf::kLinkSound:
        // A bare name: no folder, no way out of the sounds' folder.
        if (!target.empty() && target.find_first_of("/\\") == std::string::npos && target != "." && target != "..")
            return LinkAction{LinkAction::Sound, 0, 0, 0, target};
        break;
    case sdf::kLinkPage:
        if (numbers(target, 2, n) && n[0] >= 0 && n[1] >= 0)
            return LinkAction{LinkAction::Page, n[0], n[1], 0, {}};
        break;
    case sdf::kLinkRecite:
        if (numbers(target, 3, n) && n[0] >= 1 && n[0] <= 114 && n[1] >= 1 && n[2] >= n[1])
            return LinkAction{LinkAction::Recite, n[0], n[1], n[2], {}};
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::vector<PageLink> scaledLinks(const LinkPage* page, double scale)
{
    std::vector<PageLink> links;
    if (!page)
        return links;
    for (std::int32_t i = 0; i < page->count; ++i) {
        const LinkRecord_& r = page->links[i];
        const std::string target(reinterpret_cast<const char*>(r.data), static_cast<std::size_t>(std::max(0, r.dataSize)));
        // The target text may end in its terminating zero.
        const std::string text = target.substr(0, target.find('\0'));
        // Each edge is scaled and rounded by itself, so links that share an edge still meet: 10 at
        // 1.25 is 12.5 and becomes 13 for both.
        auto px = [scale](std::int32_t v) { return static_cast<int>(std::lround(v * scale)); };
        links.push_back({px(r.left), px(r.top), px(r.right), px(r.bottom), r.kind, readLink(r.kind, text)});
    }
    return links;
}

int linkAt(const std::vector<PageLink>& links, int x, int y)
{
    // Where links overlap, the earlier one in the page's order wins.
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].contains(x, y))
            return static_cast<int>(i);
    return -1;
}

} // namespace books
