/*
 * Turns a parsed book into pages of positioned blocks, lines and links, in two passes over the
 * same items. Each pass first sets the items into Laid records, then inserts the contents entries,
 * and only then cuts the records into pages at the running cursor m_y. Headings report where they
 * landed, and the second pass prints those places as page numbers and link targets. Block
 * positions are in page units, line and word positions in glyph units, with page::kGlyph as the
 * factor between them.
 */
#include "BookLayout.h"

#include "BookStyles.h"

#include <QImageReader>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace bookc {

namespace {

using writers::SdfBlockOut;
using writers::SdfLineOut;
using writers::SdfPageOut;

SDFBlock_ blockAt(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    SDFBlock_ b;
    b.x = x;
    b.y = y;
    b.width = w;
    b.height = h;
    b.kind = kind;
    return b;
}

// One item set into lines (or a picture), before it is put on pages.
struct Laid {
    ItemKind kind = ItemKind::Paragraph;
    std::vector<SdfLineOut> lines;
    int lineHeight = 0; // glyph units
    std::int32_t x = page::kLeft;
    std::int32_t width = page::kColumn;
    std::int32_t before = 0; // page units of space above and below
    std::int32_t after = 0;
    bool keepWithNext = false;
    bool ruleBelow = false;
    bool boxed = false;  // a note: a rectangle behind the text
    bool quote = false;  // a quotation: the text block outlined and filled
    SdfLineOut marker;   // a list item's bullet or number, beside its first line
    bool hasMarker = false;
    std::uint8_t linkKind = 0;
    std::string linkData;
    // Three ranges share this field: -1 is no heading, 0 and up is the item's own heading, and -2
    // or less points at another heading h as -2 - h. A link to heading 3 is stored as -5, and
    // put() gets it back as -2 - (-5) = 3.
    int heading = -1;    // the heading's number in the book, for the contents
    int picture = -1;    // the picture's number
    std::int32_t pictureHeight = 0;
    std::string where;
    std::u32string spoken; // the words the narration speaks; empty for what it leaves out

    std::int32_t linePage() const { return lineHeight * page::kGlyph; }
    // The height that must follow a heading on its page.
    std::int32_t startHeight() const
    {
        if (picture >= 0)
            return pictureHeight;
        // Follows the split rule in place(): an item of up to three lines is moved whole rather
        // than split, so all of it must fit, while a longer one can leave two lines here.
        const std::size_t lines = this->lines.size() <= 3 ? this->lines.size() : 2;
        return before + static_cast<std::int32_t>(lines) * linePage();
    }
};

// File pages count from 1, so the default page 0 means that the place is not known yet. The y is
// the top of the heading's text in page units.
struct HeadingPlace {
    int page = 0;
    std::int32_t y = 0;
};

std::u32string arabicNumber(int n)
{
    return mushafc::arabicDigits(n);
}

// The number printed for file page `page`: the front pages take the abjad
// letters, the pages after them count from 1.
std::u32string pageLabel(int page, int frontPages)
{
    // With three front pages, file pages 1 to 3 get the first three letters and file page 4 prints
    // as 1. The table has six letters, so frontPages must not exceed 6.
    static const char32_t* const kLetters[] = {U"أ", U"ب", U"ج", U"د", U"هـ", U"و"};
    if (page >= 1 && page <= frontPages)
        return kLetters[page - 1];
    return arabicNumber(page - frontPages);
}

// Holds the state of one pass. The counters and lists are not reset by run(), so each pass needs a
// new object. The constructor's arguments are kept by reference and must outlive it.
class Layout {
public:
    Layout(const BookSource& source, const BookStyles& styles, const QuranQuotes& quotes, writers::SdfBookOut& book,
           const std::vector<HeadingPlace>& places)
        : m_source(source), m_styles(styles), m_quotes(quotes), m_book(book), m_places(places)
    {
    }

    std::vector<HeadingPlace> run()
    {
        // The order matters: the title page has to be the first page, all items must be set before
        // the contents can list the headings, and the page numbers need the finished pages.
        titlePage();
        masterPage();
        std::vector<Laid> laid;
        for (const Item& item : m_source.items)
            set(item, laid);
        finishSetting(laid);
        newPage();
        for (std::size_t i = 0; i < laid.size(); ++i)
            place(laid[i], i + 1 < laid.size() ? &laid[i + 1] : nullptr);
        pageNumbers();
        return m_found;
    }

    std::vector<SpokenParagraph> spoken() const { return m_spoken; }

private:
    const TextStyle& style(Format f) const { return m_styles.style(f); }

    std::vector<SdfLineOut> lines(const std::u32string& text, Format f, int width, Align align) const
    {
        return setLines(shapeWords(text, style(f)), style(f), width, align);
    }

    void titlePage()
    {
        SdfPageOut title;
        // Gradients sit in the same list as the pictures, and a block refers to either by index.
        // The title page is made first, so its two gradients take indexes 0 and 1.
        const auto gradient = [&](std::vector<std::uint8_t> g) {
            m_book.pictures.push_back(std::move(g));
            return static_cast<std::int16_t>(m_book.pictures.size() - 1);
        };
        SDFBlock_ band = blockAt(sdf::kPicture, 0, 0, page::kWidth, 120000);
        band.gradient = 1;
        band.value = gradient(writers::sdfGradient({0x1B, 0x5E, 0x20}, {0xF6, 0xEF, 0xDC}, false, 0));
        title.blocks.push_back({band, {}});
        const auto centred = [&](const std::u32string& text, Format f, std::int32_t y) {
            SdfBlockOut b;
            b.lines = lines(text, f, page::kColumnGlyphs, Align::Centre);
            b.block = blockAt(sdf::kText, page::kLeft, y, page::kColumn,
                              static_cast<std::int32_t>(b.lines.size()) * style(f).lineHeight() * page::kGlyph);
            title.blocks.push_back(b);
            return y + b.block.height;
        };
        std::int32_t y = centred(m_source.title, kTitle, 170000);
        if (!m_source.subtitle.empty())
            centred(m_source.subtitle, kSubtitle, y + 12000);
        SDFBlock_ glow = blockAt(sdf::kPicture, 165000, 380000, 120000, 120000);
        glow.gradient = 1;
        glow.value = gradient(writers::sdfGradient({0xF3, 0xE9, 0xCF}, {0xFF, 0xFF, 0xE6}, true, 0));
        title.blocks.push_back({glow, {}});
        SDFBlock_ diamond = blockAt(sdf::kRectangle, 195000, 410000, 60000, 60000);
        diamond.value = 450;
        paint(diamond, 2, kFrameColour, kMedallionFill);
        title.blocks.push_back({diamond, {}});
        m_book.pages.push_back(title);
    }

    void masterPage()
    {
        SdfPageOut master;
        SDFBlock_ frame = blockAt(sdf::kRoundRectangle, 22500, 15000, page::kWidth - 45000, page::kHeight - 30000);
        paint(frame, 1, kFrameColour, 0);
        master.blocks.push_back({frame, {}});
        SdfBlockOut running;
        running.lines = lines(m_source.title, kSmall, page::kColumnGlyphs, Align::Centre);
        running.block = blockAt(sdf::kText, page::kLeft, 24000, page::kColumn, style(kSmall).lineHeight() * page::kGlyph);
        master.blocks.push_back(running);
        SDFBlock_ rule = blockAt(sdf::kLine, page::kLeft, 50000, page::kColumn, 0);
        paint(rule, 1, kFrameColour, 0);
        master.blocks.push_back({rule, {}});
        m_book.masters = {master};
    }

    void pageNumbers()
    {
        // Index 0 is the title page, which shows no number but still counts: index 1 is file page
        // 2, hence p + 1 for the label.
        for (std::size_t p = 1; p < m_book.pages.size(); ++p) {
            SdfPageOut& out = m_book.pages[p];
            SDFBlock_ medallion = blockAt(sdf::kEllipse, 201000, 540000, 48000, 36000);
            paint(medallion, 1, kFrameColour, kMedallionFill);
            out.blocks.push_back({medallion, {}});
            SdfBlockOut number;
            number.lines =
                lines(pageLabel(static_cast<int>(p + 1), m_source.frontPages), kSmall, 48000 / page::kGlyph, Align::Centre);
            const std::int32_t h = style(kSmall).lineHeight() * page::kGlyph;
            number.block = blockAt(sdf::kText, 201000, 540000 + (36000 - h) / 2, 48000, h);
            out.blocks.push_back(number);
        }
    }

    // ---- setting items into lines

    void set(const Item& item, std::vector<Laid>& laid)
    {
        Laid l;
        l.kind = item.kind;
        l.where = item.where;
        // The narration speaks our prose; the quotations are recited.
        if (item.kind != ItemKind::Quotation)
            l.spoken = item.text;
        const std::int32_t body = style(kBody).lineHeight() * page::kGlyph;
        switch (item.kind) {
        case ItemKind::Paragraph:
            text(l, item.text, kBody, Align::Justify);
            l.after = body / 3;
            break;
        case ItemKind::Heading: {
            const Format f = item.level == 1 ? kHeading1 : kHeading2;
            text(l, item.text, f, Align::Right);
            l.before = body / 2;
            l.after = body / 4;
            l.keepWithNext = true;
            l.ruleBelow = item.level == 1;
            // Numbers run from 0 in source order and index m_headingTexts, m_found and m_places
            // alike. Both passes count the same headings, so a number means the same heading in
            // each.
            l.heading = m_headings++;
            m_headingTexts.push_back({item.text, item.level});
            if (!item.label.empty())
                m_labels[item.label] = l.heading;
            break;
        }
        case ItemKind::Bullet:
        case ItemKind::Numbered: {
            // The text keeps its left edge and gives up page::kIndent at the right, where put()
            // sets the marker.
            l.width = page::kColumn - page::kIndent;
            text(l, item.text, kBody, Align::Justify);
            // For a numbered item, level holds the number written in the source.
            const std::u32string mark = item.kind == ItemKind::Bullet ? U"\u2022" : arabicNumber(item.level) + U".";
            const std::vector<SdfLineOut> m = lines(mark, kBody, page::kIndent / page::kGlyph - 300, Align::Right);
            l.marker = m.at(0);
            l.hasMarker = true;
            l.after = body / 6;
            break;
        }
        case ItemKind::Note:
            // The text is 12000 in from the column at both sides. The box that put() draws reaches
            // 9000 beyond the text, so it stays 3000 inside the column.
            l.x = page::kLeft + 12000;
            l.width = page::kColumn - 24000;
            text(l, item.text, kBody, Align::Justify);
            l.boxed = true;
            l.before = body / 3;
            l.after = body / 2;
            break;
        case ItemKind::PageLink:
            text(l, item.text, kLinkText, Align::Right);
            l.linkKind = sdf::kLinkPage;
            l.after = body / 3;
            // laid.size() is the index this item gets when it is pushed below. The label may
            // belong to a later heading, so it is looked up in finishSetting().
            m_pendingLinks.emplace_back(laid.size(), item.label);
            break;
        case ItemKind::Quotation:
            quotation(l, item);
            break;
        case ItemKind::Picture:
            picture(l, item);
            break;
        case ItemKind::Contents:
            m_contentsAt = laid.size();
            return; // the entries are made once every heading is known
        case ItemKind::PageBreak:
            break;
        }
        laid.push_back(std::move(l));
    }

    void text(Laid& l, const std::u32string& words, Format f, Align align)
    {
        l.lines = lines(words, f, l.width / page::kGlyph, align);
        l.lineHeight = style(f).lineHeight();
    }

    void quotation(Laid& l, const Item& item)
    {
        l.x = page::kLeft + 6000;
        l.width = page::kColumn - 12000;
        std::vector<Piece> pieces = m_quotes.passage(item.sura, item.firstAya, item.lastAya, style(kQuran),
                                                     style(kAyaMarker), item.where);
        // The reference closes the passage: the sura, and the aya or ayas.
        std::u32string reference = U"\u0633\u0648\u0631\u0629 " + m_quotes.suraName(item.sura);
        if (item.lastAya == item.firstAya)
            reference += U"\u060C \u0627\u0644\u0622\u064A\u0629 " + arabicNumber(item.firstAya);
        else
            reference += U"\u060C \u0627\u0644\u0622\u064A\u0627\u062A " + arabicNumber(item.firstAya) + U" - " +
                arabicNumber(item.lastAya);
        for (Piece& p : shapeWords(reference, style(kReference)))
            pieces.push_back(std::move(p));
        // The width is cut by 800 glyph units and the loop below moves each word by 400, which
        // leaves 400 free at either side.
        l.lines = setLines(pieces, style(kQuran), l.width / page::kGlyph - 800, Align::Justify);
        // Lines set a little inside the box.
        for (SdfLineOut& line : l.lines)
            for (writers::SdfWordOut& w : line.words)
                w.x = static_cast<std::uint16_t>(w.x + 400);
        l.lineHeight = style(kQuran).lineHeight();
        l.quote = true;
        l.linkKind = sdf::kLinkRecite;
        l.linkData = std::to_string(item.sura) + "," + std::to_string(item.firstAya) + "," + std::to_string(item.lastAya);
        l.before = style(kBody).lineHeight() * page::kGlyph / 4;
        l.after = style(kBody).lineHeight() * page::kGlyph / 2;
    }

    void picture(Laid& l, const Item& item)
    {
        QImageReader reader(QString::fromStdString(item.file));
        const QSize size = reader.size();
        // An empty size must stop here, since the height below is divided by the picture's width.
        if (!size.isValid() || size.isEmpty())
            throw SourceError(item.where + ": " + item.file + " is not a picture that can be read");
        if (size.width() > sdf::kMaxPictureSide || size.height() > sdf::kMaxPictureSide)
            throw SourceError(item.where + ": " + item.file + " is larger than " + std::to_string(sdf::kMaxPictureSide) +
                              " pixels a side");
        std::ifstream in(item.file, std::ios::binary);
        m_book.pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        l.picture = static_cast<int>(m_book.pictures.size() - 1);
        l.width = page::kColumn * item.percent / 100;
        l.x = page::kLeft + (page::kColumn - l.width) / 2;
        // Keeps the proportions: an 800 by 600 picture becomes three quarters as high as its set
        // width. The product is taken in long long so that it cannot overflow 32 bits.
        l.pictureHeight = static_cast<std::int32_t>(static_cast<long long>(l.width) * size.height() / size.width());
        // place() relies on this limit: a picture moved to a new page is sure to fit there.
        if (l.pictureHeight > page::kBottom - page::kTop)
            throw SourceError(item.where + ": the picture is taller than a page at " + std::to_string(item.percent) +
                              " percent; give it a smaller width");
        l.before = style(kBody).lineHeight() * page::kGlyph / 3;
        l.after = l.before;
    }

    // The contents and the page links, once the headings are known.
    void finishSetting(std::vector<Laid>& laid)
    {
        // This must come before the contents entries are inserted, because the stored indexes no
        // longer match once the list shifts. The parser has checked that each label exists, so
        // at() finds it.
        for (const auto& [index, label] : m_pendingLinks)
            laid[index].heading = -2 - m_labels.at(label); // resolved when placed
        if (!m_contentsAt)
            return;
        std::vector<Laid> entries;
        for (int h = 0; h < m_headings; ++h) {
            Laid e;
            e.kind = ItemKind::PageLink;
            // Second-level entries lose 12000 of width while x stays at page::kLeft, so it is
            // their right edge that moves inward.
            const int indent = m_headingTexts[static_cast<std::size_t>(h)].second == 2 ? 12000 : 0;
            e.width = page::kColumn - indent;
            const int numberRoom = 2400;
            const Format f = kBody;
            e.lines = lines(m_headingTexts[static_cast<std::size_t>(h)].first, f, e.width / page::kGlyph - numberRoom,
                            Align::Right);
            e.lines.resize(1); // an entry is one line
            // In the first pass m_places is empty and the number is 0, a placeholder that the
            // second pass replaces.
            const int number = h < static_cast<int>(m_places.size()) ? m_places[static_cast<std::size_t>(h)].page : 0;
            Piece n = shapePiece(pageLabel(number, m_source.frontPages), style(f));
            e.lines[0].words.push_back({" ", {}, static_cast<std::uint16_t>(n.width), static_cast<std::int16_t>(200)});
            e.lines[0].words.push_back({n.text, n.glyphs, 0, static_cast<std::int16_t>(n.width)});
            e.lineHeight = style(f).lineHeight();
            e.linkKind = sdf::kLinkPage;
            e.heading = -2 - h;
            e.where = "contents";
            entries.push_back(std::move(e));
        }
        laid.insert(laid.begin() + static_cast<std::ptrdiff_t>(*m_contentsAt), entries.begin(), entries.end());
    }

    // ---- pages

    void newPage()
    {
        SdfPageOut p;
        p.master = 0;
        m_book.pages.push_back(p);
        m_y = page::kTop;
    }

    // Tells whether the page is still empty, as placing something moves the cursor down. Breaks
    // test it so that no blank page is added and no item is sent on from page to page without end.
    bool atTop() const { return m_y == page::kTop; }
    int pageNumber() const { return static_cast<int>(m_book.pages.size()); }

    void place(const Laid& l, const Laid* next)
    {
        if (l.kind == ItemKind::PageBreak) {
            if (!atTop())
                newPage();
            return;
        }
        if (!atTop())
            m_y += l.before;
        if (l.picture >= 0) {
            if (m_y + l.pictureHeight > page::kBottom && !atTop())
                newPage();
            SDFBlock_ b = blockAt(sdf::kPicture, l.x, m_y, l.width, l.pictureHeight);
            b.value = static_cast<std::int16_t>(l.picture);
            m_book.pages.back().blocks.push_back({b, {}});
            m_y += l.pictureHeight + l.after;
            return;
        }
        const std::int32_t lineH = l.linePage();
        const std::size_t n = l.lines.size();
        if (l.keepWithNext) {
            // A heading needs room for its own lines, a gap of 600 glyph units and the start of
            // the next item; if that overruns the page, the heading moves to a new one.
            const std::int32_t need = static_cast<std::int32_t>(n) * lineH + page::kGlyph * 600 + (next ? next->startHeight() : 0);
            if (m_y + need > page::kBottom && !atTop())
                newPage();
        }
        std::size_t from = 0;
        while (from < n) {
            const std::size_t left = n - from;
            // The space after an item can carry the cursor past page::kBottom. A negative quotient
            // cast to std::size_t would become huge, hence the floor of 0.
            const std::size_t fits = static_cast<std::size_t>(std::max(0, (page::kBottom - m_y) / lineH));
            std::size_t take = left;
            if (left > fits) {
                // No single line on either side of the break.
                if ((left <= 3 || fits < 2) && !atTop()) {
                    // The room is counted again on the new page, where atTop() holds, so this
                    // branch cannot run twice in a row.
                    newPage();
                    continue;
                }
                // With 5 lines left and room for 4, 3 are put here and 2 stay for the next page.
                // The floor of 1 keeps the loop moving even if an empty page has no room for a
                // line.
                take = std::max<std::size_t>(1, std::min(fits, left - 2));
            }
            put(l, from, from + take);
            from += take;
            if (from < n)
                newPage();
        }
        m_y += l.after;
    }

    // Lines [from, to) of `l` as a block at the cursor, with its link.
    void put(const Laid& l, std::size_t from, std::size_t to)
    {
        SdfPageOut& out = m_book.pages.back();
        const std::int32_t height = static_cast<std::int32_t>(to - from) * l.linePage();
        SdfBlockOut block;
        block.block = blockAt(sdf::kText, l.x, m_y, l.width, height);
        // The lines are measured from the top of the whole item, but a block needs them from its
        // own top. With a line height of 1000, a part that starts at line index 3 is moved up by
        // 3000.
        const std::int32_t shift = static_cast<std::int32_t>(from) * l.lineHeight;
        for (std::size_t i = from; i < to; ++i) {
            SdfLineOut line = l.lines[i];
            line.top -= shift;
            line.bottom -= shift;
            line.baseline -= shift;
            block.lines.push_back(std::move(line));
        }
        if (l.quote)
            paint(block.block, 1, kQuotePen, kQuoteFill);
        if (l.boxed) {
            // The box leaves room for the strokes that reach past a word's edge.
            SDFBlock_ box = blockAt(sdf::kRectangle, l.x - 9000, m_y - 4500, l.width + 18000, height + 9000);
            paint(box, 1, kFrameColour, kNoteFill);
            // Pushed before the text block so that it lies behind the text. A note split over
            // pages gets a box for each part.
            out.blocks.push_back({box, {}});
        }
        if (l.hasMarker && from == 0) {
            SdfBlockOut marker;
            marker.lines = {l.marker};
            marker.block = blockAt(sdf::kText, l.x + l.width, m_y, page::kIndent, l.linePage());
            out.blocks.push_back(marker);
        }
        out.blocks.push_back(block);
        // Only the first part adds to the narration, so an item split over pages is spoken once,
        // under the page it starts on.
        if (from == 0 && !l.spoken.empty())
            m_spoken.push_back({pageNumber(), l.kind, l.spoken});
        if (l.heading >= 0 && from == 0) {
            m_found.resize(std::max(m_found.size(), static_cast<std::size_t>(l.heading + 1)));
            m_found[static_cast<std::size_t>(l.heading)] = {pageNumber(), m_y};
        }
        if (l.ruleBelow) {
            SDFBlock_ rule = blockAt(sdf::kLine, l.x, m_y + height, l.width, 0);
            paint(rule, 2, 0x1B5E20, 0);
            out.blocks.push_back({rule, {}});
        }
        std::string data = l.linkData;
        if (l.heading <= -2) {
            // Turns the stored value back into a heading number and makes the link data "page,y":
            // a heading at y 90000 on file page 7 gives "7,90000". While the place is unknown,
            // both are 0.
            const int target = -2 - l.heading;
            const HeadingPlace at = target < static_cast<int>(m_places.size()) ? m_places[static_cast<std::size_t>(target)]
                                                                               : HeadingPlace{};
            data = std::to_string(at.page) + "," + std::to_string(at.y);
        }
        // The rectangle is given by its two corners, not by width and height. It covers this part
        // alone; a further part gets its own link with the same data.
        if (l.linkKind != 0)
            out.links.push_back({l.linkKind, block.block.x, block.block.y, block.block.x + block.block.width,
                                 block.block.y + height, data});
        m_y += height;
    }

    const BookSource& m_source;
    const BookStyles& m_styles;
    const QuranQuotes& m_quotes;
    writers::SdfBookOut& m_book;
    const std::vector<HeadingPlace>& m_places;
    std::vector<HeadingPlace> m_found;
    std::vector<SpokenParagraph> m_spoken;
    std::int32_t m_y = page::kTop;
    int m_headings = 0;
    std::vector<std::pair<std::u32string, int>> m_headingTexts;
    std::map<std::string, int> m_labels;
    std::vector<std::pair<std::size_t, std::string>> m_pendingLinks;
    std::optional<std::size_t> m_contentsAt;
};

} // namespace

writers::SdfBookOut layOutBook(const BookSource& source, const BookFonts& fonts, const QuranQuotes& quotes,
                               std::vector<SpokenParagraph>* spoken)
{
    const BookStyles styles(fonts.prose, fonts.quran);
    // Twice: the contents and the page links show the pages that the first
    // pass found; their lines are one each, so the pages do not move.
    std::vector<HeadingPlace> places;
    writers::SdfBookOut book;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass starts from an empty book; otherwise the first pass's pages and pictures would
        // stay in front of the second's.
        book = writers::SdfBookOut{};
        book.pageWidth = page::kWidth;
        book.pageHeight = page::kHeight;
        styles.describe(book, fonts.prose, fonts.quran);
        book.comment = toBookText(source.title);
        Layout layout(source, styles, quotes, book, places);
        // The layout reads the old places by reference while it runs, so they may be replaced only
        // after run() has returned.
        places = layout.run();
        if (spoken)
            *spoken = layout.spoken();
    }
    return book;
}

} // namespace bookc
