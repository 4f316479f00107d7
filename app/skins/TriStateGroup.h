#pragma once
// TriStateGroup: the radio buttons of one choice in a dialog. A radio button
// does not switch itself; the group switches the one clicked on and turns
// the others off, and turns the others off whenever one is set on.

#include <QObject>

#include <map>

class CTriStateButton;

class TriStateGroup : public QObject {
    Q_OBJECT
public:
    explicit TriStateGroup(QObject* parent) : QObject(parent) {}

    void addButton(CTriStateButton* button, int id);
    CTriStateButton* button(int id) const;
    // The id of the button that is on, or -1.
    int checkedId() const;
    // Turns the button `id` on and the others off; an id not in the group
    // turns them all off.
    void check(int id);

signals:
    // A click chose the button `id`.
    void idClicked(int id);

private:
    std::map<int, CTriStateButton*> m_buttons;
};
