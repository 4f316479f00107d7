#pragma once
// The intro screen as assistive technology sees it: a dialog whose six
// drawn choices are buttons, each named by its label, that a reader's
// press action takes, the keyboard's choice the focused one.

#include <QAccessibleWidget>

#include <vector>

class IntroScreen;

class IntroScreenAccessible : public QAccessibleWidget {
public:
    explicit IntroScreenAccessible(IntroScreen* screen);
    ~IntroScreenAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    IntroScreen* screen() const;

    mutable std::vector<QAccessible::Id> m_choices; // registered on the first ask
};
