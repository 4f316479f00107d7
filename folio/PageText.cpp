// A page's text blocks as plain text, for what a screen reader reads.

#include "folio/Folio.h"

#include "Book.h"
#include "PageContents.h"

std::vector<std::string> Folio::pageText(short page)
{
    std::vector<std::string> blocks;
    if (!m_book || page < 1 || page > m_book->pageCount())
        return blocks;
    for (const SDFBlock_& block : folio::readBlocks(*m_book, m_book->page(page))) {
        if (block.kind != sdf::kText)
            continue;
        std::string text;
        // The spaces between words are words of their own; a line ends in none.
        for (const folio::TextLine& line : folio::readLines(*m_book, block, folio::WordParts::Text)) {
            if (!text.empty() && !line.words.empty())
                text += ' ';
            for (const folio::TextWord& word : line.words)
                text += word.text;
        }
        if (!text.empty())
            blocks.push_back(std::move(text));
    }
    return blocks;
}
