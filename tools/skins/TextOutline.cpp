/*
 * Loads a font file once, lays out the text with it and returns the glyphs as a positioned path.
 */
#include "TextOutline.h"

#include <QFontDatabase>
#include <QHash>

#include <stdexcept>

static QString familyOf(const QString& fontFile)
{
    static QHash<QString, QString> loaded;
    if (const auto found = loaded.constFind(fontFile); found != loaded.constEnd())
        return *found;
    // A failed load gives a negative id and throws before anything is cached, so a later call
    // tries the file again.
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font " + fontFile.toStdString());
    loaded.insert(fontFile, families.first());
    return families.first();
}

QPainterPath textOutline(const TextStyle& style, const QString& text, double centreX, double baseline)
{
    QFont font(familyOf(style.fontFile));
    font.setPixelSize(style.pixelSize);
    font.setWeight(style.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Only x is centred on the ink: ink from −4 to 96 has its centre at 46, so centreX 400 shifts
    // it by 354.
    return path.translated(centreX - ink.center().x(), baseline);
}
