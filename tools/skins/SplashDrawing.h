#pragma once
// The splash picture, 800 × 600: the program's name and its line under it
// set as outlines, a medallion of stars, all on a dark ground that fades
// into the black around it. The right-hand side from y 210 down stays
// quiet: the intro screen sets its choices there.

#include "TextOutline.h"

#include <QString>

QString splashDrawing(const TextStyle& title, const TextStyle& subtitle);
