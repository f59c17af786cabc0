#pragma once

#include "Stores/Billing/BillingSync.h"
#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/Notifications/NotificationsStore.h"

#include "API/Operations/FetchUserProfile.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DockBadge;
class GraphQLClient;
class UserDefaults;

using FetchedUserProfile = OrvellaAPI::FetchUserProfileQuery::Data::FetchUser;

// The signed-in account's status as the service last reported it.
struct MacAccountStatus
{
    bool isAdmin = false;
    bool isPaid = false; // the paid plan ends after now
    bool operator==(const MacAccountStatus &) const = default;
};

struct SidebarBadgeCounts
{
    qint64 unreadNotifications = 0;
    qint64 pendingInvitations = 0;
    bool operator==(const SidebarBadgeCounts &) const = default;
};

// Where the account's status and badge counts are shown: the application model implements it.
// Every badge write is announced even when the counts did not change.
class AccountStatusHolder
{
public:
    virtual ~AccountStatusHolder() = default;
    virtual void showAccount(const MacAccountStatus &account) = 0;
    virtual SidebarBadgeCounts badgeCounts() const = 0;
    virtual void showBadgeCounts(const SidebarBadgeCounts &counts) = 0;
};

// The signed-in account's profile, as the account screens and the purchase watch read it.
struct ProfileSummary
{
    FetchedUserProfile user;
};

// Keeps what the shell shows about the signed-in account current: the profile (pushed into the
// model's account status), the unread-notification and pending-invitation badge counts, and the
// launcher badge. The application model owns it and switches it at every account reset.
class AccountStatusController : public QObject, public UnreadNotificationBadge
{
    Q_OBJECT

public:
    static constexpr int staleAfterSeconds = 300;

    AccountStatusController(GraphQLClient &client, UserDefaults &defaults, DockBadge &dockBadge,
                            QObject *parent = nullptr);
    ~AccountStatusController() override;

    LoadableResource<ProfileSummary> &profile() const { return *m_profile; }
    BillingSync &billing() { return m_billing; }
    std::optional<qint64> accountId() const { return m_accountId; }
    // The holder outlives the controller (the application model owns both).
    void setHolder(AccountStatusHolder *holder);

    void reset(std::optional<qint64> accountId);
    // Loads the profile unless it is loaded; shares a load that is already running.
    QCoro::Task<> ensureProfile();
    QCoro::Task<> refresh();
    QCoro::Task<> refreshBadges() override;
    QCoro::Task<> refreshIfStale();

    void setUnreadNotificationCount(qint64 count) override;
    qint64 unreadNotificationCount() const override;
    // Shows the count on the launcher icon while "general.showsDockBadge" is on (absent or not
    // a Boolean counts as on) and the count is above 0; removes the badge otherwise.
    void updateDockBadge(qint64 count);

    bool isProfileLoadRunning() const { return m_profileLoading; }

Q_SIGNALS:
    void profileChanged();
    // A profile load started here ended, or was forgotten at an account switch.
    void profileLoadEnded();
    // A purchase was confirmed by the billing watch.
    void upgradeConfirmed();

private:
    struct ResourceDeleter
    {
        void operator()(LoadableResource<ProfileSummary> *resource) const;
    };
    using ProfilePointer = std::unique_ptr<LoadableResource<ProfileSummary>, ResourceDeleter>;

    ProfilePointer makeProfile(std::optional<qint64> accountId);
    void applyProfileStatus(const FetchedUserProfile &user, qint64 fetchedFor);
    void startProfileLoad();
    QCoro::Task<> runProfileLoad(LoadableResource<ProfileSummary> *resource);
    QCoro::Task<std::optional<qint64>> countPendingInvitations();
    QCoro::Task<std::optional<qint64>> fetchUnreadCount(qint64 accountId);
    void startBadgeRefresh();
    void installBillingHooks();

    GraphQLClient &m_client;
    UserDefaults &m_defaults;
    DockBadge &m_dockBadge;
    BillingSync m_billing;
    ProfilePointer m_profile;
    AccountStatusHolder *m_holder = nullptr;
    std::optional<qint64> m_accountId;
    std::optional<QDateTime> m_badgesUpdatedAt;
    bool m_profileLoading = false;
};

// The profile of a user: runs FetchUserProfileQuery with the id as a 32-bit integer (an id
// outside that range fails with StoreError, never a wrapped number).
QCoro::Task<FetchedUserProfile> fetchUserProfile(qint64 userId, FetchPolicy policy, GraphQLClient &client,
                                                 std::stop_token stop = {});
