/*
 * Keeps a three-valued state beside Qt's two-valued checked flag and paints the matching skin
 * image with an optional caption. setCheck is where the state changes: clicks on self-toggling
 * buttons and outside calls to setChecked both end there. It picks the image suffixes, brings Qt's
 * flag in line, repaints and then emits stateChanged. Focus changes only swap the suffixes.
 */
#include "TriStateButton.h"

#include "SkinAccessible.h"
#include "SkinLibrary.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kGap = 6; // between the image and the caption

} // namespace

CTriStateButton::CTriStateButton(const SkinLibrary& skins, const QString& baseName, bool autoToggle,
                                 const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_skins(skins), m_base(baseName), m_autoToggle(autoToggle)
{
    skins::installAccessibility();
    setText(caption);
    setCheckable(true);
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CTriStateButton::setCheck(int state)
{
    // The bit is tested first because -1, which has it set, is also below 1 and would otherwise
    // become 0.
    const std::int16_t next = (state & 0x8000) ? -1 : state < 1 ? 0 : 1;
    if (next == m_state)
        return;
    m_state = next;
    if (next >= 0)
        showState(hasFocus());
    if (isChecked() != (m_state == 1)) {
        // setChecked calls back into checkStateSet. Going from 1 to -1 clears Qt's flag, and
        // without this guard the callback would call setCheck(0) and lose the indeterminate state.
        m_syncing = true;
        setChecked(m_state == 1);
        m_syncing = false;
    }
    repaint();
    // Emitted last, so that slots find the state, the images and Qt's flag in agreement.
    emit stateChanged(m_state);
}

void CTriStateButton::showState(bool focused)
{
    const QString focus = focused ? QStringLiteral("F") : QString();
    m_face = (m_state == 1 ? QStringLiteral("D") : QStringLiteral("U")) + focus;
    // Held down, a checked button looks unchecked.
    m_pressed = QStringLiteral("U") + focus;
    // An empty suffix means there is no disabled image for a checked button; imageName then falls
    // back to the image at rest and paintEvent fades it.
    m_disabled = m_state == 1 ? QString() : QStringLiteral("X");
}

QString CTriStateButton::imageName() const
{
    if (!isEnabled())
        return m_base + (m_disabled.isEmpty() ? m_face : m_disabled);
    return m_base + (isDown() ? m_pressed : m_face);
}

QSize CTriStateButton::sizeHint() const
{
    if (text().isEmpty())
        return {kImageSize, kImageSize};
    const QFontMetrics metrics(font());
    return {kImageSize + kGap + metrics.horizontalAdvance(text()) + 2, std::max(kImageSize, metrics.height())};
}

void CTriStateButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QRect image(rightToLeft ? width() - kImageSize : 0, (height() - kImageSize) / 2, kImageSize, kImageSize);
    // Only the stand-by image is faded; the "X" image is drawn at full strength. The caption of a
    // disabled button is faded in both cases.
    const bool faded = !isEnabled() && m_disabled.isEmpty();
    if (faded)
        p.setOpacity(0.45);
    const qreal ratio = devicePixelRatioF();
    // Asked for in device pixels and then tagged with the ratio, so it still covers 14 units: at
    // ratio 2 the image is 28 pixels wide.
    QImage face = m_skins.image(imageName(), QSize(kImageSize, kImageSize) * ratio);
    face.setDevicePixelRatio(ratio);
    p.drawImage(image.topLeft(), face);
    if (text().isEmpty())
        return;
    p.setOpacity(isEnabled() ? 1.0 : 0.45);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect caption = rightToLeft ? rect().adjusted(0, 0, -(kImageSize + kGap), 0)
                                      : rect().adjusted(kImageSize + kGap, 0, 0, 0);
    // AlignAbsolute stops Qt from mirroring left and right again in a right-to-left window, where
    // the side is already chosen here.
    p.drawText(caption, Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute, text());
}

void CTriStateButton::focusInEvent(QFocusEvent* event)
{
    // An indeterminate button keeps the suffixes it had, since showState knows only states 0 and
    // 1.
    if (m_state >= 0)
        showState(true);
    QAbstractButton::focusInEvent(event);
    update();
}

void CTriStateButton::focusOutEvent(QFocusEvent* event)
{
    if (m_state >= 0)
        showState(false);
    QAbstractButton::focusOutEvent(event);
    update();
}

// Replaces Qt's own toggling on a click. Both 0 and -1 go to 1; without auto-toggle nothing
// changes here, and the clicked signal that follows lets the owner switch the button.
void CTriStateButton::nextCheckState()
{
    if (m_autoToggle)
        setCheck(m_state == 1 ? 0 : 1);
}

void CTriStateButton::checkStateSet()
{
    // Qt's checked state set from outside (setChecked) sets the state.
    if (!m_syncing)
        setCheck(isChecked() ? 1 : 0);
}
