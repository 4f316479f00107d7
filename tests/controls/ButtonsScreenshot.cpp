// Every button of the skin in every state side by side, saved as
// screens/controls-buttons.png to be looked at.

#include "CaptionFont.h"
#include "commands/CommandTable.h"
#include "skins/BitmapButton.h"
#include "skins/FlatButton.h"
#include "skins/LinkButton.h"
#include "skins/SkinLibrary.h"
#include "qindar/SkinPalette.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// How a button is shown in a column of the sheet.
enum class Look { Rest, Pressed, Hovered, On, Disabled };

// Puts one button into one state without a real mouse. The test calls it for each cell of a sheet
// with a row for each button and a column for each look, placing the button first, and only then
// shows the sheet and saves its picture.
void show(QAbstractButton* b, Look look)
{
    switch (look) {
    case Look::Rest:
        break;
    case Look::Pressed:
        b->setDown(true);
        break;
    case Look::Hovered: {
        QEnterEvent event(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(b, &event);
        break;
    }
    case Look::On:
        // The flat button keeps its "on" state behind its own setter; the others use Qt's checked
        // state, which has to be made possible first.
        if (auto* flat = qobject_cast<CFlatButton*>(b))
            flat->setOn(true);
        else {
            b->setCheckable(true);
            b->setChecked(true);
        }
        break;
    case Look::Disabled:
        b->setEnabled(false);
        break;
    }
}

TEST(ButtonsScreenshot, EveryButtonInEveryState)
{
    const SkinLibrary& skins = SkinLibrary::shared();
    QWidget sheet;
    sheet.setLayoutDirection(Qt::RightToLeft);
    const QFont font = captionFont();
    sheet.setFont(font);
    sheet.setAutoFillBackground(true);
    QPalette ground = sheet.palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(skins::palette::kTeal));
    sheet.setPalette(ground);
    const Look looks[] = {Look::Rest, Look::Pressed, Look::Hovered, Look::On, Look::Disabled};
    const struct {
        const char* base;
        int id;
    } tools[] = {{"INDEX", cmd::Index}, {"BROWSE", cmd::Browse}, {"PLAY", cmd::Play}, {"CLOSE", cmd::Close}};
    // y carries on from one group of rows to the next: four tool rows of 36 bring it from 10 to
    // 154, and four caption rows of 34 to 290, where the links go.
    int y = 10;
    for (const auto& t : tools) {
        int x = 10;
        for (Look look : looks) {
            // The sheet is the parent and deletes the buttons when it goes out of scope.
            auto* b = new CFlatButton(skins, QString::fromLatin1(t.base), t.id, &sheet);
            const QSize size = skins.designSize(QString::fromLatin1(t.base) + QLatin1Char('U'));
            b->setGeometry(QRect(QPoint(x, y), size));
            show(b, look);
            // Columns start at 10, 210, 410, 610 and 810, so the sheet's width of 1000 leaves 190
            // for the last. A wider plate would be cut off.
            x += 200;
        }
        y += 36;
    }
    for (const char* caption : {"موافق", "انتقال", "النتائج السابقة", "خيارات علامات التجويد"}) {
        int x = 10;
        for (Look look : looks) {
            auto* b = new CMyBitmapButton(skins, QString::fromUtf8(caption), &sheet);
            b->setGeometry(QRect(QPoint(x, y), b->sizeHint()));
            show(b, look);
            x += 200;
        }
        y += 34;
    }
    QImage title(QSize(310, 28), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the text is drawn on it.
    title.fill(Qt::transparent);
    {
        QPainter p(&title);
        p.setFont(font);
        p.setPen(QColor::fromRgb(skins::palette::kTealDeep));
        p.drawText(title.rect().adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8("أحكام التجويد"));
    }
    auto* link = new CLinkButton(title, QPoint(10, y), 1, &sheet);
    // The same title twice, so that the link with the focus can be seen beside one without it.
    auto* focused = new CLinkButton(title, QPoint(340, y), 2, &sheet);
    sheet.resize(1000, y + 40);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    focused->setFocus();
    QApplication::processEvents();
    const QImage shot = sheet.grab().toImage();
    // The point (5, 5) is bare ground, since the first control starts at (10, 10).
    EXPECT_NE(shot.pixel(link->geometry().center()), shot.pixel(5, 5)) << "the link stands on the page colour";
    const QString screens = QStringLiteral(QINDAR_SCREENS_DIR);
    // mkpath() also succeeds when the folder is already there, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(screens));
    EXPECT_TRUE(shot.save(screens + QStringLiteral("/controls-buttons.png")));
}

} // namespace
