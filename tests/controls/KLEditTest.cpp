// The edit field that reports Enter: the window that owns its combo box
// hears each Enter once, and the field still takes the key.

#include "ControlsSupport.h"

#include "skins/KLEdit.h"

#include <QComboBox>
#include <QLineEdit>

using namespace controlstest;

namespace {

// A window that counts the Enter reports it receives.
class Owner : public QWidget {
public:
    int enters = 0;
    QString textAtEnter;
    QComboBox* box = nullptr;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != EnterEvent::kType)
            return;
        ++enters;
        textAtEnter = box->currentText();
    }
};

TEST(KLEdit, EnterReachesTheComboBoxOwnerOnceAndTheFieldStillTakesIt)
{
    Owner owner;
    owner.box = new QComboBox(&owner);
    auto* field = new CKLEdit;
    owner.box->setLineEdit(field);
    showActive(owner);
    field->setFocus();
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, [&] { ++returns; });

    QTest::keyClicks(field, QStringLiteral("12"));
    EXPECT_EQ(owner.enters, 0) << "only Enter is reported";
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const int before = owner.enters;
        QTest::keyClick(field, key);
        EXPECT_EQ(owner.enters, before + 1) << key;
    }
    EXPECT_EQ(owner.textAtEnter, QStringLiteral("12")) << "the owner reads the typed page";
    EXPECT_EQ(returns, 2) << "the field handles the key as usual";
    QTest::keyClick(field, Qt::Key_3);
    EXPECT_EQ(field->text(), QStringLiteral("123"));
}

TEST(KLEdit, AFieldWithoutAGrandparentJustTakesTheKey)
{
    CKLEdit alone;
    showActive(alone);
    int returns = 0;
    QObject::connect(&alone, &QLineEdit::returnPressed, [&] { ++returns; });
    QTest::keyClick(&alone, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
}

} // namespace
