// The rectangles that highlight a run of words of a text block on the last
// page drawn, one a line. Lines run right to left: a line's first word is
// at its right end and its last stored word at its left end.

#include "folio/Folio.h"

#include "Book.h"
#include "PageContents.h"
#include "PageDrawer.h"

namespace {

struct Edge {
    int left;  // of the word
    int right; // of the word
};

// The words of a line as highlighting sees them: the stored words, then the
// line-end space, which stands where the last stored word does.
std::vector<Edge> lineWords(const folio::TextLine& line)
{
    std::vector<Edge> words;
    for (const folio::TextWord& w : line.words)
        words.push_back({w.x, w.x + w.width});
    words.push_back(words.empty() ? Edge{0, 0} : Edge{words.back().left, words.back().left});
    return words;
}

} // namespace

bool Folio::highLightText(short page, short block, short firstLine, short firstWord, short lastLine, short lastWord,
                          PixRect* rectangles)
{
    if (!m_book || page < 1 || block < 1 || firstLine < 1 || firstWord < 1 || lastLine < 1 || lastWord < 1
        || lastLine < firstLine || (lastLine == firstLine && lastWord < firstWord) || page > m_book->pageCount())
        return false;
    const std::vector<SDFBlock_> blocks = folio::readBlocks(*m_book, m_book->page(page));
    if (block > static_cast<int>(blocks.size()))
        return false;
    const SDFBlock_& text = blocks[static_cast<std::size_t>(block - 1)];
    if (text.kind != sdf::kText)
        return false;
    const std::vector<folio::TextLine> lines = folio::readLines(*m_book, text, folio::WordParts::Text);
    if (lastLine > static_cast<int>(lines.size()))
        return false;
    const double c = m_pageScale;
    const auto across = [&](int u) { return folio::roundHalf(c * (text.x / 750.0 + u * 0.02)); };
    const auto down = [&](int u) { return folio::roundHalf(c * (text.y / 750.0 + u * 0.02)); };
    const auto& firstWords = lineWords(lines[static_cast<std::size_t>(firstLine - 1)]);
    const auto& lastWords = lineWords(lines[static_cast<std::size_t>(lastLine - 1)]);
    if (firstWord > static_cast<int>(firstWords.size()) || lastWord > static_cast<int>(lastWords.size()))
        return false;
    for (int l = firstLine; l <= lastLine; ++l) {
        const folio::TextLine& line = lines[static_cast<std::size_t>(l - 1)];
        PixRect& r = rectangles[l - firstLine];
        if (line.words.empty()) {
            r = {};
            continue;
        }
        const std::vector<Edge> words = lineWords(line);
        const int right = l == firstLine ? words[static_cast<std::size_t>(firstWord - 1)].right : words.front().right;
        const int left = l == lastLine ? words[static_cast<std::size_t>(lastWord - 1)].left : words[words.size() - 2].left;
        int bottom = line.bottom;
        if (static_cast<std::size_t>(l) < lines.size()) {
            const int nextTop = lines[static_cast<std::size_t>(l)].top;
            if (nextTop > line.top && nextTop < line.bottom)
                bottom = nextTop;
        }
        r = {across(left), down(line.top), across(right), down(bottom)};
    }
    return true;
}
