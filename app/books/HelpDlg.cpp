#include "HelpDlg.h"

#include "folio/Folio.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

const QColor kPaper(255, 255, 230);
constexpr std::uint32_t kPaperBgr = 0x00E6FFFF;
constexpr int kBar = 30;       // the buttons' row at the top
constexpr int kScrollWidth = 17;

} // namespace

CHelpView::CHelpView(QWidget* parent) : QWidget(parent)
{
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
    p.drawRect(0, 0, std::min(image.width() + 1, width() - 1), height() - 1);
}

void CHelpView::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = linkAt(event->position().toPoint());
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
    if (folio->setFile(manualFile.toLocal8Bit().constData(), true) == 0)
        m_folio = std::move(folio);
    m_pageCount = m_folio ? m_folio->getNoOfPages() - 1 : 0;

    const struct {
        int id;
        const char* label;
        const char* tip;
    } buttons[] = {
        {Index, "الفهرس", "صفحة الفهرس"},
        {FullPage, "الصفحة كاملة", "عرض الصفحة كاملة"},
        {WidePage, "عرض أوسع", "عرض الصفحة بعرض النافذة"},
        {Previous, "السابقة", "الصفحة السابقة"},
        {Next, "التالية", "الصفحة التالية"},
    };
    int right = width();
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.label), this);
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setGeometry(right - 90, 2, 88, kBar - 4);
        right -= 90;
        m_buttons.emplace_back(b.id, button);
    }
    connect(button(Next), &QPushButton::clicked, this, [this] {
        if (m_page < m_pageCount)
            ShowHelpPage(m_page + 1);
    });
    connect(button(Previous), &QPushButton::clicked, this, [this] {
        if (m_page > 1)
            ShowHelpPage(m_page - 1);
    });
    connect(button(Index), &QPushButton::clicked, this, [this] { ShowHelpPage(kContentsPage); });
    connect(button(FullPage), &QPushButton::clicked, this, [this] { setWide(false); });
    connect(button(WidePage), &QPushButton::clicked, this, [this] { setWide(true); });
    button(FullPage)->setCheckable(true);
    button(WidePage)->setCheckable(true);
    button(FullPage)->setChecked(true);

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setAccessibleName(QStringLiteral("تمرير الصفحة"));
    m_scrollBar->setLayoutDirection(Qt::LeftToRight);
    m_scrollBar->hide();
    m_view = new CHelpView(this);
    m_view->setAccessibleName(QStringLiteral("صفحة الكتيب"));
    m_view->setGeometry(0, kBar, width(), height() - kBar);
    connect(m_scrollBar, &QScrollBar::valueChanged, m_view, &CHelpView::setOffset);
    connect(m_view, &CHelpView::linkClicked, this, &CHelpDlg::followLink);
    if (m_folio)
        ShowHelpPage(1);
}

CHelpDlg::~CHelpDlg() = default;

int CHelpDlg::exec()
{
    if (!m_folio) {
        // A manual that cannot be opened ends the dialog at once.
        reject();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

QPushButton* CHelpDlg::button(int id) const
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
    ShowHelpPage(m_page);
}

void CHelpDlg::ShowHelpPage(int page)
{
    if (!m_folio || page < 1 || page > m_pageCount)
        return;
    const int viewHeight = height() - kBar;
    const int size = m_wide ? width() - kScrollWidth : viewHeight;
    DibHandle bitmap;
    m_folio->GetPage(static_cast<short>(page), size, kPaperBgr, true, nullptr, &bitmap, nullptr, m_wide);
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
        m_scrollBar->setRange(0, std::max(0, bitmap->height() - viewHeight));
        m_scrollBar->setPageStep(viewHeight);
        m_scrollBar->setSingleStep(5);
        m_scrollBar->setValue(0);
        m_scrollBar->show();
        m_view->setGeometry(kScrollWidth, kBar, w + 2, viewHeight);
    }
    m_view->SetBitmap(std::move(bitmap), std::move(links));
}

void CHelpDlg::followLink(int index)
{
    const books::PageLink& link = m_view->links()[static_cast<std::size_t>(index)];
    if (link.kind == sdf::kLinkPage && link.action)
        ShowHelpPage(link.action->a == 0 ? 1 : static_cast<int>(link.action->a));
}

void CHelpDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPaper);
}
