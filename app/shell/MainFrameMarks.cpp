// The main frame's side of the tajweed marks: the marks bar under the page,
// the marks options, and the description pages' example sounds — a file of
// the "Marks" folder beside the data, or an aya recited by the reciter in
// use, which the frame plays without following it on the page.

#include "MainFrame.h"

#include "marks/CMarksDlg.h"
#include "marks/CTajMarksOptionsDlg.h"

#include "qindar/SoundException.h"
#include "voxline/VoxlineEvent.h"

#include <QDir>

namespace {

constexpr int kSecondReader = 502;

void logFailure(const SoundException& e)
{
    qDebug("%s", e.ToString().c_str());
}

} // namespace

void MainFrame::createMarksBar()
{
    m_marksBar = new CMarksDlg(*this, m_view);
    m_view->setMarksBar(m_marksBar);
}

void MainFrame::openMarksOptions()
{
    const PageView::Options& o = m_view->options();
    CTajMarksOptionsDlg dialog({static_cast<std::uint16_t>(o.tajweedMarks), static_cast<std::uint16_t>(o.diacritics)},
                               this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const marks::MarkMasks masks = dialog.masks();
    m_view->SetMarkMasks(static_cast<short>(masks.show), static_cast<short>(masks.colour));
}

bool MainFrame::exampleFileThere(const QString& file) const
{
    return QDir(m_dataFolder + QStringLiteral("/Marks")).exists(file);
}

bool MainFrame::reciterHasAya(int sura, int aya) const
{
    // The reciter's folder holds one file an aya, named SSSAAA.
    const std::string& folder = m_settings.readerId == kSecondReader ? m_settings.reciterFolder502 : m_settings.reciterFolder501;
    const QString name = QStringLiteral("%1%2.*").arg(sura, 3, 10, QLatin1Char('0')).arg(aya, 3, 10, QLatin1Char('0'));
    return !QDir(QString::fromStdString(folder)).entryList({name}, QDir::Files).isEmpty();
}

void MainFrame::playExampleFile(const QString& file)
{
    stopExamples();
    try {
        m_voxline.PlayThisFile(file.toStdString());
    } catch (const SoundException& e) {
        logFailure(e);
    }
}

void MainFrame::reciteExample(int sura, int aya)
{
    // Not while the reader recites: the example would cut in.
    if (m_reciting)
        return;
    stopExamples();
    try {
        if (const auto ids = m_voxline.m_TableReader.GetIdRange(sura, aya, aya)) {
            m_voxline.Play(ids->first, ids->last);
            m_playingExample = true;
            m_exampleIds = *ids;
        }
    } catch (const SoundException& e) {
        logFailure(e);
    }
}

void MainFrame::stopExamples()
{
    try {
        m_voxline.StopPlayThisFile();
        if (m_playingExample)
            m_voxline.Stop();
    } catch (const SoundException& e) {
        logFailure(e);
    }
}

bool MainFrame::exampleEvent(int code)
{
    if (!m_playingExample)
        return false;
    // The example is one range: its end and the player's stop end it.
    if (code == VoxlineEvent::kStopped)
        m_playingExample = false;
    return true;
}
