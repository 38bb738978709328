// The window as assistive technology and the keyboard meet it: every control named, with its
// role, label and tooltip; Tab walking the panel as it is seen; the arrow keys acting as the
// panel's arrows and radio clicks.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTestAccessibility>
#include <QToolButton>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/NovastarDlg.h"
#include "qt/ScreenFit.h"
#include "qt/ScreenHost.h"
#include "qt/Translation.h"
#include "qt/Warning.h"
#include "qt/statistics/StatisticsWindow.h"
#include "resources/Templates.h"
#include "resources/resource.h"

using namespace res;

namespace {

// How long a wait on the window system may take before it counts as a hang: far beyond any
// machine, however busy.
constexpr int kHangGuardMs = 600'000;

void AnswerAboutBox() {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return AnswerAboutBox();
        for (QPushButton* button : box->findChildren<QPushButton*>()) button->click();
    });
}

// The program as the user starts it, its window active.
struct Session {
    qt::ScreenHost host;
    CNovastarDlg dlg{host};

    Session() {
        AnswerAboutBox();
        dlg.Create();
        host.Show(dlg);
        Widget().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Widget()));
    }
    qt::WindowWidget& Widget() { return host.WidgetFor(dlg); }
    QWidget* Control(int id) { return Widget().ControlWidget(id); }
    QAccessibleInterface* Access(int id) {
        return QAccessible::queryAccessibleInterface(Control(id));
    }
    QAccessibleInterface* Drawing() {
        for (QWidget* child : Widget().findChildren<QWidget*>())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
                a && a->role() == QAccessible::Graphic)
                return a;
        return nullptr;
    }
    int FocusedId() {
        for (const win::Control& c : dlg.Controls())
            if (Control(c.id)->hasFocus()) return c.id;
        return 0;
    }
    const Figure& Current() { return *dlg.Figures().At(1); }
};

// The frame of the next modal box, which is then closed.
void TakeNextModal(QRect* frame) {
    QTimer::singleShot(0, [frame] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return TakeNextModal(frame);
        *frame = box->frameGeometry();
        box->reject();
    });
}

// Opens a modal box and gives back its frame once it is shown; the box is then closed.
QRect ModalFrame(const std::function<void()>& open) {
    QRect frame;
    TakeNextModal(&frame);
    open();
    return frame;
}

QString Text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Over its owner along one axis: their middles within the frame's allowance, or as near as the
// free area lets it, against the free area's edge on the side away from the owner's middle.
bool OverAlong(int first, int last, int ownerMiddle, int freeFirst, int freeLast, int slack) {
    const int middle = (first + last) / 2;
    if (std::abs(middle - ownerMiddle) <= slack) return true;
    return middle > ownerMiddle ? first - freeFirst <= slack : freeLast - last <= slack;
}

bool LabelledBy(QAccessibleInterface* control, QWidget* label) {
    for (const auto& [other, relation] : control->relations(QAccessible::Label))
        if (other->object() == label) return true;
    return false;
}

QAccessible::Role ExpectedRole(win::ControlKind kind) {
    using K = win::ControlKind;
    switch (kind) {
        case K::Edit:
        case K::MultiLineEdit:
            return QAccessible::EditableText;
        case K::CheckBox:
            return QAccessible::CheckBox;
        case K::RadioButton:
            return QAccessible::RadioButton;
        case K::PushButton:
        case K::DefPushButton:
            return QAccessible::Button;
        default:
            return QAccessible::NoRole;
    }
}

}  // namespace

class QtAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTestAccessibility::initialize();
        qt::InstallTranslations(*QCoreApplication::instance());
    }
    void cleanupTestCase() { QTestAccessibility::cleanup(); }

    // Every control a user can work has its role, a name and a tooltip; edits name their label.
    void everyControlIsNamedWithItsRole_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("labelId");
        Session s;
        for (const win::Control& c : s.dlg.Controls()) {
            if (ExpectedRole(c.kind) == QAccessible::NoRole) continue;
            static const std::pair<int, int> kLabels[] = {
                {IDC_NUMBER, IDC_NUMBER_LABEL},
                {IDC_FIGURE_COUNT, IDC_OF_LABEL},
                {IDC_CIRCLE_SIZE, IDC_CIRCLE_SIZE_LABEL},
                {IDC_PEN_WIDTH, IDC_PEN_WIDTH_LABEL},
                {IDC_COLOR_CHANGE_SPEED, IDC_COLOR_CHANGE_SPEED_LABEL},
                {IDC_ROTATE_SPEED, IDC_ROTATE_SPEED_LABEL},
                {IDC_BOUNCE_SPEED, IDC_BOUNCE_SPEED_LABEL},
                {IDC_SPIN_SPEED_X, IDC_SPIN_SPEED_LABEL},
                {IDC_CORE_SPEED, IDC_CORE_SPEED_LABEL},
                {IDC_VIS_SPEED, IDC_VIS_SPEED_LABEL},
            };
            int label = 0;
            for (const auto& [edit, text] : kLabels)
                if (edit == c.id) label = text;
            QTest::newRow(std::to_string(c.id).c_str()) << c.id << label;
        }
    }
    void everyControlIsNamedWithItsRole() {
        QFETCH(int, id);
        QFETCH(int, labelId);
        Session s;
        QAccessibleInterface* a = s.Access(id);
        QVERIFY(a);
        QCOMPARE(a->role(), ExpectedRole(s.dlg.FindControl(id)->kind));
        QVERIFY(!a->text(QAccessible::Name).trimmed().isEmpty());
        QVERIFY(!s.Control(id)->toolTip().isEmpty());
        if (labelId) QVERIFY(LabelledBy(a, s.Control(labelId)));
    }

    void radiosKeepTheProgramsGroupsAndSayWhyGamesGo() {
        Session s;
        // Two radios checked at once, as the program has them at start; each reports its own.
        QVERIFY(s.Access(IDC_NOVASTAR)->state().checked);
        QVERIFY(s.Access(IDC_LAW_OF_THREE)->state().checked);
        QVERIFY(!s.Access(IDC_PENTACLE)->state().checked);
        for (int id : {IDC_EVOLIGRAM, IDC_BE_HERE_NOW, IDC_PENTACLE})
            QVERIFY(s.Control(id)->toolTip().contains("games need the Novastar"));
        // A screen reader's press is a click: the program checks the radio and applies the kind.
        QAccessibleInterface* pentacle = s.Access(IDC_PENTACLE);
        pentacle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(pentacle->state().checked);
        QCOMPARE(s.Current().kindPentacle, 1);
    }

    void arrowsAreNamedForTheirEdit() {
        Session s;
        QWidget* arrows = s.Control(IDC_CIRCLE_SIZE_SPIN);
        QCOMPARE(arrows->findChild<QToolButton*>("up")->accessibleName(),
                 QString("Increase Circle Size"));
        QCOMPARE(arrows->findChild<QToolButton*>("down")->accessibleName(),
                 QString("Decrease Circle Size"));
        for (int id : {IDC_NUMBER_SPIN, IDC_FIGURE_COUNT_SPIN, IDC_PEN_WIDTH_SPIN,
                       IDC_COLOR_CHANGE_SPEED_SPIN, IDC_ROTATE_SPEED_SPIN, IDC_BOUNCE_SPEED_SPIN,
                       IDC_SPIN_SPEED_X_SPIN, IDC_SPIN_SPEED_Y_SPIN, IDC_CORE_SPEED_SPIN,
                       IDC_VIS_SPEED_SPIN})
            for (QToolButton* arrow : s.Control(id)->findChildren<QToolButton*>())
                QVERIFY2(arrow->accessibleName().startsWith("Increase ") ||
                             arrow->accessibleName().startsWith("Decrease "),
                         qPrintable(QString::number(id)));
    }

    // The drawing says what it holds when the set or the kind changes, and stays quiet while the
    // figures move.
    void drawingIsDescribedAndQuietWhileItMoves() {
        Session s;
        QAccessibleInterface* drawing = s.Drawing();
        QVERIFY(drawing);
        QCOMPARE(drawing->text(QAccessible::Name),
                 QString("Drawing of 1 figure; figure 1: Novastar"));
        QCOMPARE(drawing->rect().left() - s.Widget().mapToGlobal(QPoint(0, 0)).x(),
                 s.dlg.DrawingArea().left);
        s.dlg.UserType(IDC_FIGURE_COUNT, "3");
        s.dlg.UserClick(IDC_EVOLIGRAM);
        QCOMPARE(drawing->text(QAccessible::Name),
                 QString("Drawing of 3 figures; figure 1: Evoligram"));

        s.dlg.UserType(IDC_ROTATE_SPEED, "-1");
        QTestAccessibility::clearEvents();
        const long paints = s.dlg.PaintCount();
        for (int i = 0; i < 40; ++i) s.dlg.TimerFired(CORE_TIMER_ID);
        QVERIFY(s.dlg.PaintCount() > paints);
        for (QAccessibleEvent* event : QTestAccessibility::events())
            QVERIFY(event->type() != QAccessible::NameChanged);
    }

    // Tab visits every shown control once, top to bottom and left to right, and comes round.
    void tabWalksThePanelAsItIsSeen() {
        Session s;
        const std::vector<int> expected = {IDC_HIDE_CONTROLS,
                                           IDC_OPEN,
                                           IDC_SAVE,
                                           IDC_NUMBER,
                                           IDC_FIGURE_COUNT,
                                           IDC_NOVASTAR,
                                           IDC_DIATONIC,
                                           IDC_EVOLIGRAM,
                                           IDC_PENTACLE,
                                           IDC_BE_HERE_NOW,
                                           IDC_CIRCLE_SIZE,
                                           IDC_PEN_WIDTH,
                                           IDC_COLOR_CHANGE_SPEED,
                                           IDC_ROTATE_SPEED,
                                           IDC_BOUNCE_SPEED,
                                           IDC_SPIN_SPEED_X,
                                           IDC_SPIN_SPEED_Y,
                                           IDC_CORE_SPEED,
                                           IDC_VIS_SPEED,
                                           IDC_CIRCLE,
                                           IDC_DEFAULT,
                                           IDC_TRIANGLE,
                                           IDC_HEXAGRAM,
                                           IDC_NUMBERS,
                                           IDC_NOTES,
                                           IDC_WHITE_BACKGROUND,
                                           IDC_CENTER,
                                           IDC_REPORT,
                                           IDC_ACCURACY_GAME,
                                           IDC_RANDOMIZER,
                                           IDC_QUIT,
                                           IDC_FORCE_TRAINING};
        s.Control(expected.front())->setFocus(Qt::TabFocusReason);
        std::vector<int> visited;
        for (std::size_t i = 0; i <= expected.size(); ++i) {
            visited.push_back(s.FocusedId());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        std::vector<int> wanted = expected;
        wanted.push_back(expected.front());
        QCOMPARE(visited, wanted);
    }

    void arrowKeysChooseWithinARadioGroup() {
        Session s;
        s.Control(IDC_NOVASTAR)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.Control(IDC_NOVASTAR), Qt::Key_Down);
        QCOMPARE(s.FocusedId(), IDC_EVOLIGRAM);
        QVERIFY(s.dlg.IsDlgButtonChecked(IDC_EVOLIGRAM));
        QVERIFY(!s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
        QCOMPARE(s.Current().kindEvoligram, 1);
        // Round from the first radio back to the last; the hidden training radios are skipped.
        QTest::keyClick(s.Control(IDC_EVOLIGRAM), Qt::Key_Up);
        QTest::keyClick(s.Control(IDC_NOVASTAR), Qt::Key_Up);
        QCOMPARE(s.FocusedId(), IDC_PENTACLE);
        QCOMPARE(s.Current().kindPentacle, 1);
    }

    // The keys go through the arrows' own handlers: one change of the step each, or five.
    void numberFieldKeysStepAsTheirArrows() {
        struct Row {
            int edit;
            Qt::Key key;
            const char* before;
            const char* after;
        };
        const Row rows[] = {
            {IDC_CIRCLE_SIZE, Qt::Key_Up, "150", "175"},
            {IDC_CIRCLE_SIZE, Qt::Key_PageDown, "150", "25"},
            {IDC_CORE_SPEED, Qt::Key_Down, "25", "20"},
            {IDC_ROTATE_SPEED, Qt::Key_PageUp, "0", "5"},
            {IDC_FIGURE_COUNT, Qt::Key_PageUp, "24", "25"},  // the arrows stop at 25
            {IDC_NUMBER, Qt::Key_Up, "1", "1"},              // and at the count
        };
        for (const Row& row : rows) {
            Session s;
            s.dlg.UserType(row.edit, row.before);
            QTest::keyClick(s.Control(row.edit), row.key);
            QCOMPARE(s.dlg.GetDlgItemText(row.edit), std::string(row.after));
        }
    }

    // Run on small and large virtual screens at several scales (see CMakeLists.txt): the window
    // fits the free area, exactly its template's size where that fits, and every button of the
    // panel can be scrolled into view and clicked.
    void windowFitsTheScreen() {
        Session s;
        qt::WindowWidget& w = s.Widget();
        const QRect free = w.screen()->availableGeometry();
        QVERIFY2(free.contains(w.frameGeometry()), qPrintable(QString("%1x%2 on %3x%4")
                                                                  .arg(w.frameGeometry().width())
                                                                  .arg(w.frameGeometry().height())
                                                                  .arg(free.width())
                                                                  .arg(free.height())));
        const QSize room = free.size() - qt::kFrameAllowance;
        if (room.width() >= 717 && room.height() >= 640) QCOMPARE(w.size(), QSize(717, 640));
        auto* panel = w.findChild<QScrollArea*>();
        for (int id : {IDC_OPEN, IDC_DEFAULT, IDC_ACCURACY_GAME, IDC_RANDOMIZER, IDC_QUIT,
                       IDC_FORCE_TRAINING}) {
            QWidget* button = s.Control(id);
            panel->ensureWidgetVisible(button);
            const QPoint centre = button->mapTo(&w, button->rect().center());
            QVERIFY2(w.rect().contains(centre), qPrintable(QString::number(id)));
            QCOMPARE(w.childAt(centre), button);
        }
        QTest::mouseClick(s.Control(IDC_QUIT), Qt::LeftButton);
        QVERIFY(s.dlg.HasEnded());
    }

    // Each box and window the program opens, opens over the window it belongs to and wholly
    // within the free area of that window's screen, wherever that window is.
    void windowsOpenOverTheirWindow() {
        Session s;
        qt::WindowWidget& w = s.Widget();
        QTemporaryDir dir;
        const std::string history = dir.filePath("history.sqlite").toStdString();
        const win::FileDialogSpec open{win::FileDialogKind::Open, "vlx", "*.vlx",
                                       "Vorlix Files (*.vlx)", "*.vlx"};
        auto trigger = [&w](const QString& text) {
            for (QAction* action : w.actions())
                if (action->text() == text) action->trigger();
        };
        // Each opens its window and gives back its frame.
        const std::pair<const char*, std::function<QRect()>> kinds[] = {
            {"warning",
             [&] { return ModalFrame([&] { qt::ShowWarning(&w, "V", "Sorry.", "Why."); }); }},
            {"question", [&] { return ModalFrame([&] { s.host.AskToGoOn(s.dlg, "Go on?"); }); }},
            {"about box",
             [&] {
                 return ModalFrame([&] { s.host.RunModal(s.dlg, res::AboutDialogTemplate()); });
             }},
            {"open dialog", [&] { return ModalFrame([&] { s.host.AskFileName(s.dlg, open); }); }},
            {"save picture", [&] { return ModalFrame([&] { trigger("Save Picture..."); }); }},
            {"record", [&] { return ModalFrame([&] { trigger("Record Animation…"); }); }},
            {"statistics",
             [&] {
                 qt::StatisticsWindow statistics(history);
                 statistics.show();
                 if (!QTest::qWaitForWindowExposed(&statistics, kHangGuardMs)) return QRect();
                 return statistics.frameGeometry();
             }},
        };
        const QRect free = w.screen()->availableGeometry();
        const QSize slack = qt::kFrameAllowance;
        const QSize size = w.frameGeometry().size();
        // In a corner, in the other, and half past the screen's right edge.
        const QPoint places[] = {free.topLeft(),
                                 free.bottomRight() - QPoint(size.width(), size.height()),
                                 QPoint(free.right() - size.width() / 2, free.top())};
        for (const QPoint& place : places) {
            w.move(place);
            for (const auto& [kind, openIt] : kinds) {
                w.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&w, kHangGuardMs));
                const QRect frame = openIt();
                const QRect owner = w.frameGeometry();
                const QString where =
                    QString("%1 at %2 over %3").arg(kind, Text(frame), Text(owner));
                QVERIFY2(free.contains(frame), qPrintable(where));
                QVERIFY2(OverAlong(frame.left(), frame.right(), owner.center().x(), free.left(),
                                   free.right(), slack.width()),
                         qPrintable(where));
                QVERIFY2(OverAlong(frame.top(), frame.bottom(), owner.center().y(), free.top(),
                                   free.bottom(), slack.height()),
                         qPrintable(where));
            }
        }
    }

    void statisticsWindowFitsTheScreen() {
        QTemporaryDir dir;
        qt::StatisticsWindow window(dir.filePath("history.sqlite").toStdString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kHangGuardMs));
        // Where the window's layout cannot shrink that far it opens at its smallest.
        const QSize free = window.screen()->availableGeometry().size();
        const QSize smallest = window.minimumSizeHint();
        QVERIFY(window.frameGeometry().width() <= free.width() * 9 / 10 ||
                window.width() == smallest.width());
        QVERIFY(window.frameGeometry().height() <= free.height() * 9 / 10 ||
                window.height() == smallest.height());
    }
};

QTEST_MAIN(QtAccessTest)
#include "qt_access_test.moc"
