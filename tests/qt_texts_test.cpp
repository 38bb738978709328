// Nothing is cut, in any language: every label, button, check box, radio button, group title,
// tab and column header of the window, its dialogs and message boxes shows its whole text. Run
// in German, in French and in the made-up language of VORLIX_TEST_TRANSLATION (every text
// longer and in brackets), where a text without brackets is one that was never translated.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include "app/NovastarDlg.h"
#include "history/Store.h"
#include "qt/ControlWidgets.h"
#include "qt/HelpWindow.h"
#include "qt/RecordAnimation.h"
#include "qt/ScreenHost.h"
#include "qt/TextRoom.h"
#include "qt/TrainingHistory.h"
#include "qt/Translation.h"
#include "qt/Warning.h"
#include "qt/statistics/StatisticsWindow.h"
#include "resources/resource.h"

namespace {

QString Shown(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// The texts Qt's own translations give its standard buttons and a message box's details button;
// they carry no brackets.
QStringList QtsOwnTexts() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::StandardButtons(0x07fffc00));
    box.setDetailedText(QStringLiteral("details"));
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << Shown(button->text());
    return texts;
}

// Every text shown in the window and its children that is cut short, or, in the made-up
// language, shown untranslated.
QStringList Faults(QWidget* window) {
    static const QStringList qtsOwn = QtsOwnTexts();
    const bool bracketed = !qEnvironmentVariableIsEmpty("VORLIX_TEST_TRANSLATION");
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QStringList faults;
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window)) continue;
        for (const qt::ShownText& t : qt::ShownTexts(w)) {
            if (!t.Whole())
                faults << QString("cut: \"%1\" needs %2 x %3, has %4 x %5")
                              .arg(t.text)
                              .arg(t.need.width())
                              .arg(t.need.height())
                              .arg(t.room.width())
                              .arg(t.room.height());
            const bool words = t.text.contains(QRegularExpression("[A-Za-z]{2}"));
            if (bracketed && words && !qtsOwn.contains(t.text) && !t.text.contains('['))
                faults << QString("untranslated: \"%1\"").arg(t.text);
        }
    }
    return faults;
}

// A menu's entries, and those of its submenus, in the made-up language carry brackets; menus
// size themselves to their entries, so they are whole while the screen is wide enough.
QStringList MenuFaults(QMenu* menu) {
    static const QStringList qtsOwn = QtsOwnTexts();
    emit menu->aboutToShow();
    QStringList faults;
    if (menu->sizeHint().width() > menu->screen()->availableGeometry().width())
        faults << QString("menu \"%1\" is wider than the screen").arg(menu->title());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu()) faults << MenuFaults(action->menu());
        const bool bracketed = !qEnvironmentVariableIsEmpty("VORLIX_TEST_TRANSLATION");
        if (bracketed && !action->text().contains('['))
            faults << QString("untranslated: \"%1\"").arg(action->text());
    }
    return faults;
}

// Checks the next modal box once it is up, then closes it.
void CheckNextModal(QStringList* faults) {
    QTimer::singleShot(0, [faults] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return CheckNextModal(faults);
        *faults << Faults(box);
        if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    });
}

SeriesRecord Series(bool finished) {
    SeriesRecord r;
    r.sequence = GameSequence::LawOfThree;
    r.kind = FigureKindName::Novastar;
    r.finished = finished;
    const int points[] = {9, 3, 6};
    for (int i = 0; i < 3; ++i) {
        r.steps.push_back({i, points[i], {400.5, 10.25}, {400 + i, 20}, {0, 12}, 12.0f});
        r.total += 12.0f;
    }
    r.totalText = "36.000000";
    return r;
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qt::InstallTranslations(*QCoreApplication::instance());
        const QString made = qEnvironmentVariable("VORLIX_TEST_TRANSLATION");
        if (made.isEmpty()) return;
        auto* translator = new QTranslator(this);
        QVERIFY(translator->load(made));
        QCoreApplication::installTranslator(translator);
    }

    void panelAndItsMessagesShowWholeTexts() {
        qt::ScreenHost host;
        CNovastarDlg dlg(host);
        QStringList faults;
        CheckNextModal(&faults);  // the about box
        dlg.Create();
        host.Show(dlg);
        qt::WindowWidget& widget = host.WidgetFor(dlg);
        faults << Faults(&widget);
        // For a person to look at.
        widget.grab().save(
            QString(VORLIX_TEST_OUTPUT) + "/texts-" + qEnvironmentVariable("LANGUAGE") +
            (qEnvironmentVariableIsEmpty("VORLIX_TEST_TRANSLATION") ? "" : "-made") + ".png");
        // The kinds' and games' controls come and go.
        for (int kind : {res::IDC_EVOLIGRAM, res::IDC_BE_HERE_NOW, res::IDC_PENTACLE}) {
            dlg.UserClick(kind);
            faults << Faults(&widget);
        }
        dlg.UserClick(res::IDC_NOVASTAR);
        for (QMenu* menu : widget.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            faults << MenuFaults(menu);
        dlg.UserClick(res::IDC_FORCE_TRAINING);
        faults << Faults(&widget);
        dlg.UserClick(res::IDC_FORCE_TRAINING);

        CheckNextModal(&faults);
        host.ReportFileError(dlg, {"Vorlix could not open \u201Ca.vlx\u201D.", "details"});
        CheckNextModal(&faults);
        host.AskToGoOn(dlg,
                       "Save over \"b.vlx\" and lose all but its first 50 figures? The file "
                       "holds 60 figures and only the first 50 are open. Save As keeps the "
                       "file whole.");
        dlg.UserClick(res::IDC_QUIT);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void recordDialogShowsWholeTexts() {
        qt::RecordSettingsDialog dialog(record::RecordSettings{}, nullptr);
        dialog.show();
        const QStringList faults = Faults(&dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void trainingHistoryWarningsShowWholeTexts() {
        using history::Problem;
        QStringList faults;
        for (Problem problem : {Problem::Locked, Problem::KeptAside, Problem::Merged,
                                Problem::Corrupt, Problem::WriteFailed, Problem::Failed}) {
            CheckNextModal(&faults);
            qt::ShowWarning(nullptr, QCoreApplication::translate("History", "Training history"),
                            qt::PlainSentence(problem), "details");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The help is a page of its own in each language; the made-up one has none and shows the
    // English page, under a translated title.
    void helpIsTranslated() {
        qt::HelpWindow::ShowSection(qt::kHelpTop);
        qt::HelpWindow* help = qt::HelpWindow::Instance();
        const QString language = qEnvironmentVariable("LANGUAGE");
        if (!qEnvironmentVariableIsEmpty("VORLIX_TEST_TRANSLATION"))
            QVERIFY(help->windowTitle().contains('['));
        else if (language != "en")
            QVERIFY(help->Browser()->source().path().endsWith("help_" + language + ".html"));
        help->close();
    }

    void statisticsShowWholeTexts() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("history.sqlite").toStdString();
        {
            auto opened = history::Store::Open(path, history::Store::Mode::ReadWrite);
            QVERIFY(opened.store);
            opened.store->Append(Series(true), 1765000000000);
            opened.store->Append(Series(false), 1765100000000);
        }
        qt::StatisticsWindow window(path);
        window.show();
        QStringList faults = Faults(&window);
        CheckNextModal(&faults);
        window.AskAndClear();
        window.findChild<QTableView*>()->selectRow(0);
        CheckNextModal(&faults);
        window.AskAndDeleteSelected();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_texts_test.moc"
