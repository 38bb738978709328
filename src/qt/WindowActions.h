#pragma once
// The window's actions, each once: its text, keys, menu section, what it does and when it may be
// used. The window's menu (right-click and menu button), its keys and the help's table of keys
// all come from this one table; the window only makes the actions and places the menu.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace qt {

class WindowWidget;

enum class WindowAction {
    Open,
    ReopenLastSet,
    Save,
    SaveAs,
    SavePicture,
    RecordAnimation,
    Quit,
    Undo,
    Redo,
    CopyPicture,
    FullScreen,
    PauseAnimation,
    LimitFlashing,
    TrainingStatistics,
    Help,
    KeyboardShortcuts,
};

// The menu's sections in the order it shows them; separators part them.
enum class MenuSection { File, Edit, View, Training, Help };

struct WindowActionRow {
    WindowAction id;
    MenuSection section;
    // Plain English, marked for translation and shown through ActionText; & marks the menu's
    // mnemonic.
    const char* text;
    QList<QKeySequence> keys;
    void (*run)(WindowWidget& widget, bool checked);
    // Null when the action can always be used.
    bool (*enabled)(const WindowWidget& widget) = nullptr;
    bool checkable = false;
};

// In menu order.
const std::vector<WindowActionRow>& WindowActionTable();

// What the program around the main window lends it; an action whose part is missing is disabled.
struct ProgramActions {
    std::function<void()> showStatistics;
    std::function<void(bool on)> limitFlashing;
    bool limitFlashingOn = false;
};

// A row's text in the user's language.
QString ActionText(const char* text);
// The help's rows of keys, one per action that has keys: its keys, then its text.
QString ShortcutTableRows();
// Keys as the menus and the help show them: each sequence, separated by commas.
QString KeysText(const QList<QKeySequence>& keys);

}  // namespace qt
