#include "CustomScrollBar.h"

#include "SkinLibrary.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

// A thumb this short is drawn longer, and presses this close to it take it.
constexpr int kShortThumb = 4;
constexpr int kShortThumbDrawn = 6;
constexpr int kShortThumbSlack = 4;

} // namespace

CCustomScrollBar::CCustomScrollBar(QWidget* parent) : CCustomScrollBar(SkinLibrary::shared(), parent) {}

CCustomScrollBar::CCustomScrollBar(const SkinLibrary& skins, QWidget* parent)
    : SkinScrollBar(skins, QStringLiteral("CUSTOMSCROLL"), Qt::black, parent)
{
}

void CCustomScrollBar::SetItemHeight(int pixels)
{
    m_itemHeight = std::max(1, pixels);
}

void CCustomScrollBar::SetScrollInfo(const skins::ScrollInfo& info)
{
    storeInfo(info);
    m_steps = scrolls() ? static_cast<int>(static_cast<double>(maximumOffset()) / m_itemHeight + 0.5) : 0;
    m_step = m_steps > 0 ? static_cast<double>(freeTravel()) / m_steps : 0;
    update();
}

void CCustomScrollBar::SetTopIndex(int index)
{
    setThumb(scrolls() ? static_cast<double>(freeTravel()) * index * m_itemHeight / maximumOffset() : 0);
}

void CCustomScrollBar::SetFraction(double f)
{
    setThumb(std::min(freeTravel() * f, static_cast<double>(freeTravel())));
    if (QWidget* owner = parentWidget()) {
        skins::ScrollOffsetEvent event(offset());
        QCoreApplication::sendEvent(owner, &event);
    }
}

int CCustomScrollBar::topLine() const
{
    // At the end of the track the last line shows whole, even when the page
    // is not a whole number of lines.
    if (scrolls() && thumbPosition() >= freeTravel())
        return (maximumOffset() + m_itemHeight - 1) / m_itemHeight;
    return offset() / m_itemHeight;
}

void CCustomScrollBar::lineDown()
{
    if (thumbPosition() >= freeTravel())
        return;
    scrollWindow(skins::ScrollWindowEvent::LineDown, topLine() + 1);
    setThumb(thumbPosition() + m_step);
}

void CCustomScrollBar::lineUp()
{
    if (thumbPosition() <= 0)
        return;
    scrollWindow(skins::ScrollWindowEvent::LineUp, std::max(0, topLine() - 1));
    setThumb(thumbPosition() - m_step);
}

void CCustomScrollBar::trackClick(bool below)
{
    const double move = GetScrollInfo().page / scale();
    const double to = below ? thumbPosition() + move : thumbPosition() - move;
    setThumb(to < 1 ? 0 : to);
    scrollWindow(skins::ScrollWindowEvent::ThumbTrack, topLine());
}

void CCustomScrollBar::dragged()
{
    scrollWindow(skins::ScrollWindowEvent::ThumbTrack, topLine());
}

bool CCustomScrollBar::onThumb(int y) const
{
    if (thumbLength() >= kShortThumbDrawn)
        return SkinScrollBar::onThumb(y);
    return y >= thumbPosition() - kShortThumbSlack && y < thumbPosition() + thumbLength() + kShortThumbSlack;
}

int CCustomScrollBar::paintedThumbLength() const
{
    return thumbLength() <= kShortThumb ? kShortThumbDrawn : thumbLength();
}

void CCustomScrollBar::scrollWindow(skins::ScrollWindowEvent::Action action, int line)
{
    if (m_list) {
        const QAbstractItemModel* model = m_list->model();
        if (!model || model->rowCount() == 0)
            return;
        // A line up or down is the list's own next line, wherever the
        // thumb's steps have rounded to.
        const int wanted = action == skins::ScrollWindowEvent::ThumbTrack ? line
                           : action == skins::ScrollWindowEvent::LineDown ? listTopRow() + 1
                                                                           : listTopRow() - 1;
        const int row = std::clamp(wanted, 0, model->rowCount() - 1);
        const bool wasMoving = std::exchange(m_moving, true);
        m_list->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
        m_moving = wasMoving;
        return;
    }
    if (m_window) {
        skins::ScrollWindowEvent event(action, line);
        QCoreApplication::sendEvent(m_window, &event);
    }
}

void CCustomScrollBar::SetScrolledWindow(QWidget* window)
{
    if (m_list) {
        disconnect(m_list->verticalScrollBar(), nullptr, this, nullptr);
        m_list->viewport()->removeEventFilter(this);
    }
    m_window = window;
    m_list = qobject_cast<QAbstractItemView*>(window);
    if (!m_list)
        return;
    // The list's own bar stays hidden but still holds the list's range and
    // position: follow it both when it changes and when the list is resized.
    QScrollBar* own = m_list->verticalScrollBar();
    connect(own, &QScrollBar::rangeChanged, this, &CCustomScrollBar::followList);
    connect(own, &QScrollBar::valueChanged, this, [this] {
        if (!m_moving)
            SetTopIndex(listTopRow());
    });
    m_list->viewport()->installEventFilter(this);
    followList();
}

bool CCustomScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::Resize)
        followList();
    return SkinScrollBar::eventFilter(watched, event);
}

int CCustomScrollBar::listTopRow() const
{
    const QModelIndex top = m_list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void CCustomScrollBar::followList()
{
    if (!m_list)
        return;
    const QAbstractItemModel* model = m_list->model();
    const int rows = model ? model->rowCount() : 0;
    SetItemHeight(rows > 0 ? m_list->sizeHintForRow(0) : 1);
    SetScrollInfo({0, rows * m_itemHeight, m_list->viewport()->height(), 0});
    SetTopIndex(listTopRow());
}

CCustomScrollBar* attachListScrollBar(QAbstractItemView* list)
{
    QWidget* parent = list->parentWidget();
    const bool hidden = list->isHidden() && list->testAttribute(Qt::WA_WState_ExplicitShowHide);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget(parent);
    holder->setObjectName(list->objectName() + QStringLiteral("Holder"));
    // The holder reads as the list does, so that its row puts the list first
    // from the reading side and the bar after it: at the left of an Arabic list.
    holder->setLayoutDirection(list->layoutDirection());
    auto* bar = new CCustomScrollBar(holder);
    bar->setObjectName(QStringLiteral("listScrollBar"));
    QLayout* outer = parent ? parent->layout() : nullptr;
    const QRect place = list->geometry();
    // The layout hands back the list's old item, which is ours to delete.
    const std::unique_ptr<QLayoutItem> old(outer ? outer->replaceWidget(list, holder) : nullptr);
    const bool inLayout = old != nullptr;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(list, 1);
    row->addWidget(bar);
    if (!inLayout)
        holder->setGeometry(place);
    list->setVisible(!hidden);
    holder->setVisible(!hidden);
    bar->SetScrolledWindow(list);
    return bar;
}

CCustomScrollBar* attachDropDownScrollBar(QComboBox* box)
{
    return attachListScrollBar(box->view());
}
