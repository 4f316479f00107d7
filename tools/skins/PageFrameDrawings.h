#pragma once
// The page view's three ornamental frames, drawn from the places they must
// keep clear: the page text, the footer boxes and the tajweed bar, which the
// view draws over them. Coordinates are each frame's own (the view sets the
// wide frames at x 75 of its 740 × 580 canvas, the narrow one at x 44).

#include <QString>

#include <vector>

struct FrameDrawing {
    QString baseName; // the frame's file name without ".svg"
    QString svg;
};

// "single wide", "single wide with ahkam" and "single left".
std::vector<FrameDrawing> pageFrameDrawings();
