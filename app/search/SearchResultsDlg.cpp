/*
 * Fills a list with search hits and lets the user preview, open, save or copy them. Without a
 * request it copies the remembered hits and is finished within the constructor; with one, a timer
 * tests the ayas in slices between events, so the window stays usable during the search. Both ways
 * add rows through addLine and end in finish. Row i of the list stands for m_hits[i], and preview,
 * opening and copying all rely on that match. The search memory receives the row last looked at
 * and, after a completed search with hits, the hits themselves.
 */
#include "SearchResultsDlg.h"

#include "SearchHost.h"
#include "SearchTexts.h"

#include "navigation/DialogLook.h"
#include "navigation/QuranTables.h"
#include "pageview/AyaView.h"
#include "pageview/MTSQTEngine.h"
#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ayas tested between two turns of the event loop.
constexpr std::size_t kAyasPerSlice = 400;

} // namespace

CSearchResultsDlg::CSearchResultsDlg(SearchHost& host, const search::SearchRequest* request, QWidget* parent)
    : NavigationDialog(QStringLiteral("نتائج البحث"), parent), m_host(host)
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(14, kDragStrip + 4, 14, 12);
    top->addWidget(new QLabel(QStringLiteral("معاينة"), this));
    m_preview = new CAyaView(host.renderer(), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("معاينة الآية"));
    m_preview->setFixedHeight(150);
    top->addWidget(m_preview);

    auto* listHead = new QHBoxLayout;
    listHead->addWidget(new QLabel(QStringLiteral("نتائج البحث"), this));
    listHead->addStretch(1);
    listHead->addWidget(new QLabel(QStringLiteral("العدد الكلي:"), this));
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setFont(navigation::dialogFont(19));
    m_count->setAutoFillBackground(true);
    m_count->setStyleSheet(QStringLiteral("background: #DEC76B; padding: 0 6px;"));
    listHead->addWidget(m_count);
    top->addLayout(listHead);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("results"));
    m_list->setAccessibleName(QStringLiteral("نتائج البحث"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFont(navigation::dialogFont(16));
    m_list->setUniformItemSizes(true);
    top->addWidget(m_list, 1);
    attachListScrollBar(m_list);

    auto* buttons = new QHBoxLayout;
    m_go = new CMyBitmapButton(QStringLiteral("انتقال"), this);
    m_go->setObjectName(QStringLiteral("go"));
    QPushButton* saveButton = new CMyBitmapButton(QStringLiteral("حفظ"), this);
    QPushButton* copyButton = new CMyBitmapButton(QStringLiteral("نسخ"), this);
    QPushButton* close = new CMyBitmapButton(QStringLiteral("اغلاق"), this);
    for (QPushButton* b : {m_go, saveButton, copyButton, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Index 3 is just before the close button, so the stretch sets it apart from the other three.
    buttons->insertStretch(3, 1);
    top->addLayout(buttons);
    setFixedSize(450, 520);

    connect(m_go, &QPushButton::clicked, this, &CSearchResultsDlg::goToSelected);
    connect(saveButton, &QPushButton::clicked, this, &CSearchResultsDlg::save);
    connect(copyButton, &QPushButton::clicked, this, &CSearchResultsDlg::copy);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &CSearchResultsDlg::showPreview);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CSearchResultsDlg::goToSelected);

    // Stays disabled until finish knows whether there are hits.
    m_go->setEnabled(false);
    search::SearchMemory& memory = host.searchMemory();
    if (!request) {
        // Read before any row becomes current, because showPreview then overwrites lastSelected.
        const int selected = memory.lastSelected;
        m_hits = memory.previous;
        for (std::size_t i = 0; i < m_hits.size(); ++i)
            addLine(m_hits[i], static_cast<int>(i) + 1);
        // A remembered row of -1, or one past the end, is passed over, and finish picks the first
        // row instead.
        if (selected >= 0 && selected < m_list->count())
            m_list->setCurrentRow(selected);
        finish();
        return;
    }
    // If the new search finds nothing, this stays -1 and the older results next open at their
    // first row.
    memory.lastSelected = -1;
    m_searchText = request->text;
    m_pattern = search::enginePattern(request->text);
    m_flags = request->flags;
    m_ayas = search::ayasInScope(*request, host.tables());
    m_slices = new QTimer(this);
    // An interval of 0 fires as soon as the event loop has handled its waiting events, so clicks
    // and repaints get their turn between slices.
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &CSearchResultsDlg::searchSlice);
    m_slices->start();
}

void CSearchResultsDlg::searchSlice()
{
    // With 1000 ayas the slices end at 400, 800 and 1000.
    const std::size_t end = std::min(m_ayas.size(), m_next + kAyasPerSlice);
    std::vector<search::SearchHit> found;
    {
        // The engine is held for this block alone and the hits are carried out in `found`. Adding
        // rows afterwards can set the preview, which works on the same renderer.
        MTSQTEngine::EngineUse engine = m_host.renderer().useEngine();
        // The position still moves forward, so a search without an engine comes to its normal end
        // with no hits.
        if (!engine.operator->())
            m_next = end; // no engine, no hits
        for (; m_next < end; ++m_next) {
            const auto [sura, aya] = m_ayas[m_next];
            short first = 0;
            short count = 0;
            if (engine->isTextInIya(sura, static_cast<short>(aya), m_pattern.c_str(), static_cast<unsigned char>(m_flags), &first,
                                    &count))
                found.push_back({sura, aya, first, count});
        }
    }
    // With updates off, a slice that adds many rows repaints the list once.
    m_list->setUpdatesEnabled(false);
    for (const search::SearchHit& hit : found) {
        // The hit goes in before its row, so showPreview can look up any row that becomes current.
        // The new size is also the row's number, counted from 1.
        m_hits.push_back(hit);
        addLine(hit, static_cast<int>(m_hits.size()));
    }
    m_list->setUpdatesEnabled(true);
    m_count->setText(QString::number(m_hits.size()));
    // The first hit is previewed while the search is still running; a row the user has already
    // chosen is left alone.
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    // The memory is updated before finish emits searchFinished, so a listener already finds the
    // new hits there.
    if (!searching()) {
        m_slices->stop();
        // Only a search that found something replaces the previous results.
        if (!m_hits.empty())
            m_host.searchMemory().previous = m_hits;
        finish();
    }
}

// The common end of both ways. The count is set again because remembered hits do not pass through
// searchSlice.
void CSearchResultsDlg::finish()
{
    m_count->setText(QString::number(m_hits.size()));
    m_go->setEnabled(!m_hits.empty());
    if (m_list->currentRow() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    emit searchFinished();
}

QString CSearchResultsDlg::ayaText(int sura, int aya)
{
    // An aya whose text cannot be read gives an empty string, so its hit still keeps its row and
    // number.
    return m_host.plainAyaText(sura, aya).value_or(QString());
}

void CSearchResultsDlg::addLine(const search::SearchHit& hit, int number)
{
    const QString context = search::snippet(ayaText(hit.sura, hit.aya), hit.firstWord, hit.wordCount);
    // Hits count suras from 1 and the name table from 0: sura 2 has its name at index 1.
    m_list->addItem(search::resultLine(number, m_host.tables().suraName(hit.sura - 1), hit.sura, hit.aya, context));
}

void CSearchResultsDlg::showPreview()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_hits.size())) {
        m_preview->SetAyas(-1, -1, -1);
        return;
    }
    // Merely looking at a hit records its row, so the previous results reopen there even if the
    // user never went to it.
    m_host.searchMemory().lastSelected = row;
    const search::SearchHit& hit = m_hits[static_cast<std::size_t>(row)];
    m_preview->SetAyas(hit.sura, hit.aya, hit.aya, hit.firstWord, hit.wordCount);
}

// No button here is the default one, so Enter is handled by the dialog and goes to the current
// hit.
void CSearchResultsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        goToSelected();
        return;
    }
    NavigationDialog::keyPressEvent(event);
}

void CSearchResultsDlg::goToSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_hits.size()))
        return;
    // Enter and a double click work before the search is over. The timer stops before the
    // reference below is taken, because another slice could grow m_hits and move its elements. For
    // previous results there is no timer.
    if (m_slices)
        m_slices->stop();
    const search::SearchHit& hit = m_hits[static_cast<std::size_t>(row)];
    m_host.goToSearchHit(hit.sura, hit.aya);
    accept();
}

bool CSearchResultsDlg::saveTo(const QString& path, QString* error)
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    QFile file(search::withTextExtension(path));
    const QByteArray bytes = search::savedList(m_searchText, lines).toUtf8();
    // Writes are buffered, so a full disk may show only at the flush; a short write counts as a
    // failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void CSearchResultsDlg::save()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("حفظ نتائج البحث"), QString(),
                                                      QStringLiteral("Text (*.txt);;All (*)"));
    // An empty path means that the user cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!saveTo(path, &error))
        QMessageBox::warning(this, QStringLiteral("حفظ نتائج البحث"), error);
}

// Copies the selected hits, or all of them when none is selected. Each keeps its number from the
// list: rows 3 and 7 are copied as 3 and 7, not as 1 and 2.
QString CSearchResultsDlg::copiedText()
{
    QString text;
    const bool any = !m_list->selectedItems().isEmpty();
    for (int i = 0; i < m_list->count() && i < static_cast<int>(m_hits.size()); ++i) {
        if (any && !m_list->item(i)->isSelected())
            continue;
        const search::SearchHit& hit = m_hits[static_cast<std::size_t>(i)];
        text += search::copiedHit(i + 1, m_host.tables().suraName(hit.sura - 1), hit.sura, hit.aya, ayaText(hit.sura, hit.aya));
    }
    return text;
}

void CSearchResultsDlg::copy()
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(copiedText());
}
