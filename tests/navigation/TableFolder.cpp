/*
 * Fills a whole set of structure tables from simple formulas and has the compiler's writer put
 * them into a temporary folder. standardTables() returns a copy, so a test can change records
 * before TableFolder writes them. The files last only as long as the TableFolder, since
 * QTemporaryDir deletes its directory when destroyed.
 */
#include "TableFolder.h"

mushafc::StructureTables standardTables()
{
    mushafc::StructureTables s;
    for (int i = 0; i < 114; ++i) {
        SuraRecord r;
        r.number = static_cast<std::uint16_t>(i + 1);
        // The third byte runs through 22 values, from 0xC1 to 0xD6, so the names stay short of
        // 0xD7, which a loading test uses as a sign to be refused.
        writers::setSuraName(r, std::string("\xC7\xE1") + static_cast<char>(0xC1 + i % 22));
        r.ayas = static_cast<std::uint16_t>(10 + i);
        r.page = static_cast<std::uint16_t>(1 + 5 * i);
        r.line = i < 2 ? 0xFF : static_cast<std::uint8_t>(1 + i % 12);
        r.makki = static_cast<std::uint8_t>(i % 2);
        r.juz = static_cast<std::uint16_t>(1 + i / 4);
        r.hizb = static_cast<std::uint8_t>(1 + i / 2);
        r.quarter = static_cast<std::uint8_t>(i % 4);
        s.suras.push_back(r);
    }
    for (int p = 0; p < 604; ++p)
        s.pages.push_back({static_cast<std::uint8_t>(1 + p / 6), static_cast<std::uint8_t>(p % 6 == 0 ? 2 + p / 6 : 0xFF),
                           static_cast<std::uint8_t>(p % 12 == 0 ? 3 + p / 6 : 0xFF), static_cast<std::uint8_t>(1 + p / 21)});
    for (int j = 0; j < 30; ++j)
        s.juz.push_back({static_cast<std::int16_t>(j + 1), static_cast<std::int16_t>(1 + 20 * j),
                         static_cast<std::int16_t>(1 + 3 * j), static_cast<std::int16_t>(2 + j)});
    // The division comes first and drops the remainder: quarters 0 to 2 start on page 1, 3 to 5 on
    // page 8, and 237 to 239 on page 554.
    for (int q = 0; q < 240; ++q)
        s.quarters.push_back({static_cast<std::uint8_t>(q / 4 + 1), static_cast<std::uint8_t>(q % 4),
                              static_cast<std::int16_t>(1 + q / 3 * 7), static_cast<std::int16_t>(1 + q % 50),
                              static_cast<std::int16_t>(1 + q / 3)});
    for (int id = 0; id < 10596; ++id)
        s.segments.push_back(1000 * (1 + id / 93) + id % 93 + 1);
    return s;
}

TableFolder::TableFolder(const mushafc::StructureTables& tables)
{
    mushafc::writeStructureTables(tables, m_dir.path().toStdString());
}
