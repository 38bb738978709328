#pragma once
// The help: one page from the program's own resources, offline, in the desktop's font and colours,
// with its contents at the top. One window serves the whole program.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qt {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the help at that section, making the window on first use.
    static void ShowSection(const QString& anchor);
    static HelpWindow* Instance();

    QTextBrowser* Browser() const { return m_browser; }

private:
    HelpWindow();

    QTextBrowser* m_browser;
};

// The sections that the window's keys open: the top and the table of every keyboard shortcut.
inline const QString kHelpTop = QStringLiteral("top");
inline const QString kShortcutsSection = QStringLiteral("shortcuts");
// Ctrl+? opens the table; ? is typed with Shift on most keyboards.
inline const QList<QKeySequence> kShortcutsKeys = {
    QKeySequence(Qt::CTRL | Qt::Key_Question),
    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question)};

}  // namespace qt
