// Searching the open book for a phrase, page by page, forwards or
// backwards. A text block is searched as one run of words: each line's
// stored words and then a space, so that a phrase goes on across lines.

#include "folio/Folio.h"

#include "Book.h"
#include "PageContents.h"
#include "TextMatch.h"

#include <optional>

namespace {

struct RunWord {
    short line; // 1-based
    short word; // 1-based in the line, the line-end space counted
    std::string text;
};

std::vector<RunWord> blockRun(const std::vector<folio::TextLine>& lines, unsigned short options)
{
    std::vector<RunWord> run;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        short w = 0;
        for (const folio::TextWord& word : lines[l].words)
            run.push_back({static_cast<short>(l + 1), ++w, folio::filterWord(word.text, options)});
        run.push_back({static_cast<short>(l + 1), ++w, " "});
    }
    return run;
}

// Where in the run a search that starts at `line`, `word` (kFromEnd for
// the first or last) begins; -1 or run.size() when nothing is left.
long startIndex(const std::vector<RunWord>& run, short line, short word, bool backwards)
{
    const long size = static_cast<long>(run.size());
    if (line == Folio::kFromEnd)
        return backwards ? size - 1 : 0;
    long i = 0;
    while (i < size && run[static_cast<std::size_t>(i)].line < line)
        ++i;
    if (word == Folio::kFromEnd) {
        if (!backwards)
            return i;
        while (i < size && run[static_cast<std::size_t>(i)].line == line)
            ++i;
        return i - 1;
    }
    const long lineStart = i;
    while (i < size && run[static_cast<std::size_t>(i)].line == line && i - lineStart < word - 1)
        ++i;
    // Past the line's end: forwards the next line, backwards its last word.
    if (backwards && (i >= size || run[static_cast<std::size_t>(i)].line != line))
        return i - 1;
    return i;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool beginsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

// The first and last run indices of a match.
struct Span {
    long first;
    long last;
};

class Matcher {
public:
    Matcher(std::vector<std::string> tokens, unsigned short options)
        : m_tokens(std::move(tokens)), m_backwards(options & Folio::kBackwards),
          m_whole(options & Folio::kWholeWords)
    {
        reset();
    }

    void reset() { m_expected = m_backwards ? k() - 1 : 0; }
    bool atStart() const { return m_expected == (m_backwards ? k() - 1 : 0); }

    // The match that the word at `i` completes, if any.
    std::optional<Span> at(const std::vector<RunWord>& run, long i)
    {
        if (m_whole)
            return whole(run, i);
        const std::string& text = run[static_cast<std::size_t>(i)].text;
        if (k() == 1) {
            if (text.find(m_tokens[0]) != std::string::npos)
                return Span{i, i};
            return std::nullopt;
        }
        // A word that breaks a partial match may begin a new one.
        const bool partial = !atStart();
        bool complete = step(text);
        if (!complete && partial && atStart())
            complete = step(text);
        if (complete)
            return m_backwards ? Span{i, i + k() - 1} : Span{i - (k() - 1), i};
        return std::nullopt;
    }

private:
    long k() const { return static_cast<long>(m_tokens.size()); }

    // Moves the state machine on the word; true when a match is complete.
    bool step(const std::string& text)
    {
        const long last = k() - 1;
        const std::string& token = m_tokens[static_cast<std::size_t>(m_expected)];
        bool fits;
        if (m_expected == 0)
            fits = endsWith(text, token);
        else if (m_expected == last)
            fits = beginsWith(text, token);
        else
            fits = text == token;
        if (!fits) {
            reset();
            return false;
        }
        if (m_backwards) {
            if (m_expected == 0) {
                reset();
                return true;
            }
            --m_expected;
        } else {
            if (m_expected == last) {
                reset();
                return true;
            }
            ++m_expected;
        }
        return false;
    }

    std::optional<Span> whole(const std::vector<RunWord>& run, long i) const
    {
        const long first = m_backwards ? i - (k() - 1) : i;
        if (first < 0 || first + k() > static_cast<long>(run.size()))
            return std::nullopt;
        for (long t = 0; t < k(); ++t)
            if (run[static_cast<std::size_t>(first + t)].text != m_tokens[static_cast<std::size_t>(t)])
                return std::nullopt;
        return Span{first, first + k() - 1};
    }

    std::vector<std::string> m_tokens;
    bool m_backwards;
    bool m_whole;
    long m_expected = 0;
};

} // namespace

bool Folio::find(const char* text, unsigned short options, short* page, short* block, short* line, short* word,
                 short* endLine, short* endWord)
{
    if (!m_book || !text || *page < 1 || (*block < 1 && *block != kFromEnd) || (*line < 1 && *line != kFromEnd))
        return false;
    std::vector<std::string> tokens;
    for (const std::string& token : folio::tokenise(text))
        tokens.push_back(folio::filterWord(token, options));
    if (tokens.empty())
        return false;
    const bool backwards = options & kBackwards;
    const int step = backwards ? -1 : 1;
    Matcher matcher(std::move(tokens), options);
    bool firstVisit = true;
    for (int p = *page; p >= 1 && p <= m_book->pageCount(); p += step) {
        const std::vector<SDFBlock_> blocks = folio::readBlocks(*m_book, m_book->page(p));
        const int count = static_cast<int>(blocks.size());
        int b = backwards ? count : 1;
        if (firstVisit && *block != kFromEnd)
            b = *block;
        for (; b >= 1 && b <= count; b += step) {
            const SDFBlock_& candidate = blocks[static_cast<std::size_t>(b - 1)];
            if (candidate.kind != sdf::kText) {
                firstVisit = false;
                continue;
            }
            const std::vector<RunWord> run =
                blockRun(folio::readLines(*m_book, candidate, folio::WordParts::Text), options);
            long i = firstVisit ? startIndex(run, *line, *word, backwards) : (backwards ? long(run.size()) - 1 : 0);
            firstVisit = false;
            matcher.reset();
            for (; i >= 0 && i < static_cast<long>(run.size()); i += step) {
                const std::optional<Span> found = matcher.at(run, i);
                if (!found)
                    continue;
                const RunWord& first = run[static_cast<std::size_t>(found->first)];
                const RunWord& last = run[static_cast<std::size_t>(found->last)];
                *page = static_cast<short>(p);
                *block = static_cast<short>(b);
                *line = first.line;
                *word = first.word;
                *endLine = last.line;
                *endWord = last.word;
                return true;
            }
        }
        firstVisit = false;
    }
    return false;
}
