#pragma once

#include "Stores/Sessions/SessionEdgeData.h"
#include "Stores/Sessions/SessionsQuery.h"

#include "UI/VectorTableModel.h"

#include <optional>
#include <vector>

// The loaded rows of a sessions list as table columns, in the store's order (the service
// sorts). Appended pages become inserted rows so the selection survives paging.
class SessionsTableModel : public VectorTableModel<SessionEdgeData>
{
    Q_OBJECT

public:
    enum class Column { agent, title, project, machine, terminal, started, duration, events, tokens, cost };
    enum Role { SessionIdRole = Qt::UserRole + 1, RowIdRole };

    explicit SessionsTableModel(bool showsProjectColumn, QObject *parent = nullptr);

    // The rows to show; a list that extends the current one is appended, anything else resets.
    void setRows(std::vector<SessionEdgeData> rows);
    const std::vector<SessionEdgeData> &rows() const { return items(); }

    Column column(int section) const { return m_columns.at(std::size_t(section)); }
    std::optional<int> section(Column column) const;
    // Hidden until the user shows them.
    static bool isHiddenByDefault(Column column);
    static std::optional<SessionsQuery::SortField> sortField(Column column);
    static std::optional<Column> columnFor(SessionsQuery::SortField field);

    // The agent column's header is its symbol, named "Agent" for accessibility.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Column> m_columns;
};
