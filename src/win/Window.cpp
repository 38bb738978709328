/*
 * Keeps a dialog's control states and timers in memory and passes them between a host and the
 * program's handlers. Input from the host is first checked against m_ended and, where it names a
 * control, against that control's kind and visibility; then it changes the model and ends in a
 * virtual handler such as OnCommand. Calls from the program go the other way: the model is
 * updated, then the host is told. Create must run before repaints have any effect, and Destroy
 * comes last; DoModal does both around the host's loop.
 */
#include "win/Window.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace win {

namespace {

bool IsEdit(ControlKind k) { return k == ControlKind::Edit; }
bool IsButton(ControlKind k) {
    return k == ControlKind::PushButton || k == ControlKind::DefPushButton ||
           k == ControlKind::CheckBox || k == ControlKind::RadioButton;
}
bool IsUpDown(ControlKind k) { return k == ControlKind::UpDown; }

// Edits, buttons and up-downs take the mouse for themselves; static texts, group boxes and
// icons let it through to the window.
bool TakesMouse(ControlKind k) {
    return IsEdit(k) || k == ControlKind::MultiLineEdit || IsButton(k) || IsUpDown(k);
}

// Areas that don't overlap give an inverted or empty rectangle, not a zeroed one, so the caller
// must compare the edges before using it.
Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

std::optional<int> ParseInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // At most one sign is taken, and a digit must follow it directly: "-5" reads as -5, while "-",
    // "--5" and "- 5" give nothing.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The bound is one above INT_MAX so that the digits of -2147483648 get through before the
        // sign is applied. Checking at every digit also keeps a long run of digits from
        // overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return std::nullopt;
    if (negative) value = -value;
    // Turns away an unsigned 2147483648, which the bound in the loop let pass.
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int ParseDlgInt(const std::string& text) { return ParseInt(text).value_or(0); }

Control ControlFromTemplate(const ControlTemplate& t, BaseUnits units) {
    Control c;
    c.id = t.id;
    c.kind = t.kind;
    c.text = t.text;
    c.rect = ControlPixelRect(t, units);
    c.visible = t.visible;
    return c;
}

Window::Window(const DialogTemplate& dialog, Host& host)
    : m_template(dialog), m_host(host), m_units(host.DialogBaseUnits()) {
    int group = 0;
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        const ControlTemplate& t = dialog.controls[i];
        // The first control is in group 0 whether or not it starts a group. Start flags of yes,
        // no, yes, no give groups 0, 0, 1, 1.
        if (t.groupStart && i > 0) ++group;
        Control c = ControlFromTemplate(t, m_units);
        c.group = group;
        m_controls.push_back(c);
    }
}

// ---- Operations for the program ----

int Window::GetDlgItemInt(int id) const {
    const Control* c = FindControl(id);
    return c ? ParseDlgInt(c->text) : 0;
}

void Window::SetDlgItemInt(int id, int value) { SetDlgItemText(id, std::to_string(value)); }

std::string Window::GetDlgItemText(int id) const {
    const Control* c = FindControl(id);
    return c ? c->text : std::string();
}

void Window::SetDlgItemText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    c->text = text;
    // The host hears of the new text before the handler runs, so writes nested in the handler
    // reach it in the order they happen. A handler that writes its own edit unconditionally would
    // recurse without end.
    Changed(*c);
    if (IsEdit(c->kind) || c->kind == ControlKind::MultiLineEdit)
        DispatchCommand(id, Notification::Changed);
}

bool Window::IsDlgButtonChecked(int id) const {
    const Control* c = FindControl(id);
    return c && c->checked;
}

void Window::CheckDlgButton(int id, bool checked) {
    Control* c = Find(id);
    // An unchanged state returns early, so the host is told of real changes only.
    if (!c || c->checked == checked) return;
    c->checked = checked;
    Changed(*c);
}

void Window::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (Control& c : m_controls) {
        // Controls are picked by id alone, both ends included. A checkId outside the range leaves
        // all of them unchecked.
        if (c.id < firstId || c.id > lastId) continue;
        bool checked = c.id == checkId;
        if (c.checked != checked) {
            c.checked = checked;
            Changed(c);
        }
    }
}

void Window::ShowControl(int id, bool show) {
    Control* c = Find(id);
    if (!c || c->visible == show) return;
    c->visible = show;
    Changed(*c);
}

bool Window::IsControlVisible(int id) const {
    const Control* c = FindControl(id);
    return c && c->visible;
}

void Window::SetTimer(int id, unsigned periodMs) {
    // The clamped period is what both the map and the host get: 0 becomes 10.
    periodMs = std::clamp(periodMs, kMinimumTimerPeriodMs, kMaximumTimerPeriodMs);
    m_timers[id] = periodMs;
    m_host.SetTimer(*this, id, periodMs);
}

void Window::KillTimer(int id) {
    // The host is asked to stop only a timer that is on record, so killing an unknown id does
    // nothing.
    if (m_timers.erase(id)) m_host.KillTimer(*this, id);
}

void Window::RedrawWindow() { RedrawWindow(GetClientRect()); }

void Window::RedrawWindow(const Rect& area) {
    // Handlers that run during OnInitDialog may ask for repaints freely; until Create has
    // finished, these do nothing.
    if (!m_shown || m_ended) return;
    Rect clipped = Intersect(area, GetClientRect());
    if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
    m_host.Repaint(*this, clipped);
}

Rect Window::GetClientRect() const { return m_host.ClientRect(*this); }
Rect Window::GetWindowRectInClient() const { return m_host.OuterRectInClient(*this); }
bool Window::IsIconic() const { return m_host.IsIconic(*this); }

void Window::SetIcon(int iconId) { m_iconId = iconId; }

void Window::AppendSystemMenuEntry(const std::string& text, unsigned commandId) {
    m_systemMenu.emplace_back(text, commandId);
}

int Window::RunModal(const DialogTemplate& dialog) { return m_host.RunModal(*this, dialog); }

std::optional<std::string> Window::AskFileName(const FileDialogSpec& spec) {
    return m_host.AskFileName(*this, spec);
}

void Window::ReportFileError(const Message& message) { m_host.ReportFileError(*this, message); }

bool Window::AskToGoOn(const std::string& question) { return m_host.AskToGoOn(*this, question); }

void Window::SetCurrentFile(const std::string& path) { m_host.SetCurrentFile(*this, path); }

void Window::SetModified(bool modified) { m_host.SetModified(*this, modified); }

void Window::RestoreDlgItemText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c || c->text == text) return;
    c->text = text;
    Changed(*c);
}

void Window::EndDialog(int result) {
    if (m_ended) return;
    // Set before the host is called, so that an EndDialog reached again from there returns at once
    // and the first result stands.
    m_ended = true;
    m_result = result;
    for (const auto& timer : m_timers) m_host.KillTimer(*this, timer.first);
    m_timers.clear();
    m_host.DialogEnded(*this, result);
}

// ---- The input door ----

int Window::DoModal() {
    Create();
    // The loop is skipped when OnCreate failed or OnInitDialog already ended the dialog. Destroy
    // still runs, so OnDestroy is called in these cases too.
    if (!m_ended) m_host.RunMainLoop(*this);
    Destroy();
    return m_result;
}

void Window::Create() {
    if (OnCreate() == -1) {
        m_ended = true;
        m_result = -1;
        return;
    }
    OnInitDialog();
    m_shown = true;
}

void Window::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    // Set before OnDestroy, so an EndDialog or repaint request made there has no effect and
    // m_result keeps its value.
    m_ended = true;
    OnDestroy();
}

bool Window::UserType(int id, const std::string& text) {
    Control* c = FindUsable(id, IsEdit);
    if (!c) return false;
    // The write goes through SetDlgItemText, so typing runs the same change handler as a write by
    // the program, but inside OnUserInput.
    OnUserInput(id, [&] { SetDlgItemText(id, text); });
    return true;
}

bool Window::UserClick(int id) {
    Control* c = FindUsable(id, IsButton);
    if (!c) return false;
    OnUserInput(id, [&] { Click(c); });
    return true;
}

void Window::Click(Control* c) {
    const int id = c->id;
    if (c->kind == ControlKind::CheckBox) {
        c->checked = !c->checked;
        Changed(*c);
    } else if (c->kind == ControlKind::RadioButton) {
        for (Control& other : m_controls) {
            // Groups come from the template's start flags, not from id ranges as in
            // CheckRadioButton.
            if (other.kind != ControlKind::RadioButton || other.group != c->group) continue;
            bool checked = other.id == id;
            if (other.checked != checked) {
                other.checked = checked;
                Changed(other);
            }
        }
    }
    // Sent even when the radio was already checked and nothing in the model changed.
    DispatchCommand(id, Notification::Clicked);
}

bool Window::UserArrow(int id, bool up, int steps) {
    if (!FindUsable(id, IsUpDown)) return false;
    NMUPDOWN change;
    // Three steps up give an iDelta of -3. No control changes here; OnDeltapos has to apply the
    // proposal, and its return value is not used.
    change.iDelta = up ? -steps : steps;
    OnUserInput(id, [&] { OnDeltapos(id, change); });
    return true;
}

void Window::UserRelease(Point point) {
    if (m_ended || IsOverInputControl(point)) return;
    OnLButtonUp(0, point);
}

void Window::UserDoubleClick(Point point) {
    if (m_ended || IsOverInputControl(point)) return;
    OnLButtonDblClk(0, point);
}

void Window::UserKey(Key key) {
    if (m_ended) return;
    switch (key) {
        case Key::Enter: {
            const int id = DefaultButtonId();
            OnUserInput(id, [&] { DispatchCommand(id, Notification::Clicked); });
            break;
        }
        case Key::Escape:
            // Goes straight to the command, without passing through OnUserInput as Enter does.
            DispatchCommand(IDCANCEL, Notification::Clicked);
            break;
    }
}

void Window::UserClose() {
    if (!m_ended) OnClose();
}

void Window::SystemCommand(unsigned commandId) {
    if (!m_ended) OnSysCommand(commandId);
}

void Window::TimerFired(int id) {
    // A tick that arrives after its timer was killed is dropped, because the id has left the map.
    if (!m_ended && m_timers.count(id)) OnTimer(id);
}

void Window::Resized() {
    if (!m_ended) OnSize();
}

void Window::Moved() {
    if (!m_ended) OnMove();
}

void Window::Paint(Surface& surface) {
    ++m_paintCount;
    OnPaint(surface);
}

void Window::CopyControlsAndTimers(const Window& other) {
    // The units go along with the controls because the copied rectangles were laid out in them.
    // Replacing m_controls invalidates pointers that FindControl returned earlier.
    m_units = other.m_units;
    m_controls = other.m_controls;
    m_timers = other.m_timers;
}

// ---- The model ----

const Control* Window::FindControl(int id) const {
    // If ids repeat, the first control in template order is the one found.
    for (const Control& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

int Window::DefaultButtonId() const {
    for (const Control& c : m_controls)
        if (c.kind == ControlKind::DefPushButton) return c.id;
    return IDOK;
}

Control* Window::Find(int id) { return const_cast<Control*>(FindControl(id)); }

Control* Window::FindUsable(int id, bool (*kindFits)(ControlKind)) {
    Control* c = Find(id);
    if (m_ended || !c || !c->visible || !kindFits(c->kind)) return nullptr;
    return c;
}

void Window::DispatchCommand(int id, Notification code) {
    // A click on IDCANCEL reaches OnCancel and never OnCommand; a text change of a control with
    // that id still goes to OnCommand.
    if (id == IDCANCEL && code == Notification::Clicked) {
        OnCancel();
        return;
    }
    OnCommand(id, code);
}

// Only the id is passed on, so callers must store the new state first for a host that reads the
// control back.
void Window::Changed(Control& control) { m_host.ControlChanged(*this, control.id); }

bool Window::IsOverInputControl(Point point) const {
    for (const Control& c : m_controls)
        if (c.visible && TakesMouse(c.kind) && c.rect.Contains(point)) return true;
    return false;
}

}  // namespace win
