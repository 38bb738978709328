/*
 * Defines the window's actions as one table and derives the help's list of keys from it. A row's
 * run and enabled are plain function pointers, so their lambdas capture nothing and reach the
 * window and the lent program parts through the widget passed in. Several run functions use
 * MainWindow's result or a ProgramActions function without testing it; they rely on the row's
 * enabled check, which must cover whatever run needs. Texts stay in English in the table and are
 * translated when asked for.
 */
#include "qt/WindowActions.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/NovastarDlg.h"
#include "qt/HelpWindow.h"
#include "qt/PictureActions.h"
#include "qt/RecordAnimation.h"
#include "qt/WindowWidget.h"
#include "resources/resource.h"
#include "win/Window.h"

namespace qt {

namespace {

using A = WindowAction;
using S = MenuSection;
using W = WindowWidget;

// Recording, pausing and limiting the flashing belong to the program's own window.
CNovastarDlg* MainWindow(W& widget) { return dynamic_cast<CNovastarDlg*>(&widget.Window()); }
// Guards the rows that call MainWindow, whose pointer cast gives null for a window of another
// class. It takes a const widget so that it can stand in a row's enabled field as it is.
bool IsMainWindow(const W& widget) {
    return dynamic_cast<const CNovastarDlg*>(&widget.Window()) != nullptr;
}

// The text without its mnemonic or the dots that promise a dialog.
QString PlainText(const char* text) {
    // Translated before anything is stripped, since a translation may put its mnemonic on another
    // letter or end in other dots.
    QString plain = ActionText(text);
    plain.remove(QLatin1Char('&'));
    // The table spells the dots both ways, so both endings are tried: "Open..." loses three
    // characters here, while the single ellipsis character that ends "Record Animation" is one
    // character and goes in the next step.
    if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
    if (plain.endsWith(QChar(0x2026))) plain.chop(1);
    return plain;
}

}  // namespace

// The platform's key sequences where it has them; Ctrl+Q is spelled out since not every platform
// theme binds Quit. Quit is the cancel command, as Escape gives it. Made on first use: the
// platform's keys are known once the application runs.
const std::vector<WindowActionRow>& WindowActionTable() {
    // clang-format off
    static const std::vector<WindowActionRow> table = {
        {A::Open, S::File, QT_TRANSLATE_NOOP("WindowActions", "Open..."), {QKeySequence::Open},
         [](W& w, bool) { w.Window().UserClick(res::IDC_OPEN); }},
        {A::ReopenLastSet, S::File, QT_TRANSLATE_NOOP("WindowActions", "Reopen Last Set"), {Qt::CTRL | Qt::SHIFT | Qt::Key_T},
         [](W& w, bool) { w.Window().ReopenLastSet(); }},
        {A::Save, S::File, QT_TRANSLATE_NOOP("WindowActions", "Save"), {QKeySequence::Save},
         [](W& w, bool) { w.Window().SaveInPlace(); }},
        {A::SaveAs, S::File, QT_TRANSLATE_NOOP("WindowActions", "Save As..."), {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
         [](W& w, bool) { w.Window().UserClick(res::IDC_SAVE); }},
        {A::SavePicture, S::File, QT_TRANSLATE_NOOP("WindowActions", "Save Picture..."), {Qt::CTRL | Qt::Key_E},
         [](W& w, bool) { AskAndSavePicture(w); }},
        {A::RecordAnimation, S::File, QT_TRANSLATE_NOOP("WindowActions", "Record Animation\u2026"), {Qt::CTRL | Qt::Key_R},
         [](W& w, bool) { RecordFromDialog(w, *MainWindow(w)); }, IsMainWindow},
        {A::Quit, S::File, QT_TRANSLATE_NOOP("WindowActions", "Quit"), {Qt::CTRL | Qt::Key_Q},
         [](W& w, bool) { w.Window().UserKey(win::Key::Escape); }},
        // The window names them after the steps they would take.
        {A::Undo, S::Edit, QT_TRANSLATE_NOOP("WindowActions", "Undo"), {QKeySequence::Undo},
         [](W& w, bool) { w.Window().Undo(); },
         [](const W& w) { return !w.Window().UndoName().empty(); }},
        {A::Redo, S::Edit, QT_TRANSLATE_NOOP("WindowActions", "Redo"), {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         [](W& w, bool) { w.Window().Redo(); },
         [](const W& w) { return !w.Window().RedoName().empty(); }},
        {A::CopyPicture, S::Edit, QT_TRANSLATE_NOOP("WindowActions", "Copy Picture"), {QKeySequence::Copy},
         [](W& w, bool) { CopyPicture(w); }},
        {A::FullScreen, S::View, QT_TRANSLATE_NOOP("WindowActions", "Full Screen"), {Qt::Key_F11},
         [](W& w, bool) { w.ToggleFullScreen(); }},
        {A::PauseAnimation, S::View, QT_TRANSLATE_NOOP("WindowActions", "&Pause Animation"), {Qt::Key_Pause, Qt::CTRL | Qt::Key_Space},
         [](W& w, bool paused) { MainWindow(w)->PauseAnimation(paused); }, IsMainWindow, true},
        {A::LimitFlashing, S::View, QT_TRANSLATE_NOOP("WindowActions", "&Limit Flashing"), {},
         [](W& w, bool on) { w.Program().limitFlashing(on); },
         [](const W& w) { return IsMainWindow(w) && w.Program().limitFlashing != nullptr; }, true},
        {A::TrainingStatistics, S::Training, QT_TRANSLATE_NOOP("WindowActions", "Training &Statistics\u2026"), {Qt::CTRL | Qt::Key_T},
         [](W& w, bool) { w.Program().showStatistics(); },
         [](const W& w) { return w.Program().showStatistics != nullptr; }},
        {A::Help, S::Help, QT_TRANSLATE_NOOP("WindowActions", "Help"), {Qt::Key_F1},
         [](W&, bool) { HelpWindow::ShowSection(kHelpTop); }},
        {A::KeyboardShortcuts, S::Help, QT_TRANSLATE_NOOP("WindowActions", "Keyboard Shortcuts"), kShortcutsKeys,
         [](W&, bool) { HelpWindow::ShowSection(kShortcutsSection); }},
    };
    // clang-format on
    return table;
}

// The context must be the same as in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and the English text comes back. The lookup is made at each call, so translators have to
// be installed before the window makes its actions.
QString ActionText(const char* text) { return QCoreApplication::translate("WindowActions", text); }

// Redo's two sequences, for example, read "Ctrl+Shift+Z, Ctrl+Y" in English on Linux; an empty
// list gives an empty text.
QString KeysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    // NativeText gives the keys as the platform and the user's language write them, so the result
    // is for display and not for storing or parsing.
    for (const QKeySequence& sequence : keys) texts << sequence.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

// Returns bare table rows in the table's order; the caller has to supply the table around them.
QString ShortcutTableRows() {
    QString rows;
    // Limit Flashing has an empty key list and so gets no row. Keys and text are escaped because
    // they go into HTML, where a key such as "<" would otherwise start a tag. Both go into one arg
    // call, which fills the two places in a single pass, so that a percent sign and digit in the
    // first value are not taken for a place to fill.
    for (const WindowActionRow& row : WindowActionTable())
        if (!row.keys.isEmpty())
            rows +=
                QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(KeysText(row.keys).toHtmlEscaped(), PlainText(row.text).toHtmlEscaped());
    return rows;
}

}  // namespace qt
