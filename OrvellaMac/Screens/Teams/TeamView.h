#pragma once

#include "TeamDetailView.h"
#include "TeamToolbar.h"

#include "Stores/Teams/TeamsStore.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class DestructiveConfirmation;
class LoadStateView;
class MacRouter;
class QDialog;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;
class QPushButton;
class ResourceUsagePreference;
class ScreenHeader;
class TeamEmptyView;
class UserDefaults;

// The page of the team sidebar item: the current team (router selection, else the remembered
// "team.lastTeamId", else the default, else the first) with its detail, the switcher, the
// invitations button, the "More" menu and "Invite Member…"; the no-team state; the team sheets;
// the pending count, which its host shows as the sidebar badge. Set-default and leave run to their end even when the
// page goes away, and reach it only through a guarded pointer.
class TeamView : public QWidget
{
    Q_OBJECT

public:

    struct Context
    {
        QNetworkAccessManager *images = nullptr;
        UserDefaults *defaults = nullptr;
        QString siteHost;
        std::optional<qint64> currentUserId; // read from the keychain when the page is made
        std::optional<SceneStorage> scene; // the window's storage, where the detail keeps its pane
        UserDefaults *activationStorage = nullptr; // the refresh on activation (none: no such refresh)
        ResourceUsagePreference *resourceUsage = nullptr;
    };

    TeamView(std::shared_ptr<TeamsStore> store, MacRouter &router, Context context, QWidget *parent = nullptr);
    ~TeamView() override;

    std::optional<TeamListItem> currentTeam() const;
    std::optional<TeamSharingSettings> mySharingSettings() const;
    std::optional<QString> memberSummary() const;
    bool isMutating() const { return m_isMutating; }
    QString subtitle() const;
    // The current team's detail update time when known, else the list's.
    std::optional<QDateTime> lastUpdated() const;

    QCoro::Task<> refresh();
    void setDefault();
    void confirmLeave();
    void openCreateSheet();
    void openInviteSheet();
    void openSharingSheet();

    ScreenHeader *header() const { return m_frame.header(); }
    QToolButton *moreButton() const { return m_more; }
    QPushButton *inviteButton() const { return m_invite; }
    TeamInvitationsButton *invitationsButton() const { return m_invitations; }
    TeamSwitcher *switcher() const { return m_switcher; }
    TeamEmptyView *emptyView() const { return m_empty; }
    TeamDetailView *detailView() const { return m_detailView; }
    DestructiveConfirmation *leaveConfirmation() const { return m_leave; }
    QDialog *openSheet() const { return m_sheet; }

Q_SIGNALS:
    // The title, subtitle or update time may have changed.
    void statusChanged();
    // The invitations waiting for an answer, counted at the first show and at every load of
    // them, whether or not the count changed.
    void pendingInvitationsCounted(qint64 count);

private:
    QWidget *buildToolbar();
    void followForActivation();
    QCoro::Task<> loadOnShow();
    void updatePage();
    void updateToolbar();
    void updateMenu();
    void updateTitles();
    void currentTeamMaybeChanged();
    void rebuildDetail();
    void dropDetail();
    void writeBadge();
    void takePendingCreation();
    void presentSheet(QDialog *sheet);
    void leave(TeamListItem team);
    void setMutating(bool mutating);
    TeamsStore::DetailResource *currentDetail() const;

    std::shared_ptr<TeamsStore> m_store;
    MacRouter &m_router;
    Context m_context;
    ScreenFrame m_frame;
    QHBoxLayout *m_toolbarLayout;
    QPointer<TeamSwitcher> m_switcher;
    TeamInvitationsButton *m_invitations;
    QToolButton *m_more;
    QPushButton *m_invite;
    QStackedWidget *m_pages;
    TeamEmptyView *m_empty;
    LoadStateView *m_teamsState;
    QStackedWidget *m_teamHolder;
    QPointer<LoadStateView> m_detailState;
    QPointer<TeamDetailView> m_detailView;
    QPointer<QWidget> m_detailHolder;
    std::optional<qint64> m_shownTeamId;
    QPointer<TeamsStore::DetailResource> m_detailResource;
    DestructiveConfirmation *m_leave;
    QPointer<QDialog> m_sheet;
    bool m_isMutating = false;
    bool m_shownBefore = false;
};
