#pragma once
// The face the dialogs write their captions in (Amiri, from its file, as the
// program installs it), at 16 pixels.

#include "support/TestFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

inline QFont captionFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kAmiriRegularPath));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    QFont font(family);
    font.setPixelSize(16);
    return font;
}
