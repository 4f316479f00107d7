// The main frame's side of the reading and view options: it fills the
// dialogs from what it, the page view and the recitation library hold, and
// applies what they hand back; the settings store saves it all at exit.

#include "MainFrame.h"

#include "options/CReciterOptions.h"
#include "options/CViewOptionsDlg.h"
#include "SettingsTable.h"
#include "tafseer/TafseerDlg.h"

#include "qindar/SoundException.h"

namespace {

// A SoundException is logged and goes no further, so a refused call does not keep the caller from
// applying the options after it. Other exceptions pass through.
template <class Call>
void guarded(Call&& call)
{
    try {
        call();
    } catch (const SoundException& e) {
        qDebug("%s", e.ToString().c_str());
    }
}

} // namespace

int MainFrame::reciter() const
{
    return m_settings.readerId;
}

// The setting is stored before the player is told, so the choice is kept even when the player
// refuses it.
void MainFrame::setReciter(int id)
{
    m_settings.readerId = id;
    guarded([&] { m_voxline.SetReader(id); });
}

QString MainFrame::reciterFolder(int id) const
{
    // An id other than the second reciter's gives the first reciter's folder.
    return QString::fromStdString(id == options::kSecondReciter ? m_settings.reciterFolder502 : m_settings.reciterFolder501);
}

// Suras count from 1 and the records from 0, so sura 1 reads record 0. The caller must pass a
// valid sura.
int MainFrame::ayasOfSura(int sura) const
{
    return m_tables.suraRecord(sura - 1).ayas;
}

std::uint16_t MainFrame::volume() const
{
    return m_voxline.GetVolume();
}

void MainFrame::setVolume(std::uint16_t volume)
{
    m_voxline.SetVolume(volume);
}

void MainFrame::testSound(bool on)
{
    guarded([&] {
        if (on)
            m_voxline.TestSoundLevel();
        else
            m_voxline.EndTestSoundLevel();
    });
}

void MainFrame::openReaderOptions()
{
    const options::ReaderOptions before{m_settings.readerId, m_settings.basmala, m_settings.stopAtAyaEnd,
                                        m_settings.hideTextInUsersTurn, m_settings.replayMutedAsUsersTurn};
    CReciterOptions dialog(*this, m_skins, options::transferWord(before), this);
    // Emitted before exec(), which does not return until the dialog is closed.
    emit optionsDialogOpening(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const options::ReaderOptions o = dialog.options();
    setReciter(o.reciter);
    m_settings.basmala = o.basmala;
    guarded([&] { m_voxline.StartWithBasmala(o.basmala); });
    m_settings.stopAtAyaEnd = o.stopAtAyaEnd;
    guarded([&] { m_voxline.StopAtAyaEnd(o.stopAtAyaEnd); });
    // This option and the next are only stored; the player is not told of them.
    m_settings.hideTextInUsersTurn = o.hideWords;
    m_settings.replayMutedAsUsersTurn = o.pauseForRecitation;
    // Both folders are stored and passed on, whichever reciter was chosen. Each call is guarded
    // separately, so a bad folder for one does not stop the other.
    for (int id : {options::kFirstReciter, options::kSecondReciter}) {
        const std::string folder = dialog.folder(id).toStdString();
        (id == options::kFirstReciter ? m_settings.reciterFolder501 : m_settings.reciterFolder502) = folder;
        guarded([&] { m_voxline.SetReaderFolder(id, folder); });
    }
}

void MainFrame::openViewOptions()
{
    const PageView::Options& view = m_view->options();
    const options::ViewOptions before{view.tajweedLegend, view.marksBarMode, view.textColour, view.dimWhileReciting,
                                      m_settings.severalTafseerWindows};
    CViewOptionsDlg dialog(m_skins, before, shell::kTextColours, this);
    emit optionsDialogOpening(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const options::ViewOptions v = dialog.values();
    // Applied before the early returns below, which concern only the tafseer windows.
    m_view->ApplyViewOptions(v.tajweedColumnWithMarks, v.marksBarMode, v.textColour, v.shadeTheRest);
    if (v.movableTafseer == m_settings.severalTafseerWindows)
        return;
    // Stored before openTafseer runs, so that the new window can follow the new choice.
    m_settings.severalTafseerWindows = v.movableTafseer;
    // Open tafseer windows give way to one of the new kind at the same aya.
    if (m_tafseerWindows.empty())
        return;
    // Runs over a copy, so the loop stays valid if closing a window takes it out of
    // m_tafseerWindows.
    for (CTafseerDlg* window : std::vector(m_tafseerWindows))
        window->close();
    openTafseer();
}
