/*
 * Reads book.txt from the book's folder line by line into a list of items for the layout. Each
 * line either starts an item through its markup, continues the open text item, or ends it when
 * blank. The open item waits in m_paragraph and reaches the book only through endParagraph(), so
 * whatever adds another item calls that first to keep the source order. The labels that links use
 * are checked at the end, and errors are thrown as SourceError.
 */
#include "BookSource.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace bookc {

namespace {

constexpr const char* kFileName = "book.txt";

// A carriage return counts as a space here, so files with Windows line ends read the same. A blank
// line gives an empty string.
std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

class Parser {
public:
    Parser(std::string folder) : m_folder(std::move(folder)) {}

    [[noreturn]] void fail(const std::string& message) const
    {
        throw SourceError(std::string(kFileName) + ":" + std::to_string(m_line) + ": " + message);
    }

    std::string where() const { return std::string(kFileName) + ":" + std::to_string(m_line); }

    void endParagraph()
    {
        if (m_open) {
            m_book.items.push_back(m_paragraph);
            m_open = false;
        }
    }

    // A new text item, which later lines without markup continue.
    void begin(ItemKind kind, const std::string& text, int level = 0)
    {
        // The open item is stored first, since m_paragraph is about to be reset. The new item
        // stays open on return, so @see and heading() can still add a label before it is stored.
        endParagraph();
        m_paragraph = Item{};
        m_paragraph.kind = kind;
        m_paragraph.level = level;
        m_paragraph.text = fromUtf8(text);
        m_paragraph.where = where();
        m_open = true;
    }

    void directive(const std::string& line)
    {
        const auto space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));
        if (name == "@title" || name == "@subtitle") {
            if (rest.empty())
                fail(name + " needs a text");
            (name == "@title" ? m_book.title : m_book.subtitle) = fromUtf8(rest);
            endParagraph();
        } else if (name == "@frontpages") {
            // A single digit is enough, and 6 is the number of letters that pageLabel() has for
            // front pages.
            if (rest.size() != 1 || rest[0] < '0' || rest[0] > '6')
                fail("@frontpages needs a count from 0 to 6");
            m_book.frontPages = rest[0] - '0';
            endParagraph();
        } else if (name == "@page") {
            simple(ItemKind::PageBreak);
        } else if (name == "@contents") {
            simple(ItemKind::Contents);
        } else if (name == "@note") {
            if (rest.empty())
                fail("@note needs a text");
            begin(ItemKind::Note, rest);
        } else if (name == "@see") {
            const auto gap = rest.find(' ');
            // rest is already trimmed, so a space inside it has something on both sides and
            // neither the label nor the text can be empty.
            if (rest.empty() || gap == std::string::npos)
                fail("@see needs a label and a text: @see LABEL TEXT");
            begin(ItemKind::PageLink, trim(rest.substr(gap + 1)));
            m_paragraph.label = rest.substr(0, gap);
            // The heading may come later in the source, so finish() checks the label, and the line
            // number is kept for its message.
            m_links.push_back({m_paragraph.label, m_line});
        } else if (name == "@quran") {
            quotation(rest);
        } else if (name == "@picture") {
            picture(rest);
        } else {
            fail("unknown directive " + name);
        }
    }

    void simple(ItemKind kind)
    {
        endParagraph();
        Item item;
        item.kind = kind;
        item.where = where();
        m_book.items.push_back(item);
    }

    void quotation(const std::string& reference)
    {
        // Accepts 2:255 or 2:255-257. The limit of three digits keeps std::stoi within range.
        static const std::regex form(R"((\d{1,3}):(\d{1,3})(?:-(\d{1,3}))?)");
        std::smatch m;
        if (!std::regex_match(reference, m, form))
            fail("@quran needs a reference SURA:AYA or SURA:FIRST-LAST, not \"" + reference + "\"");
        Item item;
        item.kind = ItemKind::Quotation;
        item.sura = std::stoi(m[1]);
        item.firstAya = std::stoi(m[2]);
        item.lastAya = m[3].matched ? std::stoi(m[3]) : item.firstAya;
        item.where = where();
        if (item.sura < 1 || item.sura > 114 || item.firstAya < 1 || item.lastAya < item.firstAya)
            fail("@quran " + reference + ": no such passage");
        endParagraph();
        m_book.items.push_back(item);
    }

    void picture(const std::string& rest)
    {
        static const std::regex form(R"((\S+)(?:\s+(\d{1,3}))?)");
        std::smatch m;
        if (!std::regex_match(rest, m, form))
            fail("@picture needs a file: @picture FILE [PERCENT]");
        Item item;
        item.kind = ItemKind::Picture;
        item.file = (std::filesystem::path(m_folder) / m[1].str()).string();
        item.percent = m[2].matched ? std::stoi(m[2]) : 60;
        item.where = where();
        // The extension is compared as written, so .PNG in capitals is refused.
        const std::string ext = std::filesystem::path(item.file).extension().string();
        if (ext != ".png" && ext != ".jpg" && ext != ".jpeg" && ext != ".bmp")
            fail("@picture " + m[1].str() + ": a picture is a .png, .jpg or .bmp file");
        if (!std::filesystem::is_regular_file(item.file))
            fail("@picture " + m[1].str() + ": no such file in the book's folder");
        if (item.percent < 10 || item.percent > 100)
            fail("@picture " + m[1].str() + ": the width is 10 to 100 percent");
        endParagraph();
        m_book.items.push_back(item);
    }

    void heading(const std::string& line)
    {
        // The mark and its space take level + 1 characters: 2 for "# " and 3 for "## ".
        const int level = line.starts_with("## ") ? 2 : 1;
        std::string text = trim(line.substr(static_cast<std::size_t>(level + 1)));
        std::string label;
        static const std::regex labelled(R"((.*)\{#([A-Za-z0-9_-]+)\}\s*)");
        std::smatch m;
        if (std::regex_match(text, m, labelled)) {
            // The matches point into text, so the label has to be copied before text is
            // overwritten. "Prayer {#prayer}" gives the label prayer and the text Prayer.
            label = m[2];
            text = trim(m[1]);
            if (!m_labels.emplace(label, m_line).second)
                fail("the label " + label + " is used twice");
        }
        if (text.empty())
            fail("a heading needs a text");
        begin(ItemKind::Heading, text, level);
        m_paragraph.label = label;
        endParagraph(); // a heading is one line of the source
    }

    void line(const std::string& raw)
    {
        ++m_line;
        const std::string line = trim(raw);
        // A comment line is counted but otherwise skipped, so unlike a blank line it does not end
        // the open paragraph.
        if (line.starts_with("%"))
            return;
        if (line.empty()) {
            endParagraph();
            return;
        }
        // Asks for a space after the dot and at most three digits, so "3.5 km" and "1995. Then"
        // are not taken for list items.
        static const std::regex numbered(R"((\d{1,3})\.\s+(.+))");
        std::smatch m;
        if (line.starts_with("@"))
            directive(line);
        else if (line.starts_with("# ") || line.starts_with("## "))
            heading(line);
        else if (line.starts_with("- "))
            begin(ItemKind::Bullet, trim(line.substr(2)));
        else if (std::regex_match(line, m, numbered))
            begin(ItemKind::Numbered, m[2], std::stoi(m[1]));
        else if (m_open)
            m_paragraph.text += U" " + fromUtf8(line);
        else
            begin(ItemKind::Paragraph, line);
    }

    BookSource finish()
    {
        // The last paragraph may have no blank line after it.
        endParagraph();
        for (const auto& [label, line] : m_links)
            if (!m_labels.count(label)) {
                // fail() reports m_line, which stands at the last line by now, so it is set back
                // to the line of the @see.
                m_line = line;
                fail("@see " + label + ": no heading has that label");
            }
        if (m_book.title.empty())
            throw SourceError(std::string(kFileName) + ": the book has no @title");
        // The book is moved out, so the parser must not be used after this call.
        return std::move(m_book);
    }

private:
    std::string m_folder;
    int m_line = 0;
    BookSource m_book;
    Item m_paragraph;
    bool m_open = false;
    std::map<std::string, int> m_labels;
    std::vector<std::pair<std::string, int>> m_links;
};

} // namespace

std::u32string fromUtf8(const std::string& text)
{
    // QString holds UTF-16; the second conversion joins surrogate pairs, so each char32_t is a
    // whole code point.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

BookSource readBookSource(const std::string& folder)
{
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    std::ifstream in(path);
    if (!in)
        throw SourceError(path + ": cannot be read");
    Parser parser(folder);
    std::string line;
    while (std::getline(in, line))
        parser.line(line);
    return parser.finish();
}

} // namespace bookc
