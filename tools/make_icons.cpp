// Writes the application icon into an icon theme folder at the usual sizes:
// DIR/<size>x<size>/apps/vorlix.png.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "qt/AppIcon.h"

// Draws the icon separately for each of seven sizes and stops with exit code 1 at the first folder
// or file it cannot write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons THEME_DIR\n");
        return 2;
    }
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString theme = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("%1/%2x%2/apps").arg(theme).arg(size);
        if (!QDir().mkpath(folder) || !qt::DrawApplicationIcon(size).save(folder + "/vorlix.png")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
