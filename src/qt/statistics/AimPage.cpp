#include "qt/statistics/AimPage.h"

#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "history/Axes.h"
#include "qt/statistics/ChartDescription.h"
#include "qt/statistics/ChartPage.h"
#include "qt/statistics/Charts.h"
#include "qt/statistics/PointColours.h"

namespace qt::statistics {

namespace {

// The chart's smallest height, 50 less than the others' for the choosers above it and the
// colours' key below.
constexpr int kSmallestHeight = 50;

}  // namespace

AimPage::AimPage()
    : m_chart(MakeChart(QT_TRANSLATE_NOOP(
          "Statistics", "Releases around each target point, with their mean as an arrow"))) {
    m_view = new QChartView(m_chart);
    SetUpView(m_view, "aim", kSmallestHeight);
    m_x = new QValueAxis;
    m_x->setTitleText(Text(QT_TRANSLATE_NOOP("Statistics", "Right (px)")));
    m_y = new QValueAxis;
    m_y->setTitleText(Text(QT_TRANSLATE_NOOP("Statistics", "Below (px)")));
    // Below the target is down, as on the screen.
    m_y->setReverse(true);
    for (QValueAxis* axis : {m_x, m_y}) {
        // Ticks on round steps from 0, however far the longer side reaches.
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    m_point = new QComboBox;
    m_period = MakePeriodChooser();
    LayOutPage(this, m_view,
               {{QT_TRANSLATE_NOOP("Statistics", "Target p&oint:"), m_point},
                {QT_TRANSLATE_NOOP("Statistics", "Sho&w:"), m_period}});
    // The colours' key under the plot, in as many lines as the page's width takes: a legend
    // beside it has not the height for nine points on a small screen.
    m_chart->legend()->hide();
    // A chart lays out its axes around a plot area it is given only where the plot has a
    // background.
    m_chart->setPlotAreaBackgroundVisible(true);
    m_key = new QLabel;
    m_key->setObjectName("aimKey");
    m_key->setWordWrap(true);
    layout()->addWidget(m_key);
    for (QComboBox* chooser : {m_point, m_period})
        connect(chooser, &QComboBox::currentIndexChanged, this, &AimPage::ShowChosen);
    // Queued: the new ranges change the labels, which the chart lays out once it is done with
    // the layout that moved the plot.
    connect(m_chart, &QChart::plotAreaChanged, this, &AimPage::KeepSquare, Qt::QueuedConnection);
    FollowPalette();
}

void AimPage::Show(const std::vector<history::StoredSeries>& series) {
    m_series = series;
    ShowChosen();
}

void AimPage::ShowChosen() {
    m_chart->removeAllSeries();
    m_points.clear();
    std::vector<history::TargetOffsets> targets =
        history::OffsetsByTarget(InPeriod(m_period, m_series));
    // In the points' order, so that the key and the description read 1, 2, 3.
    std::sort(targets.begin(), targets.end(),
              [](const history::TargetOffsets& a, const history::TargetOffsets& b) {
                  return a.targetPoint < b.targetPoint;
              });
    ChooseAimPoints(targets);
    const int chosen = m_point->currentData().toInt();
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
    // A tenth to spare, so that the farthest release is drawn whole.
    m_top = history::FitValueAxis(largest * 1.1).top;
    for (const history::TargetOffsets& target : targets) {
        const QString name =
            Text(QT_TRANSLATE_NOOP("Statistics", "Point %1")).arg(target.targetPoint);
        auto* offsets = AddSeries<QScatterSeries>(m_chart, qPrintable(name));
        offsets->setMarkerSize(8);
        for (const history::Offset& o : target.offsets) offsets->append(o.x, o.y);
        m_points.push_back({target.targetPoint, offsets, nullptr, nullptr});
    }
    // The arrows over every point, so that none hides under another point's releases.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QString name =
            Text(QT_TRANSLATE_NOOP("Statistics", "Point %1 mean")).arg(targets[i].targetPoint);
        for (QLineSeries** line : {&m_points[i].halo, &m_points[i].arrow}) {
            *line = AddSeries<QLineSeries>(m_chart, qPrintable(name));
            for (const history::Offset& p : history::ArrowPath(targets[i].bias, m_top / 8))
                (*line)->append(p.x, p.y);
            (*line)->setObjectName(kDrawnShape);
        }
    }
    for (QAbstractSeries* s : m_chart->series()) {
        s->attachAxis(m_x);
        s->attachAxis(m_y);
    }
    LayOutAgain();
    StylePoints();
    Describe();
}

void AimPage::ChooseAimPoints(const std::vector<history::TargetOffsets>& targets) {
    const QSignalBlocker quiet(m_point);
    const int chosen = m_point->currentData().toInt();
    m_point->clear();
    m_point->addItem(Text(QT_TRANSLATE_NOOP("Statistics", "All points")), 0);
    for (const history::TargetOffsets& target : targets)
        m_point->addItem(Text(QT_TRANSLATE_NOOP("Statistics", "Point %1")).arg(target.targetPoint),
                         target.targetPoint);
    m_point->setCurrentIndex(std::max(0, m_point->findData(chosen)));
}

void AimPage::KeepSquare() {
    const QRectF area = m_chart->plotArea();
    const double side = std::min(area.width(), area.height());
    // A label every three lines of text at the most; on a small plot only the ends and 0.
    const history::ValueAxis fit = history::FitValueAxis(m_top);
    const bool few = side / 2 < fit.steps * 3 * fontMetrics().height();
    for (QValueAxis* axis : {m_x, m_y}) {
        axis->setRange(-m_top, m_top);
        axis->setTickInterval(few ? m_top : fit.step);
        axis->setLabelFormat(LabelFormat(fit));
    }
    // The plot square in the middle of the area the chart's layout gives it: both axes show the
    // same range, at one scale.
    if (area.width() - side < 1 && area.height() - side < 1) return;
    m_chart->setPlotArea(QRectF(area.center() - QPointF(side, side) / 2, QSizeF(side, side)));
}

void AimPage::LayOutAgain() {
    m_chart->setPlotArea(QRectF());
    QMetaObject::invokeMethod(this, &AimPage::KeepSquare, Qt::QueuedConnection);
}

void AimPage::resizeEvent(QResizeEvent* event) {
    LayOutAgain();
    QWidget::resizeEvent(event);
}

void AimPage::ShowTitles(bool show) {
    statistics::ShowTitles(m_chart, show);
    LayOutAgain();
}

void AimPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QWidget::changeEvent(event);
}

void AimPage::FollowPalette() {
    statistics::FollowPalette(m_chart, palette());
    m_chart->setPlotAreaBackgroundBrush(palette().window());
    StylePoints();
}

void AimPage::StylePoints() {
    const QColor text = palette().color(QPalette::WindowText);
    // Short, so that the nine points take one line in the narrowest window.
    QString key = Text(QT_TRANSLATE_NOOP("Statistics", "Points:")).toHtmlEscaped();
    for (const PointSeries& p : m_points)
        key += QString(" &nbsp;<span style=\"color:%1\">\u25A0</span>&nbsp;%2")
                   .arg(PointColour(p.point, IsDark(palette())).name())
                   .arg(p.point);
    m_key->setText(key);
    for (const PointSeries& p : m_points) {
        const QColor colour = PointColour(p.point, IsDark(palette()));
        p.offsets->setColor(colour);
        // An outline in the text's colour, so that a pale point still reads on the background.
        p.offsets->setBorderColor(text);
        QPen halo(text, 7);
        halo.setCapStyle(Qt::RoundCap);
        p.halo->setPen(halo);
        QPen arrow(colour, 3);
        arrow.setCapStyle(Qt::RoundCap);
        p.arrow->setPen(arrow);
    }
}

void AimPage::Describe() {
    QString text = ChartDescription(m_chart);
    for (const PointSeries& p : m_points) {
        const QPointF tip = p.arrow->count() > 1 ? p.arrow->at(1) : QPointF();
        text += Text(QT_TRANSLATE_NOOP("Statistics", "\n%1 mean: %2, %3"))
                    .arg(p.offsets->name(), locale().toString(tip.x(), 'g', 3),
                         locale().toString(tip.y(), 'g', 3));
    }
    m_view->setAccessibleDescription(text);
}

}  // namespace qt::statistics
