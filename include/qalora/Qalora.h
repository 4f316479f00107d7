#pragma once
// Qalora: the Qur'an page engine. The first object in a process loads the
// data files of a folder ("Resources.qdf", "Pages.qdf", the tables and the
// glossary) into tables shared by every object; later objects only count
// themselves, and the last one frees the tables. A constructor that fails
// throws FileException naming the file and leaves nothing loaded, so that a
// later construction can succeed.
//
// Threads: the static calls (flatAya, pageOffset, readPageTree, getIyaInfo,
// getFirstSectionId, wordMark, glossary, installedFonts, checkDrawing,
// checkFonts) and the `sm_` tables read only data fixed at load; any thread
// may use them without a lock while some engine object lives. Every other call reads or changes the
// object's drawing state (its last layout and scale, caches, search pattern):
// calls of those on one object must not overlap.

#include "qalora/Export.h"
#include "qalora/FooterSlots.h"
#include "qalora/OrdinarySpelling.h"
#include "qalora/PageStyle.h"
#include "qalora/QdfRecords.h"
#include "qalora/QuranGlossary.h"
#include "qalora/WordMarkMap.h"

#include "pixkit/GlyphFontCache.h"
#include "pixkit/Pixkit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qalora {
class DataFile;
class PictureCache;
class SearchPattern;
}

// The bitmaps of one page drawing. The first five belong to the caller;
// the footers belong to the engine, except the page's own footer, which is
// handed over in `ownFooter` (and also named by the last footer slot).
struct QALORA_API QDFPageShape_ {
    DibHandle mainText;    // slot 1
    DibHandle sideBar;     // slot 2
    DibHandle tajweedBar;  // slot 3
    DibHandle nextText;    // slot 4: the following page's main text
    DibHandle nextSideBar; // slot 5
    const Dib* footers[8] = {}; // slots 6-13
    DibHandle ownFooter;

    void clear();
};

// One line of a run of sections on the drawn bitmap: from its right end
// (where the right-to-left text begins) to its left end, on its baseline.
struct SectionSpan_ {
    std::int32_t rightX = 0;
    std::int32_t baseline = 0;
    std::int32_t leftX = 0;
    std::int32_t baseline2 = 0;
};

// The line spans of a run of sections; `spans` is the caller's room for as
// many spans as the run has lines (at most 15).
struct SectionPosition_ {
    static constexpr short kMaxSpans = 15;
    short count = 0;
    short page = 0; // 1-based
    SectionSpan_* spans = nullptr;
};

// What the last drawing left for hit-testing and positions.
enum class EngineLayout { Page, OneAya, RebasedOneAya };

// One line span of a section on the last one-aya image, in its pixels: from
// the right end of its first word to the left end of its last, the bottom of
// its line, and the section (counted from 0 in the image until the first
// position query rebases it).
struct AyaArea {
    std::int32_t rightX = 0;
    std::int32_t bottom = 0;
    std::int32_t leftX = 0;
    short section = 0;
};

class QALORA_API Qalora {
public:
    // `installFonts`: the first object also installs the resource file's
    // embedded fonts for the life of the engines (needs a QGuiApplication).
    // `dataFolder` is read by the first object only.
    explicit Qalora(bool installFonts, const std::string& dataFolder = ".");
    virtual ~Qalora();
    Qalora(const Qalora&) = delete;
    Qalora& operator=(const Qalora&) = delete;

    // The flat aya number 0-6235 of aya `aya` of sura `sura` (both 1-based).
    static int flatAya(int sura, int aya) { return sm_souraHead[sura - 1] + aya - 1; }

    // The first page that the page file holds is pageOffset() + 1.
    static short pageOffset() { return sm_PageOffset; }

    // The tree of page `page` (1-604), none when the page file does not hold
    // it. Throws FileException naming "Pages.qdf" when the tree is damaged or
    // the page has no main text block.
    static std::optional<QDFPageTree> readPageTree(int page);

    // Draws page `page` (1-604) into `shape`: its main text `width` pixels
    // wide, in `ink` on `background`. `antiAlias` draws three times larger
    // and shrinks, polling `cancel`. `level` 0 is plain text, 1 adds the
    // tajweed colours and marks under the two filters, 2 the tajweed bar, 3
    // the footers; `twoPages` also draws the following page; `dimmed` draws
    // every colour from the dimmed table; `words` false draws the page
    // without its words (its lines and pictures stay). A non-zero `aya` asks
    // for the one-aya layout of aya `aya` of sura `page`, its lines centred
    // when `centreLines` (`size` is not read: the layout sets it). False, with
    // slots 1-5 null, when the page is not in the page file or the drawing
    // was cancelled. Throws FileException naming "Pages.qdf" on a damaged page.
    bool GetPage(short page, short aya, const PageStyle& style, QDFPageShape_* shape);
    // The same with the style spelt out; in the one-aya layout `twoPages`
    // centres the lines.
    bool GetPage(short page, short aya, int width, int footerHeight, std::uint32_t ink, std::uint32_t background,
                 std::uint32_t barColour, QDFPageShape_* shape, bool antiAlias, const CancelFlag* cancel, char level,
                 short markFilter, short colourFilter, bool twoPages, bool dimmed)
    {
        return GetPage(page, aya,
                       {.width = width, .footerHeight = footerHeight, .ink = ink, .background = background,
                        .barColour = barColour, .level = level, .markFilter = markFilter, .colourFilter = colourFilter,
                        .antiAlias = antiAlias, .cancel = cancel, .centreLines = twoPages, .twoPages = twoPages,
                        .dimmed = dimmed},
                       shape);
    }

    // The 1-based page and line where an aya begins.
    static void getIyaInfo(short sura, short aya, short* page, short* line);
    // The first section of a 1-based page.
    static short getFirstSectionId(short page);
    // The section under pixel (x, y) of the last drawn page, and its flag.
    bool hitTest(short page, long x, long y, short* section, bool* flag) const;
    // The line spans of sections first-last on the last drawn page's scale.
    bool getSectionPosition(short first, short last, SectionPosition_* position, bool rebase);
    // The band of page lines that holds sections first-last, drawn on the
    // last drawn page's scale in the style's colours, level and masks: the
    // run in full colour, the other words dimmed (all in full colour when
    // `showAll` and not `dimmed`). Its top in the page bitmap goes to `top`.
    // Null outside the page layout or for a section on a page the page file
    // does not hold.
    DibHandle getSection(short first, short last, const PageStyle& style, bool showAll, long* top);
    DibHandle getSection(short first, short last, std::uint32_t ink, std::uint32_t background, char level,
                         short markFilter, short colourFilter, bool showAll, long* top, bool dimmed)
    {
        return getSection(first, last,
                          {.ink = ink, .background = background, .level = level, .markFilter = markFilter,
                           .colourFilter = colourFilter, .dimmed = dimmed},
                          showAll, top);
    }
    // The position side bar of a page: its text blocks of sub-kind 3, and 4
    // above level 1, on the last drawing's scale. Null when it has none.
    DibHandle GetPosSideBar(short page, std::uint32_t background, bool antiAlias, char level);
    // The page's tajweed bar (its text block of sub-kind 2) on `colour`.
    // Null for pages 1 and 2 and the first page of a partial page file;
    // throws FileException naming "Pages.qdf" when the page has no bar.
    DibHandle GetTajweedVerticalBar(short page, std::uint32_t colour, bool antiAlias);

    // Re-flowed runs of words, `width` pixels wide with the text at size
    // `size` (the one-aya layout uses 1.3 × the width): every line of output
    // filled from the right, each one centred when `centreLines`; drawn three
    // times larger and shrunk when `antiAlias`, as the forms with the style
    // spelt out always do. Null for a run outside the page file or a bitmap
    // that cannot be had. Throws FileException naming "Pages.qdf" on a
    // damaged page.
    //
    // Ayas first-last of a sura; `withoutBasmala` leaves out the basmala line
    // of an aya 1. Words firstHighlighted+1 … +highlightedCount of the drawing
    // are red when the first is not negative and the count positive.
    DibHandle DrawIya(short sura, short firstAya, short lastAya, const PageStyle& style, bool withoutBasmala,
                      short firstHighlighted, short highlightedCount);
    DibHandle DrawIya(short sura, short firstAya, short lastAya, int width, int size, std::uint32_t ink, std::uint32_t background,
                      char level, short markFilter, short colourFilter, bool centreLines, bool withoutBasmala,
                      short firstHighlighted, short highlightedCount)
    {
        return DrawIya(sura, firstAya, lastAya, runStyle(width, size, ink, background, level, markFilter, colourFilter, centreLines),
                       withoutBasmala, firstHighlighted, highlightedCount);
    }
    // Words from a (page, line, word) to another, all 1-based. When both
    // counters are given, `*skip` words are drawn first and the next `*count`
    // in red; the counters run down as words are drawn.
    DibHandle DrawWords(short firstPage, short firstLine, short firstWord, short lastPage, short lastLine, short lastWord,
                        const PageStyle& style, short* skip, short* count);
    DibHandle DrawWords(short firstPage, short firstLine, short firstWord, short lastPage, short lastLine, short lastWord,
                        int width, int size, std::uint32_t ink, std::uint32_t background, char level, short markFilter,
                        short colourFilter, bool centreLines, short* skip, short* count)
    {
        return DrawWords(firstPage, firstLine, firstWord, lastPage, lastLine, lastWord,
                         runStyle(width, size, ink, background, level, markFilter, colourFilter, centreLines), skip, count);
    }
    // Sections first-last (0-based); a run from the start of a sura leaves out
    // its basmala line. When `tajweedBar` points to a null handle it receives
    // the tajweed bar of the drawing.
    DibHandle DrawSection(short first, short last, const PageStyle& style, DibHandle* tajweedBar);
    DibHandle DrawSection(short first, short last, int width, int size, std::uint32_t ink, std::uint32_t background, char level,
                          short markFilter, short colourFilter, bool centreLines, DibHandle* tajweedBar)
    {
        return DrawSection(first, last, runStyle(width, size, ink, background, level, markFilter, colourFilter, centreLines),
                           tajweedBar);
    }
    // The opening basmala's words.
    DibHandle DrawBasmala(const PageStyle& style);
    DibHandle DrawBasmala(int width, int size, std::uint32_t ink, std::uint32_t background, char level, short markFilter,
                          short colourFilter, bool centreLines)
    {
        return DrawBasmala(runStyle(width, size, ink, background, level, markFilter, colourFilter, centreLines));
    }
    // The tajweed bar beside the last re-flowed drawing, three times `height`
    // drawn and shrunk: the description of each mark of its words at the mark's
    // line. Null when the drawing had no marks; throws FileException naming
    // "Pages.qdf" when a mark's page has no tajweed bar.
    DibHandle GetTajweedVerticalBar(int height, std::uint32_t colour);

    // The section spans of the last one-aya image.
    const std::vector<AyaArea>& ayaAreas() const { return m_areas; }

    // Footer block `block` (0-13) of the resource file drawn `height` pixels
    // high; the engine keeps it and returns the same bitmap while the height
    // stays. Null for a block that is not there or a cancelled drawing.
    const Dib* GetMasterFooter(int block, int height, std::uint32_t background);
    // The page's own footer (its text block of sub-kind 19), `height` pixels
    // high: a new bitmap, null when the page has none.
    DibHandle GetFooter_I(short page, int height, std::uint32_t background);
    // The eight footers of a page: blocks 0-6 and one chosen by the kind of
    // the spread's odd page, the page's own footer taking the last slot for
    // some kinds (then also handed over in shape->ownFooter).
    void GetPageFooters(short page, int height, std::uint32_t background, bool antiAlias, QDFPageShape_* shape);
    // The footers of page 5, or of the first page of a partial page file.
    void getFooters(int height, std::uint32_t background, QDFPageShape_* shape);

    // Whether `text` (code page 1256, the glossary's letters) occurs in an
    // aya under the search options 0x01-0x08, with the index of the aya's
    // word where it starts and the pattern's word count. With 0x01 and
    // without 0x08, words typed in ordinary spelling also match the words
    // that "Spelling.srh" gives for the aya.
    bool isTextInIya(long sura, short aya, const char* text, unsigned char options, short* wordIndex, short* wordCount) const;

    // The page scale G and the layout of the last drawing.
    double pageScale() const { return m_pageScale; }
    EngineLayout layout() const { return m_layout; }

    // The mark number + 1 drawn beside a word (1-based page, line, word), or 0.
    static std::uint8_t wordMark(int page, int line, int word) { return sm_WordMarks.find(WordMarkMap::key(page, line, word)); }

    // The search glossary, or null when "Quran.srh" could not be read.
    static const QuranGlossary* glossary() { return sm_Glossary.get(); }

    // The fonts that the engines installed, or null when they installed none.
    static const CPixkit* installedFonts() { return sm_FontKit.get(); }

    // Checks what drawing relies on past the load, which the engine reads
    // only as pages are drawn: every page tree, every picture, the tajweed
    // bar of each page that shows one and the bar glyphs of each mark that a
    // word carries. Throws FileException naming the damaged file.
    static void checkDrawing();
    // Checks that `fonts` can draw the pages: none was refused, and each face
    // that the page file's glyphs are drawn with is among them with more
    // glyphs than the highest glyph index drawn with it. Throws
    // FileException(kCorruptFile) naming `source`, the file the fonts came
    // from, when not. Reads every page tree.
    static void checkFonts(const CPixkit& fonts, const std::string& source);

    // The fixed tables, loaded by the first object and freed with the last:
    // read-only views of the one immutable copy that the loader builds whole
    // and publishes only when it is complete. Reading them needs no lock
    // while an engine object lives.
    static const std::vector<FontList_>& sm_FontList;
    static const short& sm_NumFonts;
    static const std::vector<ImageRes_>& sm_Images;
    static const short& sm_NumImages;
    static const std::vector<std::uint32_t>& sm_Colors;       // 0x00BBGGRR
    static const std::vector<std::uint32_t>& sm_DimmedColors; // each 70 % of the way to white
    static const short& sm_NumColors;
    static const std::vector<QDFFormat_>& sm_QDFFormatRes;
    static const short& sm_NumFormatsRes;
    static const std::vector<QDFBlockTree>& sm_FooterBlocks;
    static const short& sm_NumFooters;
    static const std::vector<QDFFormat_>& sm_QDFFormatPages;
    static const std::vector<QDFPage_>& sm_QDFPages;
    static const short& sm_NumPages;
    static const short& sm_PageOffset;
    static const std::unique_ptr<qalora::DataFile>& sm_ResFile;
    static const std::unique_ptr<qalora::DataFile>& sm_PagesFile;
    static const std::vector<WaqfRecord_>& sm_WaqfRecords;
    static const std::vector<std::int16_t>& sm_IyaTabel;
    static const std::vector<std::int16_t>& sm_PgId;
    static const std::vector<SensitiveLine_>& sm_SensitiveLines;
    static const std::vector<std::vector<MarkRecord_>>& sm_MarkBar; // per page, by mark number
    static const WordMarkMap& sm_WordMarks;
    static const std::unique_ptr<QuranGlossary>& sm_Glossary;
    static const std::unique_ptr<QuranSpelling>& sm_Spelling;
    static const std::unique_ptr<CPixkit>& sm_FontKit;
    static const std::int16_t sm_souraHead[qdf::kSuras];
    static int sm_Active;

private:
    // The style of a re-flowed run with its parts spelt out: anti-aliased, not cancelled.
    static PageStyle runStyle(int width, int size, std::uint32_t ink, std::uint32_t background, char level, short markFilter,
                              short colourFilter, bool centreLines)
    {
        return {.width = width, .size = size, .ink = ink, .background = background, .level = level,
                .markFilter = markFilter, .colourFilter = colourFilter, .centreLines = centreLines};
    }

    DibHandle GetMainText(short page, const PageStyle& style);

    // A word of the mushaf: page, line and word, all 1-based.
    struct WordPosition {
        int page = 0;
        int line = 0;
        int word = 0;
    };
    // Where the run of sections first-last begins and ends.
    static WordPosition runStart(int section);
    static WordPosition runEnd(int section);
    // The run one line lower, from its first word: without its basmala line.
    static WordPosition belowBasmala(WordPosition start);
    bool GetAyaPage(short sura, short aya, const PageStyle& style, QDFPageShape_* shape);
    // Whether a re-flowed run is the image of the one-aya layout, whose
    // section spans the engine keeps.
    enum class RunImage { Words, OneAya };
    DibHandle DrawIya2(short sura, short firstAya, short lastAya, const PageStyle& style, bool withoutBasmala, short* skip,
                       short* count, RunImage image = RunImage::Words);
    DibHandle DrawWords2(WordPosition first, WordPosition last, const PageStyle& style, short* skip, short* count,
                         RunImage image = RunImage::Words);
    DibHandle allocateDrawing(int width, int height);
    bool rebasedPosition(short first, short last, SectionPosition_* position) const;

    double m_pageScale = 1.0;
    EngineLayout m_layout = EngineLayout::Page;
    const CancelFlag* m_cancel = nullptr;
    GlyphFontCache m_fonts;
    // The three-times-larger drawing of the last anti-aliased page, kept for
    // the next one of the same size: fresh memory of that size costs more to
    // fault in than the whole drawing. One bitmap, freed with the object.
    DibHandle m_largeDrawing;
    // The pictures of the pages drawn so far, stretched to their size.
    std::unique_ptr<qalora::PictureCache> m_pictures;
    // The footer blocks drawn so far, each with the height it was drawn for:
    // one bitmap a block, replaced when another height is asked for.
    static constexpr int kFooterBlocks = qdf::kFooterBlockCount;
    struct CachedFooter {
        DibHandle bitmap;
        int height = 0;
    };
    CachedFooter m_footers[kFooterBlocks];
    // What the last re-flow left: its scale X, its top in final pixels, the
    // marks of its words (for its tajweed bar) and, for a one-aya image, its
    // section spans.
    struct DrawnMark {
        int page = 0;
        int mark = 0;
        double baseline = 0; // glyph units
        int length = 0;      // glyphs of the mark's description
    };
    double m_flowScale = 0;
    int m_flowTop = 0;
    std::vector<DrawnMark> m_marks;
    std::vector<AyaArea> m_areas;
    short m_areaPage = 0; // where the one-aya image's aya begins
    // The last search pattern, prepared: a search asks every aya in turn.
    mutable std::unique_ptr<qalora::SearchPattern> m_pattern;
};
