#include "qt/statistics/SeriesTableModel.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "history/KindNames.h"

namespace qt::statistics {

namespace {

enum Column { kEnded, kFigure, kLayout, kSteps, kTotal, kFinished, kColumns };

QString Text(const history::SeriesSummary& row, int column) {
    const QLocale locale;
    switch (column) {
        case kEnded:
            return locale.toString(QDateTime::fromMSecsSinceEpoch(row.endedAtMs),
                                   QLocale::ShortFormat);
        case kFigure:
            return history::KindLabel(row.kind);
        case kLayout:
            return row.diatonic ? "diatonic" : "regular";
        case kSteps:
            return locale.toString(row.stepCount);
        case kTotal:
            return std::isfinite(row.total) ? locale.toString(row.total, 'f', 1)
                                            : QString::fromStdString(row.totalText);
        default:
            return row.finished ? "yes" : "no";
    }
}

}  // namespace

void SeriesTableModel::SetRows(const std::vector<history::SeriesSummary>& rows) {
    beginResetModel();
    m_rows.assign(rows.rbegin(), rows.rend());
    endResetModel();
}

std::int64_t SeriesTableModel::IdAt(int row) const {
    return m_rows.at(static_cast<std::size_t>(row)).id;
}

int SeriesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SeriesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SeriesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return Text(m_rows.at(static_cast<std::size_t>(index.row())), index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == kSteps || index.column() == kTotal;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[kColumns] = {"Ended", "Figure", "Layout",
                                                  "Steps", "Total",  "Finished"};
    return section >= 0 && section < kColumns ? QString(kTitles[section]) : QVariant();
}

}  // namespace qt::statistics
