#include "qt/ScreenHost.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <ctime>

#include "qt/TemplateDialog.h"

namespace qt {

namespace {

// Qt reads a filter's patterns from the parentheses at the end of its name.
QString NameFilter(const win::FileDialogSpec& spec) {
    const QString name = QString::fromUtf8(spec.filterName);
    const QString pattern = QString::fromUtf8(spec.filterPattern);
    return name.endsWith("(" + pattern + ")") ? name : name + " (" + pattern + ")";
}

}  // namespace

ScreenHost::ScreenHost() = default;
ScreenHost::~ScreenHost() = default;

WindowWidget& ScreenHost::WidgetFor(win::Window& window) {
    std::unique_ptr<WindowWidget>& widget = m_widgets[&window];
    if (!widget) {
        widget = std::make_unique<WindowWidget>(window);
        widget->addActions(m_windowActions);
    }
    return *widget;
}

void ScreenHost::AddWindowAction(QAction* action) {
    m_windowActions.append(action);
    for (auto& entry : m_widgets) entry.second->addAction(action);
}

const WindowWidget* ScreenHost::Find(const win::Window& window) const {
    auto it = m_widgets.find(&window);
    return it == m_widgets.end() ? nullptr : it->second.get();
}

void ScreenHost::Show(win::Window& window) {
    WidgetFor(window).ShowWindow();
}

unsigned ScreenHost::RandomSeed() {
    return static_cast<unsigned>(std::time(nullptr));
}

void ScreenHost::ControlChanged(win::Window& window, int id) {
    WidgetFor(window).MirrorControl(id);
}

void ScreenHost::SetTimer(win::Window& window, int id, unsigned periodMs) {
    WidgetFor(window).SetTimer(id, periodMs);
}

void ScreenHost::KillTimer(win::Window& window, int id) {
    WidgetFor(window).KillTimer(id);
}

void ScreenHost::Repaint(win::Window& window, const win::Rect& area) {
    WidgetFor(window).Repaint(area);
}

// Before its widget exists a window has the size its template gives it.
win::Rect ScreenHost::ClientRect(const win::Window& window) const {
    if (const WindowWidget* widget = Find(window)) return widget->ClientRect();
    const win::DialogTemplate& dialog = window.Template();
    return {0, 0, win::DialogUnitsToPixelsX(dialog.width),
            win::DialogUnitsToPixelsY(dialog.height)};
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
    return box.exec();
}

std::optional<std::string> ScreenHost::AskFileName(win::Window& owner,
                                                   const win::FileDialogSpec& spec) {
    const bool save = spec.kind == win::FileDialogKind::Save;
    QFileDialog box(&WidgetFor(owner));
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilter(NameFilter(spec));
    box.setDefaultSuffix(QString::fromUtf8(spec.defaultExtension));
    if (save) box.selectFile(QString::fromUtf8(spec.initialName));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    // The program opens files by their name in the system's own encoding.
    return QFile::encodeName(box.selectedFiles().front()).toStdString();
}

void ScreenHost::ReportFileError(win::Window& owner, const std::string& message) {
    QMessageBox::warning(&WidgetFor(owner), QString::fromUtf8(owner.Template().caption),
                         QString::fromStdString(message));
}

void ScreenHost::RunMainLoop(win::Window& window) {
    Show(window);
    if (window.HasEnded()) return;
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
