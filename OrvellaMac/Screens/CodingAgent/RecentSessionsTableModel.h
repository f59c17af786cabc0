#pragma once

#include "Stores/Sessions/RecentSessionSummary.h"

#include <QAbstractTableModel>

#include <vector>

// The recent sessions card's rows: session (agent and title), project, start, tokens and cost,
// as the view kit's table cells.
class RecentSessionsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { session, project, started, tokens, cost, columnCount_ };

    explicit RecentSessionsTableModel(std::vector<RecentSessionSummary> sessions, QObject *parent = nullptr);

    const std::vector<RecentSessionSummary> &sessions() const { return m_sessions; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RecentSessionSummary> m_sessions;
};
