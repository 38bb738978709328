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
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "history/SeriesStatistics.h"
#include "qt/ScreenFit.h"
#include "qt/Warning.h"

namespace qt {

namespace {

QLineSeries* AddLine(QChart* chart, const char* name) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    series->setObjectName(name);
    chart->addSeries(series);
    return series;
}

// Labels as fine as the span of the series needs, so that neighbours differ.
QString TimeFormat(qint64 spanMs) {
    constexpr qint64 kHour = 60 * 60 * 1000;
    if (spanMs < kHour) return "hh:mm:ss";
    if (spanMs < 7 * 24 * kHour) return "MM-dd hh:mm";
    return "yyyy-MM-dd";
}

QChart* MakeChart(const char* title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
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
    BuildTotalsChart();
    BuildMeansChart();
    BuildTable();
    QDialogButtonBox* buttons = BuildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildChoices());
    layout->addLayout(BuildChartViews(), 3);
    layout->addWidget(m_table, 2);
    layout->addWidget(buttons);
    ConnectControls(buttons);
    FollowPalette();
    Reload();
}

void StatisticsWindow::BuildTotalsChart() {
    m_totalsChart = MakeChart("Total of each series (lower is better)");
    m_totals = AddLine(m_totalsChart, "Total");
    // The totals are points joined by a line, so they show where the best so far covers them.
    m_totals->setPointsVisible(true);
    m_bestSoFar = AddLine(m_totalsChart, "Best so far");
    m_movingAverage = AddLine(m_totalsChart, "Moving average");
    m_timeAxis = new QDateTimeAxis;
    m_timeAxis->setTitleText("Ended");
    m_totalAxis = new QValueAxis;
    m_totalAxis->setTitleText("Distances off, summed (pixels)");
    // Five steps up to a top of 1, 2 or 5 times a power of ten: round labels.
    m_totalAxis->setTickCount(6);
    m_totalsChart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_totalsChart->addAxis(m_totalAxis, Qt::AlignLeft);
    for (QLineSeries* line : {m_totals, m_bestSoFar, m_movingAverage}) {
        line->attachAxis(m_timeAxis);
        line->attachAxis(m_totalAxis);
    }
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
    m_meanAxis->setTitleText("Distance off (pixels)");
    m_meanAxis->setTickCount(6);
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
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QDialogButtonBox* StatisticsWindow::BuildButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_delete = buttons->addButton("&Delete…", QDialogButtonBox::ActionRole);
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
    auto* sequenceLabel = new QLabel("&Game:");
    sequenceLabel->setBuddy(m_sequence);
    m_unfinished = new QCheckBox("Include &unfinished series");
    m_status = new QLabel;
    auto* row = new QHBoxLayout;
    row->addWidget(sequenceLabel);
    row->addWidget(m_sequence);
    row->addWidget(m_unfinished);
    row->addStretch();
    row->addWidget(m_status);
    return row;
}

QLayout* StatisticsWindow::BuildChartViews() {
    auto* row = new QHBoxLayout;
    for (QChart* chart : {m_totalsChart, m_meansChart}) {
        auto* view = new QChartView(chart);
        view->setObjectName(chart == m_totalsChart ? "totals" : "means");
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::NoFocus);
        view->setMinimumSize(320, 300);
        row->addWidget(view, chart == m_totalsChart ? 3 : 2);
    }
    return row;
}

void StatisticsWindow::ConnectControls(QDialogButtonBox* buttons) {
    connect(m_sequence, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_unfinished, &QCheckBox::toggled, this, &StatisticsWindow::Reload);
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
    std::vector<history::SeriesSummary> rows;
    std::vector<history::TargetMean> means;
    if (opened.store) {
        rows = opened.store->ListSeries(sequence, unfinished);
        means = opened.store->MeanDistanceByTarget(sequence, unfinished);
    }
    m_status->setText(opened.store ? QString("%1 series").arg(rows.size())
                                   : QString::fromStdString(opened.status.message));
    ShowTotals(rows);
    ShowMeans(means);
    ShowTable(rows);
}

void StatisticsWindow::ShowTotals(const std::vector<history::SeriesSummary>& rows) {
    const std::vector<history::TotalPoint> points = history::TotalsOverTime(rows, kAverageWidth);
    QList<QPointF> totals, best, average;
    for (const history::TotalPoint& p : points) {
        const double x = static_cast<double>(p.endedAtMs);
        totals.append({x, p.total});
        best.append({x, p.bestSoFar});
        average.append({x, p.movingAverage});
    }
    m_totals->replace(totals);
    m_bestSoFar->replace(best);
    m_movingAverage->replace(average);

    if (points.empty()) {
        const QDateTime now = QDateTime::currentDateTime();
        m_timeAxis->setRange(now.addDays(-7), now);
        m_totalAxis->setRange(0, 1);
        return;
    }
    // A little room either side, so that a single series is not drawn on the frame.
    const qint64 first = points.front().endedAtMs;
    const qint64 last = points.back().endedAtMs;
    const qint64 margin = std::max<qint64>((last - first) / 20, 60 * 1000);
    m_timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                         QDateTime::fromMSecsSinceEpoch(last + margin));
    m_timeAxis->setFormat(TimeFormat(last - first));
    double top = 0.0;
    for (const history::TotalPoint& p : points) top = std::max(top, p.total);
    m_totalAxis->setRange(0, history::AxisTop(top));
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

std::vector<std::int64_t> StatisticsWindow::SelectedIds() const {
    std::vector<std::int64_t> ids;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        ids.push_back(m_rowIds.at(static_cast<std::size_t>(row.row())));
    return ids;
}

std::optional<QString> StatisticsWindow::ExportSelected(const QString& path) const {
    return Export(path, true);
}

std::optional<QString> StatisticsWindow::ExportAll(const QString& path) const {
    return Export(path, false);
}

std::optional<QString> StatisticsWindow::Export(const QString& path, bool selectedOnly) const {
    const std::vector<std::int64_t> ids = SelectedIds();
    if (selectedOnly && ids.empty()) return "No series is selected.";
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    if (!opened.store) return QString::fromStdString(opened.status.message);
    std::vector<history::StoredSeries> series = opened.store->ReadSeries(std::nullopt, true);
    if (selectedOnly) {
        series.erase(std::remove_if(series.begin(), series.end(),
                                    [&ids](const history::StoredSeries& s) {
                                        return std::find(ids.begin(), ids.end(), s.id) == ids.end();
                                    }),
                     series.end());
    }
    const std::string csv = history::SeriesCsv(series);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void StatisticsWindow::AskAndExport(bool selectedOnly) {
    const QString path = QFileDialog::getSaveFileName(
        this, selectedOnly ? "Export Selected Series" : "Export All Series",
        selectedOnly ? "series.csv" : "history.csv", "CSV files (*.csv)");
    if (path.isEmpty()) return;
    if (const std::optional<QString> error = Export(path, selectedOnly))
        ShowWarning(this, windowTitle(), *error);
}

void StatisticsWindow::AskAndDeleteSelected() {
    const std::vector<std::int64_t> ids = SelectedIds();
    if (ids.empty()) return;
    const QString question =
        ids.size() == 1
            ? QString("Delete the selected series from the training history?")
            : QString("Delete the %1 selected series from the training history?").arg(ids.size());
    if (QMessageBox::question(this, "Delete Series", question + " This cannot be undone.",
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    ChangeHistory([&ids](history::Store& store) { return store.Delete(ids); });
}

void StatisticsWindow::AskAndClear() {
    // Nothing recorded yet: opening for writing would make the file only to empty it.
    if (!QFileInfo::exists(QString::fromStdString(m_path))) return;
    if (QMessageBox::question(this, "Clear History",
                              "Delete every series of every game from the training history? This "
                              "cannot be undone.",
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    ChangeHistory([](history::Store& store) { return store.Clear(); });
}

void StatisticsWindow::ChangeHistory(
    const std::function<history::Status(history::Store&)>& change) {
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadWrite);
    const history::Status status = opened.store ? change(*opened.store) : opened.status;
    opened.store.reset();
    if (status.problem != history::Problem::None)
        ShowWarning(this, windowTitle(), QString::fromStdString(status.message));
    Reload();
}

void StatisticsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QWidget::changeEvent(event);
}

// The charts take the desktop's colours: its window as background, its text for labels.
void StatisticsWindow::FollowPalette() {
    const QPalette& p = palette();
    const bool dark = p.color(QPalette::Window).lightness() < 128;
    for (QChart* chart : {m_totalsChart, m_meansChart}) {
        chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        chart->setBackgroundBrush(p.window());
        chart->setTitleBrush(p.windowText());
        chart->legend()->setLabelBrush(p.windowText());
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsBrush(p.windowText());
            axis->setTitleBrush(p.windowText());
        }
    }
}

}  // namespace qt
