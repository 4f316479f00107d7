#pragma once
// Qalora: the Qur'an page engine. The first object in a process loads the
// data files of a folder ("Resources.qdf", "Pages.qdf", the tables and the
// glossary) into tables shared by every object; later objects only count
// themselves, and the last one frees the tables. A constructor that fails
// throws FileException naming the file and leaves nothing loaded, so that a
// later construction can succeed. Calls on engine objects must not overlap.

#include "qalora/Export.h"
#include "qalora/QdfRecords.h"
#include "qalora/QuranGlossary.h"
#include "qalora/WordMarkMap.h"

#include "pixkit/Pixkit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qalora {
class DataFile;
}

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
    std::optional<QDFPageTree> readPageTree(int page) const;

    // The mark number + 1 drawn beside a word (1-based page, line, word), or 0.
    static std::uint8_t wordMark(int page, int line, int word) { return sm_WordMarks.find(WordMarkMap::key(page, line, word)); }

    // The search glossary, or null when "Quran.srh" could not be read.
    static const QuranGlossary* glossary() { return sm_Glossary.get(); }

    // The fonts that the engines installed, or null when they installed none.
    static const CPixkit* installedFonts() { return sm_FontKit.get(); }

    // Shared tables, filled by the first object and read by all.
    static std::vector<FontList_> sm_FontList;
    static short sm_NumFonts;
    static std::vector<ImageRes_> sm_Images;
    static short sm_NumImages;
    static std::vector<std::uint32_t> sm_Colors;       // 0x00BBGGRR
    static std::vector<std::uint32_t> sm_DimmedColors; // each 70 % of the way to white
    static short sm_NumColors;
    static std::vector<QDFFormat_> sm_QDFFormatRes;
    static short sm_NumFormatsRes;
    static std::vector<QDFBlockTree> sm_FooterBlocks;
    static short sm_NumFooters;
    static std::vector<QDFFormat_> sm_QDFFormatPages;
    static std::vector<QDFPage_> sm_QDFPages;
    static short sm_NumPages;
    static short sm_PageOffset;
    static std::unique_ptr<qalora::DataFile> sm_ResFile;
    static std::unique_ptr<qalora::DataFile> sm_PagesFile;
    static std::vector<WaqfRecord_> sm_WaqfRecords;
    static std::vector<std::int16_t> sm_IyaTabel;
    static std::vector<std::int16_t> sm_PgId;
    static std::vector<SensitiveLine_> sm_SensitiveLines;
    static std::vector<std::vector<MarkRecord_>> sm_MarkBar; // per page, by mark number
    static WordMarkMap sm_WordMarks;
    static std::unique_ptr<QuranGlossary> sm_Glossary;
    static std::unique_ptr<CPixkit> sm_FontKit;
    static const std::int16_t sm_souraHead[qdf::kSuras];
    static int sm_Active;

private:
    static void loadShared(const std::string& dataFolder, bool installFonts);
    static void freeShared();
};
