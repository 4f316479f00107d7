/*
 * Works the plate out afresh at each call: plateName picks the width, imageName adds the state,
 * and paintEvent draws that image and reads the ink's state back from its name. The size hints ask
 * plateName too, so the size asked for and the picture follow the same caption and font.
 */
#include "BitmapButton.h"

#include "ButtonAccessibility.h"
#include "ButtonFace.h"
#include "SkinLibrary.h"
#include "SkinNames.h"

#include <QPainter>

namespace {

skins::ButtonState stateOfImage(const QString& name)
{
    return skins::parseImageName(name).value_or(skins::ImageName{}).state;
}

} // namespace

CMyBitmapButton::CMyBitmapButton(const QString& caption, QWidget* parent)
    : CMyBitmapButton(SkinLibrary::shared(), caption, parent)
{
}

CMyBitmapButton::CMyBitmapButton(const SkinLibrary& skins, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_skins(skins)
{
    skins::installButtonAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CMyBitmapButton::plateName() const
{
    const int needed = fontMetrics().horizontalAdvance(text()) + 2 * skins::kPlateCaptionMargin;
    const QStringList plates = SkinLibrary::plateNames();
    // The first fit wins, so the names must run from narrow to wide. A caption 70 pixels wide
    // needs 70 + 2 * 16 = 102, which passes over a 96-pixel plate.
    for (const QString& plate : plates)
        if (m_skins.designSize(plate + QLatin1Char('U')).width() >= needed)
            return plate;
    return plates.back();
}

QString CMyBitmapButton::imageName() const
{
    // Hovering counts as focus, and checked as pressed.
    return m_skins.stateImage(plateName(), isEnabled(), isDown() || isChecked(), hasFocus() || m_hovered);
}

QSize CMyBitmapButton::sizeHint() const
{
    return m_skins.designSize(plateName() + QLatin1Char('U'));
}

QSize CMyBitmapButton::minimumSizeHint() const
{
    return sizeHint();
}

void CMyBitmapButton::paintEvent(QPaintEvent*)
{
    const QString name = imageName();
    QPainter p(this);
    p.drawImage(rect(), m_skins.image(name, size()));
    p.setFont(font());
    skins::drawCaption(p, rect(), text(), stateOfImage(name));
}

void CMyBitmapButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void CMyBitmapButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}
