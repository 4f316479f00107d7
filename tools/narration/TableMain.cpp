// narration-table: writes the narration timing table of the narrated books.
//   narration-table SOUNDS-DIR --out TABLE
// SOUNDS-DIR holds one folder a book (its wave files and marks, as
// `narrate` makes them or a teacher's recordings replace them). Exit 0 when
// written; 1 naming what cannot be read; 2 on a bad argument.

#include "TableBuilder.h"

#include "writers/FileWriter.h"

#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[2]) != "--out") {
        std::cerr << "usage: narration-table SOUNDS-DIR --out TABLE\n";
        return 2;
    }
    try {
        writers::writeFile(argv[3], writers::writeBooksTable(narration::narratedBooks(argv[1])));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
