/*
 * Turns a book's marks into text and back. readMarks checks each line as it goes and throws at the
 * first bad one, so its callers get lengths of at least 1 and starts that begin at 0, rise
 * strictly and stay below the length. bookRows divides by that length. writeMarks checks only its
 * stream, so the rules are up to whoever fills the marks.
 */
#include "PageMarks.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace narration {

BookMarks readMarks(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    BookMarks marks;
    std::string line;
    int number = 0;
    // Captures number by reference, so the message names the line being read when it is called.
    const auto bad = [&] { return std::runtime_error(file.string() + ":" + std::to_string(number) + ": bad line"); };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        if (number == 1) {
            std::string head;
            if (!(words >> head >> marks.pages) || head != "pages" || marks.pages < 1)
                throw bad();
            continue;
        }
        int page = 0;
        PageMarks pageMarks;
        if (!(words >> page >> pageMarks.length) || page < 1 || page > marks.pages || pageMarks.length < 1)
            throw bad();
        ParagraphMark mark;
        while (words >> mark.start >> mark.kind) {
            // The -1 lets a first start of 0 through and refuses a negative one.
            const long previous = pageMarks.paragraphs.empty() ? -1 : pageMarks.paragraphs.back().start;
            if (mark.start <= previous || mark.start >= pageMarks.length)
                throw bad();
            pageMarks.paragraphs.push_back(mark);
        }
        // The loop also stops at a word that is not a number, such as "zz"; the end of the line is
        // then not reached and the line is refused.
        if (!words.eof() || pageMarks.paragraphs.empty() || pageMarks.paragraphs.front().start != 0)
            throw bad();
        marks.narrated[page] = pageMarks;
    }
    if (number == 0)
        throw std::runtime_error(file.string() + ": empty");
    return marks;
}

void writeMarks(const std::filesystem::path& file, const BookMarks& marks)
{
    std::ofstream out(file);
    out << "pages " << marks.pages << "\n";
    for (const auto& [page, pageMarks] : marks.narrated) {
        out << page << " " << pageMarks.length;
        for (const ParagraphMark& p : pageMarks.paragraphs)
            out << " " << p.start << " " << p.kind;
        out << "\n";
    }
    // A failed open leaves the stream in a failed state and the writes do nothing, so this test
    // covers it too.
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace narration
