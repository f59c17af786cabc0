#pragma once

#include "Stores/AiHistory/AiQueryHistoryRow.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The loaded AI queries as table columns, in the order of the pages. An appended page becomes
// inserted rows, so the selection survives paging.
class AiQueryHistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { time, query, model, status, duration };
    enum Role { RowIdRole = Qt::UserRole + 1 };

    explicit AiQueryHistoryTableModel(QObject *parent = nullptr);

    // A list that extends the current one is appended; anything else resets.
    void setRows(std::vector<AiQueryHistoryRow> rows);
    const std::vector<AiQueryHistoryRow> &rows() const { return m_rows; }
    static QStringList columnIds();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<AiQueryHistoryRow> m_rows;
};
