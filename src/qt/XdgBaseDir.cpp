#include "qt/XdgBaseDir.h"

#include <QDir>
#include <QFile>

namespace qt {

QByteArray XdgBaseDir(const char* variable, const char* fallbackInHome) {
    // The variable's bytes as given: a folder's name need not be text.
    const QByteArray folder = qgetenv(variable);
    if (folder.startsWith('/')) return folder;
    return QFile::encodeName(QDir::homePath()) + '/' + fallbackInHome;
}

}  // namespace qt
