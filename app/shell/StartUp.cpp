#include "StartUp.h"

#include "Accessibility.h"
#include "AppSettings.h"
#include "DataFolderChoice.h"
#include "DesktopLauncher.h"
#include "IntroScreen.h"
#include "MainFrame.h"
#include "SettingsStore.h"
#include "pageview/PageView.h"
#include "skins/SkinLibrary.h"
#include "Splash.h"
#include "StartUpClock.h"
#include "StartUpMessage.h"
#include "StartUpSignals.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"
#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

#include <exception>

namespace shell {

namespace {

constexpr char kDialogFontFile[] = "Qindar Dialog.ttf";
constexpr char kFontPack[] = "udf.udf";

short commandLineValue(int argc, char** argv)
{
    bool number = false;
    const short value = argc > 1 ? QString::fromLocal8Bit(argv[1]).toShort(&number) : 0;
    return number ? value : 0;
}

} // namespace

int runQindar(int argc, char** argv, const QString& workingFolder, const QString& installedFromProgram)
{
    StartUpClock clock;
    QApplication app(argc, argv);
    clock.lap("window system");
    shell::installAccessibility();
    const StartUpSignals endings;
    const QString dataFolder =
        chooseDataFolder(workingFolder, dataFoldersBeside(QApplication::applicationDirPath(), installedFromProgram));
    QApplication::setOrganizationName(QString::fromLatin1(SettingsStore::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(SettingsStore::kApplication));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The nearest this platform has to switching the keyboard to Arabic: the
    // program's locale, which input methods and text fields follow.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));

    const QString folder = dataFolder + u'/';
    const int dialogFont = QFontDatabase::addApplicationFont(folder + QString::fromLatin1(kDialogFontFile));
    clock.lap("fonts");
    const SkinLibrary skins;
    Splash splash(skins);
    splash.show();
    QApplication::processEvents();
    clock.lap("splash");

    AppSettings settings;
    const QString storeFile = SettingsStore::storeFile();
    // A store that cannot be written is told once at the start, and again
    // on the terminal should the last save fail.
    if (const QSettings::Status status = settings.LoadSettings(); status == QSettings::AccessError) {
        const QString line = settingsProblem(status, storeFile);
        qWarning("%s", qPrintable(line));
        QMessageBox::warning(nullptr, QString(), line);
    }
    // The font files of readers that were killed; a reader that ends by a
    // signal removes its own.
    clock.lap("settings");
    CPixkit::removeStaleFonts();
    CPixkit fonts;
    fonts.installFonts((folder + QString::fromLatin1(kFontPack)).toStdString(), storedkind::kFontKind, storedkind::kFontPrefix);
    clock.lap("fonts");
    // The same launcher in each place; a step that fails is told once.
    QStringList failures;
    for (const QString& path : launcherPaths()) {
        LauncherRequest launcher;
        launcher.workingFolder = dataFolder;
        launcher.targetPath = QApplication::applicationFilePath();
        launcher.linkPath = path;
        CreateDesktopShortcut(launcher, [&failures](const QString& message) {
            if (!failures.contains(message))
                failures << message;
        });
    }
    // A signal already taken ends no dialog that starts later: skip them.
    for (const QString& message : failures)
        if (endings.received() == 0)
            QMessageBox::warning(nullptr, QString(), message);

    clock.lap("desktop entries");
    std::unique_ptr<MainFrame> frame;
    try {
        frame = std::make_unique<MainFrame>(settings.values(), dataFolder, skins, commandLineValue(argc, argv));
        clock.lap("tables and windows");
        clock.split("tables and windows", "engine", frame->renderer().openingMs());
        // Without the pages' fonts every page would be blank.
        Qalora::checkFonts(fonts, kFontPack);
        clock.lap("fonts");
    } catch (const std::exception& e) {
        splash.close();
        if (endings.received() == 0)
            QMessageBox::critical(nullptr, QString(), startUpMessage(e));
        return 1;
    }

    IntroScreen intro(skins);
    clock.lap("intro");
    const bool goOn = endings.received() == 0 && intro.exec() == QDialog::Accepted && endings.received() == 0;
    clock.waited();
    splash.close();
    int result = 0;
    if (goOn) {
        // Asked for, the figures of the start go to the terminal once the
        // first pages are painted.
        if (auto* view = frame->findChild<PageView*>(); view && !qEnvironmentVariableIsEmpty("QINDAR_STARTUP_TIMES"))
            QObject::connect(view, &PageView::firstFacingPagesPainted, view, [&clock] {
                clock.lap("first pages");
                qInfo("%s", qPrintable(clock.report()));
            }, Qt::SingleShotConnection);
        frame->show();
        frame->openIntroChoice(intro.choice());
        result = QApplication::exec();
    }
    if (endings.received() != 0)
        result = 128 + endings.received();
    if (const QSettings::Status status = settings.SaveSettings(frame->currentSettings()); status != QSettings::NoError)
        qWarning("%s", qPrintable(settingsProblem(status, storeFile)));
    frame.reset();
    if (dialogFont >= 0)
        QFontDatabase::removeApplicationFont(dialogFont);
    return result;
}

} // namespace shell
