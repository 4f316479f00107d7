/*
 * Builds the reading options from a packed option word and the host's present state, and reads the
 * check marks back when asked. Reciter, volume and test sound go to the host while the dialog is
 * open; folders and check marks stay in the dialog for the caller to collect. Closing passes
 * through done(), which undoes the reciter unless accepted and stops a test sound, with the
 * destructor as a second stop.
 */
#include "CReciterOptions.h"

#include "OptionsHost.h"
#include "skins/BitmapButton.h"
#include "skins/KLSlider.h"
#include "skins/TriStateButton.h"
#include "skins/TriStateGroup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using options::kFirstReciter;
using options::kSecondReciter;

// The opening reciter is taken from the host before the constructor's last step sets the one from
// the transfer word. The two may differ, and done() must return to the host's. The host is held by
// reference and used in the destructor, so it must outlive the dialog.
CReciterOptions::CReciterOptions(ReaderOptionsHost& host, const SkinLibrary& skins, std::uint16_t transfer,
                                 QWidget* parent)
    : OptionsDialog(QStringLiteral("خيارات القراءة"), parent), m_host(host), m_openingReciter(host.reciter())
{
    // Held as a function so that it can be replaced; a cancelled folder dialog gives an empty
    // string, which chooseFolder() takes as no change.
    m_chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("مجلد القارئ"), start);
    };
    const options::ReaderOptions o = options::fromTransferWord(transfer);

    auto* reciters = new QGridLayout;
    auto* reciterGroup = new TriStateGroup(this);
    // Each click uses that reciter at once.
    connect(reciterGroup, &TriStateGroup::idClicked, this, [this](int id) { m_host.setReciter(id); });
    for (int id : {kFirstReciter, kSecondReciter}) {
        // Reciter ids map to grid rows from 0, whatever number the first id has.
        const int row = id - kFirstReciter;
        auto* radio = new CTriStateButton(skins, QStringLiteral("RADIO"), false,
                                          id == kFirstReciter ? QStringLiteral("القارئ الأول") : QStringLiteral("القارئ الثاني"),
                                          this);
        reciterGroup->addButton(radio, id);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("folder%1").arg(id));
        auto* choose = new CMyBitmapButton(QStringLiteral("اختيار المجلد..."), this);
        choose->setObjectName(QStringLiteral("choose%1").arg(id));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter on a focused one
        // would press it instead of OK.
        choose->setAutoDefault(false);
        // The id is captured by value, as the loop variable is gone by the time of a click.
        connect(choose, &QPushButton::clicked, this, [this, id] { chooseFolder(id); });
        reciters->addWidget(radio, row, 0);
        reciters->addWidget(label, row, 1);
        reciters->addWidget(choose, row, 2);
        m_reciters[id] = radio;
        m_folderLabels[id] = label;
        // Must be filled before showFolder(), which looks up both the folder and the label with
        // at() and would throw if either were absent.
        m_folders[id] = host.reciterFolder(id);
        showFolder(id);
    }
    reciterGroup->check(o.reciter);
    reciters->setColumnStretch(1, 1);
    addGroup(QStringLiteral("المقرئ"), reciters);

    auto* sound = new QHBoxLayout;
    // The thumb's offset is the position: the top, 0, is loudest.
    m_volume = new CKLSlider(skins, this);
    // The widget is taller than the range by the thumb's height, which leaves kSliderRange pixels
    // for the thumb's travel.
    m_volume->setFixedHeight(options::kSliderRange + CKLSlider::kThumbHeight);
    // Set before the signal is connected, so opening the dialog cannot send the volume back to the
    // host rounded to a slider step.
    m_volume->setValue(options::sliderPosition(host.volume()));
    m_volume->setAccessibleName(QStringLiteral("مستوى الصوت"));
    connect(m_volume, &CKLSlider::moved, this, [this](int position) { m_host.setVolume(options::volumeAt(position)); });
    auto* test = new CMyBitmapButton(QStringLiteral("تجربة الصوت"), this);
    test->setObjectName(QStringLiteral("VOLTEST"));
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, [this] {
        // Remembers that a sound was started, so that closing the dialog stops it and a dialog
        // that never tested leaves the host's sound alone.
        m_testing = true;
        m_host.testSound(true);
    });
    sound->addWidget(new QLabel(QStringLiteral("مستوى الصوت"), this));
    sound->addWidget(m_volume);
    sound->addWidget(test);
    sound->addStretch();
    addGroup(QStringLiteral("الصوت"), sound);

    auto* memorise = new QVBoxLayout;
    const auto checkBox = [&](const QString& caption) {
        return new CTriStateButton(skins, QStringLiteral("CHECKBOX"), true, caption, this);
    };
    m_hideWords = checkBox(QStringLiteral("اخفاء الكلمات عند القراءة"));
    m_pause = checkBox(QStringLiteral("فاصل للترتيل"));
    memorise->addWidget(m_hideWords);
    memorise->addWidget(m_pause);
    addGroup(QStringLiteral("تحفيظ"), memorise);

    m_basmala = checkBox(QStringLiteral("قراءة البسملة في بداية كل سورة"));
    m_stopAtAyaEnd = checkBox(QStringLiteral("عدم انهاء التلاوة حتى نهاية المقطع"));
    column()->addWidget(m_basmala);
    column()->addWidget(m_stopAtAyaEnd);
    // The marks come from the transfer word alone; unlike the reciter and the volume, they reach
    // the caller only through options().
    m_hideWords->setCheck(o.hideWords);
    m_pause->setCheck(o.pauseForRecitation);
    m_basmala->setCheck(o.basmala);
    m_stopAtAyaEnd->setCheck(o.stopAtAyaEnd);
    addOkAndCancel();
    // The reciter shown is the one in use.
    m_host.setReciter(o.reciter);
}

// Covers a dialog destroyed without done(), for instance along with its parent. After done() the
// flag is already clear, so the sound is not stopped twice.
CReciterOptions::~CReciterOptions()
{
    if (m_testing)
        m_host.testSound(false);
}

options::ReaderOptions CReciterOptions::options() const
{
    // Only state 1 counts as chosen. The first reciter is the fallback when the second is not
    // checked, and the values must follow the field order of ReaderOptions.
    return {m_reciters.at(kSecondReciter)->check() == 1 ? kSecondReciter : kFirstReciter, m_basmala->check() == 1,
            m_stopAtAyaEnd->check() == 1, m_hideWords->check() == 1, m_pause->check() == 1};
}

void CReciterOptions::chooseFolder(int reciter)
{
    // The dialog opens at the folder now held. An id other than the two reciters' makes at()
    // throw.
    const QString chosen = m_chooseFolder(m_folders.at(reciter));
    if (chosen.isEmpty())
        return;
    // cleanPath drops a trailing slash, with which fileName() in showFolder() would be empty. Only
    // the dialog's copy changes; the caller fetches it with folder().
    m_folders[reciter] = QDir::cleanPath(chosen);
    showFolder(reciter);
}

void CReciterOptions::showFolder(int reciter)
{
    const QString& folder = m_folders.at(reciter);
    QLabel* label = m_folderLabels.at(reciter);
    // A path that is set but no longer a folder still appears in the tooltip, so the user can see
    // what was looked for.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        label->setText(QStringLiteral("لا يوجد مجلد"));
        label->setToolTip(folder);
        return;
    }
    // Scans the folder anew on each call, so the count is that of the files there now.
    const int ayas = options::ayasInFolder(folder, [this](int sura) { return m_host.ayasOfSura(sura); });
    // The folder's name kept apart from the Arabic around it.
    label->setText(QStringLiteral("\u2068%1\u2069: %2 آية من %3").arg(QFileInfo(folder).fileName()).arg(ayas).arg(options::kAyaCount));
    label->setToolTip(folder);
}

void CReciterOptions::done(int result)
{
    // Escape ends here as well as Cancel, since reject() calls done(). This also undoes the
    // constructor's own setReciter().
    if (result != QDialog::Accepted)
        m_host.setReciter(m_openingReciter);
    // Stopped before the base class closes the dialog and announces the result; clearing the flag
    // keeps the destructor from repeating it.
    if (m_testing) {
        m_host.testSound(false);
        m_testing = false;
    }
    OptionsDialog::done(result);
}
