#include "qt/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "history/Axes.h"
#include "history/SeriesStatistics.h"
#include "history/Trends.h"
#include "qt/ScreenFit.h"
#include "qt/statistics/PointColours.h"
#include "qt/statistics/TimeLabels.h"
#include "qt/statistics/Verdict.h"

namespace qt {

namespace {

// Below these sizes the table starts folded and the charts leave out their legends and axis
// titles.
constexpr int kShortWindow = 520;
constexpr int kNarrowWindow = 700;

template <typename Series>
Series* AddSeries(QChart* chart, const char* name) {
    auto* series = new Series(chart);
    series->setName(name);
    chart->addSeries(series);
    return series;
}

// The personal bests stand out in both themes, and the line shows through the star's middle.
const QColor kBestColour(230, 160, 0);
// The averages, dashed, in a colour neither theme gives the first series.
const QColor kAverageColour(150, 90, 210);

// The axis from a little before the first time to a little after the last, its ticks labelled
// on round local times.
void SetTimeRange(QCategoryAxis* axis, std::int64_t firstMs, std::int64_t lastMs) {
    const qint64 offsetMs =
        static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(firstMs).offsetFromUtc()) * 1000;
    const history::TimeAxis fit = history::FitTimeAxis(firstMs, lastMs, offsetMs);
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(static_cast<double>(fit.firstMs), static_cast<double>(fit.lastMs));
    axis->setStartValue(static_cast<double>(fit.firstMs));
    const QStringList labels = statistics::TimeTickLabels(fit, QLocale());
    for (int i = 0; i < labels.size(); ++i)
        axis->append(labels[i], static_cast<double>(fit.ticksMs[static_cast<std::size_t>(i)]));
}

// The labels with the step's decimals, in the user's locale. A localized format needs its
// precision written out.
QString LabelFormat(const history::ValueAxis& fit) { return QString("%.%1f").arg(fit.decimals); }

// From 0 to a round top the values fill, a tick at each round step.
void SetValueRange(QValueAxis* axis, double largest) {
    const history::ValueAxis fit = history::FitValueAxis(largest);
    axis->setRange(0, fit.top);
    axis->setTickCount(fit.steps + 1);
    axis->setLabelFormat(LabelFormat(fit));
}

QChart* MakeChart(const char* title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    // Beside the plot: a window has more width to spare than height.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Every pixel to the plot: on a small screen at a large scale the charts have few.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    return chart;
}

// A point as its chart shows it: the value at a time to the minute, else both coordinates.
QString PointText(const QChart* chart, const QPointF& p) {
    const QLocale locale;
    if (qobject_cast<const QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0))) {
        return QString("%1: %2").arg(
            locale.toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x())),
                            QLocale::ShortFormat),
            locale.toString(p.y(), 'g', 4));
    }
    return QString("(%1, %2)").arg(locale.toString(p.x(), 'g', 4), locale.toString(p.y(), 'g', 4));
}

// The bias arrows: shapes drawn from the data, not data.
constexpr char kArrow[] = "arrow";

// The chart's data as text, one line a series, arrows left out: what a screen reader says instead.
QString ChartText(const QChart* chart) {
    QStringList lines;
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() == kArrow) continue;  // DescribeCharts says where they point
        QStringList values;
        if (const auto* xy = qobject_cast<const QXYSeries*>(series)) {
            for (const QPointF& p : xy->points()) values << PointText(chart, p);
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
            const auto* axis =
                qobject_cast<const QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
            for (const QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i)
                    values << QString("%1 %2: %3")
                                  .arg(axis->titleText(), axis->at(i),
                                       QLocale().toString(set->at(i), 'g', 4));
        }
        lines << QString("%1: %2").arg(series->name(),
                                       values.isEmpty() ? "none" : values.join("; "));
    }
    return lines.join('\n');
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const std::string& historyPath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_path(historyPath) {
    setWindowTitle("Training Statistics");
    // Never more than nine tenths of the screen's free area, so that its buttons stay in reach.
    resize(FitToScreen({900, 720}, *screen(), 0.9));
    BuildTimeCharts();
    BuildAimChart();
    BuildMeansChart();
    BuildTable();
    QDialogButtonBox* buttons = BuildButtons();
    m_verdict = new QLabel;
    m_verdict->setObjectName("verdict");
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    // First, so that it is what a screen reader reads first.
    layout->addWidget(m_verdict);
    layout->addLayout(BuildChoices());
    layout->addWidget(BuildPages(), 1);
    layout->addWidget(buttons);
    ConnectControls(buttons);
    AddCloseKeys();
    FollowPalette();
    Reload();
}

StatisticsWindow::TimeChart StatisticsWindow::MakeTimeChart(const char* title,
                                                            const char* valueTitle) {
    TimeChart c;
    c.chart = MakeChart(title);
    c.line = AddSeries<QLineSeries>(c.chart, "Series");
    // Each series is a point on the line, so that one series alone still shows.
    c.line->setPointsVisible(true);
    c.bests = AddSeries<QScatterSeries>(c.chart, "Personal best");
    c.bests->setMarkerShape(QScatterSeries::MarkerShapeStar);
    c.bests->setMarkerSize(16);
    c.time = new QCategoryAxis;
    c.time->setObjectName("time");
    c.time->setTitleText("Date and time played");
    c.time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c.value = new QValueAxis;
    c.value->setTitleText(valueTitle);
    c.chart->addAxis(c.time, Qt::AlignBottom);
    c.chart->addAxis(c.value, Qt::AlignLeft);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{c.line, c.bests}) {
        series->attachAxis(c.time);
        series->attachAxis(c.value);
    }
    return c;
}

void StatisticsWindow::BuildTimeCharts() {
    m_totals = MakeTimeChart("Total of each series (lower is better)", "Total (px)");
    m_totals.line->setName("Total");
    m_movingAverage = AddSeries<QLineSeries>(m_totals.chart, "Moving average");
    m_movingAverage->attachAxis(m_totals.time);
    m_movingAverage->attachAxis(m_totals.value);
    m_perDay = MakeTimeChart("Best and mean total of each day (lower is better)", "Total (px)");
    m_perDay.line->setName("Best of the day");
    m_dayMeans = AddSeries<QLineSeries>(m_perDay.chart, "Mean of the day");
    m_dayMeans->setPointsVisible(true);
    m_dayMeans->attachAxis(m_perDay.time);
    m_dayMeans->attachAxis(m_perDay.value);
    m_meanTime = MakeTimeChart("Mean time per step (lower is better)", "Time (ms)");
    m_meanTime.line->setName("Mean time per step");
    m_throughput =
        MakeTimeChart("Speed and accuracy together (higher is better)", "Throughput (bits/s)");
    m_throughput.line->setName("Throughput");
}

void StatisticsWindow::BuildAimChart() {
    m_aimChart = MakeChart("Releases around each target point, with their mean as an arrow");
    m_offsetX = new QValueAxis;
    m_offsetX->setTitleText("Right (px)");
    m_offsetY = new QValueAxis;
    m_offsetY->setTitleText("Below (px)");
    // Below the target is down, as on the screen.
    m_offsetY->setReverse(true);
    for (QValueAxis* axis : {m_offsetX, m_offsetY}) {
        // Ticks on round steps from 0, however far the longer side reaches.
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    m_aimPoint = new QComboBox;
    m_aimPeriod = PeriodChooser();
    m_aimChart->addAxis(m_offsetX, Qt::AlignBottom);
    m_aimChart->addAxis(m_offsetY, Qt::AlignLeft);
}

void StatisticsWindow::BuildMeansChart() {
    m_meansChart = MakeChart("Mean distance per target point (lower is better)");
    auto* bars = new QBarSeries(m_meansChart);
    m_meanBars = new QBarSet("Mean distance");
    bars->append(m_meanBars);
    m_meansChart->addSeries(bars);
    m_pointAxis = new QBarCategoryAxis;
    m_pointAxis->setTitleText("Target point");
    m_meanAxis = new QValueAxis;
    m_meanAxis->setTitleText("Distance off (px)");
    m_meansChart->addAxis(m_pointAxis, Qt::AlignBottom);
    m_meansChart->addAxis(m_meanAxis, Qt::AlignLeft);
    bars->attachAxis(m_pointAxis);
    bars->attachAxis(m_meanAxis);
    m_meansChart->legend()->hide();
    m_meansPeriod = PeriodChooser();
}

void StatisticsWindow::BuildTable() {
    m_table = new QTableWidget(0, 6);
    m_table->setHorizontalHeaderLabels({"Ended", "Figure", "Layout", "Steps", "Total", "Finished"});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Its header and a row at the least, which leaves a small screen's height to the charts.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              m_table->verticalHeader()->defaultSectionSize() +
                              2 * m_table->frameWidth());
}

QDialogButtonBox* StatisticsWindow::BuildButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_delete = buttons->addButton("D&elete…", QDialogButtonBox::ActionRole);
    m_delete->setObjectName("delete");
    m_clear = buttons->addButton("C&lear History…", QDialogButtonBox::ActionRole);
    m_clear->setObjectName("clear");
    m_exportSelected = buttons->addButton("Export &Selected…", QDialogButtonBox::ActionRole);
    m_exportSelected->setObjectName("exportSelected");
    m_exportAll = buttons->addButton("Export &All…", QDialogButtonBox::ActionRole);
    m_exportAll->setObjectName("exportAll");
    m_delete->setEnabled(false);
    m_exportSelected->setEnabled(false);
    return buttons;
}

QLayout* StatisticsWindow::BuildChoices() {
    m_sequence = new QComboBox;
    for (const history::SequenceNames& names : history::kSequenceNames)
        m_sequence->addItem(names.label);
    m_difficulty = new QComboBox;
    m_difficulty->addItems({"Any", "As the latest series"});
    m_difficulty->setToolTip(
        "Only the series played with the figure's size and speeds of the latest series");
    auto* sequenceLabel = new QLabel("&Game:");
    sequenceLabel->setBuddy(m_sequence);
    auto* difficultyLabel = new QLabel("&Difficulty:");
    difficultyLabel->setBuddy(m_difficulty);
    m_unfinished = new QCheckBox("Include &unfinished");
    m_status = new QLabel;
    auto* row = new QHBoxLayout;
    row->addWidget(sequenceLabel);
    row->addWidget(m_sequence, 1);
    row->addWidget(difficultyLabel);
    row->addWidget(m_difficulty, 1);
    row->addWidget(m_unfinished);
    row->addStretch();
    row->addWidget(m_status);
    // As wide as their longest item where there is room, narrower where the window must be: the
    // open list shows every item whole.
    for (QComboBox* box : {m_sequence, m_difficulty}) {
        box->setMaximumWidth(box->sizeHint().width());
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    return row;
}

QWidget* StatisticsWindow::BuildPages() {
    // The user shares the height between the charts and the table, and can fold the table away.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(BuildChartTabs());
    splitter->addWidget(m_table);
    splitter->setCollapsible(0, false);
    // Most of it to the charts: the table scrolls. On a short screen the table starts folded,
    // so that the charts have room for their labels; its handle brings it back.
    splitter->setSizes({4000, height() < kShortWindow ? 0 : 1000});
    auto* hint =
        new QLabel("Play the Accuracy Game or Force Training: each series you play appears here.");
    hint->setObjectName("emptyHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    m_pages = new QStackedWidget;
    m_pages->addWidget(splitter);
    m_pages->addWidget(hint);
    return m_pages;
}

void StatisticsWindow::AddCloseKeys() {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

QWidget* StatisticsWindow::ChartPage(
    QWidget* view, std::initializer_list<std::pair<const char*, QComboBox*>> choosers) {
    auto* row = new QHBoxLayout;
    for (const auto& [text, chooser] : choosers) {
        auto* label = new QLabel(text);
        label->setBuddy(chooser);
        row->addWidget(label);
        row->addWidget(chooser);
    }
    row->addStretch();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(view, 1);
    return page;
}

// Everything, or only the last week: to see whether the aim changed lately.
QComboBox* StatisticsWindow::PeriodChooser() {
    auto* period = new QComboBox;
    period->addItems({"Everything", "Last 7 days"});
    return period;
}

QTabWidget* StatisticsWindow::BuildChartTabs() {
    // The charts' smallest height; the pages with choosers give 30 of it to them.
    constexpr int kSmallestChart = 100;
    const struct {
        QChart* chart;
        const char* name;
        const char* tab;
    } charts[] = {
        {m_totals.chart, "totals", "&Totals"},
        {m_perDay.chart, "days", "Per Da&y"},
        {m_meanTime.chart, "time", "T&ime per Step"},
        {m_throughput.chart, "throughput", "Speed and Accu&racy"},
        {m_aimChart, "aim", "Ai&m"},
        {m_meansChart, "means", "Per &Point"},
    };
    auto* tabs = m_tabs = new QTabWidget;
    for (const auto& c : charts) {
        auto* view = new QChartView(c.chart);
        view->setObjectName(c.name);
        view->setRenderHint(QPainter::Antialiasing);
        // Reached with Tab, so that a screen reader says its name and its data as text.
        view->setFocusPolicy(Qt::TabFocus);
        view->setAccessibleName(c.chart->title());
        // Small enough for a small screen at twice the scale; the tabs show one chart at a time.
        const bool choosers = c.chart == m_aimChart || c.chart == m_meansChart;
        view->setMinimumSize(240, choosers ? kSmallestChart - 30 : kSmallestChart);
        QWidget* page = view;
        if (c.chart == m_aimChart)
            page = ChartPage(view, {{"Target p&oint:", m_aimPoint}, {"Sho&w:", m_aimPeriod}});
        else if (c.chart == m_meansChart)
            page = ChartPage(view, {{"Sho&w:", m_meansPeriod}});
        tabs->addTab(page, c.tab);
        if (c.chart == m_throughput.chart) {
            const char* what =
                "Speed and accuracy together, higher is better: the effective "
                "throughput in bits per second after ISO 9241-9";
            tabs->setTabToolTip(tabs->count() - 1, what);
            view->setToolTip(what);
        }
    }
    return tabs;
}

void StatisticsWindow::ConnectControls(QDialogButtonBox* buttons) {
    connect(m_sequence, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_unfinished, &QCheckBox::toggled, this, &StatisticsWindow::Reload);
    connect(m_difficulty, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    for (QComboBox* chooser : {m_aimPoint, m_aimPeriod, m_meansPeriod})
        connect(chooser, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    // Queued: the new ranges change the labels, which the chart lays out once it is done with the
    // layout that moved the plot.
    connect(m_aimChart, &QChart::plotAreaChanged, this, &StatisticsWindow::KeepAimSquare,
            Qt::QueuedConnection);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const bool any = !m_table->selectedItems().isEmpty();
        m_delete->setEnabled(any);
        m_exportSelected->setEnabled(any);
    });
    connect(m_delete, &QPushButton::clicked, this, &StatisticsWindow::AskAndDeleteSelected);
    connect(m_clear, &QPushButton::clicked, this, &StatisticsWindow::AskAndClear);
    connect(m_exportSelected, &QPushButton::clicked, this, [this] { AskAndExport(true); });
    connect(m_exportAll, &QPushButton::clicked, this, [this] { AskAndExport(false); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

void StatisticsWindow::BringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::Reload() {
    const GameSequence sequence =
        history::kSequenceNames[std::max(0, m_sequence->currentIndex())].sequence;
    const bool unfinished = m_unfinished->isChecked();
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    std::vector<history::StoredSeries> series;
    if (opened.store) series = opened.store->ReadSeries(sequence, unfinished);
    // A file that cannot be read is no empty history: it may still be cleared.
    const bool empty =
        opened.store
            ? std::all_of(std::begin(history::kSequenceNames), std::end(history::kSequenceNames),
                          [&opened](const history::SequenceNames& n) {
                              return opened.store->ListSeries(n.sequence, true).empty();
                          })
            : !QFileInfo::exists(QString::fromStdString(m_path));
    ShowHistoryEmpty(empty);
    if (m_difficulty->currentIndex() == 1) series = history::SameDifficultyAsLatest(series);
    const std::vector<history::SeriesSummary> rows = history::Summaries(series);
    m_status->setText(opened.store ? QString("%1 series").arg(rows.size())
                                   : QString::fromStdString(opened.status.message));
    ShowTotals(rows);
    ShowPerDay(rows);
    ShowSpeed(series);
    const auto period = [&series](const QComboBox* chooser) {
        return chooser->currentIndex() == 1 ? history::LastWeek(series) : series;
    };
    ShowAim(period(m_aimPeriod));
    ShowMeans(history::MeanDistanceByTarget(period(m_meansPeriod)));
    ShowTable(rows);
    ShowVerdict(series);
    DescribeCharts();
}

void StatisticsWindow::ShowVerdict(const std::vector<history::StoredSeries>& series) {
    const QString verdict = statistics::VerdictText(
        history::WeeklyTrend(history::FinishedTotals(series)),
        history::WeeklyTrend(history::FinishedTimesPerStep(series)), locale());
    m_verdict->setText(verdict.isEmpty() ? "No finished series yet." : verdict);
    // Said when the window gets the focus, before its controls.
    setAccessibleDescription(m_verdict->text());
}

void StatisticsWindow::ShowHistoryEmpty(bool empty) {
    m_pages->setCurrentIndex(empty ? 1 : 0);
    m_exportAll->setEnabled(!empty);
    m_clear->setEnabled(!empty);
}

void StatisticsWindow::ShowOverTime(TimeChart& chart, const std::vector<std::int64_t>& times,
                                    const std::vector<double>& values, bool lowerIsBetter) {
    QList<QPointF> points, bests;
    double top = 0.0;
    std::int64_t first = 0, last = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        if (points.isEmpty()) first = times[i];
        last = times[i];
        points.append({static_cast<double>(times[i]), values[i]});
        top = std::max(top, values[i]);
    }
    for (std::size_t i : history::PersonalBests(values, lowerIsBetter))
        bests.append({static_cast<double>(times[i]), values[i]});
    chart.line->replace(points);
    chart.bests->replace(bests);
    if (points.isEmpty()) {
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        first = now - 7 * 24 * 60 * 60 * 1000LL;
        last = now;
    }
    SetTimeRange(chart.time, first, last);
    SetValueRange(chart.value, top);
}

void StatisticsWindow::ShowTotals(const std::vector<history::SeriesSummary>& rows) {
    std::vector<std::int64_t> times;
    std::vector<double> totals;
    for (const history::SeriesSummary& row : rows) {
        times.push_back(row.endedAtMs);
        totals.push_back(row.total);
    }
    ShowOverTime(m_totals, times, totals, true);
    QList<QPointF> average;
    for (const history::TotalPoint& p : history::TotalsOverTime(rows, kAverageWidth))
        average.append({static_cast<double>(p.endedAtMs), p.movingAverage});
    m_movingAverage->replace(average);
}

void StatisticsWindow::ShowPerDay(const std::vector<history::SeriesSummary>& rows) {
    const qint64 offsetMs =
        rows.empty() ? 0
                     : static_cast<qint64>(
                           QDateTime::fromMSecsSinceEpoch(rows.back().endedAtMs).offsetFromUtc()) *
                           1000;
    std::vector<std::int64_t> days;
    std::vector<double> bests;
    QList<QPointF> means;
    for (const history::DayTotals& day : history::TotalsPerDay(rows, offsetMs)) {
        days.push_back(day.dayStartMs);
        bests.push_back(day.best);
        means.append({static_cast<double>(day.dayStartMs), day.mean});
    }
    ShowOverTime(m_perDay, days, bests, true);
    m_dayMeans->replace(means);
    // One day is the totals chart again.
    m_tabs->setTabEnabled(m_tabs->indexOf(m_tabs->findChild<QChartView*>("days")), days.size() > 1);
}

void StatisticsWindow::ShowSpeed(const std::vector<history::StoredSeries>& series) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::int64_t> times;
    std::vector<double> meanTimes, throughputs;
    for (const history::SpeedPoint& p : history::SpeedOverTime(series)) {
        times.push_back(p.endedAtMs);
        meanTimes.push_back(p.meanTimeMs.value_or(kNone));
        throughputs.push_back(p.throughput.value_or(kNone));
    }
    ShowOverTime(m_meanTime, times, meanTimes, true);
    ShowOverTime(m_throughput, times, throughputs, false);
}

void StatisticsWindow::ShowAim(const std::vector<history::StoredSeries>& series) {
    m_aimChart->removeAllSeries();
    m_aimSeries.clear();
    std::vector<history::TargetOffsets> targets = history::OffsetsByTarget(series);
    ChooseAimPoints(targets);
    const int chosen = m_aimPoint->currentData().toInt();
    if (chosen != 0) {
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [chosen](const history::TargetOffsets& t) {
                                         return t.targetPoint != chosen;
                                     }),
                      targets.end());
    }
    double largest = 0.0;
    for (const history::TargetOffsets& target : targets)
        for (const history::Offset& o : target.offsets)
            largest = std::max({largest, std::abs(o.x), std::abs(o.y)});
    const history::ValueAxis fit = history::FitValueAxis(largest);
    m_aimTop = fit.top;
    for (const history::TargetOffsets& target : targets) {
        const QString name = QString("Point %1").arg(target.targetPoint);
        auto* offsets = AddSeries<QScatterSeries>(m_aimChart, qPrintable(name));
        offsets->setMarkerSize(8);
        for (const history::Offset& o : target.offsets) offsets->append(o.x, o.y);
        m_aimSeries.push_back({target.targetPoint, offsets, nullptr, nullptr});
    }
    // The arrows over every point, so that none hides under another point's releases.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QString name = QString("Point %1 mean").arg(targets[i].targetPoint);
        for (QLineSeries** line : {&m_aimSeries[i].halo, &m_aimSeries[i].arrow}) {
            *line = AddSeries<QLineSeries>(m_aimChart, qPrintable(name));
            for (const history::Offset& p : history::ArrowPath(targets[i].bias, fit.top / 8))
                (*line)->append(p.x, p.y);
            (*line)->setObjectName(kArrow);
            m_aimChart->legend()->markers(*line).front()->setVisible(false);
        }
    }
    for (QAbstractSeries* s : m_aimChart->series()) {
        s->attachAxis(m_offsetX);
        s->attachAxis(m_offsetY);
    }
    KeepAimSquare();
    StyleSeries();
}

void StatisticsWindow::KeepAimSquare() {
    const QRectF area = m_aimChart->plotArea();
    const double ratio = area.height() > 0 ? area.width() / area.height() : 1.0;
    const double x = m_aimTop * std::max(1.0, ratio);
    const double y = m_aimTop * std::max(1.0, ratio > 0 ? 1.0 / ratio : 1.0);
    // Only when it changes: a new range may change the labels' width and so the plot's.
    if (!qFuzzyCompare(m_offsetX->max(), x)) m_offsetX->setRange(-x, x);
    if (!qFuzzyCompare(m_offsetY->max(), y)) m_offsetY->setRange(-y, y);
    // One step on both axes, so that the grid is square, and few enough ticks on the longer.
    const history::ValueAxis fit = history::FitValueAxis(std::max(x, y));
    for (QValueAxis* axis : {m_offsetX, m_offsetY}) {
        axis->setTickInterval(fit.step);
        axis->setLabelFormat(LabelFormat(fit));
    }
}

// The sequence's target points to choose from, the choice kept where the point is still there.
void StatisticsWindow::ChooseAimPoints(const std::vector<history::TargetOffsets>& targets) {
    const QSignalBlocker quiet(m_aimPoint);
    const int chosen = m_aimPoint->currentData().toInt();
    m_aimPoint->clear();
    m_aimPoint->addItem("All points", 0);
    for (const history::TargetOffsets& target : targets)
        m_aimPoint->addItem(QString("Point %1").arg(target.targetPoint), target.targetPoint);
    m_aimPoint->setCurrentIndex(std::max(0, m_aimPoint->findData(chosen)));
}

void StatisticsWindow::ShowMeans(const std::vector<history::TargetMean>& means) {
    m_meanBars->remove(0, m_meanBars->count());
    QStringList points;
    for (const history::TargetMean& mean : means) points.append(QString::number(mean.targetPoint));
    double top = 0.0;
    for (double height : history::MeanBarHeights(means)) {
        m_meanBars->append(height);
        top = std::max(top, height);
    }
    m_pointAxis->setCategories(points);
    SetValueRange(m_meanAxis, top);
}

void StatisticsWindow::ShowTable(const std::vector<history::SeriesSummary>& rows) {
    m_table->setUpdatesEnabled(false);
    m_table->clearContents();
    m_table->setRowCount(static_cast<int>(rows.size()));
    m_rowIds.clear();
    // Newest first: the series just played is at the top.
    int r = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it, ++r) {
        const history::SeriesSummary& row = *it;
        m_rowIds.push_back(row.id);
        const QString ended =
            locale().toString(QDateTime::fromMSecsSinceEpoch(row.endedAtMs), QLocale::ShortFormat);
        m_table->setItem(r, 0, Cell(ended));
        m_table->setItem(r, 1, Cell(history::KindLabel(row.kind)));
        m_table->setItem(r, 2, Cell(row.diatonic ? "diatonic" : "regular"));
        m_table->setItem(r, 3, Cell(QString::number(row.stepCount), Qt::AlignRight));
        // One decimal is what a total is read to; the export keeps every digit.
        const QString total = std::isfinite(row.total) ? locale().toString(row.total, 'f', 1)
                                                       : QString::fromStdString(row.totalText);
        m_table->setItem(r, 4, Cell(total, Qt::AlignRight));
        m_table->setItem(r, 5, Cell(row.finished ? "yes" : "no"));
    }
    m_table->setUpdatesEnabled(true);
    m_delete->setEnabled(false);
    m_exportSelected->setEnabled(false);
}

// In a small window the plots get the room: the time charts lose their legends (the chart's
// title and the description name the lines) and the axes their titles (the ticks say what they
// are). The aim chart keeps its legend beside its square plot, where there is width to spare.
void StatisticsWindow::resizeEvent(QResizeEvent* event) {
    const bool small = width() < kNarrowWindow || height() < kShortWindow;
    for (QChart* chart : {m_totals.chart, m_perDay.chart, m_meanTime.chart, m_throughput.chart})
        chart->legend()->setVisible(!small);
    for (QChart* chart : {m_totals.chart, m_perDay.chart, m_meanTime.chart, m_throughput.chart,
                          m_aimChart, m_meansChart})
        for (QAbstractAxis* axis : chart->axes()) axis->setTitleVisible(!small);
    QWidget::resizeEvent(event);
}

void StatisticsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QWidget::changeEvent(event);
}

// The charts take the desktop's colours: its window as background, its text for labels.
void StatisticsWindow::FollowPalette() {
    const QPalette& p = palette();
    const bool dark = p.color(QPalette::Window).lightness() < 128;
    for (QChartView* view : findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        chart->setBackgroundBrush(p.window());
        chart->setTitleBrush(p.windowText());
        chart->legend()->setLabelBrush(p.windowText());
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsBrush(p.windowText());
            axis->setTitleBrush(p.windowText());
        }
    }
    StyleSeries();
}

void StatisticsWindow::DescribeCharts() {
    for (QChartView* view : findChildren<QChartView*>()) {
        QString text = ChartText(view->chart());
        if (view->chart() == m_aimChart) {
            for (const AimSeries& aim : m_aimSeries) {
                const QPointF tip = aim.arrow->count() > 1 ? aim.arrow->at(1) : QPointF();
                text += QString("\n%1 mean: %2, %3")
                            .arg(aim.offsets->name(), locale().toString(tip.x(), 'g', 3),
                                 locale().toString(tip.y(), 'g', 3));
            }
        }
        view->setAccessibleDescription(text);
    }
}

void StatisticsWindow::StyleSeries() {
    const QPen average(kAverageColour, 2, Qt::DashLine);
    m_movingAverage->setPen(average);
    m_dayMeans->setPen(average);
    m_dayMeans->setColor(kAverageColour);
    for (const TimeChart* c : {&m_totals, &m_perDay, &m_meanTime, &m_throughput}) {
        c->bests->setColor(kBestColour);
        c->bests->setBorderColor(kBestColour.darker(150));
    }
    const QColor text = palette().color(QPalette::WindowText);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    for (const AimSeries& aim : m_aimSeries) {
        const QColor colour = statistics::PointColour(aim.point, dark);
        aim.offsets->setColor(colour);
        // An outline in the text's colour, so that a pale point still reads on the background.
        aim.offsets->setBorderColor(text);
        // The arrow in the point's colour, a broader line in the text's colour round it.
        QPen halo(text, 7);
        halo.setCapStyle(Qt::RoundCap);
        aim.halo->setPen(halo);
        QPen arrow(colour, 3);
        arrow.setCapStyle(Qt::RoundCap);
        aim.arrow->setPen(arrow);
    }
}

}  // namespace qt
