#pragma once

#include "Stores/CodingAgent/CodingAgentStore.h"
#include "UI/DashboardCard.h"

#include <QPointer>

#include <optional>

class MacRouter;
class QMenu;
#include <QTableView>
class QVBoxLayout;
class RecentSessionsTableModel;

// The "Recent Sessions" card: whatever state the store's recent sessions are in, and once they
// are loaded a small table whose rows open their session on the dashboard's path. While the
// table is shown it offers the selected session to the window's menus.
class CodingAgentRecentSessionsCard : public DashboardCard
{
    Q_OBJECT

public:
    CodingAgentRecentSessionsCard(CodingAgentStore::RecentSessions &resource, MacRouter &router,
                                  QWidget *parent = nullptr);

    // None until the sessions are loaded.
    QTableView *table() const { return m_table; }
    std::optional<QString> selection() const;

    // The context menu's items for the sessions under the pointer (at most the clicked one).
    QMenu *sessionMenu(const QStringList &sessionIds, QWidget *parent);
    void openSession(const QString &sessionId);
    void showAllSessions();

private:
    CodingAgentRecentSessionsCard(CodingAgentStore::RecentSessions &resource, MacRouter &router, QWidget *body,
                                  QWidget *link, QWidget *parent);
    void sync();
    QWidget *makeTable(const std::vector<RecentSessionSummary> &sessions);
    void publishSelection();

    QPointer<CodingAgentStore::RecentSessions> m_resource;
    MacRouter &m_router;
    QVBoxLayout *m_bodyLayout;
    QPointer<QWidget> m_stateView;
    QPointer<QTableView> m_table;
    QPointer<RecentSessionsTableModel> m_model;
};
