/*
 * Makes the period chooser, filters series by it and sets out a page with its choosers above the
 * chart. The filter goes by the index of the chosen item, so the order of the items and the test
 * in InPeriod must be changed together.
 */
#include "qt/statistics/ChartPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "history/Trends.h"
#include "qt/statistics/Charts.h"

namespace qt::statistics {

QComboBox* MakePeriodChooser() {
    auto* period = new QComboBox;
    period->addItems({Text(QT_TRANSLATE_NOOP("Statistics", "Everything")),
                      Text(QT_TRANSLATE_NOOP("Statistics", "Last 7 days"))});
    return period;
}

std::vector<history::StoredSeries> InPeriod(const QComboBox* chooser,
                                            const std::vector<history::StoredSeries>& series) {
    // Index 1 is the last 7 days. Any other index gives everything, also the -1 of a chooser with
    // no choice.
    return chooser->currentIndex() == 1 ? history::LastWeek(series) : series;
}

void LayOutPage(QWidget* page, QWidget* chart,
                std::initializer_list<std::pair<const char*, QComboBox*>> choosers) {
    auto* row = new QHBoxLayout;
    for (const auto& [text, chooser] : choosers) {
        auto* label = new QLabel(Text(text));
        // The buddy gets the focus when the user presses the letter marked with & in the label.
        label->setBuddy(chooser);
        row->addWidget(label);
        row->addWidget(chooser);
    }
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(chart, 1);
}

}  // namespace qt::statistics
