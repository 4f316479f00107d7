/*
 * Rebuilds a font file around a changed 'name' table. renameFont walks the table directory, copies
 * each table into a TableEntry and passes the name table through renamedNameTable; it then lays
 * out a fresh directory and the tables in their old order. Numbers are big-endian, read through
 * the bounds-checked be and written by putBe or setBe. Checksums are made from the output bytes:
 * first each table's, then, once all tables are down, the one for the whole font.
 */
#include "FontRename.h"

#include <algorithm>
#include <stdexcept>

namespace writers {

namespace {

// Name IDs: family, full name, PostScript name, typographic family.
constexpr std::uint16_t kFamily = 1, kFullName = 4, kPostScript = 6, kTypographicFamily = 16;
constexpr std::uint32_t kChecksumMagic = 0xB1B0AFBA;

std::uint32_t be(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    // A truncated or corrupt file ends here with an exception rather than a read past the buffer,
    // so callers may pass offsets worked out from the file's own numbers.
    if (at + static_cast<std::size_t>(bytes) > b.size())
        throw std::invalid_argument("font: a table lies outside the file");
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

void putBe(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void setBe(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * (3 - i)));
}

std::uint32_t checksum(const std::vector<std::uint8_t>& b, std::size_t from, std::size_t length)
{
    std::uint32_t sum = 0;
    // Sums big-endian 32-bit words modulo 2^32. A last partial word is filled up with zeros: for a
    // length of 5 the second word is the fifth byte shifted left by 24.
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < length ? b[from + i + k] : 0);
        sum += word;
    }
    return sum;
}

struct TableEntry {
    std::uint32_t tag;
    std::vector<std::uint8_t> data;
};

// The 'name' table with the family's records replaced by `family`.
std::vector<std::uint8_t> renamedNameTable(const std::vector<std::uint8_t>& name, const std::string& family)
{
    const std::uint32_t count = be(name, 2, 2);
    const std::size_t storage = be(name, 4, 2);
    struct Record {
        std::uint16_t platform, encoding, language, id;
        std::vector<std::uint8_t> text;
    };
    std::vector<Record> records;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + i * 12;
        Record r{static_cast<std::uint16_t>(be(name, at, 2)), static_cast<std::uint16_t>(be(name, at + 2, 2)),
                 static_cast<std::uint16_t>(be(name, at + 4, 2)), static_cast<std::uint16_t>(be(name, at + 6, 2)), {}};
        const std::size_t length = be(name, at + 8, 2);
        const std::size_t offset = storage + be(name, at + 10, 2);
        if (offset + length > name.size())
            throw std::invalid_argument("font: a name lies outside its table");
        r.text.assign(name.begin() + static_cast<long>(offset), name.begin() + static_cast<long>(offset + length));
        if (r.id == kFamily || r.id == kFullName || r.id == kPostScript || r.id == kTypographicFamily) {
            std::string value = family;
            // PostScript names may hold no spaces, so "My Font" becomes "MyFont" in this record
            // only.
            if (r.id == kPostScript)
                value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
            r.text.clear();
            // Platforms 0 (Unicode) and 3 (Windows) hold big-endian UTF-16, so a zero byte goes
            // before each ASCII letter: "A" becomes 00 41. Other platforms get one byte a letter.
            const bool wide = r.platform == 0 || r.platform == 3;
            for (char c : value) {
                if (wide)
                    r.text.push_back(0);
                r.text.push_back(static_cast<std::uint8_t>(c));
            }
        }
        records.push_back(std::move(r));
    }
    std::vector<std::uint8_t> out;
    putBe(out, 0, 2);
    putBe(out, count, 2);
    // The strings start right after the 6-byte header and the 12-byte records: at 42 for three
    // records.
    putBe(out, 6 + count * 12, 2);
    std::vector<std::uint8_t> strings;
    for (const Record& r : records) {
        putBe(out, r.platform, 2);
        putBe(out, r.encoding, 2);
        putBe(out, r.language, 2);
        putBe(out, r.id, 2);
        putBe(out, static_cast<std::uint32_t>(r.text.size()), 2);
        // Must be taken before the text is appended, as it is where this record's text starts.
        putBe(out, static_cast<std::uint32_t>(strings.size()), 2);
        strings.insert(strings.end(), r.text.begin(), r.text.end());
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

} // namespace

std::vector<std::uint8_t> renameFont(const std::vector<std::uint8_t>& font, const std::string& family)
{
    if (family.empty() || family.size() > 60)
        throw std::invalid_argument("font: a family name of 1 to 60 characters is needed");
    const std::uint32_t version = be(font, 0, 4);
    if (version != 0x00010000 && version != 0x4F54544F)
        throw std::invalid_argument("font: not a TrueType or OpenType font");
    const std::uint32_t tables = be(font, 4, 2);
    std::vector<TableEntry> entries;
    bool named = false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t at = 12 + i * 16;
        const std::uint32_t tag = be(font, at, 4);
        const std::size_t offset = be(font, at + 8, 4);
        const std::size_t length = be(font, at + 12, 4);
        if (offset + length > font.size())
            throw std::invalid_argument("font: a table lies outside the file");
        TableEntry e{tag, std::vector<std::uint8_t>(font.begin() + static_cast<long>(offset),
                                                    font.begin() + static_cast<long>(offset + length))};
        if (tag == 0x6E616D65) { // 'name'
            e.data = renamedNameTable(e.data, family);
            named = true;
        }
        entries.push_back(std::move(e));
    }
    if (!named)
        throw std::invalid_argument("font: no name table");

    // The 12-byte header can be copied as it is because the number of tables, and the search
    // fields derived from it, do not change.
    std::vector<std::uint8_t> out(font.begin(), font.begin() + 12);
    const std::size_t directory = out.size();
    out.resize(directory + tables * 16);
    std::size_t headAt = 0;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const TableEntry& e = entries[i];
        const std::size_t at = out.size();
        if (e.tag == 0x68656164) { // 'head': its whole-font checksum is made last
            headAt = at;
            out.insert(out.end(), e.data.begin(), e.data.end());
            // The table and font checksums are both defined with this field at zero, so it is
            // cleared before either sum is made.
            setBe(out, at + 8, 0);
        } else {
            out.insert(out.end(), e.data.begin(), e.data.end());
        }
        const std::size_t entry = directory + i * 16;
        setBe(out, entry, e.tag);
        setBe(out, entry + 4, checksum(out, at, e.data.size()));
        setBe(out, entry + 8, static_cast<std::uint32_t>(at));
        setBe(out, entry + 12, static_cast<std::uint32_t>(e.data.size()));
        // Tables start on 4-byte boundaries: a size of 45 grows to 48, and 48 stays.
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    // A 'head' table never starts at 0, since header and directory precede it, so 0 means there is
    // none. Its field is still zero here, so storing the difference brings the file's 32-bit sum
    // to kChecksumMagic; the unsigned subtraction may wrap.
    if (headAt != 0)
        setBe(out, headAt + 8, kChecksumMagic - checksum(out, 0, out.size()));
    return out;
}

} // namespace writers
