// The Qt front end driven through its real widgets: what the user does on a widget reaches the
// window through its input door, and what the program writes shows in the widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/NovastarDlg.h"
#include "qt/ScreenHost.h"
#include "resources/Templates.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"

using namespace res;

namespace {

// Runs the action on the next modal box as soon as it is open.
void OnNextModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        if (QWidget* box = QApplication::activeModalWidget())
            action(box);
        else
            OnNextModal(action);
    });
}

void ClickOk(QWidget* box) {
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
}

QPoint Centre(const QWidget* w) {
    return w->geometry().center();
}

// The real program on the screen host, started as the user sees it: the about box answered
// OK, then the main window shown.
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
        QCOMPARE(widget.windowTitle(), QString("Vorlix"));
        QVERIFY(!widget.windowIcon().isNull());
        QCOMPARE(widget.ControlWidget(IDC_RANDOMIZER)->geometry(),
                 QRect(92, 567, 77, 28));  // 61, 349, 51, 17 dialog units, each rounded
        QCOMPARE(qobject_cast<QLineEdit*>(widget.ControlWidget(IDC_CIRCLE_SIZE))->text(),
                 QString("150"));
        QVERIFY(!widget.ControlWidget(IDC_CROSSHAIR)->isVisible());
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
        QTRY_VERIFY(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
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

    void quitEndsTheDialogAndHidesTheWindow() {
        Session s;
        QTest::mouseClick(s.Widget().ControlWidget(IDC_QUIT), Qt::LeftButton);
        QVERIFY(s.dlg.HasEnded());
        QCOMPARE(s.dlg.Result(), win::IDCANCEL);
        QVERIFY(!s.Widget().isVisible());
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

    void keysAndCloseGoToTheWindow() {
        Probe p;
        QWidget* edit = p.Control(IDC_CIRCLE_SIZE);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_F1);
        QWidget* defaultButton = p.Control(IDC_DEFAULT);
        defaultButton->setFocus();
        QTest::keyClick(defaultButton, Qt::Key_Enter);
        QWidget* report = p.Control(IDC_REPORT);
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Return);
        p.Widget().close();
        std::vector<std::string> expected = {"click 5",    "cancel",  "syscommand 16",
                                             "click 1017", "click 5", "close"};
        QCOMPARE(p.window.events, expected);
        QVERIFY(p.Widget().isVisible());
    }

    void contextMenuOffersTheWindowMenu() {
        Probe p;
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().front()->text(), QString("&About Novastar..."));
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(500, 300),
                                p.Widget().mapToGlobal(QPoint(500, 300)));
        QApplication::sendEvent(&p.Widget(), &event);
        QVERIFY(p.Saw("syscommand 16"));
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

    void fileErrorsAreReported() {
        Probe p;
        QString text;
        OnNextModal([&](QWidget* box) {
            text = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        p.window.ReportFileError("The file is damaged.");
        QCOMPARE(text, QString("The file is damaged."));
    }

    void timersFireUntilKilled() {
        Probe p;
        p.window.SetTimer(7, 10);
        QTRY_VERIFY(p.window.ticks >= 2);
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
