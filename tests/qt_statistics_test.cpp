// The statistics window built offscreen from a history written for it: the charts' points, the
// table, the unfinished series on request, the CSV export, deleting after a question, and a
// picture to look at.

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <utility>
#include <vector>

#include "app/NovastarDlg.h"
#include "history/Store.h"
#include "history/Trends.h"
#include "qt/ScreenFit.h"
#include "qt/ScreenHost.h"
#include "qt/statistics/AimPage.h"
#include "qt/statistics/PointColours.h"
#include "qt/statistics/StatisticsWindow.h"
#include "qt/statistics/TimeLabels.h"
#include "qt/statistics/Verdict.h"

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
        if (s->name() == name) return static_cast<QXYSeries*>(s)->points();
    return {};
}

int Rows(const QTableView* table) { return table->model()->rowCount(); }

QString Text(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

QList<qreal> Ys(const QList<QPointF>& points) {
    QList<qreal> ys;
    for (const QPointF& p : points) ys.append(p.y());
    return ys;
}

// How long a wait on the window system may take before it counts as a hang: far beyond any
// machine, however busy.
constexpr int kHangGuardMs = 600'000;

// A series of releases at the target point, each off by its offset.
history::StoredSeries Releases(const std::vector<QPoint>& offsets, int point = 1) {
    SeriesRecord r = Series(0, 0, 0);
    r.steps.clear();
    for (const QPoint& o : offsets)
        r.steps.push_back({0, point, {400, 300}, {400 + o.x(), 300 + o.y()}, {o.x(), o.y()}, 0});
    return {point, {r, kStart}};
}

// An aim page showing those releases, on the screen at that size, once its plot is square.
struct ShownAim {
    qt::statistics::AimPage page;
    QChartView* view;
    QValueAxis* x;
    QValueAxis* y;

    ShownAim(const std::vector<history::StoredSeries>& series, QSize size) {
        page.Show(series);
        page.resize(size);
        page.show();
        view = page.findChild<QChartView*>("aim");
        x = static_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).front());
        y = static_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
        QVERIFY(QTest::qWaitForWindowExposed(&page, kHangGuardMs));
        const QChart* chart = view->chart();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::abs(chart->plotArea().width() - chart->plotArea().height()) < 1, kHangGuardMs);
        // The chart lays its axes out around the square plot.
        QCoreApplication::sendPostedEvents();
    }
};

// A desktop theme's palette: its window colour and the text on it.
QPalette Theme(QColor window, QColor text) {
    QPalette palette(window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

// The contrast of two colours as readability guidelines measure it: from 1, for the same colour,
// to 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Answers the next message box with the button given, once it is up.
void Answer(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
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
        QVERIFY(QTest::qWaitForWindowExposed(&window, kHangGuardMs));
        const QChart* totals = window.findChild<QChartView*>("totals")->chart();
        const QChart* means = window.findChild<QChartView*>("means")->chart();
        QCOMPARE(Ys(Points(totals, "Total")), (QList<qreal>{30, 12, 18}));
        QCOMPARE(Ys(Points(totals, "Personal best")), (QList<qreal>{30, 12}));
        QCOMPARE(Ys(Points(totals, "Moving average")), (QList<qreal>{30, 21, 20}));
        QCOMPARE(Points(totals, "Total")[1].x(), static_cast<qreal>(kStart + kDay));
        // Two days and a little either side, a tick every twelve hours on local midnight and
        // noon; the totals fill most of a round axis.
        auto* time = static_cast<QCategoryAxis*>(totals->axes(Qt::Horizontal).front());
        const qreal margin = 2 * kDay / 20.0;
        QCOMPARE(time->min(), kStart - margin);
        QCOMPARE(time->max(), kStart + 2 * kDay + margin);
        QVERIFY(time->count() >= 4 && time->count() <= 7);
        for (const QString& label : time->categoriesLabels()) {
            const QTime at =
                QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time->endValue(label))).time();
            QVERIFY2(at == QTime(0, 0) || at == QTime(12, 0), qPrintable(label));
        }
        auto* value = static_cast<QValueAxis*>(totals->axes(Qt::Vertical).front());
        QCOMPARE(value->max(), 30.0);
        QCOMPARE(value->tickCount(), 4);
        // The exact offsets around each target point.
        const QChart* aim = window.findChild<QChartView*>("aim")->chart();
        QCOMPARE(Points(aim, "Point 3"), (QList<QPointF>(3, {0.5, 9.75})));
        QCOMPARE(aim->series().size(), 9);  // three points, each with its arrow over a halo
        auto* aimPoint =
            window.findChild<QChartView*>("aim")->parentWidget()->findChild<QComboBox*>();
        aimPoint->setCurrentIndex(aimPoint->findText("Point 6"));
        QCOMPARE(aim->series().size(), 3);
        QCOMPARE(aim->series().front()->name(), QString("Point 6"));

        auto* bars = static_cast<QBarSeries*>(means->series().front());
        const QBarSet* set = bars->barSets().front();
        QCOMPARE(set->count(), 3);
        QCOMPARE((QList<qreal>{set->at(0), set->at(1), set->at(2)}),
                 (QList<qreal>{6, 20.0 / 3, 22.0 / 3}));
        auto* axis = static_cast<QBarCategoryAxis*>(means->axes(Qt::Horizontal).front());
        QCOMPARE(axis->categories(), (QStringList{"9", "3", "6"}));

        // A screen reader has the chart's name and its data as text.
        const QChartView* totalsView = window.findChild<QChartView*>("totals");
        QCOMPARE(totalsView->accessibleName(), totals->title());
        const QStringList described = totalsView->accessibleDescription().split('\n');
        QCOMPARE(described.size(), 3);
        QVERIFY2(described[0].startsWith("Total: ") && described[0].count(';') == 2 &&
                     described[0].endsWith(": 18"),
                 qPrintable(described[0]));
        const QString aimText = window.findChild<QChartView*>("aim")->accessibleDescription();
        QCOMPARE(aimText, QString("Point 6: (1.5, 9.75); (1.5, 9.75); (1.5, 9.75)\n"
                                  "Point 6 mean: 1.5, 9.75"));

        // The verdict over the finished series: all in one week, none the week before.
        const QLocale locale;
        QCOMPARE(window.findChild<QLabel*>("verdict")->text(),
                 QString("Total: best %1 on %2; last 7 days %3, no series the week "
                         "before.")
                     .arg(locale.toString(12.0, 'f', 1),
                          locale.toString(QDateTime::fromMSecsSinceEpoch(kStart + kDay).date(),
                                          QLocale::ShortFormat),
                          locale.toString(20.0, 'f', 1)));
        QCOMPARE(window.accessibleDescription(), window.findChild<QLabel*>("verdict")->text());

        auto* table = window.findChild<QTableView*>();
        QCOMPARE(Rows(table), 3);
        QCOMPARE(Text(table, 0, 4), QString("18.0"));

        window.grab().save(QString(VORLIX_TEST_OUTPUT) + "/statistics.png");

        window.findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(Rows(table), 4);
        QCOMPARE(Text(table, 0, 5), QString("no"));
        QCOMPARE(Ys(Points(totals, "Total")), (QList<qreal>{30, 12, 18, 3}));
    }

    void exportWritesTheSelectedOrAllSeriesSteps() {
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        const QString csv = m_dir.filePath("series.csv");
        QCOMPARE(window.ExportSelected(csv), std::optional<QString>("No series is selected."));
        auto* table = window.findChild<QTableView*>();
        table->selectRow(1);  // the second newest: distances 2, 4, 6
        std::optional<QString> error = window.ExportSelected(csv);
        QVERIFY2(!error, qPrintable(error.value_or("")));
        const QStringList lines = ReadLines(csv);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith("series,game,sequence,ended_at,kind,layout,finished,step,"));
        QCOMPARE(lines[1],
                 QString("2,force-training,law-of-three,2025-12-07T05:46:40.000Z,novastar,"
                         "regular,yes,1,9,400.500000,10.250000,400,20,0,2,2.000000,,,,,,,,"));
        QVERIFY(lines[3].startsWith("2,") && lines[3].contains(",3,6,"));

        // All of the history, whatever is chosen: every game's series, unfinished ones too.
        error = window.ExportAll(csv);
        QVERIFY2(!error, qPrintable(error.value_or("")));
        QStringList games;
        for (const QString& line : ReadLines(csv).mid(1)) games.append(line.section(',', 1, 1));
        games.removeDuplicates();
        QCOMPARE(games, (QStringList{"force-training", "accuracy-game"}));
    }

    // Each deletion asks first; "No" keeps everything, "Yes" deletes the selected series alone,
    // or with Clear History every series of every game.
    void deletingAsksFirst() {
        const std::string path = m_dir.filePath("delete.sqlite").toStdString();
        {
            auto opened = history::Store::Open(path, history::Store::Mode::ReadWrite);
            for (int n = 0; n < 3; ++n) opened.store->Append(Series(n, n, n), kStart + n * kDay);
            SeriesRecord other = Series(100, 100, 100);
            other.sequence = GameSequence::Accuracy;
            opened.store->Append(other, kStart);
        }
        qt::StatisticsWindow window(path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kHangGuardMs));
        auto* table = window.findChild<QTableView*>();
        auto* remove = window.findChild<QPushButton*>("delete");
        auto* clear = window.findChild<QPushButton*>("clear");
        QVERIFY(!remove->isEnabled());
        table->selectRow(0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table->visualRect(table->model()->index(2, 0)).center());
        QVERIFY(remove->isEnabled());

        Answer(QMessageBox::No);
        remove->click();
        QCOMPARE(Rows(table), 3);
        Answer(QMessageBox::Yes);
        remove->click();
        QCOMPARE(Rows(table), 1);
        QCOMPARE(Text(table, 0, 4), QString("3.0"));  // the middle one, 1 + 1 + 1

        Answer(QMessageBox::No);
        clear->click();
        QCOMPARE(Rows(table), 1);
        Answer(QMessageBox::Yes);
        clear->click();
        QCOMPARE(Rows(table), 0);
        auto opened = history::Store::Open(path, history::Store::Mode::ReadOnly);
        QVERIFY(opened.store->ReadSeries(std::nullopt, true).empty());
    }

    // As the window does each time the recording thread, with its connection open throughout,
    // has written a series: reading must not disturb that connection.
    void reloadShowsEachSeriesWrittenMeanwhile() {
        auto writer = history::Store::Open(m_path, history::Store::Mode::ReadWrite);
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        auto* table = window.findChild<QTableView*>();
        const int before = Rows(table);
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(writer.store->Append(Series(1, 1, 1), kStart + (4 + n) * kDay).problem ==
                    history::Problem::None);
            window.Reload();
            QCOMPARE(Rows(table), before + n);
        }
    }

    // Aim and Per Point show everything, or only the week up to the latest series.
    void aimAndMeansShowTheLastWeekOrEverything() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("history.sqlite").toStdString();
        {
            auto writer = history::Store::Open(path, history::Store::Mode::ReadWrite);
            writer.store->Append(Series(20, 20, 20), kStart);
            writer.store->Append(Series(2, 2, 2), kStart + 10 * kDay);
        }
        qt::StatisticsWindow window(path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        const QChart* means = window.findChild<QChartView*>("means")->chart();
        const QBarSet* bars = static_cast<QBarSeries*>(means->series().front())->barSets().front();
        const QChart* aim = window.findChild<QChartView*>("aim")->chart();
        const auto period = [&window](const char* view) {
            return window.findChild<QChartView*>(view)
                ->parentWidget()
                ->findChildren<QComboBox*>()
                .back();
        };
        QCOMPARE(bars->at(0), 11.0);
        QCOMPARE(Points(aim, "Point 9").size(), 2);
        period("means")->setCurrentIndex(1);
        QCOMPARE(bars->at(0), 2.0);
        QCOMPARE(Points(aim, "Point 9").size(), 2);  // each page has its own choice
        period("aim")->setCurrentIndex(1);
        QCOMPARE(Points(aim, "Point 9"), (QList<QPointF>{{-0.5, 9.75}}));
    }

    // Every text of both charts is readable on the chart's background, in a light and a dark
    // desktop theme: the title, the legend where it shows, and each axis's labels and title.
    void chartTextsStandOutInLightAndDarkThemes() {
        const QPalette original = QApplication::palette();
        qt::StatisticsWindow window(m_path);
        for (const QPalette& theme : {Theme(QColor(239, 239, 239), Qt::black),
                                      Theme(QColor(35, 38, 41), QColor(239, 240, 241))}) {
            QApplication::setPalette(theme);
            QCoreApplication::processEvents();  // the change comes as a posted event
            const bool dark = theme.color(QPalette::Window).lightness() < 128;
            window.grab().save(QString(VORLIX_TEST_OUTPUT) + "/statistics-" +
                               (dark ? "dark" : "light") + ".png");
            for (const char* view : {"totals", "days", "time", "throughput", "aim", "means"}) {
                const QChart* chart = window.findChild<QChartView*>(view)->chart();
                const QColor background = chart->backgroundBrush().color();
                QCOMPARE(background, theme.color(QPalette::Window));
                std::vector<std::pair<QString, QColor>> texts = {
                    {"title", chart->titleBrush().color()}};
                if (chart->legend()->isVisible())
                    texts.push_back({"legend", chart->legend()->labelColor()});
                for (const QAbstractAxis* axis : chart->axes()) {
                    texts.push_back({"axis labels", axis->labelsBrush().color()});
                    texts.push_back({"axis title", axis->titleBrush().color()});
                }
                for (const auto& [text, colour] : texts)
                    QVERIFY2(Contrast(colour, background) >= 4.5,
                             qPrintable(QString("%1 %2 %3 on %4")
                                            .arg(view, text, colour.name(), background.name())));
            }
        }
        QApplication::setPalette(original);
    }

    // A small screen at twice the scale leaves about 683 × 360 of free area: the window with its
    // frame can open within nine tenths of that.
    void theSmallestWindowFitsASmallScreenAtDoubleScale() {
        qt::StatisticsWindow window(m_path);
        const QSize smallest = window.minimumSizeHint() + qt::kFrameAllowance;
        QVERIFY2(smallest.width() <= 683 * 9 / 10 && smallest.height() <= 360 * 9 / 10,
                 qPrintable(QString("%1 x %2").arg(smallest.width()).arg(smallest.height())));
    }

    void aMissingHistoryShowsAHintAndOffersNothingToDo() {
        qt::StatisticsWindow window(m_dir.filePath("none.sqlite").toStdString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kHangGuardMs));
        QCOMPARE(Rows(window.findChild<QTableView*>()), 0);
        QVERIFY(window.findChild<QLabel*>("emptyHint")->isVisible());
        QVERIFY(!window.findChild<QChartView*>("totals")->isVisible());
        for (const char* button : {"exportAll", "exportSelected", "delete", "clear"})
            QVERIFY2(!window.findChild<QPushButton*>(button)->isEnabled(), button);
        QVERIFY(!QFile::exists(m_dir.filePath("none.sqlite")));
    }

    void verdictSaysHowTheLastWeekCompares() {
        constexpr std::int64_t kAt = 1765000000000;  // 2025-12-06 05:46:40 UTC
        const history::Trend better{41, kAt, 52.25, 60, -12.9};
        const history::Trend worse{850, kAt, 920, 900, 2.2};
        const history::Trend alone{41, kAt, 41, std::nullopt, std::nullopt};
        const QLocale german(QLocale::German, QLocale::Germany);
        const QString day =
            german.toString(QDateTime::fromMSecsSinceEpoch(kAt).date(), QLocale::ShortFormat);
        const struct {
            std::optional<history::Trend> totals, times;
            QString text;
        } cases[] = {
            {better, worse,
             QString("Total: best 41,0 on %1; last 7 days 52,3, 13 % better than the "
                     "week before.\nTime per step: best 850 ms on %1; last 7 days 920 ms, "
                     "2 % worse than the week before.")
                 .arg(day)},
            {alone, std::nullopt,
             QString("Total: best 41,0 on %1; last 7 days 41,0, no series the week "
                     "before.")
                 .arg(day)},
            {std::nullopt, std::nullopt, ""},
        };
        for (const auto& c : cases)
            QCOMPARE(qt::statistics::VerdictText(c.totals, c.times, german), c.text);
    }

    void timeLabelsReadAsTheLocaleWritesDates() {
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(qt::statistics::DayMonthFormat(german), QString("dd.MM"));
        QCOMPARE(qt::statistics::DayMonthFormat(american), QString("M/d"));
        // Days within a year need no year; across New Year they do. Each label differs.
        const QDateTime day(QDate(2025, 12, 30), QTime(0, 0));
        const auto days = [&day](int count) {
            history::TimeAxis axis{0, 0, {}, history::TimeUnit::Days};
            for (int i = 0; i < count; ++i)
                axis.ticksMs.push_back(day.addDays(i).toMSecsSinceEpoch());
            return axis;
        };
        QCOMPARE(qt::statistics::TimeTickLabels(days(2), german), (QStringList{"30.12", "31.12"}));
        QCOMPARE(qt::statistics::TimeTickLabels(days(3), german),
                 (QStringList{"30.12.25", "31.12.25", "01.01.26"}));
        // Hours show the day only where the ticks span more than one.
        history::TimeAxis hours{0, 0, {}, history::TimeUnit::Hours};
        for (int h : {12, 24}) hours.ticksMs.push_back(day.addSecs(h * 3600).toMSecsSinceEpoch());
        QCOMPARE(qt::statistics::TimeTickLabels(hours, german),
                 (QStringList{"30.12 12:00", "31.12 00:00"}));
        hours.ticksMs.pop_back();
        QCOMPARE(qt::statistics::TimeTickLabels(hours, german), QStringList{"12:00"});
    }

    // A round spread looks round, each point has its own colour, and the mean's arrow stands out
    // above the points, in both themes.
    void aimChartIsTrueToScaleAndTellsThePointsApart() {
        qt::StatisticsWindow window(m_path);
        window.findChild<QComboBox*>()->setCurrentIndex(1);
        window.resize(900, 500);
        auto* view = window.findChild<QChartView*>("aim");
        window.findChild<QTabWidget*>()->setCurrentWidget(view->parentWidget());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kHangGuardMs));
        const QChart* aim = view->chart();
        const auto scales = [aim] {
            const auto* x = static_cast<QValueAxis*>(aim->axes(Qt::Horizontal).front());
            const auto* y = static_cast<QValueAxis*>(aim->axes(Qt::Vertical).front());
            return std::pair{aim->plotArea().width() / (x->max() - x->min()),
                             aim->plotArea().height() / (y->max() - y->min())};
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            std::abs(scales().first / scales().second - 1) < 0.01,
            qPrintable(
                QString("%1 px a pixel across, %2 down").arg(scales().first).arg(scales().second)),
            kHangGuardMs);
        window.grab().save(QString(VORLIX_TEST_OUTPUT) + "/statistics-aim.png");
        for (const QPalette& theme :
             {Theme(Qt::white, Qt::black), Theme(QColor(0x2a, 0x2a, 0x2a), Qt::white)}) {
            window.setPalette(theme);
            const bool dark = theme.color(QPalette::Window).lightness() < 128;
            QSet<QRgb> colours;
            for (int point = 1; point <= 9; ++point) {
                const QColor c = qt::statistics::PointColour(point, dark);
                for (QRgb other : colours) {
                    const QColor o(other);
                    QVERIFY2(std::hypot(c.red() - o.red(), c.green() - o.green(),
                                        c.blue() - o.blue()) > 50,
                             qPrintable(c.name() + " and " + o.name()));
                }
                colours.insert(c.rgb());
            }
            bool arrows = false;
            for (QAbstractSeries* series : aim->series()) {
                if (auto* points = qobject_cast<QScatterSeries*>(series)) {
                    QVERIFY2(!arrows, "points drawn over an arrow");
                    QVERIFY(Contrast(points->borderColor(), theme.color(QPalette::Window)) >= 4.5);
                    // The colours that tell the points apart stand out from a dark background.
                    // On a light one the outline carries the contrast: four of the nine muted
                    // colours reach less than 3:1 there.
                    if (dark)
                        QVERIFY2(Contrast(points->color(), theme.color(QPalette::Window)) >= 3,
                                 qPrintable(points->name() + " " + points->color().name()));
                } else {
                    arrows = true;
                    QVERIFY(static_cast<QLineSeries*>(series)->pen().widthF() >= 2);
                }
            }
            QVERIFY(arrows);
        }
    }

    // Both axes reach as far as the farthest release with a little to spare, on a square plot,
    // however wide or tall the page.
    void aimRangeFitsTheReleases() {
        const struct {
            const char* name;
            std::vector<QPoint> offsets;
            double top;
        } cases[] = {
            {"within 50", {{-48, 20}, {30, -50}, {12, 7}}, 60},
            {"within 300", {{-290, 40}, {150, 300}, {-20, -10}}, 400},
            {"one outlier", {{5, -3}, {-8, 6}, {2, 2}, {180, -40}}, 200},
            {"a single release", {{3, -4}}, 5},
        };
        for (const QSize size : {QSize(900, 300), QSize(400, 700)}) {
            for (const auto& c : cases) {
                ShownAim aim({Releases(c.offsets)}, size);
                if (QTest::currentTestFailed()) return;
                const QString what =
                    QString("%1 at %2x%3").arg(c.name).arg(size.width()).arg(size.height());
                for (const QValueAxis* axis : {aim.x, aim.y}) {
                    QVERIFY2(
                        axis->min() == -c.top && axis->max() == c.top,
                        qPrintable(
                            QString("%1: %2 to %3").arg(what).arg(axis->min()).arg(axis->max())));
                }
            }
        }
    }

    // The mean's arrow, over its halo, is drawn above the releases around it; every point's
    // name and colour stays in view in a short page.
    void aimArrowsAreAboveThePointsAndTheKeyIsWhole() {
        // Point 2's arrow points 10 to the right, over a release of point 1 halfway, whose own
        // mean is on the target and has no arrow.
        std::vector<QPoint> second(10, {0, 0});
        second.insert(second.end(), 10, {20, 0});
        ShownAim aim({Releases({{5, 0}, {-5, 0}}, 1), Releases(second, 2)}, QSize(600, 400));
        if (QTest::currentTestFailed()) return;
        QChart* chart = aim.view->chart();
        const QImage picture = aim.view->grab().toImage();
        const QPoint halfway = aim.view->mapFromScene(
            chart->mapToScene(chart->mapToPosition({5, 0}, chart->series().front())));
        const QColor drawn = picture.pixelColor(halfway * picture.devicePixelRatio());
        const auto distance = [drawn](const QColor& c) {
            return std::hypot(drawn.red() - c.red(), drawn.green() - c.green(),
                              drawn.blue() - c.blue());
        };
        const QColor arrow = qt::statistics::PointColour(2, false);
        const QColor release = qt::statistics::PointColour(1, false);
        QVERIFY2(distance(arrow) < distance(release),
                 qPrintable(drawn.name() + " where the arrow is " + arrow.name()));

        // Nine points on a small screen at twice the scale: the key folds into lines, and lists
        // them in order whatever order they were played in.
        std::vector<history::StoredSeries> nine;
        for (int point = 9; point >= 1; --point) nine.push_back(Releases({{point, -point}}, point));
        qt::statistics::AimPage page;
        page.Show(nine);
        page.resize(560, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kHangGuardMs));
        auto* key = page.findChild<QLabel*>("aimKey");
        QVERIFY(key);
        for (int point = 1; point <= 9; ++point)
            QVERIFY(key->text().indexOf(QString("&nbsp;%1").arg(point)) >
                    key->text().indexOf(QString("&nbsp;%1").arg(point - 1)));
        QVERIFY(key->isVisible());
        QVERIFY2(
            key->height() >= key->heightForWidth(key->width()),
            qPrintable(
                QString("%1 of %2").arg(key->height()).arg(key->heightForWidth(key->width()))));
    }

    void bringingToFrontRestoresAndFocuses() {
        qt::StatisticsWindow window(m_path);
        window.showMinimized();
        window.BringToFront();
        QVERIFY(!window.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&window, kHangGuardMs));
    }

    void escapeAndCtrlWClose() {
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            qt::StatisticsWindow window(m_path);
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window, kHangGuardMs));
            QTest::keySequence(&window, key);
            QVERIFY2(!window.isVisible(), qPrintable(key.toString()));
        }
    }

    void theMainWindowOpensTheStatisticsTheProgramLendsIt() {
        qt::ScreenHost host;
        bool shown = false;
        qt::ProgramActions program;
        program.showStatistics = [&shown] { shown = true; };
        host.SetProgramActions(program);
        CNovastarDlg dlg(host);
        host.WidgetFor(dlg).Action(qt::WindowAction::TrainingStatistics)->trigger();
        QVERIFY(shown);
    }

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

}  // namespace

QTEST_MAIN(StatisticsWindowTest)
#include "qt_statistics_test.moc"
