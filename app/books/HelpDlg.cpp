/*
 * Shows a paged manual in a dialog, one page bitmap at a time. ShowHelpPage is where a page gets
 * drawn: the tool buttons, setWide and followLink all lead to it, and it asks the engine for a
 * bitmap, sizes the view and scroll bar, then hands the view the bitmap with its scaled links. The
 * view turns pointer positions into link indexes and emits them, and the dialog looks each index
 * up in the links the view holds. Scrolling arrives as an offset event that moves only the view's
 * picture.
 */
#include "HelpDlg.h"

#include "folio/Folio.h"
#include "skins/FlatButton.h"
#include "skins/ScrollBarDlg.h"
#include "skins/SkinLibrary.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kPaper(255, 255, 230);
// The colour of kPaper with blue in the high byte and red in the low one: 230 is 0xE6 and 255 is
// 0xFF.
constexpr std::uint32_t kPaperBgr = 0x00E6FFFF;
constexpr int kBar = 30;       // the buttons' row at the top
constexpr int kScrollWidth = 17;

} // namespace

CHelpView::CHelpView(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and the hand cursor would
    // not appear on hovering.
    setMouseTracking(true);
}

void CHelpView::SetBitmap(DibHandle bitmap, std::vector<books::PageLink> links)
{
    m_bitmap = std::move(bitmap);
    m_links = std::move(links);
    m_offset = 0;
    update();
}

void CHelpView::setOffset(int offset)
{
    m_offset = std::max(0, offset);
    update();
}

int CHelpView::linkAt(QPoint at) const
{
    // The page is drawn at (1, 1) inside its frame, so one pixel comes off each way before the
    // scroll is added: (11, 21) at offset 100 is (10, 120) on the page.
    return books::linkAt(m_links, at.x() - 1, at.y() - 1 + m_offset);
}

void CHelpView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPaper);
    if (!m_bitmap)
        return;
    const QImage image = m_bitmap->image();
    p.drawImage(QPoint(1, 1), image, QRect(0, m_offset, image.width(), height()));
    p.setPen(Qt::black);
    // drawRect covers one pixel more than the width it is given: an image 400 wide in a view 402
    // wide gets its lines at columns 0 and 401, just outside the picture.
    p.drawRect(0, 0, std::min(image.width() + 1, width() - 1), height() - 1);
}

void CHelpView::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = linkAt(event->position().toPoint());
    // Links of other kinds keep the plain cursor; a press on them is still emitted, and followLink
    // ignores it.
    if (hit >= 0 && m_links[static_cast<std::size_t>(hit)].kind == sdf::kLinkPage)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CHelpView::mousePressEvent(QMouseEvent* event)
{
    const int hit = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : -1;
    if (hit >= 0)
        emit linkClicked(hit);
}

CHelpDlg::CHelpDlg(const QString& manualFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("كتيب التعليمات"));
    setLayoutDirection(Qt::RightToLeft);
    setFont(QFont(QStringLiteral("Qindar Dialog"), 11));
    resize(800, 600);
    if (parent)
        move(parent->geometry().center() - QPoint(400, 300));
    auto folio = std::make_unique<Folio>();
    // Only a result of 0 counts as opened. Otherwise the engine is dropped and m_folio stays null,
    // which opened(), exec and ShowHelpPage test.
    if (folio->setFile(manualFile.toLocal8Bit().constData(), true) == 0)
        m_folio = std::move(folio);
    m_pageCount = m_folio ? m_folio->getNoOfPages() - 1 : 0;

    // The tool buttons of the book pages, with the skin's icons.
    const struct {
        int id;
        const char* skin;
        const char* tip;
    } buttons[] = {
        {Index, "INDEX", "صفحة الفهرس"},
        {FullPage, "FULLPAGE", "عرض الصفحة كاملة"},
        {WidePage, "WIDEPAGE", "عرض الصفحة بعرض النافذة"},
        {Previous, "BOOKSPREVPAGE", "الصفحة السابقة"},
        {Next, "BOOKSNEXTPAGE", "الصفحة التالية"},
    };
    // Buttons are laid from the right edge inwards, 40 pixels each: at width 800 the first starts
    // at 758 and the fifth at 598.
    int right = width() - 2;
    for (const auto& b : buttons) {
        auto* button = new CFlatButton(SkinLibrary::shared(), QString::fromLatin1(b.skin), b.id, this);
        button->setToolTip(QString::fromUtf8(b.tip));
        right -= 40;
        button->setGeometry(right, 0, 40, kBar);
        m_buttons.emplace_back(b.id, button);
    }
    connect(button(Next), &QAbstractButton::clicked, this, [this] {
        if (m_page < m_pageCount)
            ShowHelpPage(m_page + 1);
    });
    connect(button(Previous), &QAbstractButton::clicked, this, [this] {
        if (m_page > 1)
            ShowHelpPage(m_page - 1);
    });
    connect(button(Index), &QAbstractButton::clicked, this, [this] { ShowHelpPage(kContentsPage); });
    connect(button(FullPage), &QAbstractButton::clicked, this, [this] { setWide(false); });
    connect(button(WidePage), &QAbstractButton::clicked, this, [this] { setWide(true); });
    button(FullPage)->setCheckable(true);
    button(WidePage)->setCheckable(true);
    button(FullPage)->setChecked(true);

    m_scrollBar = new CScrollBarDlg(this);
    m_scrollBar->hide();
    m_view = new CHelpView(this);
    m_view->setAccessibleName(QStringLiteral("صفحة الكتيب"));
    m_view->setGeometry(0, kBar, width(), height() - kBar);
    connect(m_view, &CHelpView::linkClicked, this, &CHelpDlg::followLink);
    // Must come last, since drawing a page uses both the scroll bar and the view.
    if (m_folio)
        ShowHelpPage(1);
}

CHelpDlg::~CHelpDlg() = default;

bool CHelpDlg::event(QEvent* event)
{
    if (event->type() != skins::kScrollOffsetEvent)
        return QDialog::event(event);
    m_view->setOffset(static_cast<skins::ScrollOffsetEvent*>(event)->offset());
    return true;
}

int CHelpDlg::exec()
{
    if (!m_folio) {
        // A manual that cannot be opened ends the dialog at once.
        reject();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

// Gives null for an unknown id. The constructor and setWide use the result unchecked, so their ids
// must stay in the constructor's table.
CFlatButton* CHelpDlg::button(int id) const
{
    for (const auto& [number, b] : m_buttons)
        if (number == id)
            return b;
    return nullptr;
}

void CHelpDlg::setWide(bool wide)
{
    m_wide = wide;
    button(FullPage)->setChecked(!wide);
    button(WidePage)->setChecked(wide);
    // The bitmap was made for the other fit, so the same page is drawn anew, from its top.
    ShowHelpPage(m_page);
}

void CHelpDlg::ShowHelpPage(int page)
{
    if (!m_folio || page < 1 || page > m_pageCount)
        return;
    const int viewHeight = height() - kBar;
    // The side the page must fit: in an 800 by 600 window, 783 pixels of width when wide, or 570
    // of height when whole.
    const int size = m_wide ? width() - kScrollWidth : viewHeight;
    DibHandle bitmap;
    m_folio->GetPage(static_cast<short>(page), size, kPaperBgr, true, nullptr, &bitmap, nullptr, m_wide);
    // Leaving before m_page changes keeps the page number, picture and links in step when a page
    // cannot be drawn.
    if (!bitmap)
        return;
    m_page = page;
    std::vector<books::PageLink> links = books::scaledLinks(m_folio->getpageLinks(static_cast<short>(page)), m_folio->getScale());
    const int w = bitmap->width();
    if (!m_wide) {
        m_scrollBar->hide();
        m_view->setGeometry(width() / 2 - w / 2, kBar, w + 2, viewHeight);
    } else {
        m_scrollBar->setGeometry(0, kBar, kScrollWidth - 1, viewHeight);
        m_scrollBar->SetScrollInfo({0, bitmap->height(), viewHeight, 0});
        m_scrollBar->SetOffset(0);
        m_scrollBar->show();
        m_view->setGeometry(kScrollWidth, kBar, w + 2, viewHeight);
    }
    // The bitmap is given away last because the layout above still reads its width and height.
    m_view->SetBitmap(std::move(bitmap), std::move(links));
}

void CHelpDlg::followLink(int index)
{
    const books::PageLink& link = m_view->links()[static_cast<std::size_t>(index)];
    // A target of 0 means page 1. ShowHelpPage replaces the view's links, so the reference must
    // not be used after the call.
    if (link.kind == sdf::kLinkPage && link.action)
        ShowHelpPage(link.action->a == 0 ? 1 : static_cast<int>(link.action->a));
}

void CHelpDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPaper);
}
