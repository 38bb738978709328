/*
 * Finds the folder of example sets, lists its .vlx files and gives the text under which each is
 * shown. The folder is looked up anew on each listing, while the display name depends on the
 * file's base name alone.
 */
#include "qt/Examples.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace qt {

namespace {

QString ExamplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    // The build tree, then an install in whatever prefix, then the desktop's data folders.
    for (const QString& folder : {program + "/examples", program + "/../share/vorlix/examples"})
        if (QFileInfo(folder).isDir()) return folder;
    // Yields an empty string when no data folder has the examples, which ExampleFiles turns into
    // an empty list.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "vorlix/examples",
                                  QStandardPaths::LocateDirectory);
}

}  // namespace

QString ExampleName(const QFileInfo& example) {
    // The names tools/make_examples.sh gives the sets, for the translations to find.
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("Examples", "Calm Figure for the Games"),
        QT_TRANSLATE_NOOP("Examples", "Diatonic Hexagram"),
        QT_TRANSLATE_NOOP("Examples", "Fifty Colours"),
        QT_TRANSLATE_NOOP("Examples", "Nine-Point Figure with Notes"),
        QT_TRANSLATE_NOOP("Examples", "Random Figures"),
        QT_TRANSLATE_NOOP("Examples", "Slow Pentacle"),
        QT_TRANSLATE_NOOP("Examples", "Spinning Hexagram with Dot"),
        QT_TRANSLATE_NOOP("Examples", "Twelve Points and Evoligram"),
    };
    // Only the last suffix is cut, so "Slow Pentacle.vlx" gives "Slow Pentacle"; the match with
    // kNames is exact, case included.
    const QByteArray name = example.completeBaseName().toUtf8();
    for (const char* known : kNames)
        if (name == known) return QCoreApplication::translate("Examples", known);
    return example.completeBaseName();
}

QFileInfoList ExampleFiles() {
    const QString folder = ExamplesFolder();
    // QDir takes an empty path as the current directory, whose own .vlx files would otherwise be
    // listed.
    if (folder.isEmpty()) return {};
    return QDir(folder).entryInfoList({"*.vlx"}, QDir::Files, QDir::Name);
}

}  // namespace qt
