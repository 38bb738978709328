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
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/Warning.h"

namespace qt {

namespace {

struct SequenceChoice {
    const char* label;
    GameSequence sequence;
};
constexpr SequenceChoice kSequences[] = {
    {"Accuracy Game", GameSequence::Accuracy},
    {"Force Training: Law of Three", GameSequence::LawOfThree},
    {"Force Training: Law of Octaves", GameSequence::LawOfOctaves},
};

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
    resize(900, 720);

    m_sequence = new QComboBox;
    for (const SequenceChoice& choice : kSequences) m_sequence->addItem(choice.label);
    auto* sequenceLabel = new QLabel("&Game:");
    sequenceLabel->setBuddy(m_sequence);
    m_unfinished = new QCheckBox("Include &unfinished series");
    m_status = new QLabel;
    auto* top = new QHBoxLayout;
    top->addWidget(sequenceLabel);
    top->addWidget(m_sequence);
    top->addWidget(m_unfinished);
    top->addStretch();
    top->addWidget(m_status);

    m_totalsChart = MakeChart("Total of each series");
    // The totals are points joined by a line, so they show where the best so far covers them.
    AddLine(m_totalsChart, "Total")->setPointsVisible(true);
    for (const char* name : {"Best so far", "Moving average"}) AddLine(m_totalsChart, name);
    auto* time = new QDateTimeAxis;
    m_totalsChart->addAxis(time, Qt::AlignBottom);
    m_totalsChart->addAxis(new QValueAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : m_totalsChart->series())
        for (QAbstractAxis* axis : m_totalsChart->axes()) s->attachAxis(axis);

    m_meansChart = MakeChart("Mean distance per target point");
    auto* bars = new QBarSeries(m_meansChart);
    bars->append(new QBarSet("Mean distance"));
    m_meansChart->addSeries(bars);
    auto* points = new QBarCategoryAxis;
    points->setTitleText("Target point");
    m_meansChart->addAxis(points, Qt::AlignBottom);
    m_meansChart->addAxis(new QValueAxis, Qt::AlignLeft);
    for (QAbstractAxis* axis : m_meansChart->axes()) bars->attachAxis(axis);
    m_meansChart->legend()->hide();

    m_table = new QTableWidget(0, 6);
    m_table->setHorizontalHeaderLabels({"Ended", "Figure", "Layout", "Steps", "Total", "Finished"});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* charts = new QHBoxLayout;
    for (QChart* chart : {m_totalsChart, m_meansChart}) {
        auto* view = new QChartView(chart);
        view->setObjectName(chart == m_totalsChart ? "totals" : "means");
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::NoFocus);
        view->setMinimumSize(320, 300);
        charts->addWidget(view, chart == m_totalsChart ? 3 : 2);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_export = buttons->addButton("&Export CSV…", QDialogButtonBox::ActionRole);
    m_export->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(charts, 3);
    layout->addWidget(m_table, 2);
    layout->addWidget(buttons);

    connect(m_sequence, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_unfinished, &QCheckBox::toggled, this, &StatisticsWindow::Reload);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_export->setEnabled(!m_table->selectedItems().isEmpty()); });
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::AskAndExport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    FollowPalette();
    Reload();
}

void StatisticsWindow::Reload() {
    const GameSequence sequence = kSequences[std::max(0, m_sequence->currentIndex())].sequence;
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
    QList<QPointF> totals, best, average;
    float lowest = std::numeric_limits<float>::infinity();
    double window = 0.0;
    std::vector<float> used;  // the finite totals, for the moving average
    for (const history::SeriesSummary& row : rows) {
        if (!std::isfinite(row.total)) continue;
        const double x = static_cast<double>(row.endedAtMs);
        lowest = std::min(lowest, row.total);
        used.push_back(row.total);
        window += row.total;
        if (used.size() > kAverageWidth) window -= used[used.size() - 1 - kAverageWidth];
        totals.append({x, row.total});
        best.append({x, lowest});
        average.append({x, window / std::min<std::size_t>(used.size(), kAverageWidth)});
    }
    const QList<QAbstractSeries*> lines = m_totalsChart->series();
    static_cast<QLineSeries*>(lines[0])->replace(totals);
    static_cast<QLineSeries*>(lines[1])->replace(best);
    static_cast<QLineSeries*>(lines[2])->replace(average);

    auto* time = static_cast<QDateTimeAxis*>(m_totalsChart->axes(Qt::Horizontal).front());
    auto* value = static_cast<QValueAxis*>(m_totalsChart->axes(Qt::Vertical).front());
    if (totals.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        time->setRange(now.addDays(-7), now);
        value->setRange(0, 1);
        return;
    }
    // A little room either side, so that a single series is not drawn on the frame.
    const qint64 first = static_cast<qint64>(totals.front().x());
    const qint64 last = static_cast<qint64>(totals.back().x());
    const qint64 margin = std::max<qint64>((last - first) / 20, 60 * 1000);
    time->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                   QDateTime::fromMSecsSinceEpoch(last + margin));
    time->setFormat(TimeFormat(last - first));
    double top = 0.0;
    for (const QPointF& p : totals) top = std::max(top, p.y());
    value->setRange(0, top * 1.1 + 1);
    value->applyNiceNumbers();
}

void StatisticsWindow::ShowMeans(const std::vector<history::TargetMean>& means) {
    auto* bars = static_cast<QBarSeries*>(m_meansChart->series().front());
    QBarSet* set = bars->barSets().front();
    set->remove(0, set->count());
    QStringList points;
    double top = 0.0;
    for (const history::TargetMean& mean : means) {
        points.append(QString::number(mean.targetPoint));
        const double value = std::isfinite(mean.meanDistance) ? mean.meanDistance : 0.0;
        set->append(value);
        top = std::max(top, value);
    }
    auto* categories = static_cast<QBarCategoryAxis*>(m_meansChart->axes(Qt::Horizontal).front());
    categories->setCategories(points);
    auto* value = static_cast<QValueAxis*>(m_meansChart->axes(Qt::Vertical).front());
    value->setRange(0, top * 1.1 + 1);
    value->applyNiceNumbers();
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
    m_export->setEnabled(false);
}

bool StatisticsWindow::ExportSelected(const QString& path, QString* error) const {
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty()) {
        *error = "No series is selected.";
        return false;
    }
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    if (!opened.store) {
        *error = QString::fromStdString(opened.status.message);
        return false;
    }
    QString csv =
        "step,target_point,target_x,target_y,release_x,release_y,offset_x,offset_y,distance\n";
    for (const SeriesStep& s : opened.store->Steps(m_rowIds.at(selected.front()->row()))) {
        csv += QString("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                   .arg(s.step + 1)
                   .arg(s.targetPoint)
                   .arg(s.target.x, 0, 'f', 6)
                   .arg(s.target.y, 0, 'f', 6)
                   .arg(s.release.x)
                   .arg(s.release.y)
                   .arg(s.offset.x)
                   .arg(s.offset.y)
                   .arg(static_cast<double>(s.distance), 0, 'f', 6);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void StatisticsWindow::AskAndExport() {
    const QString path =
        QFileDialog::getSaveFileName(this, "Export CSV", "series.csv", "CSV files (*.csv)");
    if (path.isEmpty()) return;
    QString error;
    if (!ExportSelected(path, &error)) ShowWarning(this, windowTitle(), error);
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
