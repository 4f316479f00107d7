// The main frame's part in the search: opening the search dialog, the plain
// aya texts of the results, and going to a hit.

#include "MainFrame.h"

#include "navigation/GotoSoraAyaDlg.h"
#include "search/SearchDialog.h"
#include "tafseer/TafseerReader.h"

#include "qindar/SoundException.h"

#include <QDir>

void MainFrame::openSearch()
{
    CSearchDialog dialog(*this, this);
    dialog.exec();
}

std::optional<QString> MainFrame::plainAyaText(int sura, int aya)
{
    if (!m_plainQuran) {
        m_plainQuran = std::make_unique<CTafseerReader>(m_tables);
        m_plainQuran->Open(QDir(m_dataFolder).filePath(QStringLiteral("Quran output.bin")), CTafseerReader::kIbnKatheer);
    }
    int first = 0;
    int last = 0;
    return m_plainQuran->GetAyaText(sura, aya, first, last, true);
}

void MainFrame::goToSearchHit(int sura, int aya)
{
    m_view->Move(ayaTarget(m_tables, viewLayout(), ayaLocator()(sura, aya), sura, aya));
    long id = -1;
    try {
        id = m_voxline.m_TableReader.GetId(sura, aya);
    } catch (const SoundException&) {
        // Without the recitation table the aya is still shown; no aya is current.
    }
    m_recitationAyaId = id;
    NotifyAyaChanged(id);
}
