// Open Folder shows the recording selected in the file manager, through the file manager's D-Bus
// interface on a bus of the test's own, and says so when nothing could show it.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/FileManager.h"

namespace {

// How long a wait on the window system may take before it counts as a hang: far beyond any
// machine, however busy.
constexpr int kHangGuardMs = 600'000;

// A file manager that only notes what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown << uris; }
};

}  // namespace

class QtFileManagerTest : public QObject {
    Q_OBJECT

private:
    QProcess m_daemon;
    QString m_address;

    QDBusConnection Connect(const QString& name) {
        return QDBusConnection::connectToBus(m_address, name);
    }

private slots:
    void initTestCase() {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon does not start");
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), kHangGuardMs);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(Connect("probe").isConnected());
    }

    void cleanupTestCase() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void theFileManagerShowsTheFileSelected() {
        QDBusConnection service = Connect("file-manager");
        FakeFileManager manager;
        QVERIFY(service.registerObject("/org/freedesktop/FileManager1", &manager,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService("org.freedesktop.FileManager1"));
        QTemporaryDir dir;
        const QString path = dir.filePath("clip with space.gif");
        bool failed = false;
        QObject context;
        qt::ShowInFileManager(path, Connect("window"), &context, [&failed] { failed = true; });
        QTRY_COMPARE_WITH_TIMEOUT(manager.shown, QStringList{QUrl::fromLocalFile(path).toString()},
                                  kHangGuardMs);
        QVERIFY(!failed);
        service.unregisterService("org.freedesktop.FileManager1");
    }

    // No file manager on the bus and no program for folders: the user is told.
    void withNothingToShowItTheUserIsTold() {
        QTemporaryDir empty;
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qputenv(name, QFile::encodeName(empty.path()));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        bool failed = false;
        QObject context;
        qt::ShowInFileManager(empty.filePath("clip.gif"), Connect("window"), &context,
                              [&failed] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(failed, kHangGuardMs);
    }
};

QTEST_MAIN(QtFileManagerTest)
#include "qt_file_manager_test.moc"
