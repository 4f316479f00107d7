#pragma once
// Arabic text in code page 1256 to Unicode, for the letters that the
// program's own tables hold: ASCII, the Arabic letters and the tatweel.

#include <QString>

#include <optional>
#include <string_view>

// None when a byte is none of those.
std::optional<QString> fromCodePage1256(std::string_view text);
