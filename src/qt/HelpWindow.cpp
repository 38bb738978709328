#include "qt/HelpWindow.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "qt/ScreenFit.h"
#include "qt/WindowActions.h"

namespace qt {

namespace {

// The page in the first of the user's languages that it is written in; help.html is English.
QString HelpPage() {
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace('-', '_');
        if (language.startsWith(QStringLiteral("en"))) break;
        for (const QString& name : {language, language.section('_', 0, 0)}) {
            const QString page = QStringLiteral(":/help/help_%1.html").arg(name);
            if (QFile::exists(page)) return QStringLiteral("qrc") + page;
        }
    }
    return QStringLiteral("qrc:/help/help.html");
}

// The page's table of the window's keys comes from the window's actions, so that it never tells
// of a key the window lacks.
class HelpBrowser : public QTextBrowser {
protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource) return resource;
        return QString::fromUtf8(resource.toByteArray())
            .replace(QStringLiteral("<!--window shortcuts-->"), ShortcutTableRows());
    }
};

}  // namespace

HelpWindow::HelpWindow() : m_browser(new HelpBrowser) {
    setWindowTitle(tr("Vorlix Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The page sets no colours or sizes of its own: the browser's palette and font carry the
    // desktop's dark theme and font size into it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // The keys that open the help move within it; Escape closes it.
    const std::pair<QList<QKeySequence>, std::function<void()>> keys[] = {
        {{Qt::Key_F1}, [] { ShowSection(kHelpTop); }},
        {kShortcutsKeys, [] { ShowSection(kShortcutsSection); }},
        {{Qt::Key_Escape}, [this] { close(); }},
    };
    for (const auto& [sequences, run] : keys) {
        auto* action = new QAction(this);
        action->setShortcuts(sequences);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    }
    // Some ten words a line, in whatever font, and never larger than the screen.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(FitToScreen(QSize(em * 50, em * 50), *screen()));
}

HelpWindow* HelpWindow::Instance() {
    static QPointer<HelpWindow> window;
    if (!window) window = new HelpWindow;
    return window;
}

void HelpWindow::ShowSection(const QString& anchor) {
    HelpWindow* window = Instance();
    window->show();
    window->m_browser->setSource(QUrl(HelpPage() + '#' + anchor));
    window->raise();
    window->activateWindow();
}

}  // namespace qt
