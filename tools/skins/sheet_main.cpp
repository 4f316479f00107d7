// skin-sheet: writes the skin's contact sheet as a PNG.
//
//   skin-sheet OUT.png [--scale N] [--areas]
//
// --scale draws every image at N times its design size (2 by default);
// --areas outlines in red the places that the page frames keep clear.

#include "ContactSheet.h"
#include "skins/SkinLibrary.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The scroll bars on the sheet are widgets.
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    SheetOptions options;
    QString out;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--areas"))
            options.showAreas = true;
        else if (args[i] == QLatin1String("--scale") && i + 1 < args.size())
            options.scale = args[++i].toInt();
        else if (out.isEmpty())
            out = args[i];
        else
            out.clear();
    }
    if (out.isEmpty() || options.scale < 1 || options.scale > 4) {
        std::fprintf(stderr, "usage: skin-sheet OUT.png [--scale 1-4] [--areas]\n");
        return 2;
    }
    const SkinLibrary skins;
    if (!contactSheet(skins, options).save(out)) {
        std::fprintf(stderr, "skin-sheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
