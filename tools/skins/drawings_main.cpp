// skin-drawings: writes the skin's drawings that are made from geometry and
// from text outlines (the splash, the page frames, the books' icons) into a
// skin folder, data/skins of the source tree unless another is named.
//
//   skin-drawings [--fonts DIR] [SKIN_DIR]
//
// DIR holds Amiri-Regular.ttf and Amiri-Bold.ttf (Debian's fonts-hosny-amiri
// by default). The other drawings of the folder are drawn by hand and are
// left alone.

#include "BookIcons.h"
#include "PageFrameDrawings.h"
#include "SplashDrawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

void write(const QString& path, const QString& text)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(text.toUtf8());
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString fonts = QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri");
    if (args.size() >= 2 && args[0] == QLatin1String("--fonts")) {
        fonts = args[1];
        args = args.mid(2);
    }
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: skin-drawings [--fonts DIR] [SKIN_DIR]\n");
        return 2;
    }
    const QString skin = args.isEmpty() ? QStringLiteral(QINDAR_SKIN_DIR) : args[0];
    const QString regular = fonts + QStringLiteral("/Amiri-Regular.ttf");
    const QString bold = fonts + QStringLiteral("/Amiri-Bold.ttf");
    try {
        write(skin + QStringLiteral("/splash/IDB_SPLASH.svg"),
              splashDrawing({bold, QFont::Bold, 118}, {regular, QFont::Normal, 32}));
        for (const FrameDrawing& f : pageFrameDrawings())
            write(skin + QStringLiteral("/frames/") + f.baseName + QStringLiteral(".svg"), f.svg);
        for (const BookIcon& b : bookIcons({bold, QFont::Bold, 26}))
            write(skin + QStringLiteral("/buttons/") + b.name + QStringLiteral(".svg"), b.svg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin-drawings: %s\n", e.what());
        return 1;
    }
    return 0;
}
