/*
 * Shows a picture with six places to choose from and ends the dialog with the one taken. The table
 * kHot drives painting, hit tests, labels and the keyboard's position; its rectangles are in
 * picture coordinates and are shifted by the corner of pictureRect() to reach the window. Mouse,
 * keyboard and press() all end in choose(), which stores the choice and closes the dialog, so
 * choice() is to be read afterwards.
 */
#include "IntroScreen.h"

#include "skins/SkinLibrary.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <iterator>

namespace {

// A row's position in the table is the index that label(), choiceRect() and press() take. They do
// not check it, so it must lie from 0 to 5.
struct HotRect {
    QRect rect; // in the 800 × 600 picture
    IntroScreen::Choice choice;
    const char* label;
};

// The six choices of the picture, from its top down.
const HotRect kHot[] = {
    {QRect(QPoint(590, 215), QPoint(799, 249)), IntroScreen::Quran, "المصحف"},
    {QRect(QPoint(605, 255), QPoint(799, 311)), IntroScreen::TajweedBook, "كتاب التجويد"},
    {QRect(QPoint(605, 318), QPoint(799, 369)), IntroScreen::MemorisationBook, "كتاب التحفيظ"},
    {QRect(QPoint(590, 378), QPoint(799, 404)), IntroScreen::Curriculum, "المنهج"},
    {QRect(QPoint(570, 410), QPoint(799, 439)), IntroScreen::MinistryBooks, "كتب الوزارة"},
    {QRect(QPoint(540, 455), QPoint(799, 484)), IntroScreen::Leave, "خروج"},
};
// The loops and the wrap in step() run to kChoices, so a count larger than the table would read
// past its end.
static_assert(std::size(kHot) == IntroScreen::kChoices);

constexpr QSize kPicture(800, 600);
constexpr QSize kPlate(170, 28);
constexpr int kPlateRight = 762; // inside the picture's border

} // namespace

IntroScreen::IntroScreen(const SkinLibrary& skins, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_picture(skins.image(QStringLiteral("IDB_SPLASH"), kPicture))
{
    setMouseTracking(true);
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8("المصحف قندار: اختر ما تفتحه"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

bool IntroScreen::choiceAt(QPoint point, Choice* choice)
{
    for (const HotRect& hot : kHot)
        if (hot.rect.contains(point)) {
            *choice = hot.choice;
            return true;
        }
    return false;
}

QString IntroScreen::label(int index)
{
    return QString::fromUtf8(kHot[index].label);
}

QRect IntroScreen::choiceRect(int index) const
{
    return kHot[index].rect.translated(pictureRect().topLeft());
}

void IntroScreen::press(int index)
{
    choose(kHot[index].choice);
}

void IntroScreen::step(int delta)
{
    // From no choice, forward lands on 0 and backward on 5. After that it wraps: 5 + 1 + 6 = 12
    // gives 0, and 0 − 1 + 6 gives 5; adding kChoices keeps the remainder from going negative.
    m_keyboard = m_keyboard < 0 ? (delta > 0 ? 0 : kChoices - 1) : (m_keyboard + delta + kChoices) % kChoices;
    update();
    QAccessibleEvent moved(this, QAccessible::Focus);
    // The choices are not widgets, so assistive technology is told of the move by child index,
    // which IntroScreenAccessible::child() takes in the same order.
    moved.setChild(m_keyboard);
    QAccessible::updateAccessibility(&moved);
}

// Tab moves among the drawn choices, and returning true keeps the focus from leaving the screen.
bool IntroScreen::focusNextPrevChild(bool next)
{
    step(next ? 1 : -1);
    return true;
}

QRect IntroScreen::pictureRect() const
{
    // In a 1920 × 1080 window the picture starts at (560, 240); in a window smaller than the
    // picture the corner is negative.
    return QRect(QPoint(width() / 2 - kPicture.width() / 2, height() / 2 - kPicture.height() / 2), kPicture);
}

void IntroScreen::choose(Choice choice)
{
    m_choice = choice;
    if (choice == Leave)
        reject();
    else
        accept();
}

void IntroScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect picture = pictureRect();
    p.drawImage(picture.topLeft(), m_picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPixelSize(22);
    p.setFont(font);
    const QPoint cursor = mapFromGlobal(QCursor::pos()) - picture.topLeft();
    for (int i = 0; i < kChoices; ++i) {
        const HotRect& hot = kHot[i];
        // Each choice is a plate of one size, in the middle of its place.
        const QRect place = hot.rect.translated(picture.topLeft());
        const QRectF r(picture.left() + kPlateRight - kPlate.width(), place.center().y() - kPlate.height() / 2.0, kPlate.width(),
                       kPlate.height());
        const bool over = hot.rect.contains(cursor) || i == m_keyboard;
        QPainterPath plate;
        plate.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(plate, over ? QColor(214, 178, 94, 200) : QColor(255, 255, 230, 40));
        p.setPen(over ? QColor(20, 50, 45) : QColor(255, 255, 230));
        p.drawText(r.adjusted(0, 0, -14, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::fromUtf8(hot.label));
    }
}

void IntroScreen::mouseMoveEvent(QMouseEvent* event)
{
    Choice c = Leave;
    setCursor(choiceAt(event->position().toPoint() - pictureRect().topLeft(), &c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The highlight is worked out from the cursor during painting, so each move needs a repaint.
    update();
}

void IntroScreen::mousePressEvent(QMouseEvent* event)
{
    Choice c = Leave;
    if (event->button() == Qt::LeftButton && choiceAt(event->position().toPoint() - pictureRect().topLeft(), &c))
        choose(c);
}

void IntroScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_keyboard < 0 ? Quran : kHot[m_keyboard].choice);
        return;
    case Qt::Key_Escape:
        choose(Leave);
        return;
    case Qt::Key_Down:
    // Left goes forward with Down, in keeping with the right-to-left layout.
    case Qt::Key_Left:
        step(1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Right:
        step(-1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
