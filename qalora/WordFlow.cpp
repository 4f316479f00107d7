#include "WordFlow.h"

#include "PageFrame.h"

namespace qalora {

namespace {

// The space set before the first word of each source line, glyph units.
constexpr double kSourceLineGap = 400;

// The aya's end marker: the word that ends a section and has no letters.
bool ayaEndMarker(const QDFWordTree& word)
{
    return word.word.kind == qdf::kSectionEndWord && word.text.empty();
}

} // namespace

long flowLineStart(int layoutWidth)
{
    return roundHalf(layoutWidth * 0.975);
}

long flowLeftLimit(int layoutWidth)
{
    return roundHalf(layoutWidth * 0.025);
}

WordFlow flowWords(const std::vector<FlowPart>& parts, const FlowFrame& frame)
{
    WordFlow flow;
    const double unit = frame.pixelsPerUnit;
    const double lineStart = flowLineStart(frame.layoutWidth) / unit;
    const long leftLimit = flowLeftLimit(frame.layoutWidth);
    flow.lines.push_back({frame.firstBaseline, 0});
    double current = lineStart;
    bool lineHasWords = false;
    for (const FlowPart& part : parts) {
        const QDFWordTree* previous = nullptr;
        double previousX = 0;
        for (int i = part.firstWord; i <= part.lastWord; ++i) {
            const QDFWordTree& word = part.tree->words[static_cast<std::size_t>(i)];
            double x = previous ? previousX + (word.word.x - previous->word.x) : current - word.word.width - kSourceLineGap;
            // A word that would start left of the limit opens a new output
            // line, unless it is alone there and cannot fit any line.
            if (roundHalf(x * unit) < leftLimit && lineHasWords) {
                flow.lines.push_back({flow.lines.back().baseline + kFlowLinePitch, 0});
                const int newLine = static_cast<int>(flow.lines.size()) - 1;
                const std::size_t n = flow.words.size();
                // An aya's end marker never opens a line: the word before it
                // goes down with it, unless that word is alone on its line.
                if (ayaEndMarker(word) && n >= 2 && flow.words[n - 2].outputLine == newLine - 1) {
                    FlowWord& carried = flow.words.back();
                    const double distance = x - carried.x;
                    carried.x = lineStart - carried.word->word.width;
                    carried.outputLine = newLine;
                    x = carried.x + distance;
                } else {
                    x = lineStart - word.word.width;
                }
            }
            flow.words.push_back({&word, part.page, part.line, i, x, static_cast<int>(flow.lines.size()) - 1});
            lineHasWords = true;
            previous = &word;
            previousX = x;
        }
        if (previous)
            current = previousX;
    }
    for (const FlowWord& w : flow.words)
        flow.lines[static_cast<std::size_t>(w.outputLine)].leftover = std::max(0L, roundHalf(w.x * unit) - leftLimit);
    return flow;
}

} // namespace qalora
