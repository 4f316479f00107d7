#include "StartUp.h"

#include "AppSettings.h"
#include "Commands.h"
#include "DesktopLauncher.h"
#include "IntroScreen.h"
#include "MainFrame.h"
#include "SettingsStore.h"
#include "skins/SkinLibrary.h"
#include "Splash.h"

#include "pixkit/FileException.h"
#include "pixkit/Pixkit.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>

#include <exception>

namespace shell {

namespace {

constexpr char kDialogFontFile[] = "Qindar Dialog.ttf";
constexpr char kFontPack[] = "udf.udf";
// The stored blocks of the font pack: their kind byte and prefix length.
constexpr std::uint8_t kFontKind = 108;
constexpr std::uint8_t kFontPrefix = 106;

FrameOptions frameOptions(const AppSettings& s)
{
    FrameOptions o;
    const ViewOptions view = s.viewOptions();
    const ReaderOptions reader = s.readerOptions();
    o.view.tajweedLegend = view.tajweedLegend();
    o.view.marksBarMode = view.marksBarMode();
    o.view.textColour = view.textColour();
    o.view.dimWhileReciting = view.dimWhileReciting();
    o.view.tajweedMarks = static_cast<short>(s.tajweedMarksMask());
    o.view.diacritics = static_cast<short>(s.diacriticsMask());
    o.severalTafseerWindows = view.severalTafseerWindows();
    o.readerId = reader.readerId();
    o.startWithBasmala = reader.basmala();
    o.stopAtAyaEnd = reader.stopAtAyaEnd();
    o.hideTextInTurn = reader.hideTextInUsersTurn();
    o.replayMuted = reader.replayMutedAsUsersTurn();
    o.volume = s.volume();
    return o;
}

LiveState liveState(const FrameOptions& o, const AppSettings& s)
{
    LiveState live;
    live.tajweedLegend = o.view.tajweedLegend;
    live.marksBarMode = o.view.marksBarMode;
    live.dimWhileReciting = o.view.dimWhileReciting;
    live.textColour = o.view.textColour;
    live.basmala = o.startWithBasmala;
    live.tajweedMarksMask = static_cast<std::uint16_t>(o.view.tajweedMarks);
    live.diacriticsMask = static_cast<std::uint16_t>(o.view.diacritics);
    live.severalTafseerWindows = o.severalTafseerWindows;
    live.readerId = o.readerId;
    live.stopAtAyaEnd = o.stopAtAyaEnd;
    live.hideTextInUsersTurn = o.hideTextInTurn;
    live.replayMutedAsUsersTurn = o.replayMuted;
    for (std::size_t list = 0; list < kBookmarkListCount; ++list)
        live.bookmarks[list] = s.bookmarks(static_cast<BookmarkListId>(list));
    live.volume = o.volume;
    return live;
}

short commandLineValue(int argc, char** argv)
{
    bool number = false;
    const short value = argc > 1 ? QString::fromLocal8Bit(argv[1]).toShort(&number) : 0;
    return number ? value : 0;
}

} // namespace

int runQindar(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(SettingsStore::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(SettingsStore::kApplication));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The nearest this platform has to switching the keyboard to Arabic: the
    // program's locale, which input methods and text fields follow.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));

    const int dialogFont = QFontDatabase::addApplicationFont(QString::fromLatin1(kDialogFontFile));
    const SkinLibrary skins;
    Splash splash(skins);
    splash.show();
    QApplication::processEvents();

    AppSettings settings;
    settings.LoadSettings();
    CPixkit fonts;
    fonts.installFonts(kFontPack, kFontKind, kFontPrefix);
    LauncherRequest launcher;
    launcher.workingFolder = QDir::currentPath();
    launcher.targetPath = QApplication::applicationFilePath();
    CreateDesktopShortcut(launcher, [](const QString& message) { QMessageBox::warning(nullptr, QString(), message); });

    std::unique_ptr<MainFrame> frame;
    try {
        frame = std::make_unique<MainFrame>(frameOptions(settings), skins, commandLineValue(argc, argv));
    } catch (const std::exception& e) {
        splash.close();
        QMessageBox::critical(nullptr, QString(), QString::fromUtf8(e.what()));
        return 1;
    }

    IntroScreen intro(skins);
    const bool goOn = intro.exec() == QDialog::Accepted;
    splash.close();
    int result = 0;
    if (goOn) {
        frame->show();
        result = QApplication::exec();
    }
    settings.SaveSettings(liveState(frame->currentOptions(), settings));
    frame.reset();
    if (dialogFont >= 0)
        QFontDatabase::removeApplicationFont(dialogFont);
    return result;
}

} // namespace shell
