#pragma once
// The pages of the charts that have choosers above them (the aim and the means per point), and
// the period they choose: everything, or only the last week, to see whether something changed
// lately.

#include <QComboBox>
#include <initializer_list>
#include <utility>
#include <vector>

#include "history/Store.h"

namespace qt::statistics {

QComboBox* MakePeriodChooser();

// The series of the period the chooser shows.
std::vector<history::StoredSeries> InPeriod(const QComboBox* chooser,
                                            const std::vector<history::StoredSeries>& series);

// Lays page out as a row of choosers, each after its label, above the chart.
void LayOutPage(QWidget* page, QWidget* chart,
                std::initializer_list<std::pair<const char*, QComboBox*>> choosers);

}  // namespace qt::statistics
