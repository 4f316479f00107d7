#pragma once
// The pages of the marks description, one for each group of marks: each
// row explains one rule and may carry a "Speak" button (its example: a wave
// file of the "Marks" folder, and an aya of the Qur'an that shows the mark,
// recited by the installed reciter when the file is not there) and a "More"
// button (the tajweed book's page about the rule and where to scroll it).
//
// The example ayas, checked against the compiled data by the tests (the
// drawn aya changes when the mark's bit of its mask is cleared):
//
// | Page | Button | File               | Aya    | Shows                                   | Mask bits      |
// |------|--------|--------------------|--------|-----------------------------------------|----------------|
// | 638  | 1988   | Idgham.wav         | 2:2    | هُدٗى لِّلۡمُتَّقِينَ, tanween into lam              | show 0x008     |
// | 638  | 1120   | Ghuna.wav          | 2:6    | إِنَّ                                      | show 0x010     |
// | 638  | 1981   | IdghamGhuna.wav    | 2:5    | هُدٗى مِّن                                  | show 0x020     |
// | 639  | 1985   | IKHFA.WAV          | 2:4    | أُنزِلَ، مِن قَبۡلِكَ                          | show 0x040     |
// | 639  | 1121   | Iklab.wav          | 2:18   | صُمُّۢ بُكۡمٌ                                 | colour 0x008   |
// | 640  | 1125   | kalkalamain.wav    | 96:1   | ٱقۡرَأۡ … خَلَقَ                              | show 0x180     |
// | 640  | 1119   | KalkalaLight.wav   | 112:3  | يَلِدۡ                                     | show 0x080     |
// | 640  | 1123   | KalkalaHeavy.wav   | 113:1  | ٱلۡفَلَقِ at the aya's end                     | show 0x100     |
// | 641  | 1127   | Tanween1.wav       | 2:7    | عَذَابٌ عَظِيمٞ                               | colour 0x004   |
// | 641  | 1129   | Sakta.wav          | 18:1   | عِوَجَاۜ, the pause without breath           | show 0x002 (*) |
// | 643  | 1126   | Wakof.wav          | 2:5    | رَّبِّهِمۡۖ, a pause sign                       | colour 0x7E0   |
// | 643  | 1974   | WakofGaiz.wav      | 70:15  | كَلَّآۖ                                     | colour 0x080   |
// | 643  | 1973   | WakofGaiz.wav      | 3:34   | مِنۢ بَعۡضٖۗ                                  | colour 0x100   |
// | 643  | 1972   | WakofGaiz.wav      | 50:1   | قٓۚ                                       | colour 0x200   |
// | 643  | 1976   | Meem.wav           | 54:6   | فَتَوَلَّ عَنۡهُمۡۘ                            | colour 0x020   |
// | 643  | 1975   | La.wav             | —      | the text has no la sign                 | —              |
// | 643  | 1978   | 3Dot.wav           | 2:2    | رَيۡبَۛ فِيهِۛ                                 | colour 0x400   |
// | 644  | 1124   | MaadAredh.wav      | 1:3    | ٱلرَّحِيمِ stopped on                         | show 0x001     |
// | 644  | 1986   | gasormaad.wav      | 1:2    | ٱلۡعَٰلَمِينَ stopped on                        | show 0x001     |
// | 644  | 1982   | MaadMutasil.wav    | 2:6    | سَوَآءٌ                                    | show 0x002     |
// | 644  | 1984   | maadmunfasil.wav   | 2:4    | بِمَآ أُنزِلَ                                | show 0x002     |
// | 644  | 1983   | MaadLazim.wav      | 1:7    | ٱلضَّآلِّينَ                                 | show 0x004     |
// | 645  | 1122   | TAFKHEEM.WAV       | 1:2    | لِلَّهِ (light) beside رَبِّ (heavy)           | show 0x200     |
//
// (*) The sign of the pause without breath has no class of its own, so the
// check of 18:1 is the separated madd of ٱلَّذِيٓ أَنزَلَ in the same aya.

#include "MarkTables.h"

#include <cstdint>
#include <optional>
#include <span>

namespace marks {

// An aya that shows a mark, and the bits of the mask under which the
// compiled mushaf draws that mark.
struct MarkExample {
    int sura = 0;
    int aya = 0;
    Mask mask = Mask::Show;
    std::uint16_t bits = 0;
};

struct PageRow {
    const char* title = "";  // the rule's name, UTF-8
    const char* says = "";   // what it asks of the reader, UTF-8
    int glyphClass = 0;      // the colour of its name
    int speakId = 0;         // 0: no example
    const char* file = nullptr;          // the example's file in "Marks"
    std::optional<MarkExample> example;  // none where the text shows no such mark
    int moreId = 0;          // 0: no "More" button; it opens the tajweed book at glyphClass's rule
};

struct MarkPage {
    int id = 0; // 638-645
    const char* title = "";
    std::span<const PageRow> rows;
};

std::span<const MarkPage> markPages();
const MarkPage* findPage(int id);

} // namespace marks
