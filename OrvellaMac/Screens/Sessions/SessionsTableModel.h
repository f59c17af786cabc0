#pragma once

#include "Stores/Sessions/SessionEdgeData.h"
#include "Stores/Sessions/SessionsQuery.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

// The loaded rows of a sessions list as table columns, in the store's order (the service
// sorts). Appended pages become inserted rows so the selection survives paging.
class SessionsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { agent, title, project, machine, terminal, started, duration, events, tokens, cost };
    enum Role { SessionIdRole = Qt::UserRole + 1, RowIdRole };

    explicit SessionsTableModel(bool showsProjectColumn, QObject *parent = nullptr);

    // The rows to show; a list that extends the current one is appended, anything else resets.
    void setRows(std::vector<SessionEdgeData> rows);
    const std::vector<SessionEdgeData> &rows() const { return m_rows; }

    Column column(int section) const { return m_columns.at(std::size_t(section)); }
    std::optional<int> section(Column column) const;
    // The customisation ids of the columns, by section.
    QStringList columnIds() const;
    // Hidden until the user shows them.
    static bool isHiddenByDefault(Column column);
    static std::optional<SessionsQuery::SortField> sortField(Column column);
    static std::optional<Column> columnFor(SessionsQuery::SortField field);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant displayData(const SessionEdgeData &row, Column column) const;
    QVariant toolTipData(const SessionEdgeData &row, Column column) const;

    std::vector<Column> m_columns;
    std::vector<SessionEdgeData> m_rows;
};
