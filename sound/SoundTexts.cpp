/*
 * Looks up message texts by number in a fixed table with a binary search. The table is constant,
 * so lookups share no changing state, and the views returned point into string literals that last
 * as long as the program.
 */
#include "SoundTexts.h"

#include <algorithm>
#include <iterator>

namespace sound {

namespace {

struct NumberedText {
    int number;
    std::string_view text;
};

// Keep the numbers ascending and unique, since soundText() searches by halves and an entry out of
// order may not be found. The numbers have gaps between blocks, and compose() in
// SoundException.cpp limits the codes it looks up: a new 1011 would stay out of its reach until
// its limit of 10 is raised.
const NumberedText kTexts[] = {
    {1001, "LoadLibrary()"},
    {1002, "GetProcAddress()"},
    {1003, "RegisterClassEx()"},
    {1004, "CreateWindow()"},
    {1005, "SetTimer()"},
    {1006, "FindResource()"},
    {1007, "LoadResource()"},
    {1008, "CreateFile()"},
    {1009, "GetFileSize()"},
    {1010, "GetVersionEx()"},
    {1101, "All API's are unavailable, ACM Version should be greater then 2.0"},
    {1102, "Error in PlaySound() function, may be due to no physical memory is available, or sound file may not be found."},
    {1103, "Error in Sura Number, the number given exceeds the number of Suar Holly Quran."},
    {1104, "No such reader !"},
    {1105, "Error in Id Number, the number given exceeds the number of IDs in Holly Quran."},
    {1201, "no error"},
    {1202, "unspecified error"},
    {1203, "device ID out of range"},
    {1204, "driver failed enable"},
    {1205, "device already allocated"},
    {1206, "no device driver present"},
    {1207, "memory allocation error"},
    {1208, "function isn't supported"},
    {1209, "error value out of range"},
    {1210, "invalid flag passed"},
    {1211, "invalid parameter passed"},
    {1212, "handle being used simultaneously on another thread (eg callback)"},
    {1213, "specified alias not found"},
    {1214, "bad registry database"},
    {1215, "registry key not found"},
    {1216, "registry read error"},
    {1217, "registry write error"},
    {1218, "registry delete error"},
    {1219, "registry value not found"},
    {1220, "driver does not call DriverCallback"},
    {1221, "Internal Error, Please Contact Application vendors"},
    {1251, "acmDriverAdd()"},
    {1351, "close"},
    {1352, "open"},
    {1353, "set time format"},
    {1354, "seek to start"},
    {1355, "play"},
    {1356, "play from to"},
    {1357, "pause"},
    {1358, "resume"},
};

} // namespace

std::string_view soundText(int number)
{
    // Finds the first entry whose number is not below the one asked for, which need not be an
    // exact match: 1011 lands on 1101.
    const auto at = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                     [](const NumberedText& t, int n) { return t.number < n; });
    // The end test must come first, as a number above 1358 leaves no entry to read. The equality
    // test then turns a gap such as 1011 into an empty view.
    return at != std::end(kTexts) && at->number == number ? at->text : std::string_view();
}

} // namespace sound
