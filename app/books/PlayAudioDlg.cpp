/*
 * Runs one speaker button that starts and stops the narration of the current page. The host is
 * asked for the narrator at each use instead of being remembered, so a change of book needs no
 * extra bookkeeping here. The page, the playing flag and the recorded failures are the state;
 * refresh derives the button, the tooltip and m_problem from them, and toggle relies on that
 * m_problem to refuse a start.
 */
#include "PlayAudioDlg.h"

#include "BooksHost.h"

#include "skins/FlatButton.h"

#include "narrator/Narrator.h"
#include "qindar/SoundException.h"

#include <filesystem>

namespace {

constexpr int kButtonId = 1121;

} // namespace

CPlayAudioDlg::CPlayAudioDlg(const SkinLibrary& skins, BooksHost& host, QWidget* parent)
    : QWidget(parent), m_host(host)
{
    resize(kSize, kSize);
    m_button = new CFlatButton(skins, QStringLiteral("SPEAKERBTN"), kButtonId, this);
    m_button->setGeometry(0, 0, kSize, kSize);
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &CFlatButton::clicked, this, [this] { toggle(); });
    hide();
}

void CPlayAudioDlg::SetPage(int page)
{
    m_page = page;
    refresh();
}

void CPlayAudioDlg::StopSound()
{
    m_host.stopLinkSound();
    m_playing = false;
    refresh();
}

void CPlayAudioDlg::narrationFailed(int page, const QString& reason)
{
    m_failures[page] = reason;
    // A failure on another page is recorded without touching the playing flag of the page shown.
    if (page == m_page)
        m_playing = false;
    refresh();
}

void CPlayAudioDlg::forgetFailures()
{
    // The button keeps its old look until the next refresh, which SetPage brings.
    m_failures.clear();
}

void CPlayAudioDlg::toggle()
{
    QString reason;
    Narrator* narrator = m_host.bookNarrator(&reason);
    if (m_playing) {
        // Cleared before Stop, so the button is at rest even if Stop throws.
        m_playing = false;
        refresh();
        if (narrator) {
            try {
                narrator->Stop();
            } catch (const SoundException&) {
                // Stopped or not, the narration is over for the frame.
            }
        }
        m_host.narrationStopped();
        return;
    }
    if (!narrator || !m_problem.isEmpty())
        return;
    // The frame hears of the start before the player's own notifications.
    m_host.narrationStarted();
    m_playing = true;
    refresh();
    try {
        narrator->Play(narrator->tableReader().GetId(m_page, 1));
    } catch (const SoundException& e) {
        // Records the reason and clears the playing flag, after which the host gets the stop that
        // matches its start.
        narrationFailed(m_page, QString::fromStdString(e.ToString()));
        m_host.narrationStopped();
    }
}

void CPlayAudioDlg::refresh()
{
    QString reason;
    const Narrator* narrator = m_host.bookNarrator(&reason);
    if (!narrator) {
        m_problem = reason.isEmpty() ? QString::fromUtf8("لا قراءة صوتية لهذا الكتاب") : reason;
        m_playing = false;
        hide();
        return;
    }
    m_problem = problemOf(*narrator);
    m_button->setOn(m_playing);
    // While playing, the button stays enabled even if the page has a problem, so the narration can
    // still be stopped.
    m_button->setEnabled(m_playing || m_problem.isEmpty());
    const QString tip = m_problem.isEmpty()
        ? QString::fromUtf8(m_playing ? "إيقاف القراءة الصوتية" : "قراءة الصفحة بالصوت")
        : QString::fromUtf8("القراءة الصوتية غير متاحة لهذه الصفحة: ") + m_problem;
    // On both: a faded button passes the pointer's questions to its window.
    setToolTip(tip);
    m_button->setToolTip(tip);
    show();
    raise();
}

QString CPlayAudioDlg::problemOf(const Narrator& narrator) const
{
    // A failure already met outranks the checks below, which might find nothing wrong with the row
    // or the file.
    if (const auto failure = m_failures.find(m_page); failure != m_failures.end())
        return failure->second;
    const BooksTableReader& table = narrator.tableReader();
    const BooksTableReader::Book* book = table.currentBook();
    const long row = table.GetId(m_page, 1);
    if (!book || row < book->firstRow || row > book->lastRow || !table.DoesFileExist(row))
        return QString::fromUtf8("لا تسجيل لهذه الصفحة");
    const std::filesystem::path file = narrator.pageFile(m_page);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return QString::fromUtf8("ملف الصوت غير موجود: ") + QString::fromStdString(file.string());
    // With an error code, file_size does not throw but returns the largest value, not 0, so the
    // error is tested too.
    if (std::filesystem::file_size(file, error) == 0 || error)
        return QString::fromUtf8("ملف الصوت فارغ: ") + QString::fromStdString(file.string());
    return {};
}
