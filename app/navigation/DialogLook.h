#pragma once
// The look that the navigation dialogs and the bar's selectors share: the
// dialog font, and a style sheet in the skin's palette that puts fields and
// lists on the page colour and draws buttons as the skin's teal plates.

#include <QFont>
#include <QString>

class QObject;
class QValidator;

namespace navigation {

// "Qindar Dialog", weight 400, `pixelHeight` pixels to the em; another face
// stands in where the program's font is not installed.
QFont dialogFont(int pixelHeight);

const QString& dialogStyleSheet();

// A validator that takes digits and nothing else.
QValidator* digitsOnly(QObject* parent);

} // namespace navigation
