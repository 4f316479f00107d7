/*
 * Holds the one set of engine tables that Qalora objects share through static references, and
 * turns a page number into its tree of blocks. The first object constructed loads the tables and
 * the last one destroyed empties them, so the static members show data only while an object lives.
 * readPageTree takes the page's record from those tables, reads its blocks from the pages file and
 * marks the main text block among them.
 */
#include "qalora/Qalora.h"

#include "qalora/PageGeometry.h"

#include "DataFile.h"
#include "EngineTables.h"
#include "PictureCache.h"
#include "TextSearch.h"
#include "TreeReader.h"

#include <mutex>

namespace {

// Construction and destruction count the objects and load or free the
// fixed tables; they may come from any thread.
std::mutex g_activeLock;

// The one copy of the fixed tables. Only the count's changes from and to
// zero, under the lock, replace it, and no engine object exists then, so
// that reading it needs no lock.
qalora::EngineTables g_tables;

} // namespace

// The references are bound once to the fields of g_tables, so assigning new tables to it changes
// what they show without rebinding them. A pointer or iterator taken into one of the vectors does
// not survive that assignment.
const std::vector<FontList_>& Qalora::sm_FontList = g_tables.fontList;
const short& Qalora::sm_NumFonts = g_tables.numFonts;
const std::vector<ImageRes_>& Qalora::sm_Images = g_tables.images;
const short& Qalora::sm_NumImages = g_tables.numImages;
const std::vector<std::uint32_t>& Qalora::sm_Colors = g_tables.colours;
const std::vector<std::uint32_t>& Qalora::sm_DimmedColors = g_tables.dimmedColours;
const short& Qalora::sm_NumColors = g_tables.numColours;
const std::vector<QDFFormat_>& Qalora::sm_QDFFormatRes = g_tables.resourceFormats;
const short& Qalora::sm_NumFormatsRes = g_tables.numResourceFormats;
const std::vector<QDFBlockTree>& Qalora::sm_FooterBlocks = g_tables.footerBlocks;
const short& Qalora::sm_NumFooters = g_tables.numFooters;
const std::vector<QDFFormat_>& Qalora::sm_QDFFormatPages = g_tables.pageFormats;
const std::vector<QDFPage_>& Qalora::sm_QDFPages = g_tables.pages;
const short& Qalora::sm_NumPages = g_tables.numPages;
const short& Qalora::sm_PageOffset = g_tables.pageOffset;
const std::unique_ptr<qalora::DataFile>& Qalora::sm_ResFile = g_tables.resourceFile;
const std::unique_ptr<qalora::DataFile>& Qalora::sm_PagesFile = g_tables.pagesFile;
const std::vector<WaqfRecord_>& Qalora::sm_WaqfRecords = g_tables.sections;
const std::vector<std::int16_t>& Qalora::sm_IyaTabel = g_tables.ayaSections;
const std::vector<std::int16_t>& Qalora::sm_PgId = g_tables.pageIds;
const std::vector<SensitiveLine_>& Qalora::sm_SensitiveLines = g_tables.sensitiveLines;
const std::vector<std::vector<MarkRecord_>>& Qalora::sm_MarkBar = g_tables.markBar;
const WordMarkMap& Qalora::sm_WordMarks = g_tables.wordMarks;
const std::unique_ptr<QuranGlossary>& Qalora::sm_Glossary = g_tables.glossary;
const std::unique_ptr<QuranSpelling>& Qalora::sm_Spelling = g_tables.spelling;
const std::unique_ptr<CPixkit>& Qalora::sm_FontKit = g_tables.fontKit;
int Qalora::sm_Active = 0;

// The running totals of the aya counts of the suras before each one.
const std::int16_t Qalora::sm_souraHead[qdf::kSuras] = {
    0,    7,    293,  493,  669,  789,  954,  1160, 1235, 1364, 1473, 1596, 1707, 1750, 1802, 1901, 2029, 2140, 2250,
    2348, 2483, 2595, 2673, 2791, 2855, 2932, 3159, 3252, 3340, 3409, 3469, 3503, 3533, 3606, 3660, 3705, 3788, 3970,
    4058, 4133, 4218, 4272, 4325, 4414, 4473, 4510, 4545, 4583, 4612, 4630, 4675, 4735, 4784, 4846, 4901, 4979, 5075,
    5104, 5126, 5150, 5163, 5177, 5188, 5199, 5217, 5229, 5241, 5271, 5323, 5375, 5419, 5447, 5475, 5495, 5551, 5591,
    5622, 5672, 5712, 5758, 5800, 5829, 5848, 5884, 5909, 5931, 5948, 5967, 5993, 6023, 6043, 6058, 6079, 6090, 6098,
    6106, 6125, 6130, 6138, 6146, 6157, 6168, 6176, 6179, 6188, 6193, 6197, 6204, 6207, 6213, 6216, 6221, 6225, 6230,
};

// While another object lives, both arguments are ignored and the new object shares the tables
// already loaded.
Qalora::Qalora(bool installFonts, const std::string& dataFolder) : m_pictures(std::make_unique<qalora::PictureCache>())
{
    std::lock_guard lock(g_activeLock);
    // A load that throws leaves the tables as they were: empty.
    if (sm_Active == 0)
        g_tables = qalora::loadTables(dataFolder, installFonts);
    // Counted after the load, so that a load that throws leaves the count at 0 and the next
    // construction tries again. The destructor does not run for the object that failed, so nothing
    // has to be undone.
    ++sm_Active;
}

Qalora::~Qalora()
{
    std::lock_guard lock(g_activeLock);
    // This object's own members are destroyed after this body, when the tables may already be
    // empty, so their destructors must not read them.
    if (--sm_Active == 0)
        g_tables = qalora::EngineTables();
}

std::optional<QDFPageTree> Qalora::readPageTree(int page)
{
    // In a partial file sm_PageOffset is the number of pages left out at the front. With an offset
    // of 581, page 582 is record 0 and page 581 gives nullopt.
    if (page < 1 || page > qdf::kPages || page - 1 < sm_PageOffset)
        return std::nullopt;
    QDFPageTree tree;
    tree.page = sm_QDFPages[static_cast<std::size_t>(page - 1 - sm_PageOffset)];
    tree.blocks = qalora::readBlocks(*sm_PagesFile, tree.page.blockOffset, tree.page.blockCount,
                                     {sm_QDFFormatPages.size(), sm_Images.size()});
    for (std::size_t i = 0; i < tree.blocks.size(); ++i) {
        const QDFBlock_& b = tree.blocks[i].block;
        if (b.kind == qdf::kTextBlock && b.subKind == qdf::kMainText) {
            // The page's scale comes from its main text's width.
            if (b.width != geometry::kBlockWidth)
                sm_PagesFile->corrupt("page " + std::to_string(page) + " has a main text block " + std::to_string(b.width)
                                      + " units wide, not " + std::to_string(geometry::kBlockWidth));
            // The first main text block wins. It is kept as an index, not a pointer, so it stays
            // right when the tree is copied or moved to the caller.
            tree.mainIndex = i;
            return tree;
        }
    }
    sm_PagesFile->corrupt("page " + std::to_string(page) + " has no main text block");
}
