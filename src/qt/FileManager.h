#pragma once
// Shows a file to the user in the desktop's file manager.

#include <QDBusConnection>
#include <QString>
#include <functional>

class QObject;

namespace qt {

// Shows the file selected in its folder, as browsers do after a download: through the file
// manager's D-Bus interface on `bus`, else by opening the folder with the desktop's program for
// folders. `failed` runs, once the answer is in, when neither could be done; nothing runs after
// `context` is gone.
void ShowInFileManager(const QString& path, const QDBusConnection& bus, QObject* context,
                       std::function<void()> failed);

}  // namespace qt
