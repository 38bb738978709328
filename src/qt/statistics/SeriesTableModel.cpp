/*
 * Gives a table view the series' summaries as localized text. SetRows replaces all rows at once
 * and turns their order round; the view then asks data and headerData for each cell and title,
 * which are formatted anew at each call. IdAt leads from a row back to its series, and a row
 * number holds good only until the next SetRows.
 */
#include "qt/statistics/SeriesTableModel.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "history/KindNames.h"
#include "qt/Translation.h"
#include "qt/statistics/Charts.h"

namespace qt::statistics {

namespace {

// The columns from left to right. The titles in headerData stand in the same order, and kColumns
// must stay last, as it is the count and no column.
enum Column { kEnded, kFigure, kLayout, kSteps, kTotal, kFinished, kColumns };

QString CellText(const history::SeriesSummary& row, int column) {
    const QLocale locale;
    switch (column) {
        case kEnded:
            return locale.toString(QDateTime::fromMSecsSinceEpoch(row.endedAtMs),
                                   QLocale::ShortFormat);
        case kFigure:
            return ProgramText("History", history::KindLabel(row.kind));
        case kLayout:
            return Text(row.diatonic ? QT_TRANSLATE_NOOP("Statistics", "diatonic")
                                     : QT_TRANSLATE_NOOP("Statistics", "regular"));
        case kSteps:
            return locale.toString(row.stepCount);
        case kTotal:
            // A total that is infinite or not a number is shown by its own text. A finite 12.34 is
            // shown as 12.3.
            return std::isfinite(row.total) ? locale.toString(row.total, 'f', 1)
                                            : QString::fromStdString(row.totalText);
        // This is the Finished column. A new column without a case of its own would end up here
        // and show yes or no.
        default:
            return Text(row.finished ? QT_TRANSLATE_NOOP("Statistics", "yes")
                                     : QT_TRANSLATE_NOOP("Statistics", "no"));
    }
}

}  // namespace

void SeriesTableModel::SetRows(const std::vector<history::SeriesSummary>& rows) {
    // The rows may change only between these two calls, which tell the views that their indexes
    // and selection no longer hold.
    beginResetModel();
    // Copied from back to front: ids 1, 2, 3 become 3, 2, 1.
    m_rows.assign(rows.rbegin(), rows.rend());
    endResetModel();
}

std::int64_t SeriesTableModel::IdAt(int row) const {
    // A row outside the table makes at() throw. A negative one does too, as the cast makes it a
    // huge number.
    return m_rows.at(static_cast<std::size_t>(row)).id;
}

int SeriesTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SeriesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SeriesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return CellText(m_rows.at(static_cast<std::size_t>(index.row())), index.column());
    if (role == Qt::TextAlignmentRole) {
        // Numbers go to the right, so that their digits stand under each other.
        const bool number = index.column() == kSteps || index.column() == kTotal;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers get nothing, and other roles are left to the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[kColumns] = {
        QT_TRANSLATE_NOOP("Statistics", "Ended"),  QT_TRANSLATE_NOOP("Statistics", "Figure"),
        QT_TRANSLATE_NOOP("Statistics", "Layout"), QT_TRANSLATE_NOOP("Statistics", "Steps"),
        QT_TRANSLATE_NOOP("Statistics", "Total"),  QT_TRANSLATE_NOOP("Statistics", "Finished")};
    return section >= 0 && section < kColumns ? Text(kTitles[section]) : QVariant();
}

}  // namespace qt::statistics
