// Loading of the tables that every engine object shares, in the order the
// files depend on one another: the glossary, the resource file (fonts,
// images, colours, formats, footers), the page file, then the tables.

#include "EngineTables.h"

#include "Colours.h"
#include "Container.h"
#include "DataFile.h"
#include "TableChecks.h"
#include "TreeReader.h"

#include "qalora/PageGeometry.h"

#include "pixkit/StoredBlock.h"

#include <cstring>

using qalora::Container;
using qalora::DataFile;
using qalora::Reader;

namespace {

QDFFormat_ readFormat(Reader& in)
{
    QDFFormat_ f;
    f.font = in.i16();
    f.size = in.i16();
    f.style = in.u8();
    f.colour = in.u8();
    return f;
}

std::vector<QDFFormat_> readFormats(const Container& container)
{
    Container::Chunk chunk = container.chunk("frmt", qdf::kFormatSize);
    std::vector<QDFFormat_> formats;
    for (int i = 0; i < chunk.count; ++i)
        formats.push_back(readFormat(chunk.items));
    return formats;
}

// Formats name fonts and colours of the resource file; one that names
// neither cannot be drawn, and one larger than a page's text would take
// its glyphs far longer to draw than any page needs.
void checkFormats(const DataFile& file, const std::vector<QDFFormat_>& formats, std::size_t fonts, std::size_t colours)
{
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const QDFFormat_& f = formats[i];
        if (f.font < 0 || static_cast<std::size_t>(f.font) >= fonts || f.colour >= colours)
            file.corrupt("format " + std::to_string(i) + " names a font or colour that the resource file lacks");
        if (f.size < 1 || f.size > geometry::kMaxTextSize)
            file.corrupt("format " + std::to_string(i) + " has a text size of " + std::to_string(f.size)
                         + " tenths of a point, past the " + std::to_string(geometry::kMaxTextSize) + " a page can hold");
    }
}

// The bytes of a fixed-size table, from `skip` bytes into the file.
Reader fixedTable(const DataFile& file, std::int64_t skip, std::int64_t bytes)
{
    if (file.size() < skip + bytes)
        file.endsEarly("holds " + std::to_string(file.size()) + " bytes, needs " + std::to_string(skip + bytes));
    return file.at(skip);
}

// A table of section numbers, one for each of `count` ayas or pages.
std::vector<std::int16_t> readSectionNumbers(const std::string& dir, const char* name, int count, const char* what)
{
    const auto file = DataFile::open(dir, name);
    Reader in = fixedTable(*file, 0, std::int64_t{count} * 2);
    std::vector<std::int16_t> values(static_cast<std::size_t>(count));
    for (auto& v : values)
        v = in.i16();
    qalora::checkSectionNumbers(*file, values, what);
    return values;
}

// "htst" and "tmbt" tables: a magic, the offset of a fixed table of
// (count, offset) entries, and the records those entries point at.
// `check` sees the whole table with its file.
template <typename Record, typename ReadRecord, typename Check>
std::vector<std::vector<Record>> readIndexedTable(const std::string& dir, const char* name, const char (&magic)[5],
                                                  int entries, int entryWidth, int recordWidth,
                                                  ReadRecord readRecord, Check check)
{
    const auto file = DataFile::open(dir, name);
    Reader header = file->at(0);
    if (file->size() < 8 || std::memcmp(file->data(), magic, 4) != 0)
        file->corrupt(std::string("not a '") + magic + "' table");
    header.skip(4);
    const std::int64_t tableOffset = header.i32();
    file->checkTable(tableOffset, entries, entryWidth, "index entries");
    Reader index = file->at(tableOffset);
    std::vector<std::vector<Record>> table(static_cast<std::size_t>(entries));
    for (auto& records : table) {
        const int count = index.i16();
        const std::int64_t offset = index.i32();
        if (count <= 0)
            continue;
        file->checkTable(offset, count, recordWidth, "records");
        Reader in = file->at(offset);
        for (int i = 0; i < count; ++i)
            records.push_back(readRecord(in));
    }
    check(*file, table);
    return table;
}

} // namespace

qalora::EngineTables qalora::loadTables(const std::string& dir, bool installFonts)
{
    EngineTables t;
    // 1. The glossary is optional: without it, text search in ayas answers no.
    if (auto file = DataFile::openIfPresent(dir, "Quran.srh")) {
        ByteBlock block(std::vector<std::uint8_t>(file->data(), file->data() + file->size()));
        if (DecompressHandle(block, storedkind::kGlossaryKind, storedkind::kGlossaryPrefix) == 0)
            t.glossary = QuranGlossary::fromBytes(std::vector<std::uint8_t>(block.data(), block.data() + block.size()));
    }
    // The ordinary spelling is optional too: without it, only the written form is searched.
    if (auto file = DataFile::openIfPresent(dir, "Spelling.srh"))
        t.spelling = QuranSpelling::fromBytes(std::vector<std::uint8_t>(file->data(), file->data() + file->size()));

    // 2. Both page-description files stay in memory for the engines' life.
    t.resourceFile = DataFile::open(dir, "Resources.qdf");
    const Container resources(*t.resourceFile, "rsrc");
    t.pagesFile = DataFile::open(dir, "Pages.qdf");
    const Container pages(*t.pagesFile, "page");

    // 3. Fonts: the names, and the embedded fonts when asked.
    {
        Container::Chunk chunk = resources.chunk("font", qdf::kFontRecordSize);
        if (installFonts)
            t.fontKit = std::make_unique<CPixkit>();
        for (int i = 0; i < chunk.count; ++i) {
            const std::vector<std::uint8_t> name = chunk.items.bytes(qdf::kFontNameSize);
            const std::int32_t size = chunk.items.i32();
            const std::int32_t offset = chunk.items.i32();
            FontList_ slot;
            const auto* end = static_cast<const std::uint8_t*>(std::memchr(name.data(), 0, name.size()));
            if (!end)
                t.resourceFile->corrupt("font name without its terminating zero");
            const auto length = std::min<std::size_t>(static_cast<std::size_t>(end - name.data()), qdf::kFontNameMax);
            std::memcpy(slot.name, name.data(), length);
            t.fontList.push_back(slot);
            if (offset != 0)
                t.resourceFile->checkTable(offset, size, 1, "font bytes");
            if (installFonts && offset != 0)
                t.fontKit->installStoredFont(ByteBlock(t.resourceFile->at(offset).bytes(size)), storedkind::kFontKind,
                                             storedkind::kFontPrefix);
        }
        t.numFonts = static_cast<short>(t.fontList.size());
    }

    // 4. Images, colours, formats and the footer blocks with their trees.
    {
        Container::Chunk chunk = resources.chunk("imge", qdf::kImageRecordSize);
        for (int i = 0; i < chunk.count; ++i) {
            ImageRes_ image;
            image.size = chunk.items.i32();
            image.offset = chunk.items.i32();
            t.resourceFile->checkTable(image.offset, image.size, 1, "image bytes");
            t.images.push_back(image);
        }
        t.numImages = static_cast<short>(t.images.size());
    }
    {
        Container::Chunk chunk = resources.chunk("colr", qdf::kColourSize);
        for (int i = 0; i < chunk.count; ++i) {
            const std::uint8_t blue = chunk.items.u8();
            const std::uint8_t green = chunk.items.u8();
            const std::uint8_t red = chunk.items.u8();
            chunk.items.skip(1);
            t.colours.push_back(qalora::rgb(red, green, blue));
            t.dimmedColours.push_back(qalora::RGBTint(qalora::rgb(red, green, blue)));
        }
        t.numColours = static_cast<short>(t.colours.size());
    }
    t.resourceFormats = readFormats(resources);
    checkFormats(*t.resourceFile, t.resourceFormats, t.fontList.size(), t.colours.size());
    t.numResourceFormats = static_cast<short>(t.resourceFormats.size());
    {
        Container::Chunk chunk = resources.chunk("ctgb", qdf::kBlockSize);
        t.footerBlocks = qalora::readBlocks(*t.resourceFile, chunk.items.offset(), chunk.count,
                                             {t.resourceFormats.size(), t.images.size()});
        t.numFooters = static_cast<short>(t.footerBlocks.size());
    }

    // 5. The page file's formats and page table; a partial file holds the
    // last pages of the mushaf.
    t.pageFormats = readFormats(pages);
    checkFormats(*t.pagesFile, t.pageFormats, t.fontList.size(), t.colours.size());
    {
        Container::Chunk chunk = pages.chunk("page", qdf::kPageRecordSize);
        if (chunk.count < 1 || chunk.count > qdf::kPages)
            t.pagesFile->corrupt(std::to_string(chunk.count) + " pages");
        for (int i = 0; i < chunk.count; ++i) {
            QDFPage_ page;
            page.kind = chunk.items.i16();
            page.blockCount = chunk.items.i32();
            page.blockOffset = chunk.items.i32();
            t.pages.push_back(page);
        }
        t.numPages = static_cast<short>(chunk.count);
        t.pageOffset = static_cast<short>(qdf::kPages - chunk.count);
    }
    qalora::checkPictureCount(*t.pagesFile, t.pages, *t.resourceFile, t.images.size());

    // 6. The section, aya and page tables.
    {
        const auto file = DataFile::open(dir, "Main.tbl");
        Reader in = fixedTable(*file, qdf::kMainTableSkip, std::int64_t{qdf::kSections} * qdf::kSectionSize);
        t.sections.resize(qdf::kSections);
        for (WaqfRecord_& w : t.sections) {
            w.page = in.i16();
            w.firstLine = in.u8();
            w.firstWord = in.u8();
            w.lastLine = in.u8();
            w.lastWord = in.u8();
            w.ayaStart = in.u8();
            in.skip(1);
            w.startX = in.i32();
            w.y = in.i32();
            w.endX = in.i32();
            in.skip(4);
        }
        qalora::checkSections(*file, t.sections);
    }
    t.ayaSections = readSectionNumbers(dir, "Iya.tbl", qdf::kAyas, "aya");
    t.pageIds = readSectionNumbers(dir, "PgId.tbl", qdf::kPages, "page");

    // 7. Hit records by page line, 8. the mark-bar records by page.
    const auto hitLines = readIndexedTable<HitRecord_>(dir, "HitTest.tbl", "htst", qdf::kPageLines, qdf::kHitLineSize,
                                                       qdf::kHitRecordSize,
                                                       [](Reader& in) {
                                                           HitRecord_ h;
                                                           h.flag = in.i16();
                                                           h.section = in.i16();
                                                           h.right = in.i32();
                                                           h.left = in.i32();
                                                           return h;
                                                       },
                                                       qalora::checkHitRecords);
    for (const auto& hits : hitLines)
        t.sensitiveLines.push_back({hits});
    t.markBar = readIndexedTable<MarkRecord_>(dir, "Tmb.tbl", "tmbt", qdf::kPages, qdf::kTmbPageSize,
                                               qdf::kMarkRecordSize,
                                               [](Reader& in) {
                                                   MarkRecord_ m;
                                                   m.line = in.i16();
                                                   m.lastGlyph = in.i16();
                                                   m.firstGlyph = in.i16();
                                                   return m;
                                               },
                                               qalora::checkMarkRecords);

    // 9. The word-mark map; without its file there are no word marks.
    if (auto file = DataFile::openIfPresent(dir, "marks table.bin")) {
        if (file->size() % qdf::kWordMarkSize != 0)
            file->endsEarly("a record is cut short");
        Reader in = file->at(0);
        for (std::int64_t i = 0; i < file->size() / qdf::kWordMarkSize; ++i) {
            const std::uint32_t key = in.u32();
            // Keys outside the mushaf's words would also crowd one bucket.
            qalora::checkWordMarkKey(*file, key);
            t.wordMarks.set(key, in.u8());
        }
    }
    return t;
}
