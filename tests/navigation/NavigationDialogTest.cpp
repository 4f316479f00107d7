// The frame of the navigation dialogs: dragged by its top strip only.

#include "navigation/GotoPageDlg.h"
#include "NavigationUiSupport.h"

#include <QMouseEvent>

namespace {

TEST(NavigationDialogFrame, TheTopStripDragsTheDialog)
{
    struct Case {
        QPoint press;
        QPoint moved; // how far the dialog goes for a drag of (40, 25)
    };
    const Case cases[] = {{{60, 5}, {40, 25}}, {{60, 27}, {40, 25}}, {{60, 28}, {0, 0}}, {{60, 80}, {0, 0}}};
    for (const Case& c : cases) {
        CGotoPageDlg dialog;
        dialog.move(100, 100);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, {}, c.press);
        const QPoint to = c.press + QPoint(40, 25);
        QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, to);
        EXPECT_EQ(dialog.pos() - start, c.moved) << c.press.y();
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
    }
}

} // namespace
