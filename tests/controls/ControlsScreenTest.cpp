// The controls as a dialog shows them, every state side by side, saved as
// screens/controls-checks.png to be looked at; each state must look other
// than its neighbours.

#include "ControlsSupport.h"

#include "skins/KLSlider.h"
#include "skins/TriStateButton.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace controlstest;

namespace {

// Lays out a column of check boxes, a column of radios and a group of sliders in one dialog, then
// puts each button into its state and compares pictures of neighbouring buttons. The dialog must
// be shown and active before the states are set, because a control can take the keyboard focus
// only in an active window. The sliders are not compared, only saved in the picture.
TEST(ControlsScreen, EveryStateOfTheCheckBoxesRadiosAndSlider)
{
    QWidget dialog;
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setFont(captionFont());
    dialog.setStyleSheet(QStringLiteral("background: #FFFFE6; color: #123A37;"));
    auto* grid = new QGridLayout(&dialog);
    struct State {
        const char* caption;
        int check;
        bool focused;
        bool pressed;
        bool enabled;
    };
    const State states[] = {{"غير محدد", 0, false, false, true}, {"محدد", 1, false, false, true},
                            {"غير محدد مع التركيز", 0, true, false, true}, {"محدد مع التركيز", 1, true, false, true},
                            {"محدد مضغوط", 1, true, true, true}, {"معطل", 0, false, false, false},
                            {"محدد معطل", 1, false, false, false}};
    std::vector<CTriStateButton*> buttons;
    int column = 0;
    for (const char* base : {"CHECKBOX", "RADIO"}) {
        int row = 0;
        for (const State& s : states) {
            auto* b = new CTriStateButton(skins(), QLatin1String(base), QLatin1String(base) == "CHECKBOX",
                                          QString::fromUtf8(s.caption), &dialog);
            // Seven check boxes are stored first, then seven radios, so a button's state is its
            // index modulo 7: button 9 is the radio in state 2.
            grid->addWidget(b, row++, column);
            buttons.push_back(b);
        }
        ++column;
    }
    auto* sliders = new QHBoxLayout;
    for (int offset : {0, 32, 64}) {
        auto* slider = new CKLSlider(skins(), &dialog);
        slider->setFixedHeight(76);
        slider->setValue(offset);
        sliders->addWidget(slider);
    }
    // The sliders take the column after the radios and span all the state rows.
    grid->addLayout(sliders, 0, column, static_cast<int>(std::size(states)), 1);
    showActive(dialog);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const State& s = states[i % std::size(states)];
        buttons[i]->setCheck(s.check);
        buttons[i]->setEnabled(s.enabled);
        buttons[i]->setDown(s.pressed);
    }
    // One button holds the focus at a time: draw each focused one with it.
    std::vector<QImage> faces(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (states[i % std::size(states)].focused)
            buttons[i]->setFocus();
        // Only the strip at the right edge is taken, where the image stands in a right-to-left
        // layout. The captions differ from row to row, and with them in the picture any two
        // buttons would look different.
        faces[i] = buttons[i]->grab(QRect(buttons[i]->width() - CTriStateButton::kImageSize, 0,
                                          CTriStateButton::kImageSize, buttons[i]->height()))
                       .toImage();
    }
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        // The first button of each group is skipped: its predecessor is of the other kind or does
        // not exist. Only neighbours are compared, so two states further apart could look alike
        // unnoticed.
        if (i % std::size(states) != 0) {
            EXPECT_NE(faces[i], faces[i - 1]) << i;
        }
    }
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    // By now the focus rests on the last button that was given it, so the saved picture shows it
    // on that one alone.
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/controls-checks.png")));
}

} // namespace
