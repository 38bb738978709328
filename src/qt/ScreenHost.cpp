#include "qt/ScreenHost.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <functional>
#include <utility>

#include "qt/DialogFont.h"
#include "qt/NativePath.h"
#include "qt/TemplateDialog.h"
#include "qt/TextRoom.h"
#include "qt/Translation.h"
#include "qt/Warning.h"
#include "qt/XdgBaseDir.h"
#include "resources/Templates.h"
#include "resources/resource.h"

namespace qt {

namespace {

// Qt reads a filter's patterns from the parentheses at the end of its name.
QString NameFilter(const win::FileDialogSpec& spec) {
    const QString name = ProgramText("Window", spec.filterName);
    const QString pattern = QString::fromUtf8(spec.filterPattern);
    return name.endsWith("(" + pattern + ")") ? name : name + " (" + pattern + ")";
}

bool IsPattern(const QString& name) {
    return name.contains('*') || name.contains('?') || name.contains('[');
}

// The save dialog's first name: a pattern there would only filter the list, so the file in use,
// else a plain name, always with the extension, so that Enter never writes over a file of
// another kind.
QString InitialSaveName(const win::FileDialogSpec& spec, const QString& currentFile) {
    const QString initial = QString::fromUtf8(spec.initialName);
    if (!IsPattern(initial)) return initial;
    const QString extension = QString::fromUtf8(spec.defaultExtension);
    if (currentFile.isEmpty()) return "figures." + extension;
    const QFileInfo file(currentFile);
    if (file.suffix() == extension) return currentFile;
    return file.dir().filePath(file.completeBaseName() + "." + extension);
}

// The file dialog the request describes; the chosen path as the system spells it.
std::optional<std::string> AskInDialog(WindowWidget& owner, const win::FileDialogSpec& spec) {
    const bool save = spec.kind == win::FileDialogKind::Save;
    QFileDialog box(&owner);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilter(NameFilter(spec));
    box.setDefaultSuffix(QString::fromUtf8(spec.defaultExtension));
    if (save) box.selectFile(InitialSaveName(spec, owner.CurrentFile()));
    while (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()) {
        const QFileInfo file(box.selectedFiles().front());
        if (!IsPattern(file.fileName())) return NativePath(file.filePath());
        // A pattern typed as the name filters the list, as file dialogs do; it names no file.
        box.setDirectory(file.absolutePath());
        box.setNameFilter(file.fileName());
    }
    return std::nullopt;
}

// Runs the action once, soon after the window's first exposure (at once if it is exposed), and
// goes.
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget& widget, std::function<void()> action)
        : QObject(&widget), m_action(std::move(action)) {
        if (widget.windowHandle()->isExposed())
            Run();
        else
            widget.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            Run();
        }
        return false;
    }

private:
    void Run() {
        // After the window has drawn itself for this exposure.
        QTimer::singleShot(0, parent(), std::move(m_action));
        deleteLater();
    }

    std::function<void()> m_action;
};

}  // namespace

InputClock::InputClock() { QCoreApplication::instance()->installEventFilter(this); }

bool InputClock::eventFilter(QObject* watched, QEvent* event) {
    if (event->isInputEvent()) {
        const std::uint64_t stamp = static_cast<QInputEvent*>(event)->timestamp();
        // One event reaches several objects; a stamp behind the last adds nothing.
        if (stamp > m_lastStamp && m_lastStamp != 0)
            m_ms += static_cast<std::int64_t>(stamp - m_lastStamp);
        if (stamp != 0) m_lastStamp = stamp;
    }
    return QObject::eventFilter(watched, event);
}

ScreenHost::ScreenHost() = default;
ScreenHost::~ScreenHost() = default;

WindowWidget& ScreenHost::WidgetFor(win::Window& window) {
    std::unique_ptr<WindowWidget>& widget = m_widgets[&window];
    if (!widget) {
        widget = std::make_unique<WindowWidget>(window, m_programActions);
        QObject::connect(widget.get(), &WindowWidget::fileDropped, widget.get(),
                         [this, &window](const QString& path) { OpenFile(window, path); });
    }
    return *widget;
}

const WindowWidget* ScreenHost::Find(const win::Window& window) const {
    auto it = m_widgets.find(&window);
    return it == m_widgets.end() ? nullptr : it->second.get();
}

void ScreenHost::Show(win::Window& window) { WidgetFor(window).ShowWindow(); }

void ScreenHost::OpenFile(win::Window& window, const QString& path) {
    m_openAnswer = NativePath(QFileInfo(path).absoluteFilePath());
    window.UserClick(res::IDC_OPEN);
    m_openAnswer.reset();
}

// Wider where the user's language needs it, so that no caption of the panel is cut.
win::BaseUnits ScreenHost::DialogBaseUnits() const {
    return RoomyBaseUnits(res::MainDialogTemplate(), DialogFont());
}

unsigned ScreenHost::RandomSeed() { return static_cast<unsigned>(std::time(nullptr)); }

void ScreenHost::ControlChanged(win::Window& window, int id) {
    WidgetFor(window).MirrorControl(id);
}

void ScreenHost::SetTimer(win::Window& window, int id, unsigned periodMs) {
    WidgetFor(window).SetTimer(id, periodMs);
}

void ScreenHost::KillTimer(win::Window& window, int id) { WidgetFor(window).KillTimer(id); }

void ScreenHost::Repaint(win::Window& window, const win::Rect& area) {
    WidgetFor(window).Repaint(area);
}

// Before its widget exists a window has the size its template gives it.
win::Rect ScreenHost::ClientRect(const win::Window& window) const {
    if (const WindowWidget* widget = Find(window)) return widget->ClientRect();
    return win::DialogPixelRect(window.Template(), window.Units());
}

int ScreenHost::PanelOverlap(const win::Window& window) const {
    const WindowWidget* widget = Find(window);
    return widget ? widget->PanelOverlap() : 0;
}

win::Rect ScreenHost::OuterRectInClient(const win::Window& window) const {
    const WindowWidget* widget = Find(window);
    return widget ? widget->OuterRectInClient() : ClientRect(window);
}

bool ScreenHost::IsIconic(const win::Window& window) const {
    const WindowWidget* widget = Find(window);
    return widget && widget->IsIconic();
}

int ScreenHost::RunModal(win::Window& owner, const win::DialogTemplate& dialog) {
    TemplateDialog box(dialog, &WidgetFor(owner));
    const int result = box.exec();
    WidgetFor(owner).Invalidate();
    return result;
}

std::optional<std::string> ScreenHost::AskFileName(win::Window& owner,
                                                   const win::FileDialogSpec& spec) {
    WindowWidget& widget = WidgetFor(owner);
    const bool answered = spec.kind == win::FileDialogKind::Open && m_openAnswer;
    std::optional<std::string> chosen =
        answered ? std::exchange(m_openAnswer, std::nullopt) : AskInDialog(widget, spec);
    widget.Invalidate();
    return chosen;
}

void ScreenHost::ReportFileError(win::Window& owner, const win::Message& message) {
    ShowWarning(&WidgetFor(owner), QString::fromUtf8(owner.Template().caption), message);
    WidgetFor(owner).Invalidate();
}

bool ScreenHost::AskToGoOn(win::Window& owner, const std::string& question) {
    // No is the default: a slip of the Enter key loses nothing.
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(owner.Template().caption),
                    MessageText(question), QMessageBox::Yes | QMessageBox::No, &WidgetFor(owner));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    WidgetFor(owner).Invalidate();
    return yes;
}

void ScreenHost::SetCurrentFile(win::Window& window, const std::string& path) {
    WidgetFor(window).SetCurrentFile(QFile::decodeName(path.c_str()));
}

void ScreenHost::SetModified(win::Window& window, bool modified) {
    WidgetFor(window).setWindowModified(modified);
    // The set has changed: Undo and Redo name, and are enabled for, the steps now at hand, so
    // that their keys work before the context menu was ever opened.
    WidgetFor(window).UpdateActions();
}

std::optional<std::string> ScreenHost::LastSetPath() const {
    return (XdgBaseDir("XDG_STATE_HOME", ".local/state") + "/Vorlix/last.vlx").toStdString();
}

void ScreenHost::RunMainLoop(win::Window& window) {
    Show(window);
    if (window.HasEnded()) return;
    // Once the window system has put the window on the screen, so that a box they open opens
    // over it, not where the window was before the window system placed it.
    new FirstExposure(WidgetFor(window), [this, &window] {
        if (!m_startFile.isEmpty()) OpenFile(window, m_startFile);
        if (m_reopenLastSet) window.ReopenLastSet();
    });
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void ScreenHost::DialogEnded(win::Window& window, int) {
    auto it = m_widgets.find(&window);
    if (it != m_widgets.end()) it->second->hide();
    if (m_loop) m_loop->quit();
}

}  // namespace qt
