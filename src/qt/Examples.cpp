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
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "vorlix/examples",
                                  QStandardPaths::LocateDirectory);
}

}  // namespace

QFileInfoList ExampleFiles() {
    const QString folder = ExamplesFolder();
    if (folder.isEmpty()) return {};
    return QDir(folder).entryInfoList({"*.vlx"}, QDir::Files, QDir::Name);
}

}  // namespace qt
