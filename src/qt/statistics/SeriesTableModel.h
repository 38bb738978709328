#pragma once
// The table of the series shown, newest first: when each ended, its figure, layout, steps, total
// (to one decimal: the export keeps every digit) and whether it was finished, in the user's
// locale. Each row knows its series' id, for exporting and deleting what is selected.

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "history/Store.h"

namespace qt::statistics {

class SeriesTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // rows oldest first, as the history gives them.
    void SetRows(const std::vector<history::SeriesSummary>& rows);
    std::int64_t IdAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<history::SeriesSummary> m_rows;  // newest first
};

}  // namespace qt::statistics
