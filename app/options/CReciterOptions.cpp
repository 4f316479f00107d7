#include "CReciterOptions.h"

#include "OptionsHost.h"
#include "skins/BitmapButton.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

using options::kFirstReciter;
using options::kSecondReciter;

CReciterOptions::CReciterOptions(ReaderOptionsHost& host, std::uint16_t transfer, QWidget* parent)
    : OptionsDialog(QStringLiteral("خيارات القراءة"), parent), m_host(host), m_openingReciter(host.reciter())
{
    m_chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("مجلد القارئ"), start);
    };
    const options::ReaderOptions o = options::fromTransferWord(transfer);

    auto* reciters = new QGridLayout;
    for (int id : {kFirstReciter, kSecondReciter}) {
        const int row = id - kFirstReciter;
        auto* radio = new QRadioButton(id == kFirstReciter ? QStringLiteral("القارئ الأول") : QStringLiteral("القارئ الثاني"),
                                       this);
        radio->setChecked(o.reciter == id);
        connect(radio, &QRadioButton::toggled, this, [this, id](bool on) {
            if (on)
                m_host.setReciter(id);
        });
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("folder%1").arg(id));
        auto* choose = new CMyBitmapButton(QStringLiteral("اختيار المجلد..."), this);
        choose->setObjectName(QStringLiteral("choose%1").arg(id));
        choose->setAutoDefault(false);
        connect(choose, &QPushButton::clicked, this, [this, id] { chooseFolder(id); });
        reciters->addWidget(radio, row, 0);
        reciters->addWidget(label, row, 1);
        reciters->addWidget(choose, row, 2);
        m_reciters[id] = radio;
        m_folderLabels[id] = label;
        m_folders[id] = host.reciterFolder(id);
        showFolder(id);
    }
    reciters->setColumnStretch(1, 1);
    addGroup(QStringLiteral("المقرئ"), reciters);

    auto* sound = new QHBoxLayout;
    m_volume = new QSlider(Qt::Vertical, this);
    m_volume->setRange(0, options::kSliderRange);
    m_volume->setInvertedAppearance(true); // the top, position 0, is loudest
    m_volume->setFixedHeight(76);
    m_volume->setValue(options::sliderPosition(host.volume()));
    connect(m_volume, &QSlider::valueChanged, this, [this](int position) { m_host.setVolume(options::volumeAt(position)); });
    auto* test = new CMyBitmapButton(QStringLiteral("تجربة الصوت"), this);
    test->setObjectName(QStringLiteral("VOLTEST"));
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, [this] {
        m_testing = true;
        m_host.testSound(true);
    });
    sound->addWidget(new QLabel(QStringLiteral("مستوى الصوت"), this));
    sound->addWidget(m_volume);
    sound->addWidget(test);
    sound->addStretch();
    addGroup(QStringLiteral("الصوت"), sound);

    auto* memorise = new QVBoxLayout;
    m_hideWords = new QCheckBox(QStringLiteral("اخفاء الكلمات عند القراءة"), this);
    m_pause = new QCheckBox(QStringLiteral("فاصل للترتيل"), this);
    memorise->addWidget(m_hideWords);
    memorise->addWidget(m_pause);
    addGroup(QStringLiteral("تحفيظ"), memorise);

    m_basmala = new QCheckBox(QStringLiteral("قراءة البسملة في بداية كل سورة"), this);
    m_stopAtAyaEnd = new QCheckBox(QStringLiteral("عدم انهاء التلاوة حتى نهاية المقطع"), this);
    column()->addWidget(m_basmala);
    column()->addWidget(m_stopAtAyaEnd);
    m_hideWords->setChecked(o.hideWords);
    m_pause->setChecked(o.pauseForRecitation);
    m_basmala->setChecked(o.basmala);
    m_stopAtAyaEnd->setChecked(o.stopAtAyaEnd);
    addOkAndCancel();
    // The reciter shown is the one in use.
    m_host.setReciter(o.reciter);
}

CReciterOptions::~CReciterOptions()
{
    if (m_testing)
        m_host.testSound(false);
}

options::ReaderOptions CReciterOptions::options() const
{
    return {m_reciters.at(kSecondReciter)->isChecked() ? kSecondReciter : kFirstReciter, m_basmala->isChecked(),
            m_stopAtAyaEnd->isChecked(), m_hideWords->isChecked(), m_pause->isChecked()};
}

void CReciterOptions::chooseFolder(int reciter)
{
    const QString chosen = m_chooseFolder(m_folders.at(reciter));
    if (chosen.isEmpty())
        return;
    m_folders[reciter] = QDir::cleanPath(chosen);
    showFolder(reciter);
}

void CReciterOptions::showFolder(int reciter)
{
    const QString& folder = m_folders.at(reciter);
    QLabel* label = m_folderLabels.at(reciter);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        label->setText(QStringLiteral("لا يوجد مجلد"));
        label->setToolTip(folder);
        return;
    }
    const int ayas = options::ayasInFolder(folder, [this](int sura) { return m_host.ayasOfSura(sura); });
    // The folder's name kept apart from the Arabic around it.
    label->setText(QStringLiteral("\u2068%1\u2069: %2 آية من %3").arg(QFileInfo(folder).fileName()).arg(ayas).arg(options::kAyaCount));
    label->setToolTip(folder);
}

void CReciterOptions::done(int result)
{
    if (result != QDialog::Accepted)
        m_host.setReciter(m_openingReciter);
    if (m_testing) {
        m_host.testSound(false);
        m_testing = false;
    }
    OptionsDialog::done(result);
}
