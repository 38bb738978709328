// On a German desktop the window speaks German: the panel and its tooltips, the texts the
// program hands it (prompts, the report, plural forms), Qt's own buttons, and --help.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "app/NovastarDlg.h"
#include "qt/Accessibility.h"
#include "qt/CommandLine.h"
#include "qt/HelpWindow.h"
#include "qt/ScreenHost.h"
#include "qt/Translation.h"
#include "resources/resource.h"

using namespace res;

namespace {

void AnswerAboutBox() {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return AnswerAboutBox();
        for (QPushButton* button : box->findChildren<QPushButton*>()) button->click();
    });
}

}  // namespace

class QtLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::InstallTranslations(*QCoreApplication::instance()); }

    // LANGUAGE comes first, as the desktop means it to.
    void theDesktopsLanguageIsRead() {
        QCOMPARE(QLocale::system().uiLanguages().value(0).left(2), QString("de"));
    }

    void panelPromptsReportAndPluralsAreGerman() {
        qt::ScreenHost host;
        CNovastarDlg dlg(host);
        AnswerAboutBox();
        dlg.Create();
        host.Show(dlg);
        qt::WindowWidget& widget = host.WidgetFor(dlg);
        QCOMPARE(qobject_cast<QAbstractButton*>(widget.ControlWidget(IDC_CIRCLE))->text(),
                 QString("Kreis (1)"));
        QCOMPARE(widget.ControlWidget(IDC_QUIT)->toolTip(),
                 QString("Beendet das Programm (Esc, Strg+Q)."));
        QCOMPARE(widget.ControlWidget(IDC_CIRCLE_SIZE)->accessibleName(), QString("Kreisgröße"));
        QCOMPARE(qt::DrawingDescription(dlg), QString("Zeichnung mit 1 Figur; Figur 1: Novastar"));
        dlg.UserType(IDC_FIGURE_COUNT, "3");
        QCOMPARE(qt::DrawingDescription(dlg),
                 QString("Zeichnung mit 3 Figuren; Figur 1: Novastar"));

        // A game's prompt and a report line, numbers with the German decimal comma.
        dlg.UserClick(IDC_ACCURACY_GAME);
        QVERIFY(qobject_cast<QLabel*>(widget.ControlWidget(IDC_PROMPT))
                    ->text()
                    .startsWith("Zielspiel: Maustaste halten"));
        QCOMPARE(qt::GameReportText("Step 2:10,-20-off by:3.500000\r\nYour overall "
                                    "off-by's:12.250000...\r\nStep 1:5"),
                 QString("Schritt 2: (10; -20), Abstand 3,500000\n"
                         "Ihre Abstände gesamt: 12,250000 …\nStep 1:5"));
        dlg.UserClick(IDC_QUIT);
    }

    // Sentences built around names, numbers and reasons; one the window does not know stays.
    void messagesAreGerman() {
        QCOMPARE(qt::MessageText("Vorlix could not open \u201Ca.vlx\u201D."),
                 QString("Vorlix konnte »a.vlx« nicht öffnen."));
        QCOMPARE(
            qt::MessageText("Cannot record to \u201C%2.gif\u201D: there was not enough memory."),
            QString("Aufnahme nach »%2.gif« nicht möglich: Der Speicher reichte nicht."));
        QCOMPARE(qt::MessageText("Only the first 50 figures of \"b\" are shown. The file holds 60 "
                                 "figures, and a set holds at most 50."),
                 QString("Nur die ersten 50 Figuren aus »b« werden gezeigt. Die Datei enthält 60 "
                         "Figuren, ein Satz höchstens 50."));
        QCOMPARE(qt::MessageText("Cannot read \"c\": No such file."),
                 QString("Cannot read \"c\": No such file."));
    }

    void qtsOwnButtonsAreGerman() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
    }

    // The help page is the German one, and names keys as the German menus do.
    void helpPageIsGerman() {
        qt::HelpWindow::ShowSection(qt::kShortcutsSection);
        qt::HelpWindow* help = qt::HelpWindow::Instance();
        QCOMPARE(help->windowTitle(), QString("Hilfe zu Vorlix"));
        const QString text = help->Browser()->toPlainText();
        QVERIFY(text.contains("Tastenkürzel"));
        for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                                         QKeySequence(Qt::CTRL | Qt::Key_Space)})
            QVERIFY2(text.contains(keys.toString(QKeySequence::NativeText)),
                     qPrintable(keys.toString(QKeySequence::NativeText)));
        help->close();
    }

    void helpIsGerman() {
        QVERIFY(qt::HelpText().startsWith("Aufruf: vorlix [OPTION]... [DATEI]"));
    }
};

int main(int argc, char** argv) {
    // The desktop of a German user, whatever the machine's own: LANGUAGE says German before the
    // locale's French.
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "fr_FR.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    QtLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_language_test.moc"
