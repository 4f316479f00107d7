#pragma once
// The byte layout of the records shared by the two chunked files: text
// formats and the four levels of a page description tree. Bytes that the
// engine does not read are written as zero.

#include "LittleEndian.h"

#include "qalora/QdfRecords.h"

namespace writers {

void putFormat(ByteSink& out, const QDFFormat_& f);
void putBlock(ByteSink& out, const QDFBlock_& b);
void putLine(ByteSink& out, const QDFLine_& l);
void putWord(ByteSink& out, const QDFWord_& w);
void putGlyph(ByteSink& out, const QDFGlyph_& g);

} // namespace writers
