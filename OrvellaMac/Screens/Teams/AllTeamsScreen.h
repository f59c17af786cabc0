#pragma once

#include "UI/ListScreenContext.h"

#include "Stores/Teams/TeamsStore.h"
#include "UI/ScreenFrame.h"

#include <QTableView>
#include <QWidget>

#include <memory>

class AllTeamsTableModel;
class LoadStateView;
class MacRouter;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QPushButton;
class RefreshCommandModifier;

// The pushed screen of every team of the user: open one, make one the default, start a new one.
// Set as default runs to its end even when the screen has been left.
class AllTeamsScreen : public QWidget
{
    Q_OBJECT

public:
    // `context` gives the refresh on activation (none without its storage).
    AllTeamsScreen(std::shared_ptr<TeamsStore> store, MacRouter &router, QNetworkAccessManager *images = nullptr,
                   const ListScreenContext &context = {}, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    LoadStateView *loadStateView() const { return m_loadState; }
    ScreenHeader *header() const { return m_frame.header(); }
    QLabel *subtitleLabel() const;
    QPushButton *newTeamButton() const { return m_newTeam; }
    RefreshCommandModifier *refreshCommand() const { return m_frame.refresh(); }
    QString subtitle() const;
    // The row menu for a set of team ids: "Show Team" and "Set as Default Team" for one listed team.
    QMenu *contextMenu(const QList<qint64> &ids, QWidget *parent);
    void showTeam(qint64 teamId);
    void setDefault(const TeamListItem &team);
    void openCreateSheet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    QList<qint64> selectedIds() const;

    std::shared_ptr<TeamsStore> m_store;
    MacRouter &m_router;
    QNetworkAccessManager *m_images;
    ScreenFrame m_frame;
    AllTeamsTableModel *m_model;
    QTableView *m_table;
    LoadStateView *m_loadState;
    QPushButton *m_newTeam;
};
