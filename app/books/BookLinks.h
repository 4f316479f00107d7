#pragma once
// What a link of a book page does, read from its kind and target text: show
// an aya, play a sound, open a page of the book at a position, or recite a
// passage. A target that does not read as its kind says is no link.

#include "folio/SdfRecords.h"

#include <string>
#include <optional>
#include <vector>

namespace books {

struct LinkAction {
    enum Kind { Aya, Sound, Page, Recite };
    Kind kind = Aya;
    // Aya: sura, aya. Page: page, position in page units. Recite: sura,
    // first aya, last aya.
    long a = 0;
    long b = 0;
    long c = 0;
    std::string sound; // Sound: the file name without extension
    bool operator==(const LinkAction&) const = default;
};

// The action of a link of `kind` (sdf::LinkKind) with target `target`.
std::optional<LinkAction> readLink(int kind, const std::string& target);

// One link of a page as a window keeps it: its rectangle in window pixels
// of the page bitmap, its kind and its action (none when it does nothing).
struct PageLink {
    int left = 0, top = 0, right = 0, bottom = 0;
    int kind = 0;
    std::optional<LinkAction> action;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The links of `page` scaled by `scale` (pixels per page unit).
std::vector<PageLink> scaledLinks(const LinkPage* page, double scale);

// The first link holding (x, y), or −1.
int linkAt(const std::vector<PageLink>& links, int x, int y);

} // namespace books
