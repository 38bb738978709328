// The Qt front end driven through its real widgets: what the user does on a widget reaches the
// window through its input door, and what the program writes shows in the widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QtEndian>
#include <QtMath>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/NovastarDlg.h"
#include "qt/DialogFont.h"
#include "qt/Examples.h"
#include "qt/HelpWindow.h"
#include "qt/NativePath.h"
#include "qt/PictureActions.h"
#include "qt/ScreenHost.h"
#include "qt/StatisticsModule.h"
#include "qt/TrainingHistory.h"
#include "qt/WindowActions.h"
#include "resources/Templates.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"

using namespace res;

namespace {

// How long a wait on the window system may take before it counts as a hang: far beyond any
// machine, however busy.
constexpr int kHangGuardMs = 600'000;

// The letters whose average width is a font's width.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// Runs the action on the next modal box as soon as it is open.
void OnNextModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        if (QWidget* box = QApplication::activeModalWidget())
            action(box);
        else
            OnNextModal(action);
    });
}

void TriggerAction(QWidget& widget, const QString& text) {
    for (QAction* action : widget.actions())
        if (action->text() == text) action->trigger();
}

// The entries of the menu that open() pops up, each with its keys, "|" for a separator; the entry
// named choice is chosen, else the menu is closed.
QStringList MenuEntries(const std::function<void()>& open, const QString& choice = {}) {
    QStringList entries;
    QTimer::singleShot(0, [&entries, choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator()
                            ? QString("|")
                            : action->text() + " " + action->shortcut().toString());
            if (action->text() == choice) menu->setActiveAction(action);
        }
        QTest::keyClick(menu, choice.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
    open();
    return entries;
}

QString CellText(const QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The help's table of the window's keys: the one headed Keys, Action.
const QTextTable* KeysTable(const QTextDocument& page) {
    for (const QTextFrame* frame : page.rootFrame()->childFrames())
        if (const auto* table = qobject_cast<const QTextTable*>(frame))
            if (CellText(*table, 0, 0) == "Keys" && CellText(*table, 0, 1) == "Action")
                return table;
    return nullptr;
}

void ClickOk(QWidget* box) {
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
}

QPoint Centre(const QWidget* w) { return w->geometry().center(); }

// Answers the next file dialog with the path, as a user typing it would.
void AnswerFileDialog(const QString& path) {
    OnNextModal([path](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // public as a QDialog
    });
}

// The lightness of the colour farthest from the most common one in the area: the contrast of
// text on its background.
int TextContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    int contrast = 0;
    for (const auto& [colour, count] : counts)
        contrast = std::max(contrast, std::abs(qGray(colour) - qGray(background)));
    return contrast;
}

// The real program on the screen host, started as the user sees it: the about box answered
// OK, then the main window shown.
// A dark desktop theme's colours.
QPalette DarkPalette() {
    QPalette dark(QColor(49, 54, 59), QColor(35, 38, 41));
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    return dark;
}

struct Session {
    qt::ScreenHost host;
    CNovastarDlg dlg{host};

    Session() {
        OnNextModal(ClickOk);
        dlg.Create();
        host.Show(dlg);
    }
    qt::WindowWidget& Widget() { return host.WidgetFor(dlg); }
    template <class W>
    W* Control(int id) {
        return qobject_cast<W*>(Widget().ControlWidget(id));
    }
    const Figure& Current() { return *dlg.Figures().At(1); }
    // Clicks near the left end, where the mark of a check box or radio is.
    void Click(int id) {
        QWidget* w = Widget().ControlWidget(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }
    // Saves a set of one figure of the circle size through the Save button.
    void SaveCircle(const QString& path, const QString& circleSize) {
        TypeInto(IDC_CIRCLE_SIZE, circleSize);
        AnswerFileDialog(path);
        QTest::mouseClick(Widget().ControlWidget(IDC_SAVE), Qt::LeftButton);
    }
    void TypeInto(int id, const QString& text) {
        auto* edit = Control<QLineEdit>(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// Every check box and radio widget shows the check state of its control, and every control's
// widget is shown exactly when the control is visible.
void ExpectWidgetsShowTheModel(Session& s, const char* when) {
    for (const win::Control& c : s.dlg.Controls()) {
        QWidget* w = s.Widget().ControlWidget(c.id);
        const std::string where = std::string(when) + ": control " + std::to_string(c.id);
        if (c.kind == win::ControlKind::CheckBox || c.kind == win::ControlKind::RadioButton)
            QVERIFY2(
                qobject_cast<QAbstractButton*>(w)->isChecked() == s.dlg.IsDlgButtonChecked(c.id),
                where.c_str());
        QVERIFY2(w->isVisibleTo(&s.Widget()) == s.dlg.IsControlVisible(c.id), where.c_str());
    }
}

// A window on the main template that records what reaches its handlers and never ends.
class ProbeWindow : public win::Window {
public:
    explicit ProbeWindow(win::Host& host) : win::Window(MainDialogTemplate(), host) {}

    std::vector<std::string> events;
    int ticks = 0;
    bool drawLine = true;

protected:
    bool OnInitDialog() override {
        AppendSystemMenuEntry("&About Novastar...", IDM_ABOUTBOX);
        SetIcon(IDR_MAINFRAME);
        return true;
    }
    void OnCommand(int id, win::Notification code) override {
        if (code == win::Notification::Clicked) Record("click " + std::to_string(id));
    }
    void OnCancel() override { Record("cancel"); }
    void OnClose() override { Record("close"); }
    void OnLButtonUp(unsigned, win::Point p) override { Record("release", p); }
    void OnLButtonDblClk(unsigned, win::Point p) override { Record("dblclick", p); }
    void OnSysCommand(unsigned id) override { Record("syscommand " + std::to_string(id)); }
    void OnSize() override { Record("size"); }
    void OnTimer(int) override { ++ticks; }
    void OnPaint(win::Surface& surface) override {
        if (!drawLine) return;
        surface.SelectPen(1, 0x000000FF);
        surface.MoveTo(300, 100);
        surface.LineTo(400, 100);
    }

private:
    void Record(const std::string& event) { events.push_back(event); }
    void Record(const std::string& event, win::Point p) {
        events.push_back(event + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
};

struct Probe {
    qt::ScreenHost host;
    ProbeWindow window{host};

    Probe() {
        window.Create();
        host.Show(window);
        QVERIFY(QTest::qWaitForWindowExposed(&Widget()));
    }
    qt::WindowWidget& Widget() { return host.WidgetFor(window); }
    QWidget* Control(int id) { return Widget().ControlWidget(id); }
    bool Saw(const std::string& event) const {
        return std::find(window.events.begin(), window.events.end(), event) != window.events.end();
    }
};

}  // namespace

class QtFrontendTest : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxComesBeforeTheMainWindow() {
        qt::ScreenHost host;
        CNovastarDlg dlg(host);
        QString caption;
        bool mainWindowVisible = true;
        OnNextModal([&](QWidget* box) {
            caption = box->windowTitle();
            mainWindowVisible = host.WidgetFor(dlg).isVisible();
            ClickOk(box);
        });
        dlg.Create();
        QCOMPARE(caption, QString("Vorlix"));
        QVERIFY(!mainWindowVisible);

        host.Show(dlg);
        qt::WindowWidget& widget = host.WidgetFor(dlg);
        QVERIFY(widget.isVisible());
        QCOMPARE(widget.size(), QSize(717, 640));
        QCOMPARE(widget.windowTitle(), QString("Vorlix[*]"));
        QVERIFY(!widget.windowIcon().isNull());
        QCOMPARE(widget.ControlWidget(IDC_RANDOMIZER)->geometry(),
                 QRect(92, 567, 77, 28));  // 61, 349, 51, 17 dialog units, each rounded
        QCOMPARE(qobject_cast<QLineEdit*>(widget.ControlWidget(IDC_CIRCLE_SIZE))->text(),
                 QString("150"));
        QVERIFY(!widget.ControlWidget(IDC_CROSSHAIR)->isVisible());
    }

    // The last set lives in XDG_STATE_HOME, or in ~/.local/state without it; a relative one is
    // ignored, as the XDG rules say.
    void lastSetFollowsXdgStateHome() {
        const bool had = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qt::ScreenHost host;
        auto lastSet = [&host] { return QString::fromStdString(host.LastSetPath().value()); };
        const QString inHome = QDir::homePath() + "/.local/state/Vorlix/last.vlx";
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(lastSet(), inHome);
        qputenv("XDG_STATE_HOME", "state");
        QCOMPARE(lastSet(), inHome);
        qputenv("XDG_STATE_HOME", "/srv/state");
        QCOMPARE(lastSet(), QString("/srv/state/Vorlix/last.vlx"));
        if (had)
            qputenv("XDG_STATE_HOME", saved);
        else
            qunsetenv("XDG_STATE_HOME");
    }

    // The history lives in XDG_DATA_HOME, or in ~/.local/share without it; a relative one is
    // ignored, so that no history is made under whatever folder the program started in.
    void historyFollowsXdgDataHome() {
        const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        const QString inHome = QDir::homePath() + "/.local/share/Vorlix/history.sqlite";
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(qt::DefaultHistoryPath(), inHome);
        qputenv("XDG_DATA_HOME", "reldata");
        QCOMPARE(qt::DefaultHistoryPath(), inHome);
        qputenv("XDG_DATA_HOME", "/srv/data");
        QCOMPARE(qt::DefaultHistoryPath(), QString("/srv/data/Vorlix/history.sqlite"));
        if (had)
            qputenv("XDG_DATA_HOME", saved);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // A series that neither the history nor the file beside it can take is told as it ends, in
    // one sentence that names both, not only as the window closes.
    void historyLossIsToldAtOnce() {
        QTemporaryDir dir;
        QFile(dir.filePath("notes")).open(QIODevice::WriteOnly);  // no folder can be made in it
        const std::string path =
            QFile::encodeName(dir.filePath("notes/Vorlix/history.sqlite")).toStdString();
        qt::TrainingHistory history(path);
        QStringList sentences;
        connect(&history, &qt::TrainingHistory::problem,
                [&sentences](const QString& sentence, const QString&) { sentences << sentence; });
        SeriesRecord series;
        series.finished = true;
        series.steps.push_back({0, 1, {390.5, 10.25}, {392, 14}, {1, 4}, 4.0f});
        history.Sink().SeriesEnded(series);
        static_cast<history::BackgroundSink&>(history.Sink()).Drain();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(sentences.size(), 2);
        QVERIFY2(sentences[1].contains(QFile::decodeName(path.c_str())) &&
                     sentences[1].contains(QFile::decodeName((path + ".unsaved").c_str())),
                 qPrintable(sentences[1]));
    }

    // The statistics window comes from its own module, beside the program in the build, and
    // closes for good.
    void statisticsWindowLoadsFromItsModule() {
        const qt::StatisticsModule* module = qt::Statistics();
        QVERIFY(module);
        QTemporaryDir dir;
        QPointer<QWidget> window =
            module->open(QFile::encodeName(dir.filePath("history.sqlite")).toStdString());
        module->bringToFront(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Training Statistics"));
        module->reload(window);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window, kHangGuardMs);
    }

    void aboutBoxAnswersOkOrCancel() {
        Probe p;
        OnNextModal(ClickOk);
        QCOMPARE(p.window.RunModal(AboutDialogTemplate()), win::IDOK);
        OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(p.window.RunModal(AboutDialogTemplate()), win::IDCANCEL);
    }

    void checkBoxClickTogglesTheFigureFlag() {
        Session s;
        auto* numbers = s.Control<QAbstractButton>(IDC_NUMBERS);
        s.Click(IDC_NUMBERS);
        QCOMPARE(s.Current().showNumbers, 1);
        QVERIFY(numbers->isChecked());
        s.Click(IDC_NUMBERS);
        QCOMPARE(s.Current().showNumbers, 0);
        QVERIFY(!numbers->isChecked());
    }

    void radioClicksFollowTheModel() {
        Session s;
        s.Click(IDC_EVOLIGRAM);
        QVERIFY(s.Control<QAbstractButton>(IDC_EVOLIGRAM)->isChecked());
        QVERIFY(!s.Control<QAbstractButton>(IDC_NOVASTAR)->isChecked());
        QCOMPARE(s.Current().kindEvoligram, 1);
        QVERIFY(!s.Widget().ControlWidget(IDC_TRIANGLE)->isVisible());
        QVERIFY(s.Widget().ControlWidget(IDC_TWO)->isVisible());
        // A click on the checked radio leaves it checked: Qt does not toggle it.
        s.Click(IDC_EVOLIGRAM);
        QVERIFY(s.Control<QAbstractButton>(IDC_EVOLIGRAM)->isChecked());
    }

    void buttonsAndVisibilityFollowTheProgramThroughKindsAndTraining() {
        Session s;
        ExpectWidgetsShowTheModel(s, "start-up");
        s.Click(IDC_NUMBERS);
        for (int kind : {IDC_EVOLIGRAM, IDC_BE_HERE_NOW, IDC_PENTACLE, IDC_NOVASTAR}) {
            s.Click(kind);
            QVERIFY(s.dlg.IsDlgButtonChecked(kind));
            ExpectWidgetsShowTheModel(s, ("kind " + std::to_string(kind)).c_str());
        }
        QTest::mouseClick(s.Widget().ControlWidget(IDC_FORCE_TRAINING), Qt::LeftButton);
        QVERIFY(s.dlg.IsControlVisible(IDC_LAW_OF_THREE));
        ExpectWidgetsShowTheModel(s, "Force Training");
        // A Law radio shares the kind radios' group: the click unchecks Novastar until the next
        // training tick checks it again.
        s.Click(IDC_LAW_OF_OCTAVES);
        QVERIFY(!s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
        ExpectWidgetsShowTheModel(s, "Law of Octaves");
        QTRY_VERIFY_WITH_TIMEOUT(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR), kHangGuardMs);
        ExpectWidgetsShowTheModel(s, "training tick");
        s.Click(IDC_LAW_OF_THREE);
        ExpectWidgetsShowTheModel(s, "Law of Three");
        QTest::mouseClick(s.Widget().ControlWidget(IDC_FORCE_TRAINING), Qt::LeftButton);
        ExpectWidgetsShowTheModel(s, "training stopped");
    }

    void typingAndArrowsSetTheFigure() {
        Session s;
        s.TypeInto(IDC_CIRCLE_SIZE, "200");
        QCOMPARE(s.Current().circleSize, 200);
        QCOMPARE(s.dlg.GetDlgItemText(IDC_CIRCLE_SIZE), std::string("200"));

        auto* up = s.Widget().ControlWidget(IDC_CIRCLE_SIZE_SPIN)->findChild<QToolButton*>("up");
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(s.Current().circleSize, 225);
        QCOMPARE(s.Control<QLineEdit>(IDC_CIRCLE_SIZE)->text(), QString("225"));
    }

    void programWritesAreMirrored() {
        Session s;
        s.TypeInto(IDC_CIRCLE_SIZE, "200");
        s.TypeInto(IDC_PEN_WIDTH, "-3");
        QTest::mouseClick(s.Widget().ControlWidget(IDC_DEFAULT), Qt::LeftButton);
        QCOMPARE(s.Control<QLineEdit>(IDC_CIRCLE_SIZE)->text(), QString("150"));
        QCOMPARE(s.Control<QLineEdit>(IDC_PEN_WIDTH)->text(), QString("1"));
        QCOMPARE(s.Current().circleSize, 150);

        s.dlg.SetDlgItemText(IDC_REPORT, "second\r\nfirst");
        QCOMPARE(s.Control<QPlainTextEdit>(IDC_REPORT)->toPlainText(), QString("second\nfirst"));
    }

    // While the report is empty it tells where the help and the menu are, in words that are
    // never the report's text.
    void anEmptyReportTellsWhereTheHelpAndTheMenuAre() {
        Session s;
        auto* report = s.Control<QPlainTextEdit>(IDC_REPORT);
        const auto painted = [report] {
            const QImage image = report->viewport()->grab().toImage();
            return TextContrast(image, image.rect()) > 0;
        };
        QVERIFY(report->toPlainText().isEmpty());
        QVERIFY(report->placeholderText().contains("F1"));
        QVERIFY(painted());
        s.dlg.SetDlgItemText(IDC_REPORT, "Score 7");
        QCOMPARE(report->toPlainText(), QString("Score 7"));
        s.dlg.SetDlgItemText(IDC_REPORT, "");
        QVERIFY(report->toPlainText().isEmpty());
        QVERIFY(painted());
    }

    void quitEndsTheDialogAndHidesTheWindow() {
        Session s;
        QTest::mouseClick(s.Widget().ControlWidget(IDC_QUIT), Qt::LeftButton);
        QVERIFY(s.dlg.HasEnded());
        QCOMPARE(s.dlg.Result(), win::IDCANCEL);
        QVERIFY(!s.Widget().isVisible());
    }

    // At the desktop's default font of 12 pixels, and at a smaller one, every control keeps its
    // classic place in a 717 x 640 window; at a desktop font half as large again the panel grows
    // with it, controls apart stay apart, and the figures start right of the panel.
    void panelFollowsTheDesktopFont() {
        const QFont original = QApplication::font();
        // A failed check returns at once: the tests after it still get the desktop's font.
        const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
        for (const int pixels : {9, 12, 18}) {
            const qreal scale = pixels / 12.0;
            QFont desktop = original;
            desktop.setPixelSize(pixels);
            QApplication::setFont(desktop);
            Session s;
            const win::DialogTemplate& dialog = MainDialogTemplate();
            const bool classicSize = pixels <= 12;
            if (classicSize) QCOMPARE(s.Widget().size(), QSize(717, 640));
            struct Shown {
                int id;
                QRect classic, now;
            };
            std::vector<Shown> shown;
            QRect panel;
            for (std::size_t i = 0; i < dialog.controlCount; ++i) {
                const win::ControlTemplate& t = dialog.controls[i];
                const win::Rect classic = win::ControlPixelRect(t);
                const QRect now = s.Widget().ControlWidget(t.id)->geometry();
                const QRect expected(classic.left, classic.top, classic.Width(), classic.Height());
                if (classicSize) QCOMPARE(now, expected);
                QVERIFY(now.width() >= qFloor(expected.width() * (scale - 0.1)));
                QVERIFY(now.height() >= qFloor(expected.height() * (scale - 0.1)));
                if (t.kind != win::ControlKind::GroupBox && t.visible)
                    shown.push_back({t.id, expected, now});
                if (t.visible) panel |= now;
            }
            // Each of x, y, width and height is rounded on its own, as the platform does, so
            // neighbours may share one pixel's seam, never more.
            for (std::size_t a = 0; a < shown.size(); ++a)
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    const QRect both = shown[a].now & shown[b].now;
                    if (!shown[a].classic.intersects(shown[b].classic))
                        QVERIFY2(both.width() <= 1 || both.height() <= 1,
                                 qPrintable(QString("controls %1 and %2 overlap")
                                                .arg(shown[a].id)
                                                .arg(shown[b].id)));
                }
            // The game's prompt reaches 2 pixels past the drawing area's edge, as in the template.
            // Where the panel scrolls, the figure follows the origin once the scroll bar is there.
            const win::Rect area = s.dlg.DrawingArea();
            QTRY_COMPARE_WITH_TIMEOUT(s.Current().left, area.left + 10, kHangGuardMs);
            QVERIFY(s.Current().left > panel.right());
            if (classicSize) QCOMPARE(s.Current().left, 240);
        }
    }

    // A row of the panel is as tall as the font's line needs and a column as wide as its letters,
    // each on its own: narrow letters at a large size still get rows their text fits in, and
    // letters spaced wide at the default size keep the classic rows.
    void panelUnitsFollowTheLinesHeightAndTheLettersWidth() {
        const QFont classicFont = qt::DialogFont();
        const QFontMetricsF classicMetrics(classicFont);
        const win::BaseUnits classic = qt::DialogBaseUnits(classicFont);
        QCOMPARE(classic.x, 6);
        QCOMPARE(classic.y, 13);
        const struct {
            int pixels, stretch, letterSpacing;  // stretch and spacing in percent
        } fonts[] = {{10, 50, 100}, {15, 50, 100}, {10, 100, 150}, {20, 62, 150}};
        for (const auto& f : fonts) {
            QFont font = classicFont;
            font.setPixelSize(f.pixels);
            font.setStretch(f.stretch);
            font.setLetterSpacing(QFont::PercentageSpacing, f.letterSpacing);
            const QFontMetricsF metrics(font);
            const qreal tall = metrics.height() / classicMetrics.height();
            const qreal wide =
                metrics.horizontalAdvance(kLetters) / classicMetrics.horizontalAdvance(kLetters);
            const win::BaseUnits units = qt::DialogBaseUnits(font);
            const QString shape = QString("%1 px, stretch %2, spacing %3: units %4 x %5")
                                      .arg(f.pixels)
                                      .arg(f.stretch)
                                      .arg(f.letterSpacing)
                                      .arg(units.x)
                                      .arg(units.y);
            QVERIFY2(units.y >= metrics.height(), qPrintable(shape + " too short for the line"));
            QVERIFY2(qAbs(units.y - classic.y * tall) <= 0.5, qPrintable(shape));
            QVERIFY2(qAbs(units.x - classic.x * wide) <= 0.5, qPrintable(shape));
        }
    }

    void releasesReachTheWindowExceptOverInputControls() {
        Probe p;
        QWindow* screen = p.Widget().windowHandle();
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(500, 300));
        QTest::mouseClick(screen, Qt::LeftButton, {},
                          Centre(p.Control(IDC_COLOR_CHANGE_SPEED_LABEL)));
        QTest::mouseClick(screen, Qt::LeftButton, {}, Centre(p.Control(IDC_CIRCLE_SIZE)));
        QTest::mouseDClick(screen, Qt::LeftButton, {}, QPoint(600, 400));
        QPoint label = Centre(p.Control(IDC_COLOR_CHANGE_SPEED_LABEL));
        QVERIFY(p.Saw("release 500 300"));
        QVERIFY(p.Saw("release " + std::to_string(label.x()) + " " + std::to_string(label.y())));
        QVERIFY(p.Saw("dblclick 600 400"));
        QPoint edit = Centre(p.Control(IDC_CIRCLE_SIZE));
        QVERIFY(!p.Saw("release " + std::to_string(edit.x()) + " " + std::to_string(edit.y())));
    }

    // On a scrolled panel a release reaches the window where the panel's controls are laid out,
    // so one on a label is not taken for the field the label would cover unscrolled.
    void releasesOnAScrolledPanelFollowTheScroll() {
        Probe p;
        p.Widget().resize(100, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&p.Widget()));
        auto* panel = p.Widget().findChild<QScrollArea*>();
        panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
        QVERIFY(panel->verticalScrollBar()->value() > 0);
        QWidget* label = p.Control(IDC_CORE_SPEED_LABEL);
        panel->ensureWidgetVisible(label);
        QTest::mouseClick(p.Widget().windowHandle(), Qt::LeftButton, {},
                          label->mapTo(&p.Widget(), label->rect().center()));
        QTest::mouseDClick(p.Widget().windowHandle(), Qt::LeftButton, {},
                           label->mapTo(&p.Widget(), label->rect().center()));
        const QPoint laidOut = Centre(label);
        const std::string at = std::to_string(laidOut.x()) + " " + std::to_string(laidOut.y());
        QVERIFY(p.Saw("release " + at));
        QVERIFY(p.Saw("dblclick " + at));
    }

    void keysAndCloseGoToTheWindow() {
        Probe p;
        QWidget* edit = p.Control(IDC_CIRCLE_SIZE);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        QWidget* defaultButton = p.Control(IDC_DEFAULT);
        defaultButton->setFocus();
        QTest::keyClick(defaultButton, Qt::Key_Enter);
        QWidget* report = p.Control(IDC_REPORT);
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Return);
        p.Widget().close();
        const auto click = [](int id) { return "click " + std::to_string(id); };
        std::vector<std::string> expected = {click(IDC_RANDOMIZER), "cancel", click(IDC_DEFAULT),
                                             click(IDC_RANDOMIZER), "close"};
        QCOMPARE(p.window.events, expected);
        QVERIFY(p.Widget().isVisible());
    }

    // The menu in sections, the examples in File and the about box at the end of Help.
    void contextMenuOffersTheWindowMenu() {
        Probe p;
        const QStringList entries = MenuEntries(
            [&p] {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(500, 300),
                                        p.Widget().mapToGlobal(QPoint(500, 300)));
                QApplication::sendEvent(&p.Widget(), &event);
            },
            "&About Novastar...");
        QStringList expected = {"Open... Ctrl+O",
                                "Reopen Last Set Ctrl+Shift+T",
                                "Examples ",
                                "Save Ctrl+S",
                                "Save As... Ctrl+Shift+S",
                                "Save Picture... Ctrl+E",
                                "Record Animation\u2026 Ctrl+R",
                                "Quit Ctrl+Q",
                                "|",
                                "Undo Ctrl+Z",
                                "Redo Ctrl+Shift+Z",
                                "Copy Picture Ctrl+C",
                                "|",
                                "Full Screen F11",
                                "&Pause Animation Pause",
                                "&Limit Flashing ",
                                "|",
                                "Training &Statistics\u2026 Ctrl+T",
                                "|",
                                "Help F1",
                                "Keyboard Shortcuts Ctrl+?",
                                "&About Novastar... "};
        if (qt::ExampleFiles().isEmpty()) expected.removeAll("Examples ");
        QCOMPARE(entries, expected);
        QVERIFY(p.Saw("syscommand 16"));
    }

    // The menu button sits in a free spot of the panel, full or compact, and opens the same menu
    // as a right-click.
    void menuButtonOpensTheWindowMenuWithoutCoveringAControl() {
        Session s;
        QToolButton* button = s.Widget().MenuButton();
        QVERIFY(button && button->isVisible());
        // The keyboard's way in, even from a number field, whose own menu the Menu key opens.
        s.Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Widget(), kHangGuardMs));
        QWidget* number = s.Widget().ControlWidget(IDC_CIRCLE_SIZE);
        number->setFocus();
        QVERIFY(number->hasFocus());
        const QStringList fromKey = MenuEntries([number] { QTest::keyClick(number, Qt::Key_F10); });
        QCOMPARE(button->accessibleName(), QString("Menu"));
        for (const bool compact : {false, true}) {
            if (compact) s.Click(IDC_HIDE_CONTROLS);
            QCOMPARE(s.dlg.IsDlgButtonChecked(IDC_HIDE_CONTROLS), compact);
            for (const win::Control& control : s.dlg.Controls()) {
                const QWidget* widget = s.Widget().ControlWidget(control.id);
                QVERIFY2(!widget->isVisible() || !widget->geometry().intersects(button->geometry()),
                         qPrintable(QString::number(control.id)));
            }
            QVERIFY(s.Widget().PanelRect().contains(button->geometry()));
        }
        const QStringList fromButton =
            MenuEntries([button] { QTest::mouseClick(button, Qt::LeftButton); });
        const QStringList fromRightClick = MenuEntries([&s] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(500, 300),
                                    s.Widget().mapToGlobal(QPoint(500, 300)));
            QApplication::sendEvent(&s.Widget(), &event);
        });
        QVERIFY(fromButton.contains("|"));
        QCOMPARE(fromButton, fromRightClick);
        QCOMPARE(fromKey, fromButton);
    }

    // F1 opens the help at its top, Ctrl+? at the table of keys, and that table names the keys of
    // every action the window offers. Escape closes the help.
    void helpOpensAtItsSectionsAndListsEveryShortcut() {
        Probe p;
        TriggerAction(p.Widget(), "Help");
        QPointer<qt::HelpWindow> help = qt::HelpWindow::Instance();
        QVERIFY(help->isVisible());
        QCOMPARE(help->Browser()->source().fragment(), QString("top"));
        TriggerAction(p.Widget(), "Keyboard Shortcuts");
        QCOMPARE(qt::HelpWindow::Instance(), help);
        QCOMPARE(help->Browser()->source().fragment(), QString("shortcuts"));
        // Each action with keys has its row, with all its keys and its name, and no row names a
        // key the window lacks.
        QStringList shown, offered;
        const QTextTable* table = KeysTable(*help->Browser()->document());
        QVERIFY(table);
        for (int row = 1; row < table->rows(); ++row)
            shown << CellText(*table, row, 0) + " | " + CellText(*table, row, 1);
        for (const QAction* action : p.Widget().actions()) {
            QString name = action->text().remove('&').remove("...").remove(QChar(0x2026));
            if (!action->shortcuts().isEmpty())
                offered << qt::KeysText(action->shortcuts()) + " | " + name;
        }
        QCOMPARE(shown, offered);
        // Keys reach the active window only.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help, kHangGuardMs));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QVERIFY(!help || help->isHidden());
    }

    void picturesShowTheDrawingAsSeenWithoutPainting() {
        Probe p;
        const long paints = p.window.PaintCount();
        const QImage& seen = p.Widget().BackingStore();
        const QImage png = QImage::fromData(qt::PictureFile(p.Widget(), qt::PictureFormat::Png));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), seen);
        QCOMPARE(png.dotsPerMeterX(), qRound(p.Widget().logicalDpiX() / 0.0254));

        const QByteArray svg = qt::PictureFile(p.Widget(), qt::PictureFormat::Svg);
        QSvgRenderer drawing(svg);
        QVERIFY(drawing.isValid());
        QCOMPARE(drawing.viewBox(), seen.rect());
        QCOMPARE(svg.count("<polyline"), 1);  // the probe's one line

        TriggerAction(p.Widget(), "Copy Picture");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32),
                 seen);
        QCOMPARE(copied->data("image/svg+xml"), svg);
        QCOMPARE(p.window.PaintCount(), paints);
    }

    void savePictureAsksForPngOrSvg() {
        Probe p;
        QTemporaryDir dir;
        QStringList filters;
        OnNextModal([&](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            filters = dialog->nameFilters();
            // The user picks the second filter, then names the file without a suffix.
            QTest::keyClick(dialog->findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
            dialog->selectFile(dir.filePath("drawing"));
            static_cast<QDialog*>(dialog)->accept();
        });
        TriggerAction(p.Widget(), "Save Picture...");
        QCOMPARE(filters, (QStringList{"PNG image (*.png)", "SVG drawing (*.svg)"}));
        QVERIFY(QSvgRenderer(dir.filePath("drawing.svg")).isValid());
    }

    void failedSaveSaysWhyAndWritesNothing() {
        Probe p;
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/a.png");
        QStringList reports;
        OnNextModal([&](QWidget* box) {
            OnNextModal([&](QWidget* warning) {
                auto* message = qobject_cast<QMessageBox*>(warning);
                reports << message->text() << message->detailedText();
                message->accept();
            });
            qobject_cast<QFileDialog*>(box)->selectFile(path);
            qobject_cast<QDialog*>(box)->accept();
        });
        TriggerAction(p.Widget(), "Save Picture...");
        QCOMPARE(
            reports,
            (QStringList{QString::fromUtf8("The picture could not be saved as \u201Ca.png\u201D."),
                         "Cannot save \"" + path + "\": No such file or directory."}));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void picturesLeaveThePanelOut() {
        Session s;
        const QImage& seen = s.Widget().BackingStore();
        QCOMPARE(QImage::fromData(qt::PictureFile(s.Widget(), qt::PictureFormat::Png))
                     .convertToFormat(QImage::Format_RGB32),
                 seen.copy(230, 0, seen.width() - 230, seen.height()));
    }

    void fileDialogAsksForVorlixFiles() {
        Probe p;
        QTemporaryDir dir;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QStringList filters;
        QString suffix;
        OnNextModal([&](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            mode = dialog->acceptMode();
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->selectFile(dir.filePath("figures"));
            static_cast<QDialog*>(dialog)->accept();  // public as a QDialog
        });
        const win::FileDialogSpec save{win::FileDialogKind::Save, "vlx", "*.vlx",
                                       "Vorlix Files (*.vlx)", "*.vlx"};
        std::optional<std::string> path = p.window.AskFileName(save);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(filters, QStringList{"Vorlix Files (*.vlx)"});
        QCOMPARE(suffix, QString("vlx"));
        QVERIFY(path);
        QCOMPARE(QString::fromStdString(*path), dir.filePath("figures.vlx"));

        OnNextModal([](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
        QVERIFY(!p.window.AskFileName(
            {win::FileDialogKind::Open, "vlx", "*.vlx", "Vorlix Files (*.vlx)", "*.vlx"}));
    }

    // A file name is shown as it is, never as markup that could load a picture into the box.
    void fileErrorsAreReportedAsPlainText() {
        Probe p;
        const QString message =
            "Cannot open \"/tmp/<b>x</b><img src=\"/tmp/x.png\">.vlx\": No "
            "such file or directory.";
        QString text, shown;
        OnNextModal([&](QWidget* box) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            text = messageBox->text();
            if (auto* label = messageBox->findChild<QLabel*>("qt_msgbox_label"))
                if (label->textFormat() == Qt::PlainText) shown = label->text();
            messageBox->accept();
        });
        p.window.ReportFileError(message.toStdString());
        QCOMPARE(text, message);
        QCOMPARE(shown, message);

        // A message with a reason leads with its plain sentence and keeps the reason as details.
        QString details;
        OnNextModal([&](QWidget* box) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            text = messageBox->text();
            details = messageBox->detailedText();
            messageBox->accept();
        });
        p.window.ReportFileError(
            {"\u201Cx.vlx\u201D is not a Vorlix figure file.", "It is empty."});
        QCOMPARE(text, QString::fromUtf8("\u201Cx.vlx\u201D is not a Vorlix figure file."));
        QCOMPARE(details, QString("It is empty."));
    }

    void timersFireUntilKilled() {
        Probe p;
        p.window.SetTimer(7, 10);
        QTRY_VERIFY_WITH_TIMEOUT(p.window.ticks >= 2, kHangGuardMs);
        p.window.KillTimer(7);
        const int ticks = p.window.ticks;
        QTest::qWait(60);
        QCOMPARE(p.window.ticks, ticks);
    }

    void repaintErasesAndPaintsAtOnce() {
        Probe p;
        const QImage& image = p.Widget().BackingStore();
        const long paints = p.window.PaintCount();
        p.window.RedrawWindow({250, 50, 450, 150});
        QCOMPARE(p.window.PaintCount(), paints + 1);
        QCOMPARE(image.pixel(350, 100), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(350, 120), qtsurface::kWindowBackground);

        p.window.drawLine = false;
        p.window.RedrawWindow({250, 50, 450, 150});
        QCOMPARE(image.pixel(350, 100), qtsurface::kWindowBackground);
    }

    // Also run on a screen scaled by 2: the backing store has the screen's pixel ratio and a
    // thin line stays one device pixel thin, from its first pixel to the one before its end.
    void backingStoreFollowsThePixelRatio() {
        Probe p;
        const QImage& image = p.Widget().BackingStore();
        const qreal ratio = p.Widget().devicePixelRatioF();
        const auto device = [ratio](int v) { return qFloor(v * ratio); };
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(),
                 QSize(qCeil(p.Widget().width() * ratio), qCeil(p.Widget().height() * ratio)));
        const QRgb red = qRgb(255, 0, 0);
        const int row = device(100);
        QCOMPARE(image.pixel(device(300), row), red);
        QCOMPARE(image.pixel(device(400) - 1, row), red);
        QCOMPARE(image.pixel(device(300) - 1, row), qtsurface::kWindowBackground);
        QCOMPARE(image.pixel(device(400), row), qtsurface::kWindowBackground);
        QCOMPARE(image.pixel(device(350), row + 1), qtsurface::kWindowBackground);
    }

    void minimisedWindowIsNotPainted() {
        Probe p;
        p.Widget().showMinimized();
        QVERIFY(p.window.IsIconic());
        const long paints = p.window.PaintCount();
        p.window.RedrawWindow();
        QCOMPARE(p.window.PaintCount(), paints);
    }

    void resizeGrowsTheClientArea() {
        Probe p;
        p.window.events.clear();
        p.Widget().resize(800, 700);
        QVERIFY(p.Saw("size"));
        QCOMPARE(p.window.GetClientRect(), (win::Rect{0, 0, 800, 700}));
        QCOMPARE(p.Widget().BackingStore().size(), QSize(800, 700));
    }

    void panelFollowsADarkPaletteOnALightCanvas() {
        const QPalette original = QApplication::palette();
        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        {
            Session s;
            const QImage shot = s.Widget().grab().toImage();
            for (int id : {IDC_CIRCLE_SIZE_LABEL, IDC_NUMBERS, IDC_NOVASTAR, IDC_OPTIONS_GROUP})
                QVERIFY2(TextContrast(shot, s.Widget().ControlWidget(id)->geometry()) > 120,
                         qPrintable(QString::number(id)));
            QCOMPARE(shot.pixel(5, 630), dark.color(QPalette::Window).rgb());
            QCOMPARE(shot.pixel(700, 630), qtsurface::kWindowBackground);
        }
        QApplication::setPalette(original);
    }

    // Also run on a screen scaled by 2 (see CMakeLists.txt): the panel's colour reaches every
    // device pixel of the panel, where a panel erased at a ratio of 1 fills a quarter of it. Dark,
    // so that the panel differs from the canvas.
    void panelBackgroundCoversTheWholePanel() {
        const QPalette original = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        {
            Session s;
            QVERIFY(QTest::qWaitForWindowExposed(&s.Widget()));
            const QImage& image = s.Widget().BackingStore();
            const qreal ratio = image.devicePixelRatio();
            const QRect logical = s.Widget().PanelRect();
            QVERIFY(logical.width() > 200 && logical.height() > 200);
            // A window lower than the panel scrolls it: only the rows shown are checked.
            const QRect panel =
                QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                      QPoint(qFloor((logical.right() + 1) * ratio) - 1,
                             qFloor((logical.bottom() + 1) * ratio) - 1)) &
                image.rect();
            const QRgb colour = DarkPalette().color(QPalette::Window).rgb();
            int wrong = 0;
            QPoint first;
            for (int y = panel.top(); y <= panel.bottom(); ++y)
                for (int x = panel.left(); x <= panel.right(); ++x)
                    if (image.pixel(x, y) != colour && wrong++ == 0) first = {x, y};
            QVERIFY2(wrong == 0, qPrintable(QString("%1 pixels at ratio %2 not the panel's, the "
                                                    "first at %3, %4")
                                                .arg(wrong)
                                                .arg(ratio)
                                                .arg(first.x())
                                                .arg(first.y())));
        }
        QApplication::setPalette(original);
    }

    // The examples come with the build; one opens as a step to undo, the title names it without
    // a mark; saving then asks for a new file of the example's name, outside the examples
    // folder, and leaves the example as it was.
    void anExampleOpensAsAStepAndIsNeverWrittenTo() {
        const QFileInfoList examples = qt::ExampleFiles();
        QVERIFY(examples.size() >= 8);
        Session s;
        QTemporaryDir dir;
        const QString mine = dir.filePath("mine.vlx");
        s.SaveCircle(mine, "60");
        const QFileInfo example = examples.front();
        QFile file(example.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        s.Widget().OpenExample(example.filePath());
        QCOMPARE(s.Widget().windowTitle(), example.completeBaseName() + "[*] \u2014 Vorlix");
        QVERIFY(!s.Widget().isWindowModified());
        QCOMPARE(QString::fromStdString(s.dlg.UndoName()), QString("Open Example"));
        QCOMPARE(static_cast<qint32>(s.dlg.Figures().Count()),
                 qFromLittleEndian<qint32>(bytes.constData()));

        std::optional<QString> asked;
        OnNextModal([&asked](QWidget* box) {
            asked = qobject_cast<QFileDialog*>(box)->selectedFiles().value(0);
            qobject_cast<QDialog*>(box)->reject();
        });
        s.dlg.SaveInPlace();
        QVERIFY(asked);
        QCOMPARE(QFileInfo(*asked).fileName(), example.fileName());
        QVERIFY(QFileInfo(*asked).absolutePath() != example.absolutePath());
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll(), bytes);

        s.dlg.Undo();
        QCOMPARE(s.Current().circleSize, 60);
    }

    // Saving over a file of more figures than a set holds asks first, and the keys that answer
    // without a thought, Enter and Escape, leave the file whole.
    void saveQuestionKeepsTheFileAtEnterAndEscape() {
        FigureSet fifty;
        for (int k = 0; k < 50; ++k) fifty.Append().kindNovastar = 1;
        std::vector<unsigned char> bytes = EncodeFigureFile(fifty);
        const std::size_t record = (bytes.size() - 4) / 50;
        for (int k = 0; k < 10; ++k)
            bytes.insert(bytes.end(), bytes.begin() + 4, bytes.begin() + 4 + record);
        qToLittleEndian<qint32>(60, bytes.data());
        const QByteArray sixty(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        QTemporaryDir dir;
        const QString path = dir.filePath("sixty.vlx");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sixty) == sixty.size());
            file.close();
            Session s;
            OnNextModal([](QWidget* notice) { QTest::keyClick(notice, Qt::Key_Escape); });
            s.host.OpenFile(s.dlg, path);
            QCOMPARE(s.dlg.Figures().Count(), 50u);
            s.TypeInto(IDC_CIRCLE_SIZE, "77");
            QString question;
            OnNextModal([&question, key](QWidget* box) {
                question = qobject_cast<QMessageBox*>(box)->text();
                QTest::keyClick(box, key);
            });
            TriggerAction(s.Widget(), "Save");
            QVERIFY(question.contains("60 figures"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), sixty);
        }
    }

    void openShowsTheNewSetAtOnceAndTheTitleNamesIt() {
        Session s;
        QTemporaryDir dir;
        const QString path = dir.filePath("small.vlx");
        s.SaveCircle(path, "60");
        QCOMPARE(s.Widget().windowTitle(), QString::fromUtf8("small.vlx[*] \u2014 Vorlix"));
        s.TypeInto(IDC_CIRCLE_SIZE, "200");
        QVERIFY(s.Widget().isWindowModified());
        const QImage before = s.Widget().BackingStore().copy();

        AnswerFileDialog(path);
        QTest::mouseClick(s.Widget().ControlWidget(IDC_OPEN), Qt::LeftButton);
        QCOMPARE(s.Current().circleSize, 60);
        QVERIFY(!s.Widget().isWindowModified());
        QTRY_VERIFY_WITH_TIMEOUT(s.Widget().BackingStore() != before, kHangGuardMs);
        const QImage shown = s.Widget().BackingStore().copy();
        s.dlg.RedrawWindow();
        QCOMPARE(shown, s.Widget().BackingStore());
    }

    // Each key of the window's actions runs its action wherever the focus is, except Copy in a
    // number field, where Ctrl+C copies the field's text as everywhere else.
    void everyWindowKeyWorksWhereverTheFocusIs() {
        Session s;
        s.Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Widget(), kHangGuardMs));
        // Counted in place of the handlers, which would open dialogs; every action is enabled.
        std::map<qt::WindowAction, int> runs;
        for (const qt::WindowActionRow& row : qt::WindowActionTable()) {
            QAction* action = s.Widget().Action(row.id);
            action->setEnabled(true);
            QObject::disconnect(action, &QAction::triggered, &s.Widget(), nullptr);
            QObject::connect(action, &QAction::triggered, [&runs, id = row.id] { ++runs[id]; });
        }
        const struct {
            const char* kind;
            int id;
        } focusControls[] = {{"number field", IDC_CIRCLE_SIZE}, {"check box", IDC_CIRCLE},
                             {"radio button", IDC_NOVASTAR},    {"push button", IDC_DEFAULT},
                             {"arrows", IDC_CIRCLE_SIZE_SPIN},  {"report", IDC_REPORT}};
        for (const auto& [kind, id] : focusControls) {
            QWidget* control = s.Widget().ControlWidget(id);
            control->setFocus();
            QVERIFY(control->hasFocus());
            const bool field = qobject_cast<QLineEdit*>(control);
            for (const qt::WindowActionRow& row : qt::WindowActionTable()) {
                for (const QKeySequence& keys : row.keys) {
                    const bool fieldKeepsIt = field && keys == QKeySequence(QKeySequence::Copy);
                    const QString where = QString("%1 in the %2").arg(keys.toString(), kind);
                    // The field is kept from the key whatever the desktop's key scheme binds for
                    // it (Ctrl+E ends the line in some), not only in this platform's scheme.
                    if (field) {
                        QKeyEvent override(QEvent::ShortcutOverride, keys[0].key(),
                                           keys[0].keyboardModifiers());
                        QObject& window = s.Widget();
                        QVERIFY2(window.eventFilter(control, &override) != fieldKeepsIt,
                                 qPrintable(where));
                    }
                    const int before = runs[row.id];
                    QTest::keyClick(control, keys[0].key(), keys[0].keyboardModifiers());
                    QVERIFY2(runs[row.id] == before + (fieldKeepsIt ? 0 : 1), qPrintable(where));
                    // A dialog or window the key opened would take the focus.
                    QVERIFY(control->hasFocus());
                }
            }
        }
    }

    // And a key does what it says: Ctrl+E in a number field asks where to save a picture.
    void pictureKeyInANumberFieldAsksWhereToSave() {
        Session s;
        s.Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Widget(), kHangGuardMs));
        QLineEdit* edit = s.Control<QLineEdit>(IDC_CIRCLE_SIZE);
        edit->setFocus();
        bool asked = false;
        OnNextModal([&asked](QWidget* box) {
            asked = qobject_cast<QFileDialog*>(box) != nullptr;
            qobject_cast<QDialog*>(box)->reject();
        });
        QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(asked);
    }

    // The keys undo the set's steps, also while a text field has the focus.
    void undoKeysWorkOnTheSetInATextField() {
        Session s;
        // Shortcuts reach the active window only.
        s.Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Widget()));
        s.TypeInto(IDC_CIRCLE_SIZE, "77");
        QLineEdit* edit = s.Control<QLineEdit>(IDC_CIRCLE_SIZE);
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.Current().circleSize, 150);
        QCOMPARE(edit->text(), QString("150"));
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.Current().circleSize, 77);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.Current().circleSize, 77);
    }

    void exposedWindowShowsTheFiguresAsTheyAreNow() {
        Probe p;
        QCOMPARE(p.Widget().BackingStore().pixel(350, 100), qRgb(255, 0, 0));
        p.window.drawLine = false;
        QExposeEvent expose(QRegion(p.Widget().rect()));
        QApplication::sendEvent(p.Widget().windowHandle(), &expose);
        QCOMPARE(p.Widget().BackingStore().pixel(350, 100), qtsurface::kWindowBackground);
    }

    void saveDialogStartsWithARealNameAndPatternsOnlyFilter() {
        Probe p;
        QTemporaryDir dir;
        const win::FileDialogSpec save{win::FileDialogKind::Save, "vlx", "*.vlx",
                                       "Vorlix Files (*.vlx)", "*.vlx"};
        QString initial;
        auto recordAndCancel = [&initial](QWidget* box) {
            initial = qobject_cast<QFileDialog*>(box)->selectedFiles().value(0);
            qobject_cast<QDialog*>(box)->reject();
        };
        OnNextModal(recordAndCancel);
        QVERIFY(!p.window.AskFileName(save));
        QCOMPARE(QFileInfo(initial).fileName(), QString("figures.vlx"));

        p.window.SetCurrentFile(dir.filePath("mine.vlx").toStdString());
        QCOMPARE(p.Widget().windowTitle(), QString::fromUtf8("mine.vlx[*] \u2014 Vorlix"));
        OnNextModal(recordAndCancel);
        QVERIFY(!p.window.AskFileName(save));
        QCOMPARE(initial, dir.filePath("mine.vlx"));
        // A figure file under another name is offered back with the figure files' extension.
        p.window.SetCurrentFile(dir.filePath("mine.v1.dat").toStdString());
        OnNextModal(recordAndCancel);
        QVERIFY(!p.window.AskFileName(save));
        QCOMPARE(initial, dir.filePath("mine.v1.vlx"));

        QStringList filters;
        OnNextModal([&](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText("*.vlx");
            OnNextModal([&](QWidget* again) {
                filters = qobject_cast<QFileDialog*>(again)->nameFilters();
                again->findChild<QLineEdit*>("fileNameEdit")->setText("real");
                qobject_cast<QDialog*>(again)->accept();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<std::string> path = p.window.AskFileName(save);
        QCOMPARE(filters, QStringList{"*.vlx"});
        QVERIFY(path);
        QCOMPARE(QString::fromStdString(*path), dir.filePath("real.vlx"));
    }

    void platformKeysAndFullScreen() {
        Session s;
        qt::WindowWidget& w = s.Widget();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(w.isFullScreen());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isFullScreen());
        QVERIFY(!s.dlg.HasEnded());
        QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
        // A maximised window comes back maximised, by F11 as by Escape.
        for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
            w.showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(w.isMaximized(), kHangGuardMs);
            QTest::keyClick(&w, Qt::Key_F11);
            QTRY_VERIFY_WITH_TIMEOUT(w.isFullScreen(), kHangGuardMs);
            QTest::keyClick(&w, leave);
            QTRY_VERIFY_WITH_TIMEOUT(w.isMaximized(), kHangGuardMs);
            QVERIFY(!w.isFullScreen());
        }
        w.showNormal();
        QVERIFY(!s.dlg.HasEnded());
        QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));

        const std::pair<Qt::Key, QFileDialog::AcceptMode> dialogs[] = {
            {Qt::Key_O, QFileDialog::AcceptOpen}, {Qt::Key_S, QFileDialog::AcceptSave}};
        for (const auto& [key, expected] : dialogs) {
            std::optional<QFileDialog::AcceptMode> mode;
            OnNextModal([&mode](QWidget* box) {
                mode = qobject_cast<QFileDialog*>(box)->acceptMode();
                qobject_cast<QDialog*>(box)->reject();
            });
            // Shortcuts reach the active window only; a closed dialog leaves none active here.
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
            QTest::keyClick(&w, key, Qt::ControlModifier);
            QCOMPARE(mode, std::optional(expected));
        }

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(s.dlg.HasEnded());
        QCOMPARE(s.dlg.Result(), win::IDCANCEL);
    }

    // A window lower than the panel scrolls it: the controls keep their places inside it, and the
    // one that takes the focus, by Tab or otherwise, comes into view. It is never narrower than the
    // panel.
    void lowWindowScrollsThePanel() {
        Session s;
        s.Widget().resize(100, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Widget()));
        QCOMPARE(s.Widget().height(), 300);
        auto* panel = s.Widget().findChild<QScrollArea*>();
        QVERIFY(panel->verticalScrollBar()->maximum() > 0);
        QVERIFY(s.Widget().width() >= panel->width());
        // The scroll bar stands beside the controls: the panel shows each one's full width.
        const int shownWidth = panel->viewport()->width();
        for (const win::Control& control : s.dlg.Controls()) {
            QWidget* widget = s.Widget().ControlWidget(control.id);
            QCOMPARE(widget->geometry(), QRect(control.rect.left, control.rect.top,
                                               control.rect.Width(), control.rect.Height()));
            if (control.visible) QVERIFY(control.rect.right <= shownWidth);
        }
        // The scroll bar covers no figure: the origin and the figure at home move right of it, and
        // come back once it is gone.
        QVERIFY(s.dlg.Origin().x > panel->geometry().right());
        QTRY_COMPARE_WITH_TIMEOUT(s.Current().left, s.dlg.Origin().x, kHangGuardMs);
        s.Widget().resize(717, 640);
        QCOMPARE(panel->verticalScrollBar()->maximum(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.Current().left, 240, kHangGuardMs);
        s.Widget().resize(100, 300);
        QWidget* bottom = s.Widget().ControlWidget(IDC_FORCE_TRAINING);
        QVERIFY(!panel->viewport()->rect().contains(bottom->mapTo(panel->viewport(), QPoint())));
        s.Widget().ControlWidget(IDC_QUIT)->setFocus(Qt::TabFocusReason);
        s.Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Widget()));
        QTest::keyClick(s.Widget().ControlWidget(IDC_QUIT), Qt::Key_Tab);
        QVERIFY(bottom->hasFocus());
        QVERIFY(panel->viewport()->rect().contains(
            QRect(bottom->mapTo(panel->viewport(), QPoint()), bottom->size())));
        QWidget* top = s.Widget().ControlWidget(IDC_OPEN);
        top->setFocus(Qt::OtherFocusReason);
        QVERIFY(panel->viewport()->rect().contains(
            QRect(top->mapTo(panel->viewport(), QPoint()), top->size())));
    }

    void droppedFileOpensAsTheOpenDialogWould() {
        Session s;
        QTemporaryDir dir;
        const QString path = dir.filePath("dropped.vlx");
        s.SaveCircle(path, "60");
        s.TypeInto(IDC_CIRCLE_SIZE, "200");
        const QString text = dir.filePath("notes.txt");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no figures here");
        file.close();

        auto drop = [&s](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&s.Widget(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent event(QPointF(500, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&s.Widget(), &event);
            return true;
        };
        QVERIFY(!drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(text)}));
        QVERIFY(drop({QUrl::fromLocalFile(path)}));
        QTRY_COMPARE_WITH_TIMEOUT(s.Current().circleSize, 60, kHangGuardMs);
        QCOMPARE(s.Widget().windowTitle(), QString::fromUtf8("dropped.vlx[*] \u2014 Vorlix"));

        // One plain sentence, and the reason with the whole path behind "Show Details...".
        QString error, details;
        OnNextModal([&error, &details](QWidget* box) {
            error = qobject_cast<QMessageBox*>(box)->text();
            details = qobject_cast<QMessageBox*>(box)->detailedText();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        s.TypeInto(IDC_CIRCLE_SIZE, "80");
        QVERIFY(drop({QUrl::fromLocalFile(text)}));
        QTRY_COMPARE_WITH_TIMEOUT(
            error, QString::fromUtf8("\u201Cnotes.txt\u201D is not a Vorlix figure file."),
            kHangGuardMs);
        QVERIFY(details.startsWith("\"" + text + "\" is not a figure file: "));
        QCOMPARE(s.Current().circleSize, 80);
    }

    // A name that is not UTF-8 reaches Qt as text with replacement characters; the file opened
    // is still the one of those bytes.
    void namesThatAreNotUtf8KeepTheirBytes() {
        Session s;
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/f\xfe";
        const std::string figures = folder + "/p\xff.vlx";
        const QString plain = dir.filePath("plain.vlx");
        s.SaveCircle(plain, "60");
        QVERIFY(std::filesystem::create_directory(folder));
        std::filesystem::copy_file(QFile::encodeName(plain).toStdString(), figures);
        s.TypeInto(IDC_CIRCLE_SIZE, "200");

        // As a drop or the command line brings it.
        s.host.OpenFile(s.dlg, QFile::decodeName(figures.c_str()));
        QCOMPARE(s.Current().circleSize, 60);
        QCOMPARE(qt::NativePath(QFile::decodeName(figures.c_str())), figures);
    }

    // A recording ends with a notice that leaves the window free: the file's name, size and
    // length, and the way to its folder. A failure says why, before any frame is drawn.
    void recordingEndsWithANoticeOrTheReason() {
        QTemporaryDir dir;
        const QString written = dir.filePath("clip.apng"), failed = dir.filePath("none/clip.apng");
        qt::ScreenHost host;
        CNovastarDlg dlg(host);
        QString notice, warning;
        bool noticeBlocks = true;
        const auto record = [&](const QString& path) {
            OnNextModal([&, path](QWidget* box) {
                auto* format = box->findChild<QComboBox*>();
                format->setCurrentIndex(format->findText("APNG animation (lossless)"));
                const auto spins = box->findChildren<QSpinBox*>();
                spins.at(0)->setValue(1);  // seconds
                spins.at(1)->setValue(5);  // frames a second
                AnswerFileDialog(path);
                qobject_cast<QDialog*>(box)->accept();
            });
            qDebug() << host.WidgetFor(dlg).actions().size();
            for (auto* a : host.WidgetFor(dlg).actions()) qDebug() << a->text();
            TriggerAction(host.WidgetFor(dlg), QString::fromUtf8("Record Animation\u2026"));
        };
        OnNextModal(ClickOk);  // the about box
        dlg.Create();
        host.Show(dlg);
        record(written);
        if (auto* box = host.WidgetFor(dlg).findChild<QMessageBox*>("recordedNotice")) {
            notice = box->text();
            noticeBlocks = box->isModal();
            QVERIFY(box->findChild<QPushButton*>() != nullptr);
            box->close();
        }
        // The warning comes after the boxes on the way to it.
        std::function<void(QWidget*)> takeWarning = [&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            if (!message) return OnNextModal(takeWarning);
            warning = message->text();
            message->accept();
        };
        OnNextModal(takeWarning);
        record(failed);
        QCOMPARE(notice,
                 QString::fromUtf8("The animation was recorded into \u201cclip.apng\u201d: ") +
                     QLocale().formattedDataSize(QFileInfo(written).size()) + ", 1 s long.");
        QVERIFY(!noticeBlocks);
        QCOMPARE(warning, QString::fromUtf8("Cannot record to \u201c") + failed +
                              QString::fromUtf8("\u201d: No such file or directory."));
    }

    void fileOnTheCommandLineOpensOnceTheWindowIsUp() {
        QTemporaryDir dir;
        const QString path = dir.filePath("start.vlx");
        {
            Session s;
            s.SaveCircle(path, "70");
        }
        qt::ScreenHost host;
        CNovastarDlg dlg(host);
        host.OpenOnStart(path);
        OnNextModal(ClickOk);
        dlg.Create();
        int circleSize = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            circleSize = dlg.Figures().At(1)->circleSize;
            if (circleSize == 70 || poll.property("ticks").toInt() > kHangGuardMs / 10)
                dlg.UserKey(win::Key::Escape);
            poll.setProperty("ticks", poll.property("ticks").toInt() + 1);
        });
        poll.start(10);
        host.RunMainLoop(dlg);
        QCOMPARE(circleSize, 70);
        QCOMPARE(host.WidgetFor(dlg).windowTitle(),
                 QString::fromUtf8("start.vlx[*] \u2014 Vorlix"));
    }

    void programStateIsMirrored() {
        Probe p;
        p.window.CheckDlgButton(IDC_NUMBERS, true);
        p.window.ShowControl(IDC_QUIT, false);
        p.window.SetDlgItemText(IDC_ACCURACY_GAME, "Stop");
        QVERIFY(qobject_cast<QAbstractButton*>(p.Control(IDC_NUMBERS))->isChecked());
        QVERIFY(!p.Control(IDC_QUIT)->isVisible());
        QCOMPARE(qobject_cast<QPushButton*>(p.Control(IDC_ACCURACY_GAME))->text(), QString("Stop"));
    }
};

QTEST_MAIN(QtFrontendTest)
#include "qt_frontend_test.moc"
