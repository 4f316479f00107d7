#pragma once
// The tafseer text's display style: the font, its point size for printing,
// the text colour and the background colour.

#include <QColor>
#include <QFont>

struct TafseerStyle {
    QFont font;
    QColor text = Qt::black;
    QColor background = QColor(255, 255, 230);
    int pointSize = 14;
};
