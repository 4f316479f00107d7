#include "qalora/Qalora.h"

#include "DataFile.h"
#include "TextSearch.h"
#include "TreeReader.h"

#include <mutex>

namespace {

// Construction and destruction count the objects and load or free the
// shared tables; they may come from any thread.
std::mutex g_activeLock;

} // namespace

std::vector<FontList_> Qalora::sm_FontList;
short Qalora::sm_NumFonts = 0;
std::vector<ImageRes_> Qalora::sm_Images;
short Qalora::sm_NumImages = 0;
std::vector<std::uint32_t> Qalora::sm_Colors;
std::vector<std::uint32_t> Qalora::sm_DimmedColors;
short Qalora::sm_NumColors = 0;
std::vector<QDFFormat_> Qalora::sm_QDFFormatRes;
short Qalora::sm_NumFormatsRes = 0;
std::vector<QDFBlockTree> Qalora::sm_FooterBlocks;
short Qalora::sm_NumFooters = 0;
std::vector<QDFFormat_> Qalora::sm_QDFFormatPages;
std::vector<QDFPage_> Qalora::sm_QDFPages;
short Qalora::sm_NumPages = 0;
short Qalora::sm_PageOffset = 0;
std::unique_ptr<qalora::DataFile> Qalora::sm_ResFile;
std::unique_ptr<qalora::DataFile> Qalora::sm_PagesFile;
std::vector<WaqfRecord_> Qalora::sm_WaqfRecords;
std::vector<std::int16_t> Qalora::sm_IyaTabel;
std::vector<std::int16_t> Qalora::sm_PgId;
std::vector<SensitiveLine_> Qalora::sm_SensitiveLines;
std::vector<std::vector<MarkRecord_>> Qalora::sm_MarkBar;
WordMarkMap Qalora::sm_WordMarks;
std::unique_ptr<QuranGlossary> Qalora::sm_Glossary;
std::unique_ptr<CPixkit> Qalora::sm_FontKit;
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

Qalora::Qalora(bool installFonts, const std::string& dataFolder)
{
    std::lock_guard lock(g_activeLock);
    if (sm_Active == 0) {
        try {
            loadShared(dataFolder, installFonts);
        } catch (...) {
            freeShared();
            throw;
        }
    }
    ++sm_Active;
}

Qalora::~Qalora()
{
    std::lock_guard lock(g_activeLock);
    if (--sm_Active == 0)
        freeShared();
}

void Qalora::freeShared()
{
    sm_FontList.clear();
    sm_NumFonts = 0;
    sm_Images.clear();
    sm_NumImages = 0;
    sm_Colors.clear();
    sm_DimmedColors.clear();
    sm_NumColors = 0;
    sm_QDFFormatRes.clear();
    sm_NumFormatsRes = 0;
    sm_FooterBlocks.clear();
    sm_NumFooters = 0;
    sm_QDFFormatPages.clear();
    sm_QDFPages.clear();
    sm_NumPages = 0;
    sm_PageOffset = 0;
    sm_ResFile.reset();
    sm_PagesFile.reset();
    sm_WaqfRecords.clear();
    sm_IyaTabel.clear();
    sm_PgId.clear();
    sm_SensitiveLines.clear();
    sm_MarkBar.clear();
    sm_WordMarks = WordMarkMap();
    sm_Glossary.reset();
    sm_FontKit.reset();
}

std::optional<QDFPageTree> Qalora::readPageTree(int page) const
{
    if (page < 1 || page > qdf::kPages || page - 1 < sm_PageOffset)
        return std::nullopt;
    QDFPageTree tree;
    tree.page = sm_QDFPages[static_cast<std::size_t>(page - 1 - sm_PageOffset)];
    tree.blocks = qalora::readBlocks(*sm_PagesFile, tree.page.blockOffset, tree.page.blockCount,
                                     {sm_QDFFormatPages.size(), sm_Images.size()});
    for (std::size_t i = 0; i < tree.blocks.size(); ++i) {
        const QDFBlock_& b = tree.blocks[i].block;
        if (b.kind == qdf::kTextBlock && b.subKind == qdf::kMainText) {
            tree.mainIndex = i;
            return tree;
        }
    }
    sm_PagesFile->corrupt("page " + std::to_string(page) + " has no main text block");
}
