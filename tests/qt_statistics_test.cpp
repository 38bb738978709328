// The statistics window built offscreen from a history written for it: the charts' points, the
// table, the unfinished series on request, the CSV export, and a picture to look at.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/NovastarDlg.h"
#include "history/Store.h"
#include "qt/ScreenHost.h"
#include "qt/StatisticsWindow.h"

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t kStart = 1765000000000;  // 2025-12-06

// A Law of Three series whose three steps are off by a, b and c.
SeriesRecord Series(float a, float b, float c, bool finished = true) {
    SeriesRecord r;
    r.sequence = GameSequence::LawOfThree;
    r.kind = FigureKindName::Novastar;
    r.finished = finished;
    const int points[] = {9, 3, 6};
    const float distances[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        r.steps.push_back({i,
                           points[i],
                           {400.5, 10.25},
                           {400 + i, 20},
                           {0, static_cast<int>(distances[i])},
                           distances[i]});
        r.total += distances[i];
    }
    r.totalText = QString::number(r.total, 'f', 6).toStdString();
    return r;
}

QList<QPointF> Points(const QChart* chart, const char* name) {
    for (QAbstractSeries* s : chart->series())
        if (s->name() == name) return static_cast<QLineSeries*>(s)->points();
    return {};
}

QList<qreal> Ys(const QList<QPointF>& points) {
    QList<qreal> ys;
    for (const QPointF& p : points) ys.append(p.y());
    return ys;
}

class StatisticsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath("history.sqlite").toStdString();
        auto opened = history::Store::Open(m_path, history::Store::Mode::ReadWrite);
        QVERIFY(opened.store);
        // Totals 30, 12, 18, then an unfinished 3 and another sequence's series, a day apart.
        opened.store->Append(Series(10, 10, 10), kStart);
        opened.store->Append(Series(2, 4, 6), kStart + kDay);
        opened.store->Append(Series(6, 6, 6), kStart + 2 * kDay);
        opened.store->Append(Series(1, 2, 0, false), kStart + 3 * kDay);
        SeriesRecord other = Series(100, 100, 100);
        other.sequence = GameSequence::Accuracy;
        opened.store->Append(other, kStart + 4 * kDay);
    }

    void chartsShowTheChosenSequence() {
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QChart* totals = window.findChild<QChartView*>("totals")->chart();
        const QChart* means = window.findChild<QChartView*>("means")->chart();
        QCOMPARE(Ys(Points(totals, "Total")), (QList<qreal>{30, 12, 18}));
        QCOMPARE(Ys(Points(totals, "Best so far")), (QList<qreal>{30, 12, 12}));
        QCOMPARE(Ys(Points(totals, "Moving average")), (QList<qreal>{30, 21, 20}));
        QCOMPARE(Points(totals, "Total")[1].x(), static_cast<qreal>(kStart + kDay));

        auto* bars = static_cast<QBarSeries*>(means->series().front());
        const QBarSet* set = bars->barSets().front();
        QCOMPARE(set->count(), 3);
        QCOMPARE((QList<qreal>{set->at(0), set->at(1), set->at(2)}),
                 (QList<qreal>{6, 20.0 / 3, 22.0 / 3}));
        auto* axis = static_cast<QBarCategoryAxis*>(means->axes(Qt::Horizontal).front());
        QCOMPARE(axis->categories(), (QStringList{"9", "3", "6"}));

        auto* table = window.findChild<QTableWidget*>();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 4)->text(), QString("18.000000"));

        window.grab().save(QString(VORLIX_TEST_OUTPUT) + "/statistics.png");

        window.findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 5)->text(), QString("no"));
        QCOMPARE(Ys(Points(totals, "Total")), (QList<qreal>{30, 12, 18, 3}));
    }

    void exportWritesTheSelectedSeriesSteps() {
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        const QString csv = m_dir.filePath("series.csv");
        QCOMPARE(window.ExportSelected(csv), std::optional<QString>("No series is selected."));
        auto* table = window.findChild<QTableWidget*>();
        table->selectRow(1);  // the second newest: totals 2, 4, 6
        const std::optional<QString> error = window.ExportSelected(csv);
        QVERIFY2(!error, qPrintable(error.value_or("")));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("step,target_point,target_x,target_y,release_x,release_y,offset_x,"
                         "offset_y,distance\n"
                         "1,9,400.500000,10.250000,400,20,0,2,2.000000\n"
                         "2,3,400.500000,10.250000,401,20,0,4,4.000000\n"
                         "3,6,400.500000,10.250000,402,20,0,6,6.000000\n"));
    }

    // As the window does each time the recording thread, with its connection open throughout,
    // has written a series: reading must not disturb that connection.
    void reloadShowsEachSeriesWrittenMeanwhile() {
        auto writer = history::Store::Open(m_path, history::Store::Mode::ReadWrite);
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        auto* table = window.findChild<QTableWidget*>();
        const int before = table->rowCount();
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(writer.store->Append(Series(1, 1, 1), kStart + (4 + n) * kDay).problem ==
                    history::Problem::None);
            window.Reload();
            QCOMPARE(table->rowCount(), before + n);
        }
    }

    void aMissingHistoryShowsEmptyCharts() {
        qt::StatisticsWindow window(m_dir.filePath("none.sqlite").toStdString());
        QCOMPARE(window.findChild<QTableWidget*>()->rowCount(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath("none.sqlite")));
    }

    void theMainWindowCarriesTheHostsActions() {
        qt::ScreenHost host;
        QAction action("Training &Statistics…");
        action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        host.AddWindowAction(&action);
        CNovastarDlg dlg(host);
        QVERIFY(host.WidgetFor(dlg).actions().contains(&action));
    }

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

}  // namespace

QTEST_MAIN(StatisticsWindowTest)
#include "qt_statistics_test.moc"
