/*
 * Keeps at most one button on by listening to each button's stateChanged, so the rule holds for
 * clicks, check() and direct setCheck(1) calls alike. The map holds plain pointers and does not
 * own the buttons.
 */
#include "TriStateGroup.h"

#include "TriStateButton.h"

void TriStateGroup::addButton(CTriStateButton* button, int id)
{
    m_buttons[id] = button;
    connect(button, &CTriStateButton::clicked, this, [this, id] {
        // Switches first, so that slots of idClicked already see the new checkedId.
        check(id);
        emit idClicked(id);
    });
    connect(button, &CTriStateButton::stateChanged, this, [this, id](int state) {
        // Turning the others off emits state 0, which stops here, so the signals do not cascade.
        if (state != 1)
            return;
        for (const auto& [other, b] : m_buttons)
            if (other != id)
                b->setCheck(0);
    });
}

CTriStateButton* TriStateGroup::button(int id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

int TriStateGroup::checkedId() const
{
    for (const auto& [id, b] : m_buttons)
        if (b->check() == 1)
            return id;
    return -1;
}

void TriStateGroup::check(int id)
{
    if (CTriStateButton* on = button(id)) {
        // The stateChanged handler turns the others off.
        on->setCheck(1);
        return;
    }
    for (const auto& [other, b] : m_buttons)
        b->setCheck(0);
}
