#include "qt/FileManager.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace qt {

namespace {

// Without a program for folders, the desktop hands a folder to the web browser, which shows
// nothing useful, or to nothing at all.
bool DesktopOpensFolders() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {"query", "default", "inode/directory"});
    return query.waitForFinished(5000) && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool OpenFolder(const QString& path) {
    return DesktopOpensFolders() &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

}  // namespace

void ShowInFileManager(const QString& path, const QDBusConnection& bus, QObject* context,
                       std::function<void()> failed) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()}
         << QString();
    // Asked without waiting: a file manager started for the call may take a while to answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, path, failed = std::move(failed)] {
                         watcher->deleteLater();
                         if (watcher->isError() && !OpenFolder(path)) failed();
                     });
}

}  // namespace qt
