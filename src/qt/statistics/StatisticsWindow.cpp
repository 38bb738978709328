/*
 * Shows the stored training series as a verdict in words, charts in tabs and a table, with choices
 * above and buttons below. The constructor builds the widgets, then connects them, then calls
 * Reload. Reload reads the store, applies the choices and hands the same series on to the charts,
 * the table and the verdict, so that they agree with each other. A change of any choice runs
 * Reload again from the file. The series are not kept in the window itself.
 */
#include "qt/statistics/StatisticsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <limits>

#include "history/SequenceNames.h"
#include "history/Trends.h"
#include "qt/ScreenFit.h"
#include "qt/Translation.h"
#include "qt/statistics/AimPage.h"
#include "qt/statistics/MeansPage.h"
#include "qt/statistics/SeriesTableModel.h"
#include "qt/statistics/TimeChartView.h"
#include "qt/statistics/Verdict.h"

namespace qt {

namespace {

// Below these sizes the table starts folded and the charts leave out their legends and axis
// titles.
constexpr int kShortWindow = 520;
// Only the titles and legends go by the width. Whether the table starts folded depends on the
// height alone.
constexpr int kNarrowWindow = 700;

}  // namespace

// The order of the steps counts. BuildPages reads the window's height, so the resize comes before
// it. ConnectControls needs the choosers, the table and the buttons to exist, and Reload fills
// nearly everything made before it, so it comes last.
StatisticsWindow::StatisticsWindow(const std::string& historyPath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_path(historyPath) {
    setWindowTitle(tr("Training Statistics"));
    // Never more than nine tenths of the screen's free area, so that its buttons stay in reach.
    resize(FitToScreen({900, 720}, *screen(), 0.9));
    m_verdict = new QLabel;
    m_verdict->setObjectName("verdict");
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QDialogButtonBox* buttons = BuildButtons();
    auto* layout = new QVBoxLayout(this);
    // First, so that it is what a screen reader reads first.
    layout->addWidget(m_verdict);
    layout->addLayout(BuildChoices());
    // C++ leaves open which of the two arguments is built first, so the tabs and the table must
    // not need each other while they are built.
    layout->addWidget(BuildPages(BuildChartTabs(), BuildTable()), 1);
    layout->addWidget(buttons);
    ConnectControls(buttons);
    AddCloseKeys();
    Reload();
}

QTabWidget* StatisticsWindow::BuildChartTabs() {
    using statistics::TimeChartView;
    m_totals = new TimeChartView(
        "totals", QT_TRANSLATE_NOOP("Statistics", "Total of each series (lower is better)"),
        QT_TRANSLATE_NOOP("Statistics", "Total"), QT_TRANSLATE_NOOP("Statistics", "Total (px)"));
    m_totals->AddDashedLine(QT_TRANSLATE_NOOP("Statistics", "Moving average"), false);
    m_perDay = new TimeChartView(
        "days",
        QT_TRANSLATE_NOOP("Statistics", "Best and mean total of each day (lower is better)"),
        QT_TRANSLATE_NOOP("Statistics", "Best of the day"),
        QT_TRANSLATE_NOOP("Statistics", "Total (px)"));
    m_perDay->AddDashedLine(QT_TRANSLATE_NOOP("Statistics", "Mean of the day"), true);
    m_meanTime = new TimeChartView(
        "time", QT_TRANSLATE_NOOP("Statistics", "Mean time per step (lower is better)"),
        QT_TRANSLATE_NOOP("Statistics", "Mean time per step"),
        QT_TRANSLATE_NOOP("Statistics", "Time (ms)"));
    m_throughput = new TimeChartView(
        "throughput",
        QT_TRANSLATE_NOOP("Statistics", "Speed and accuracy together (higher is better)"),
        QT_TRANSLATE_NOOP("Statistics", "Throughput"),
        QT_TRANSLATE_NOOP("Statistics", "Throughput (bits/s)"));
    m_aim = new statistics::AimPage;
    m_means = new statistics::MeansPage;
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_totals, tr("&Totals"));
    m_tabs->addTab(m_perDay, tr("Per Da&y"));
    m_tabs->addTab(m_meanTime, tr("T&ime per Step"));
    // The tab's number is taken from addTab for the tool tip below, so the tabs can change places
    // without a change there.
    const int throughput = m_tabs->addTab(m_throughput, tr("Speed and Accu&racy"));
    m_tabs->addTab(m_aim, tr("Ai&m"));
    m_tabs->addTab(m_means, tr("Per &Point"));
    // Set on both the tab and the chart, so that it appears over either.
    const QString what =
        tr("Speed and accuracy together, higher is better: the effective throughput in bits per "
           "second after ISO 9241-9");
    m_tabs->setTabToolTip(throughput, what);
    m_throughput->setToolTip(what);
    return m_tabs;
}

QTableView* StatisticsWindow::BuildTable() {
    // The window is the parent because a view does not own the model it is given.
    m_rows = new statistics::SeriesTableModel(this);
    m_table = new QTableView;
    m_table->setModel(m_rows);
    // Whole rows are selected, so a selection always stands for series and not for single cells.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    // The columns share the table's width, and the user cannot resize them.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Its header and a row at the least, which leaves a small screen's height to the charts.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              m_table->verticalHeader()->defaultSectionSize() +
                              2 * m_table->frameWidth());
    return m_table;
}

QDialogButtonBox* StatisticsWindow::BuildButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Buttons with the action role neither accept nor reject the box, so a click on one does not
    // close the window by itself.
    m_delete = buttons->addButton(tr("D&elete…"), QDialogButtonBox::ActionRole);
    m_delete->setObjectName("delete");
    m_clear = buttons->addButton(tr("C&lear History…"), QDialogButtonBox::ActionRole);
    m_clear->setObjectName("clear");
    m_exportSelected = buttons->addButton(tr("Export &Selected…"), QDialogButtonBox::ActionRole);
    m_exportSelected->setObjectName("exportSelected");
    m_exportAll = buttons->addButton(tr("Export &All…"), QDialogButtonBox::ActionRole);
    m_exportAll->setObjectName("exportAll");
    // Nothing is selected at first. These two follow the table's selection, while the other two
    // follow whether there is any history.
    m_delete->setEnabled(false);
    m_exportSelected->setEnabled(false);
    return buttons;
}

QLayout* StatisticsWindow::BuildChoices() {
    m_sequence = new QComboBox;
    // The items are added in the order of kSequenceNames, since Reload uses the chosen index to
    // look up the sequence there.
    for (const history::SequenceNames& names : history::kSequenceNames)
        m_sequence->addItem(ProgramText("History", names.label));
    m_difficulty = new QComboBox;
    // Reload tests for index 1, the second item, so the order of the two matters.
    m_difficulty->addItems({tr("Any"), tr("As the latest series")});
    m_difficulty->setToolTip(
        tr("Only the series played with the figure's size and speeds of the latest series"));
    auto* sequenceLabel = new QLabel(tr("&Game:"));
    sequenceLabel->setBuddy(m_sequence);
    auto* difficultyLabel = new QLabel(tr("&Difficulty:"));
    difficultyLabel->setBuddy(m_difficulty);
    m_unfinished = new QCheckBox(tr("Include &unfinished"));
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
        // The hint is taken while it still measures the longest item. After the policy below it
        // would be the width of the eight characters, and the box could never grow wider.
        box->setMaximumWidth(box->sizeHint().width());
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    return row;
}

// QSplitter scales the sizes it is given to the height it has, so only their ratio counts: 4000
// and 1000 give the charts about four fifths, and 4000 and 0 fold the table.
QWidget* StatisticsWindow::BuildPages(QTabWidget* tabs, QTableView* table) {
    // The user shares the height between the charts and the table, and can fold the table away.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(tabs);
    splitter->addWidget(table);
    // Index 0 is the tabs, which cannot be folded away. The table at index 1 can.
    splitter->setCollapsible(0, false);
    // Most of it to the charts: the table scrolls. On a short screen the table starts folded,
    // so that the charts have room for their labels; its handle brings it back.
    splitter->setSizes({4000, height() < kShortWindow ? 0 : 1000});
    auto* hint = new QLabel(
        tr("Play the Accuracy Game or Force Training: each series you play appears here."));
    hint->setObjectName("emptyHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    m_pages = new QStackedWidget;
    // The splitter becomes page 0 and the hint page 1, the numbers ShowHistoryEmpty switches
    // between.
    m_pages->addWidget(splitter);
    m_pages->addWidget(hint);
    return m_pages;
}

void StatisticsWindow::ConnectControls(QDialogButtonBox* buttons) {
    // Connected after the choosers were filled, so adding their items did not start a Reload.
    // Reload takes no value from these signals and reads the controls itself.
    connect(m_sequence, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    connect(m_unfinished, &QCheckBox::toggled, this, &StatisticsWindow::Reload);
    connect(m_difficulty, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Reload);
    // The selection model is made by setModel, so the table must have its model by now. Setting
    // another model later would bring a new selection model without this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const bool any = m_table->selectionModel()->hasSelection();
        m_delete->setEnabled(any);
        m_exportSelected->setEnabled(any);
    });
    connect(m_delete, &QPushButton::clicked, this, &StatisticsWindow::AskAndDeleteSelected);
    connect(m_clear, &QPushButton::clicked, this, &StatisticsWindow::AskAndClear);
    connect(m_exportSelected, &QPushButton::clicked, this, [this] { AskAndExport(true); });
    connect(m_exportAll, &QPushButton::clicked, this, [this] { AskAndExport(false); });
    // The Close button has the reject role, so the box answers its click with rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

void StatisticsWindow::AddCloseKeys() {
    // A plain QWidget does not close on Escape as a QDialog does. The shortcuts belong to the
    // window and work whichever of its controls has the focus.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void StatisticsWindow::BringToFront() {
    // Only the minimized bit is cleared, so a window that was maximized before comes back
    // maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // raise and activateWindow do not show a hidden window, so show comes first.
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::Reload() {
    // A box without a choice has index -1, which max turns into 0, the first sequence.
    const GameSequence sequence =
        history::kSequenceNames[std::max(0, m_sequence->currentIndex())].sequence;
    const bool unfinished = m_unfinished->isChecked();
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    // Stays empty when the store does not open. The steps below still run, so the charts and the
    // table are cleared and do not keep old data.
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
    // The history counts as empty only if no sequence lists any series, not just the chosen one. A
    // choice that matches nothing therefore keeps the charts and table in view with a count of 0.
    // Without a store, only a file that does not exist counts as empty.
    ShowHistoryEmpty(empty);
    // Filtered before the summaries are made, so the count, the charts, the table and the verdict
    // all leave out the same series.
    if (m_difficulty->currentIndex() == 1) series = history::SameDifficultyAsLatest(series);
    const std::vector<history::SeriesSummary> rows = history::Summaries(series);
    // The status holds the number of series, or the reason why the store did not open.
    m_status->setText(opened.store ? tr("%n series", nullptr, static_cast<int>(rows.size()))
                                   : QString::fromStdString(opened.status.message));
    ShowTotals(rows);
    ShowPerDay(rows);
    ShowSpeed(series);
    m_aim->Show(series);
    m_means->Show(series);
    m_rows->SetRows(rows);
    // The model's reset clears the selection without sending selectionChanged, so the two buttons
    // would stay enabled with nothing selected.
    m_delete->setEnabled(false);
    m_exportSelected->setEnabled(false);
    ShowVerdict(series);
}

void StatisticsWindow::ShowVerdict(const std::vector<history::StoredSeries>& series) {
    // Both trends are taken from the series left by the choices, so another game or difficulty can
    // bring another verdict.
    const QString verdict = statistics::VerdictText(
        history::WeeklyTrend(history::FinishedTotals(series)),
        history::WeeklyTrend(history::FinishedTimesPerStep(series)), locale());
    m_verdict->setText(verdict.isEmpty() ? tr("No finished series yet.") : verdict);
    // Said when the window gets the focus, before its controls.
    setAccessibleDescription(m_verdict->text());
}

void StatisticsWindow::ShowHistoryEmpty(bool empty) {
    m_pages->setCurrentIndex(empty ? 1 : 0);
    // These two need only some history. Deleting and exporting a selection are switched by the
    // selection instead.
    m_exportAll->setEnabled(!empty);
    m_clear->setEnabled(!empty);
}

void StatisticsWindow::ShowTotals(const std::vector<history::SeriesSummary>& rows) {
    // Entry i of both lists belongs to the same series, so they must grow together.
    std::vector<std::int64_t> times;
    std::vector<double> totals;
    for (const history::SeriesSummary& row : rows) {
        times.push_back(row.endedAtMs);
        totals.push_back(row.total);
    }
    QList<QPointF> average;
    // The times become the x of chart points. Milliseconds since 1970 are far below 2 to the power
    // of 53, so a double holds them exactly.
    for (const history::TotalPoint& p : history::TotalsOverTime(rows, kAverageWidth))
        average.append({static_cast<double>(p.endedAtMs), p.movingAverage});
    m_totals->Show(times, totals, true, average);
}

void StatisticsWindow::ShowPerDay(const std::vector<history::SeriesSummary>& rows) {
    // Rows come oldest first, so back() is the latest series, and its local offset decides where
    // all the days begin. Two hours ahead of UTC gives 7200 * 1000 = 7200000 ms. Without rows
    // back() must not be called, and 0 will do.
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
        // The mean stands at its day's start, the same x as the day's best, so the two lie one
        // above the other.
        means.append({static_cast<double>(day.dayStartMs), day.mean});
    }
    m_perDay->Show(days, bests, true, means);
    // One day is the totals chart again.
    m_tabs->setTabEnabled(m_tabs->indexOf(m_perDay), days.size() > 1);
}

void StatisticsWindow::ShowSpeed(const std::vector<history::StoredSeries>& series) {
    // Stands for a value a series does not have. It keeps the lists equally long, so a series with
    // a mean time but no throughput still has its time at the right place in both.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::int64_t> times;
    std::vector<double> meanTimes, throughputs;
    for (const history::SpeedPoint& p : history::SpeedOverTime(series)) {
        times.push_back(p.endedAtMs);
        meanTimes.push_back(p.meanTimeMs.value_or(kNone));
        throughputs.push_back(p.throughput.value_or(kNone));
    }
    // The flag is true for the charts whose titles say that lower is better, here and in
    // ShowTotals and ShowPerDay, and false for the throughput, where higher is better.
    m_meanTime->Show(times, meanTimes, true);
    m_throughput->Show(times, throughputs, false);
}

// In a small window the plots get the room: the time charts lose their legends (the chart's
// title and the description name the lines) and the axes their titles (the ticks say what they
// are).
void StatisticsWindow::resizeEvent(QResizeEvent* event) {
    // Both sides must be large enough: a window of 800 by 500 hides the titles, as 500 is below
    // 520. The constructor's resize sends its event only when the window is first shown, so the
    // charts used below exist by then.
    const bool show = width() >= kNarrowWindow && height() >= kShortWindow;
    for (statistics::TimeChartView* chart : {m_totals, m_perDay, m_meanTime, m_throughput})
        chart->ShowTitles(show);
    m_aim->ShowTitles(show);
    m_means->ShowTitles(show);
    QWidget::resizeEvent(event);
}

}  // namespace qt
