#pragma once

#include "Stores/Sessions/RecentSessionSummary.h"

#include "UI/VectorTableModel.h"

#include <vector>

// The recent sessions card's rows: session (agent and title), project, start, tokens and cost,
// as the view kit's table cells. Owned by the card's table.
class RecentSessionsTableModel : public VectorTableModel<RecentSessionSummary>
{
    Q_OBJECT

public:
    enum Column { session, project, started, tokens, cost };

    explicit RecentSessionsTableModel(std::vector<RecentSessionSummary> sessions, QObject *parent = nullptr);

    const std::vector<RecentSessionSummary> &sessions() const { return items(); }

private:
    static std::vector<TableColumn<RecentSessionSummary>> columns();
};
