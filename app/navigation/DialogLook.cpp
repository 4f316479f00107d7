/*
 * Supplies what gives dialogs a common appearance and number fields a common input rule. The style
 * sheet is filled in from palette constants on first use and then shared, while a font or
 * validator is made anew on each call.
 */
#include "DialogLook.h"

#include "qindar/SkinPalette.h"

#include <QColor>
#include <QRegularExpressionValidator>

namespace navigation {

namespace {

QString colour(QRgb rgb)
{
    return QColor(rgb).name();
}

QString makeStyleSheet()
{
    using namespace skins::palette;
    // The nine markers are filled in argument order and may recur: %1, the page colour, is both
    // the field background and the colour of selected text.
    return QStringLiteral(
               "QLineEdit, QComboBox, QListWidget, QListView { background: %1; color: %2; border: 1px solid %3;"
               " selection-background-color: %4; selection-color: %1; }"
               "QComboBox QAbstractItemView { background: %1; }"
               "QPushButton { background: %4; color: %5; border: 1px solid %2; border-radius: 5px;"
               " padding: 3px 12px; min-height: 20px; }"
               "QPushButton:hover, QPushButton:focus { background: %6; border-color: %7; }"
               "QPushButton:pressed, QPushButton:checked { background: %8; color: %2; border-color: %9; }"
               "QPushButton:disabled { background: %1; color: %3; border-color: %3; }"
               "QLabel { color: %2; }"
               "QComboBox::drop-down { width: 16px; border: none; background: %4; }"
               "QComboBox::down-arrow { image: url(:/navigation/DropDownArrow.svg); width: 8px; height: 5px; }")
        .arg(colour(kPage), colour(kTealDeep), colour(kTealLight), colour(kTeal), colour(kIvory), colour(kTealBright),
             colour(kGoldLight), colour(kGold), colour(kGoldDeep));
}

} // namespace

QFont dialogFont(int pixelHeight)
{
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

QValidator* digitsOnly(QObject* parent)
{
    // The pattern also matches an empty text, so callers must handle an empty field themselves.
    // The parent owns the validator.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), parent);
}

const QString& dialogStyleSheet()
{
    static const QString sheet = makeStyleSheet();
    return sheet;
}

} // namespace navigation
