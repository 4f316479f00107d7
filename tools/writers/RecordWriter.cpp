#include "RecordWriter.h"

namespace writers {

void putFormat(ByteSink& out, const QDFFormat_& f)
{
    out.i16(f.font);
    out.i16(f.size);
    out.u8(f.style);
    out.u8(f.colour);
}

void putBlock(ByteSink& out, const QDFBlock_& b)
{
    out.i32(b.x);
    out.i32(b.y);
    out.i32(b.width);
    out.i32(b.height);
    out.fixedText("", 6);
    out.u8(b.kind);
    out.u8(b.subKind);
    out.i16(b.lineCountOrImage);
    out.i32(b.lineOffset);
}

void putLine(ByteSink& out, const QDFLine_& l)
{
    out.i32(l.baseline);
    out.i32(l.extent1);
    out.i32(l.extent2);
    out.i16(l.wordCount);
    out.i32(l.wordOffset);
}

void putWord(ByteSink& out, const QDFWord_& w)
{
    out.i16(w.textLength);
    out.i32(w.textOffset);
    out.i16(w.glyphCount);
    out.i32(w.glyphOffset);
    out.i16(w.x);
    out.i16(w.width);
    out.i16(w.kind);
}

void putGlyph(ByteSink& out, const QDFGlyph_& g)
{
    out.u16(g.index);
    out.i16(g.dx);
    out.i16(g.dy);
    out.u8(g.format);
    out.u8(g.cls);
}

} // namespace writers
