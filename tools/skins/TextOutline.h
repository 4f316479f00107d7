#pragma once
// Text turned into outlines, so that a drawing shows its words without the
// font: Qt's text engine shapes the text (Arabic letters joined, the line
// set right to left) and QPainterPath takes the glyphs' outlines.

#include <QFont>
#include <QPainterPath>
#include <QString>

struct TextStyle {
    QString fontFile;
    QFont::Weight weight = QFont::Normal; // of the face that the file holds
    int pixelSize = 16;
};

// The outline of `text` in `style`, its ink centred on x = `centreX`, its
// baseline at y = `baseline`. Throws std::runtime_error when the font cannot
// be loaded.
QPainterPath textOutline(const TextStyle& style, const QString& text, double centreX, double baseline);
