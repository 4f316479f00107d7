/*
 * Shows the suras or the juz as rows of cells and turns the chosen row into a position for the
 * view. The constructor copies the table records, builds the widgets and calls fill, which
 * setListType and sortBy call again after changing the type or the order. Each item's text is a
 * decimal record index, so a row leads to its record whatever the order: cellsOf turns the index
 * into the cells to paint, and goToSelection turns it into a target, passes it to m_navigate and
 * closes the dialog.
 */
#include "IndexDialog.h"

#include "DialogLook.h"
#include "IndexRowDelegate.h"
#include "QuranTables.h"
#include "qindar/SkinPalette.h"
#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <array>
#include <numeric>

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 476;
// The list: its scroll bar at the left, its columns from the right; the
// column buttons stand above the columns.
constexpr int kListX = 10;
constexpr int kListY = 98;
constexpr int kVisibleRows = 13;
// One pixel of frame inside the list's right edge: 440 − 10 − 1 = 429.
constexpr int kColumnsRight = kWidth - kListX - 1;
constexpr int kHeaderY = 68;
constexpr int kHeaderHeight = 26;

// The columns fill the list inside its frame and beside its scroll bar.
constexpr int kColumnsWidth = kWidth - 2 * kListX - 2 - SkinScrollBar::kWidth;
constexpr std::array kSuraColumns{116, 60, 76, 70, 80};
constexpr std::array kJuzColumns{90, 90, 132, 90};
// Both sets add up to 402, what the margins, the frame and a 16-pixel scroll bar leave of 440.
// Widening one column means narrowing another, or the build stops here.
static_assert(std::accumulate(kSuraColumns.begin(), kSuraColumns.end(), 0) == kColumnsWidth);
static_assert(std::accumulate(kJuzColumns.begin(), kJuzColumns.end(), 0) == kColumnsWidth);

struct ColumnButton {
    IndexColumn column;
    const char* name;
    const char* caption;
};

// In the order of kSuraColumns and of the cells from cellsOf: makeColumnButtons uses one index for
// widths and buttons.
const ColumnButton kColumnButtons[] = {
    {IndexColumn::Name, "ALSOAR", "اسم السورة"},   {IndexColumn::Number, "SORANO", "رقمها"},
    {IndexColumn::AyaCount, "AYACOUNT", "آياتها"}, {IndexColumn::Page, "PAGENO", "الصفحة"},
    {IndexColumn::Place, "PLACE", "نزولها"},
};

// In the order of kJuzColumns and of the juz cells from cellsOf.
const char* const kJuzCaptions[] = {"الجزء", "الصفحة", "السورة", "الآية"};

// A row above the list's columns, filled from the right with what `make`
// makes for each column.
template <std::size_t N, typename Make>
QWidget* columnRow(QWidget* parent, const std::array<int, N>& widths, Make make)
{
    auto* row = new QWidget(parent);
    row->setGeometry(kColumnsRight - kColumnsWidth, kHeaderY, kColumnsWidth, kHeaderHeight);
    // Column 0 ends at the right edge: for the suras it starts at 402 − 116 = 286, the next at 286
    // − 60 = 226, and the last at 0.
    int right = kColumnsWidth;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        right -= widths[c];
        make(c, row)->setGeometry(right, 0, widths[c], kHeaderHeight);
    }
    return row;
}

template <typename Record, typename Look>
std::vector<Record> copies(int count, Look look)
{
    std::vector<Record> records;
    for (int i = 0; i < count; ++i)
        records.push_back(look(i));
    return records;
}

} // namespace

// m_suraOrder refers to m_suras instead of copying it and counts its entries from the vector's
// size, so m_suras must stay declared before it in the class.
CIndexDialog::CIndexDialog(const QuranTables& tables, ViewLayout layout, AyaLocator locate, Navigate navigate,
                           QWidget* parent)
    : NavigationDialog(QStringLiteral("فهرس المصحف"), parent),
      m_suras(copies<SuraRecord>(QuranTables::kSuras, [&](int i) { return tables.suraRecord(i); })),
      m_suraNames(copies<QString>(QuranTables::kSuras, [&](int i) { return tables.suraName(i); })),
      m_juz(copies<JuzRecord>(QuranTables::kJuz, [&](int i) { return tables.juzRecord(i); })), m_suraOrder(m_suras),
      m_juzOrder(countingEntries(QuranTables::kJuz)), m_layout(layout), m_locate(std::move(locate)),
      m_navigate(std::move(navigate))
{
    setFixedSize(kWidth, kHeight);

    m_typeBox = new QComboBox(this);
    m_typeBox->setObjectName(QStringLiteral("listType"));
    m_typeBox->setAccessibleName(QStringLiteral("نوع الفهرس"));
    m_typeBox->addItems({QStringLiteral("فهرس السور"), QStringLiteral("فهرس ألأجزاء")});
    m_typeBox->setGeometry(kColumnsRight - 170, 36, 170, 26);
    // The signal comes only from a user's choice, so setCurrentIndex in setListType does not lead
    // back here. The box's row numbers are cast to ListType, so the items must keep the order of
    // its values.
    connect(m_typeBox, &QComboBox::activated, this, [this](int type) { setListType(static_cast<ListType>(type)); });

    m_columnButtons = makeColumnButtons();
    m_juzHeader = makeJuzHeader();
    m_juzHeader->hide();

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setAccessibleName(QStringLiteral("الفهرس"));
    // Thirteen rows of 25 pixels and 2 for the frame make 327, which ends the list at 425, above
    // the buttons at 434.
    m_list->setGeometry(kListX, kListY, kWidth - 2 * kListX, kVisibleRows * IndexRowDelegate::kRowHeight + 2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows = new IndexRowDelegate(m_list);
    m_list->setItemDelegate(m_rows);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CIndexDialog::goToSelection);
    attachListScrollBar(m_list);

    auto* go = new CMyBitmapButton(QStringLiteral("انتقال"), this);
    go->setObjectName(QStringLiteral("GOTOSEL"));
    go->setGeometry(kColumnsRight - 110, kHeight - 42, 110, 30);
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &CIndexDialog::goToSelection);
    auto* close = new CMyBitmapButton(QStringLiteral("إغلاق"), this);
    close->setObjectName(QStringLiteral("DLGCLOSE"));
    close->setGeometry(kListX + 1, kHeight - 42, 110, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Uses m_list and m_rows, so it has to follow their creation.
    fill();
}

QWidget* CIndexDialog::makeColumnButtons()
{
    return columnRow(this, kSuraColumns, [this](std::size_t c, QWidget* row) {
        const ColumnButton& b = kColumnButtons[c];
        auto* button = new CMyBitmapButton(QString::fromUtf8(b.caption), row);
        button->setObjectName(QString::fromLatin1(b.name));
        // Otherwise a column button with the focus would take the Enter key from the go-to button
        // and sort instead.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, column = b.column] { sortBy(column); });
        return button;
    });
}

QWidget* CIndexDialog::makeJuzHeader()
{
    QWidget* header = columnRow(this, kJuzColumns, [](std::size_t c, QWidget* row) {
        auto* label = new QLabel(QString::fromUtf8(kJuzCaptions[c]), row);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
    header->setObjectName(QStringLiteral("juzHeader"));
    using namespace skins::palette;
    header->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; }")
                              .arg(QColor(kTeal).name(), QColor(kIvory).name(), QColor(kTealDeep).name()));
    return header;
}

void CIndexDialog::setListType(ListType type)
{
    m_type = type;
    m_typeBox->setCurrentIndex(type);
    m_columnButtons->setVisible(type == Suras);
    m_juzHeader->setVisible(type == Juz);
    fill();
}

void CIndexDialog::sortBy(IndexColumn column)
{
    m_suraOrder.sortBy(column);
    fill();
}

void CIndexDialog::fill()
{
    m_list->clear();
    if (m_type == Suras)
        m_rows->setColumns({kSuraColumns.begin(), kSuraColumns.end()});
    else
        m_rows->setColumns({kJuzColumns.begin(), kJuzColumns.end()});
    for (const QString& entry : m_type == Suras ? m_suraOrder.entries() : m_juzOrder) {
        // Giving the list as parent appends the item. The delegate does not draw the text; it
        // paints the cells stored under kCellsRole, while the text keeps the record index for
        // goToSelection.
        auto* item = new QListWidgetItem(entry, m_list);
        item->setData(Qt::UserRole, entry.toInt());
        item->setData(IndexRowDelegate::kCellsRole, cellsOf(entry.toInt()));
    }
    m_list->scrollToTop();
    m_list->setCurrentRow(-1);
}

QStringList CIndexDialog::cellsOf(int index) const
{
    if (m_type == Juz) {
        // The record's sura counts from 1 and the names from 0, hence the step back by one.
        const JuzRecord& j = m_juz[static_cast<std::size_t>(index)];
        return {QString::number(j.juz), QString::number(j.page), m_suraNames[static_cast<std::size_t>(j.sura - 1)],
                QString::number(j.aya)};
    }
    const SuraRecord& s = m_suras[static_cast<std::size_t>(index)];
    return {m_suraNames[static_cast<std::size_t>(index)], QString::number(s.number), QString::number(s.ayas),
            QString::number(s.page), s.makki == 1 ? QStringLiteral("مكية") : QStringLiteral("مدنية")};
}

void CIndexDialog::goToSelection()
{
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty())
        return;
    // Read from the item's text and not from its row: with the suras in descending order the top
    // row holds "113", which is still the record of sura 114.
    const int index = chosen.front()->text().toInt();
    m_navigate(m_type == Suras ? suraTarget(index) : juzTarget(index));
    accept();
}

// Fills either ayaIndex or juzIndex, by layout, and leaves the other at −1 so that the view keeps
// its value.
NavigationTarget CIndexDialog::suraTarget(int suraIndex) const
{
    const SuraRecord& s = m_suras[static_cast<std::size_t>(suraIndex)];
    NavigationTarget t;
    t.position.suraIndex = s.number - 1;
    t.position.page = s.page;
    if (m_layout == ViewLayout::OneAya)
        t.position.ayaIndex = 0;
    else
        t.position.juzIndex = s.juz - 1;
    t.scrollFraction = scrollFractionOfLine(m_locate(s.number, 1).line);
    return t;
}

NavigationTarget CIndexDialog::juzTarget(int juzIndex) const
{
    const JuzRecord& j = m_juz[static_cast<std::size_t>(juzIndex)];
    NavigationTarget t;
    t.position.suraIndex = j.sura - 1;
    t.position.page = j.page;
    t.position.juzIndex = j.juz - 1;
    // A juz can begin inside a sura, so the line looked up is that of the record's own aya and not
    // of aya 1.
    t.scrollFraction = scrollFractionOfLine(m_locate(j.sura, j.aya).line);
    return t;
}
