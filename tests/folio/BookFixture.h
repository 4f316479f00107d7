#pragma once
// Small books for the book engine's tests, made with the book writer: shape
// blocks, text blocks of words (spaces stored as words between them, as
// books store them), a book around some pages, and a look at the pixels of
// what the engine drew.

#include "writers/SdfWriter.h"

#include "pixkit/Canvas.h"
#include "pixkit/Dib.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace bookfixture {

inline constexpr Colour kPage = 0xE6FFFF;
inline constexpr std::int32_t kPageWidth = 450000;
inline constexpr std::int32_t kPageHeight = 600000;

// A block of `kind` at x, y, w, h page units; `pen` points in `penColour`,
// a fill when `fill` is not 0.
SDFBlock_ shape(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, int pen = 0,
                Colour penColour = 0, Colour fill = 0, std::int16_t value = 0);

// A text block whose lines hold the words given (code page 1256), a space
// word between each two, words laid from the right edge leftwards, each
// glyph-less word 600 glyph units wide and the spaces 200.
writers::SdfBlockOut textBlock(std::int32_t x, std::int32_t y, const std::vector<std::vector<std::string>>& lines);

// A book of `pages` empty pages with one font (the test font's face, not
// embedded unless `embed`), colours black and red, and format 0 (size 240,
// black) and 1 (size 240, red).
writers::SdfBookOut book(std::size_t pages, bool embed = false);

// The book written into `dir` as `name`; its path.
std::string save(const QTemporaryDir& dir, const std::vector<std::uint8_t>& bytes, const char* name = "book.sdf");

Colour pixel(const Dib& dib, int x, int y);
// The bounding box of pixels other than `background`; empty when none.
PixRect changed(const Dib& dib, Colour background = kPage);

} // namespace bookfixture
