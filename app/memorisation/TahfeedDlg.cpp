/*
 * Clicks and the player's notifications go to the session, and refresh() then sets buttons, boxes
 * and seconds from the state the session is in. The number boxes share one convention: the item at
 * index i is the number i + 1, and applyLimits() turns typed text back into such an index.
 * choices() gathers the boxes at the moment of a click. The constructor's order matters: build()
 * makes the widgets, the lists are filled, the opening aya is applied, and the timer must exist
 * before the first refresh().
 */
#include "TahfeedDlg.h"

#include "commands/CommandTable.h"
#include "navigation/DialogLook.h"
#include "navigation/QuranTables.h"

#include "qindar/SkinPalette.h"
#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"

#include <QComboBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using memorisation::Choices;
using memorisation::TahfeedSession;

namespace {

constexpr int kFontHeight = 16;
// The session cuts repeat counts to a limit of its own, also 10, so raising this one alone would
// offer numbers that are then played as 10.
constexpr int kMostRepeats = 10;
// The panel's sizes in the two placements; it grows where its contents need more.
constexpr QSize kColumnSize(170, 180);
constexpr QSize kFootSize(315, 115);

// NoInsert keeps a typed number from becoming a new item, which would break the rule that the item
// at index i is i + 1. Only an editable box has a line edit, hence the test before the validator
// is set.
QComboBox* numberBox(QWidget* parent, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    attachDropDownScrollBar(box);
    if (editable)
        box->lineEdit()->setValidator(navigation::digitsOnly(box));
    return box;
}

// Index and number differ by one throughout: after fillNumbers(box, 7), index 0 shows 1 and index
// 6 shows 7. The callers set the current index themselves afterwards.
void fillNumbers(QComboBox* box, int last)
{
    box->clear();
    for (int n = 1; n <= last; ++n)
        box->addItem(QString::number(n), n);
}

QLabel* label(const char* text, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

} // namespace

// Two skin names share the text for stopping, so the text alone does not tell which face a button
// wears; its object name does. An unknown name gives a null string.
QString CTahfeedDlg::textOf(const char* skinName)
{
    static const std::pair<const char*, const char*> texts[] = {
        {"THFD_START", "ابدأ"},         {"THFD_STOP", "إيقاف"},       {"THFD_REC", "تسجيل"},
        {"THFD_REC_USER_STOP", "إيقاف"}, {"THFD_USER_STRT", "استماع"},
    };
    for (const auto& [name, text] : texts)
        if (qstrcmp(name, skinName) == 0)
            return QString::fromUtf8(text);
    return {};
}

CTahfeedDlg::CTahfeedDlg(Voxline& player, TahfeedHost& host, const QuranTables& tables,
                         const std::filesystem::path& recordingFile, int sura, int aya, QWidget* parent)
    : QWidget(parent), m_session(std::make_unique<TahfeedSession>(player, host, recordingFile)), m_tables(tables)
{
    // The background is drawn by paintEvent(), not by the style sheet.
    setAttribute(Qt::WA_StyledBackground, false);
    setLayoutDirection(Qt::RightToLeft);
    setAccessibleName(QStringLiteral("التحفيظ"));
    setFont(navigation::dialogFont(kFontHeight));
    setStyleSheet(navigation::dialogStyleSheet());
    setFocusPolicy(Qt::StrongFocus);
    // The frame shows the busy cursor while the player plays; not here.
    setCursor(Qt::ArrowCursor);
    build();

    // While this is set applyLimits() returns at once. The aya boxes are still empty here, and its
    // clamp needs an upper bound of at least 1.
    m_filling = true;
    for (QComboBox* box : {m_repeatAll, m_repeatEach}) {
        fillNumbers(box, kMostRepeats);
        box->setCurrentIndex(0);
    }
    for (int i = 0; i < QuranTables::kSuras; ++i)
        m_sura->addItem(m_tables.suraName(i), i + 1);
    m_filling = false;
    // setCurrentIndex() does not emit activated(), so the handler connected in build() does not
    // run and the ayas have to be filled by hand.
    m_sura->setCurrentIndex(std::clamp(sura, 1, QuranTables::kSuras) - 1);
    fillAyas(m_sura->currentIndex() + 1);
    // The end keeps the last aya that fillAyas() chose: opening on aya 3 of a sura of 7 gives the
    // range 3 to 7.
    followAya(m_sura->currentIndex() + 1, aya);

    // One tick a second moves the session's counters. The timer is not started here; refresh()
    // starts and stops it with the session's state.
    m_seconds = new QTimer(this);
    m_seconds->setInterval(1000);
    connect(m_seconds, &QTimer::timeout, this, [this] {
        m_session->tick();
        refresh();
    });
    refresh();
}

// Destroying the session runs its stopAll(), so a panel deleted without being closed stops its
// activity too. The player and the host are called at that point and must still exist.
CTahfeedDlg::~CTahfeedDlg() = default;

// Creates the widgets and their connections but fills no list. The first refresh() gives the three
// activity buttons their texts.
void CTahfeedDlg::build()
{
    m_sura = numberBox(this, false);
    m_from = numberBox(this, true);
    m_to = numberBox(this, true);
    m_repeatAll = numberBox(this, true);
    m_repeatEach = numberBox(this, true);
    m_fromSegment = numberBox(this, false);
    m_toSegment = numberBox(this, false);
    m_reciterTime = new QLabel(QStringLiteral("0"), this);
    m_userTime = new QLabel(QStringLiteral("0"), this);
    for (QLabel* time : {m_reciterTime, m_userTime}) {
        time->setAlignment(Qt::AlignCenter);
        time->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; }").arg(QColor(skins::palette::kTealLight).name()));
    }
    m_start = new CMyBitmapButton(QString(), this);
    m_record = new CMyBitmapButton(QString(), this);
    m_playback = new CMyBitmapButton(QString(), this);
    const SkinLibrary& skins = SkinLibrary::shared();
    m_close = new CFlatButton(skins, QStringLiteral("CLOSE"), cmd::Close, this);
    m_close->setObjectName(QStringLiteral("CLOSE"));
    m_close->setFixedSize(skins.designSize(QStringLiteral("CLOSEU")));
    m_message = new QLabel(this);
    m_message->setStyleSheet(QStringLiteral("QLabel { color: #B00000; }"));
    m_message->setWordWrap(false);
    // A long reason is cut to the panel's width, whole in its tooltip.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_segmentLabel = label("المقاطع", this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(label("سورة", this), 0, 0);
    grid->addWidget(m_sura, 0, 1, 1, 3);
    grid->addWidget(m_close, 0, 4);
    grid->addWidget(label("من", this), 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(label("الى", this), 1, 2);
    grid->addWidget(m_to, 1, 3);
    grid->addWidget(m_segmentLabel, 2, 0);
    grid->addWidget(m_fromSegment, 2, 1);
    grid->addWidget(m_toSegment, 2, 3);
    grid->addWidget(label("تكرار الكل", this), 3, 0);
    grid->addWidget(m_repeatAll, 3, 1);
    grid->addWidget(label("تكرار كل آية", this), 3, 2);
    grid->addWidget(m_repeatEach, 3, 3);
    grid->addWidget(label("المقرئ", this), 4, 0);
    grid->addWidget(m_reciterTime, 4, 1);
    grid->addWidget(label("المستخدم", this), 4, 2);
    grid->addWidget(m_userTime, 4, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_start, m_record, m_playback})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 5);
    grid->addWidget(m_message, 6, 0, 1, 5);

    // activated() comes from the user's choice alone, so filling the lists from code does not set
    // off these handlers. A new sura resets the range to the whole of it.
    connect(m_sura, &QComboBox::activated, this, [this](int index) {
        fillAyas(index + 1);
        fillSegments();
    });
    connect(m_from, &QComboBox::activated, this, [this] { fromChosen(); });
    connect(m_to, &QComboBox::activated, this, [this] { toChosen(); });
    // Typed numbers take effect when editing ends, by Enter or by leaving the field, not with each
    // digit; otherwise the 1 of a 12 would already move the range.
    for (QComboBox* box : {m_from, m_to, m_repeatAll, m_repeatEach})
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this] { applyLimits(); });
    connect(m_start, &QPushButton::clicked, this, [this] { act(m_session->startOrStop(choices())); });
    connect(m_record, &QPushButton::clicked, this, [this] { act(m_session->recordOrStop(choices())); });
    connect(m_playback, &QPushButton::clicked, this, [this] { act(m_session->playBackOrStop()); });
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
}

// Takes a sura counted from 1, while the tables count from 0. The range becomes the whole sura.
void CTahfeedDlg::fillAyas(int sura)
{
    const int ayas = m_tables.suraRecord(sura - 1).ayas;
    // The lists pass through a count of 0 while they are rebuilt, which applyLimits() must not
    // clamp against.
    m_filling = true;
    fillNumbers(m_from, ayas);
    fillNumbers(m_to, ayas);
    m_from->setCurrentIndex(0);
    m_to->setCurrentIndex(ayas - 1);
    m_filling = false;
}

// Shows the segment boxes only for a single aya that the reciter recites in at least two segments.
// It must follow every change of the range, since choices() reads these boxes whenever they hold
// items.
void CTahfeedDlg::fillSegments()
{
    // A range of one aya of several segments may start and end inside it.
    const Choices c = choices();
    const std::size_t segments = c.fromAya == c.toAya ? m_session->segmentsOf(c.sura, c.fromAya).size() : 0;
    const bool shown = segments > 1;
    // Refilled only when the number of segments differs, so that a segment already chosen survives
    // the repeated calls from applyLimits().
    if (shown && m_fromSegment->count() != static_cast<int>(segments)) {
        fillNumbers(m_fromSegment, static_cast<int>(segments));
        fillNumbers(m_toSegment, static_cast<int>(segments));
        m_fromSegment->setCurrentIndex(0);
        m_toSegment->setCurrentIndex(static_cast<int>(segments) - 1);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_segmentLabel), static_cast<QWidget*>(m_fromSegment),
                       static_cast<QWidget*>(m_toSegment)})
        w->setVisible(shown);
    // Hiding is not enough: choices() takes a box with items as a sign that segments were chosen,
    // so the lists are emptied as well.
    if (!shown) {
        m_fromSegment->clear();
        m_toSegment->clear();
    }
    // The row of segments has appeared or gone, which changes the height the layout asks for.
    adjustSize();
}

// Ignored while the session runs, so that the pages it turns do not change the range on show. In
// the same sura the end stays where it is unless the new start passes it.
void CTahfeedDlg::followAya(int sura, int aya)
{
    if (m_session->state() != TahfeedSession::State::Idle)
        return;
    // The ayas are refilled before the aya is clamped, because the clamp uses the number of items
    // as the sura's length.
    if (sura != m_sura->currentIndex() + 1) {
        m_sura->setCurrentIndex(sura - 1);
        fillAyas(sura);
    }
    m_from->setCurrentIndex(std::clamp(aya, 1, m_from->count()) - 1);
    applyLimits();
}

// Typed text goes before the index, which still names the old item until applyLimits() has run. An
// empty field falls back on the index; text that is no valid int gives 0.
int CTahfeedDlg::valueOf(const QComboBox* box) const
{
    const QString text = box->currentText().trimmed();
    if (text.isEmpty())
        return box->currentIndex() + 1;
    return text.toInt();
}

// The numbers go out as typed, possibly beyond the limits. The session checks the ayas against the
// sura and clamps the repeats, so neither is done here.
Choices CTahfeedDlg::choices() const
{
    Choices c;
    c.sura = m_sura->currentIndex() + 1;
    c.fromAya = valueOf(m_from);
    c.toAya = valueOf(m_to);
    c.repeatAll = valueOf(m_repeatAll);
    c.repeatEach = valueOf(m_repeatEach);
    if (m_fromSegment->count() > 0) {
        c.fromSegment = m_fromSegment->currentIndex() + 1;
        c.toSegment = m_toSegment->currentIndex() + 1;
    }
    return c;
}

// The end is pulled along when the start passes it: choosing 5 as the start of 2 to 3 gives 5 to
// 5. toChosen() pulls the start back in the same way.
void CTahfeedDlg::fromChosen()
{
    if (m_from->currentIndex() > m_to->currentIndex())
        m_to->setCurrentIndex(m_from->currentIndex());
    fillSegments();
}

void CTahfeedDlg::toChosen()
{
    if (m_to->currentIndex() < m_from->currentIndex())
        m_from->setCurrentIndex(m_to->currentIndex());
    fillSegments();
}

// Unlike toChosen(), this moves the end and not the start: with 5 as the start, a typed end of 3
// becomes 5. Numbers past the sura drop to its last aya, and 0 becomes 1.
void CTahfeedDlg::applyLimits()
{
    if (m_filling)
        return;
    // The typed numbers as far as the boxes allow: the ayas of the sura, the
    // end not before the start, 1 to 10 repeats.
    const int ayas = m_from->count();
    const int from = std::clamp(valueOf(m_from), 1, ayas);
    const int to = std::clamp(valueOf(m_to), from, ayas);
    m_from->setCurrentIndex(from - 1);
    m_to->setCurrentIndex(to - 1);
    for (QComboBox* box : {m_repeatAll, m_repeatEach})
        box->setCurrentIndex(std::clamp(valueOf(box), 1, kMostRepeats) - 1);
    // The field is written back from its item, so the clamped number shows even where the index
    // did not change: 99 typed over a repeat count of 10 reads 10 again.
    for (QComboBox* box : {m_from, m_to, m_repeatAll, m_repeatEach})
        box->setEditText(box->itemText(box->currentIndex()));
    fillSegments();
}

// Each click on an activity button ends here. An empty message clears the line, so an old reason
// vanishes once a step goes through.
void CTahfeedDlg::act(std::string message)
{
    m_messageText = QString::fromStdString(message);
    m_message->setText(m_message->fontMetrics().elidedText(m_messageText, Qt::ElideRight, m_message->width()));
    m_message->setToolTip(m_messageText);
    refresh();
}

QString CTahfeedDlg::message() const
{
    return m_messageText;
}

// The result tells the caller whether the session took the notification as its own. The reason is
// asked for after the session has handled the event, because a next play that fails sets it there.
bool CTahfeedDlg::rangeDone()
{
    const bool mine = m_session->rangeDone();
    if (std::string why = m_session->takeEndReason(); !why.empty())
        act(std::move(why));
    refresh();
    return mine;
}

void CTahfeedDlg::fileEnded()
{
    m_session->fileEnded();
    refresh();
}

// An empty reason leaves the message line as it is; only a new one replaces it.
void CTahfeedDlg::playerStopped()
{
    m_session->playerStopped();
    if (std::string why = m_session->takeEndReason(); !why.empty())
        act(std::move(why));
    refresh();
}

// The one place where the widgets take on the session's state, so it has to follow any call that
// can change that state. It needs m_seconds to exist.
void CTahfeedDlg::refresh()
{
    const TahfeedSession::Buttons b = m_session->buttons();
    m_start->setText(textOf(b.startIsStop ? "THFD_STOP" : "THFD_START"));
    // The object name changes together with the text and carries the skin name of the current
    // face.
    m_start->setObjectName(QString::fromLatin1(b.startIsStop ? "THFD_STOP" : "THFD_START"));
    m_start->setEnabled(b.start);
    m_record->setText(textOf(b.recordIsStop ? "THFD_REC_USER_STOP" : "THFD_REC"));
    m_record->setObjectName(QString::fromLatin1(b.recordIsStop ? "THFD_REC_USER_STOP" : "THFD_REC"));
    m_record->setEnabled(b.record);
    m_playback->setText(textOf(b.playbackIsStop ? "THFD_REC_USER_STOP" : "THFD_USER_STRT"));
    m_playback->setObjectName(QString::fromLatin1(b.playbackIsStop ? "THFD_REC_USER_STOP" : "THFD_USER_STRT"));
    m_playback->setEnabled(b.playback);
    m_close->setEnabled(b.close);
    for (QComboBox* box : {m_sura, m_from, m_to, m_repeatAll, m_repeatEach, m_fromSegment, m_toSegment})
        box->setEnabled(b.choices);
    m_reciterTime->setText(QString::number(m_session->reciterSeconds()));
    m_userTime->setText(QString::number(m_session->userSeconds()));
    const bool running = m_session->state() != TahfeedSession::State::Idle;
    // start() on a running timer would begin its second anew, and refresh() is also called between
    // ticks; the counters would then fall behind.
    if (running && !m_seconds->isActive())
        m_seconds->start();
    else if (!running)
        m_seconds->stop();
}

// The segment boxes have no control number and are reached through their own getters. Other
// numbers give null.
QComboBox* CTahfeedDlg::box(int control) const
{
    switch (control) {
    case Sura:
        return m_sura;
    case FromAya:
        return m_from;
    case ToAya:
        return m_to;
    case RepeatAll:
        return m_repeatAll;
    case RepeatEach:
        return m_repeatEach;
    default:
        return nullptr;
    }
}

QAbstractButton* CTahfeedDlg::button(int control) const
{
    switch (control) {
    case Start:
        return m_start;
    case Record:
        return m_record;
    case Playback:
        return m_playback;
    case Close:
        return m_close;
    default:
        return nullptr;
    }
}

QLabel* CTahfeedDlg::timeField(int control) const
{
    return control == ReciterTime ? m_reciterTime : control == UserTime ? m_userTime : nullptr;
}

// The design positions are multiplied by the scale and counted from the canvas's corner. At scale
// 1 in a view of 1000 × 700 that corner lies 130 right and 60 down of the view's own. A view
// smaller than the canvas gives an offset of 0.
void CTahfeedDlg::place(bool facingPages, double s, const QRect& view)
{
    // The page view's 740 × 580 canvas is centred in it.
    const QPoint canvas = view.topLeft()
        + QPoint(std::max(0, (view.width() - static_cast<int>(740 * s)) / 2),
                 std::max(0, (view.height() - static_cast<int>(580 * s)) / 2));
    // At scale 1 the foot size of 315 × 115 lands at 424, 465 on the canvas, and the column size
    // of 170 × 180 at 3, 399. A larger size hint shifts both.
    const QSize least = facingPages ? kFootSize : kColumnSize;
    const QSize size = least.expandedTo(sizeHint());
    QPoint at;
    if (facingPages) {
        // Centred under the left half of the pair, on the canvas's foot.
        at = QPoint(static_cast<int>(423 * s + (317 * s - size.width()) / 2), static_cast<int>(580 * s) - size.height());
    } else {
        // Centred in the column left of the page, about its middle.
        at = QPoint(static_cast<int>(88 * s - size.width() / 2.0), static_cast<int>(489 * s - size.height() / 2.0));
    }
    // A panel wider than its column would start left of the canvas: 200 wide at scale 1 gives x =
    // -12, which becomes 0.
    setGeometry(QRect(canvas + QPoint(std::max(0, at.x()), std::max(0, at.y())), size));
    // Brings the panel above its sibling widgets, which would otherwise be able to cover it.
    raise();
}

// Escape and the close button both go through close(), so closeEvent() does the stopping for
// either.
void CTahfeedDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter applies the limits; it does not close the panel.
        applyLimits();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The session stops before closed() is emitted, so receivers find it idle. The timer is stopped by
// hand because no refresh() follows.
void CTahfeedDlg::closeEvent(QCloseEvent* event)
{
    m_session->stopAll();
    m_seconds->stop();
    emit closed();
    event->accept();
}

void CTahfeedDlg::paintEvent(QPaintEvent*)
{
    using namespace skins::palette;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(kTeal), 2));
    p.setBrush(QColor(kPage));
    // A pen 2 wide draws 1 to each side of its path; the inset of 1 keeps the border inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}
