#include "qt/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "history/SeriesStatistics.h"
#include "qt/ScreenFit.h"

namespace qt {

namespace {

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

void SetTimeRange(QDateTimeAxis* axis, std::int64_t firstMs, std::int64_t lastMs) {
    const qint64 offsetMs =
        static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(firstMs).offsetFromUtc()) * 1000;
    const history::TimeAxis round = history::RoundTimeAxis(firstMs, lastMs, offsetMs);
    axis->setRange(QDateTime::fromMSecsSinceEpoch(round.firstMs),
                   QDateTime::fromMSecsSinceEpoch(round.lastMs));
    axis->setTickCount(round.tickCount);
    axis->setFormat(round.format);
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
    return chart;
}

// A point as its chart shows it: the value at a time to the minute, else both coordinates.
QString PointText(const QChart* chart, const QPointF& p) {
    if (qobject_cast<const QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0))) {
        return QString("%1: %2")
            .arg(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x()))
                     .toString("yyyy-MM-dd hh:mm"))
            .arg(p.y(), 0, 'g', 4);
    }
    return QString("(%1, %2)").arg(p.x(), 0, 'g', 4).arg(p.y(), 0, 'g', 4);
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
                                  .arg(axis->titleText(), axis->at(i))
                                  .arg(set->at(i), 0, 'g', 4);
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
    // The user shares the height between the charts and the table.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(BuildChartTabs());
    splitter->addWidget(m_table);
    // Most of it to the charts: the table scrolls.
    splitter->setSizes({4000, 1000});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildChoices());
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    ConnectControls(buttons);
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
    c.time = new QDateTimeAxis;
    c.time->setTitleText("Date and time played");
    c.value = new QValueAxis;
    c.value->setTitleText(valueTitle);
    // Five steps up to a top of 1, 2 or 5 times a power of ten: round labels.
    c.value->setTickCount(6);
    c.value->setLabelFormat("%g");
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
    m_throughput = MakeTimeChart("Effective throughput (higher is better)", "bits/s");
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
        axis->setTickCount(5);
        axis->setLabelFormat("%g");
    }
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
    m_meanAxis->setTickCount(6);
    m_meanAxis->setLabelFormat("%g");
    m_meansChart->addAxis(m_pointAxis, Qt::AlignBottom);
    m_meansChart->addAxis(m_meanAxis, Qt::AlignLeft);
    bars->attachAxis(m_pointAxis);
    bars->attachAxis(m_meanAxis);
    m_meansChart->legend()->hide();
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
}

QDialogButtonBox* StatisticsWindow::BuildButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_delete = buttons->addButton("D&elete…", QDialogButtonBox::ActionRole);
    m_delete->setObjectName("delete");
    buttons->addButton("C&lear History…", QDialogButtonBox::ActionRole)->setObjectName("clear");
    m_exportSelected = buttons->addButton("Export &Selected…", QDialogButtonBox::ActionRole);
    m_exportSelected->setObjectName("exportSelected");
    buttons->addButton("Export &All…", QDialogButtonBox::ActionRole)->setObjectName("exportAll");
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

QWidget* StatisticsWindow::AimPage(QWidget* view) {
    m_aimPoint = new QComboBox;
    auto* label = new QLabel("Target p&oint:");
    label->setBuddy(m_aimPoint);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_aimPoint);
    row->addStretch();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(view, 1);
    return page;
}

QTabWidget* StatisticsWindow::BuildChartTabs() {
    // The charts' smallest height; the aim chart's page gives 30 of it to its point chooser.
    constexpr int kSmallestChart = 100;
    const struct {
        QChart* chart;
        const char* name;
        const char* tab;
    } charts[] = {
        {m_totals.chart, "totals", "&Totals"},
        {m_perDay.chart, "days", "Per Da&y"},
        {m_meanTime.chart, "time", "T&ime per Step"},
        {m_throughput.chart, "throughput", "T&hroughput"},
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
        view->setMinimumSize(240, c.chart == m_aimChart ? kSmallestChart - 30 : kSmallestChart);
        tabs->addTab(c.chart == m_aimChart ? AimPage(view) : view, c.tab);
    }
    return tabs;
}

void StatisticsWindow::ConnectControls(QDialogButtonBox* buttons) {
    connect(m_sequence, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_unfinished, &QCheckBox::toggled, this, &StatisticsWindow::Reload);
    connect(m_difficulty, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_aimPoint, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const bool any = !m_table->selectedItems().isEmpty();
        m_delete->setEnabled(any);
        m_exportSelected->setEnabled(any);
    });
    connect(m_delete, &QPushButton::clicked, this, &StatisticsWindow::AskAndDeleteSelected);
    connect(buttons->findChild<QPushButton*>("clear"), &QPushButton::clicked, this,
            &StatisticsWindow::AskAndClear);
    connect(m_exportSelected, &QPushButton::clicked, this, [this] { AskAndExport(true); });
    connect(buttons->findChild<QPushButton*>("exportAll"), &QPushButton::clicked, this,
            [this] { AskAndExport(false); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

void StatisticsWindow::Reload() {
    const GameSequence sequence =
        history::kSequenceNames[std::max(0, m_sequence->currentIndex())].sequence;
    const bool unfinished = m_unfinished->isChecked();
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    std::vector<history::StoredSeries> series;
    if (opened.store) series = opened.store->ReadSeries(sequence, unfinished);
    if (m_difficulty->currentIndex() == 1) series = history::SameDifficultyAsLatest(series);
    const std::vector<history::SeriesSummary> rows = history::Summaries(series);
    m_status->setText(opened.store ? QString("%1 series").arg(rows.size())
                                   : QString::fromStdString(opened.status.message));
    ShowTotals(rows);
    ShowPerDay(rows);
    ShowSpeed(series);
    ShowAim(series);
    ShowMeans(history::MeanDistanceByTarget(series));
    ShowTable(rows);
    DescribeCharts();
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
    chart.value->setRange(0, history::AxisTop(top));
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
    const double top = history::AxisTop(largest);
    for (const history::TargetOffsets& target : targets) {
        const QString name = QString("Point %1").arg(target.targetPoint);
        auto* offsets = AddSeries<QScatterSeries>(m_aimChart, qPrintable(name));
        offsets->setMarkerSize(7);
        for (const history::Offset& o : target.offsets) offsets->append(o.x, o.y);
        m_aimSeries.emplace_back(offsets, nullptr);
    }
    // The arrows over every point, so that none hides under another point's releases.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto* arrow = AddSeries<QLineSeries>(
            m_aimChart, qPrintable(QString("Point %1 mean").arg(targets[i].targetPoint)));
        for (const history::Offset& p : history::ArrowPath(targets[i].bias, top / 10))
            arrow->append(p.x, p.y);
        arrow->setObjectName(kArrow);
        m_aimChart->legend()->markers(arrow).front()->setVisible(false);
        m_aimSeries[i].second = arrow;
    }
    for (QAbstractSeries* s : m_aimChart->series()) {
        s->attachAxis(m_offsetX);
        s->attachAxis(m_offsetY);
    }
    m_offsetX->setRange(-top, top);
    m_offsetY->setRange(-top, top);
    StyleSeries();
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
    m_meanAxis->setRange(0, history::AxisTop(top));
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
            QDateTime::fromMSecsSinceEpoch(row.endedAtMs).toString("yyyy-MM-dd hh:mm:ss");
        m_table->setItem(r, 0, Cell(ended));
        m_table->setItem(r, 1, Cell(history::KindLabel(row.kind)));
        m_table->setItem(r, 2, Cell(row.diatonic ? "diatonic" : "regular"));
        m_table->setItem(r, 3, Cell(QString::number(row.stepCount), Qt::AlignRight));
        m_table->setItem(r, 4, Cell(QString::fromStdString(row.totalText), Qt::AlignRight));
        m_table->setItem(r, 5, Cell(row.finished ? "yes" : "no"));
    }
    m_table->setUpdatesEnabled(true);
    m_delete->setEnabled(false);
    m_exportSelected->setEnabled(false);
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
            for (const auto& [offsets, arrow] : m_aimSeries) {
                const QPointF tip = arrow->count() > 1 ? arrow->at(1) : QPointF();
                text += QString("\n%1 mean: %2, %3")
                            .arg(offsets->name())
                            .arg(tip.x(), 0, 'g', 3)
                            .arg(tip.y(), 0, 'g', 3);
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
    for (const auto& [offsets, arrow] : m_aimSeries) {
        QPen pen(offsets->color().darker(130), 3);
        pen.setCapStyle(Qt::RoundCap);
        arrow->setPen(pen);
    }
}

}  // namespace qt
