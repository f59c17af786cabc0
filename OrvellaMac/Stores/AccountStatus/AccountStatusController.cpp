/*
 * Keeps the signed-in account's status current: the profile, the unread and invitation badge
 * counts, and the launcher badge. reset() switches to a new account by replacing the profile
 * resource and starting fresh loads. Every asynchronous step checks afterward that the controller
 * still exists and that the account id still matches, so late answers for an old account are
 * dropped. Profile results reach the holder through applyProfileStatus, and badge counts through
 * showBadgeCounts. BillingSync reads its figures from the profile shown here.
 */
#include "AccountStatusController.h"

#include "Core/AppSettings.h"
#include "Platform/DockBadge.h"
#include "Core/AwaitSignal.h"
#include "Core/DetachedTask.h"
#include "Core/LogCategory.h"

#include "Core/UserDefaults.h"
#include "Services/GraphQLClient.h"
#include "Stores/Notifications/UnreadNotificationCount.h"
#include "Stores/StoreError.h"
#include "Stores/Teams/TeamInvitationItem.h"

#include "API/Operations/FetchMyPendingInvitations.h"

#include <QTimeZone>

Q_LOGGING_CATEGORY(lcAccountStatus, "AccountStatus")

namespace {

bool isStale(const std::optional<QDateTime> &updatedAt)
{
    // A missing timestamp is stale. Otherwise only an age over 300 seconds counts, so 301 seconds
    // is stale and exactly 300 is not.
    return !updatedAt || updatedAt->secsTo(QDateTime::currentDateTimeUtc()) > AccountStatusController::staleAfterSeconds;
}

QCoro::Task<std::optional<ProfileSummary>> fetchProfile(QPointer<AccountStatusController> controller,
                                                        GraphQLClient *client, std::optional<qint64> accountId,
                                                        FetchPolicy policy, std::stop_token stop,
                                                        std::function<void(const FetchedUserProfile &)> apply)
{
    // With no account, nothing is fetched and there is no summary.
    if (!accountId)
        co_return std::nullopt;
    FetchedUserProfile user = co_await fetchUserProfile(*accountId, policy, *client, std::move(stop));
    // The status is applied only while the controller lives, but the summary is returned either
    // way so the resource still gets its value.
    if (controller)
        apply(user);
    co_return ProfileSummary{user};
}

// The billing figures of the profile the controller shows; none once it is gone or while no
// profile is loaded.
std::optional<BillingSnapshot> shownBilling(const QPointer<AccountStatusController> &controller)
{
    const ProfileSummary *profile = controller ? controller->profile().state().value() : nullptr;
    if (!profile)
        return std::nullopt;
    return BillingSnapshot::of(profile->user);
}

} // namespace

QCoro::Task<FetchedUserProfile> fetchUserProfile(qint64 userId, FetchPolicy policy, GraphQLClient &client,
                                                 std::stop_token stop)
{
    OrvellaAPI::FetchUserProfileQuery query;
    // The id must fit in 32 bits before any request is sent.
    query.id = int32OrThrow(userId);
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), std::move(stop));
    co_return data.fetchUser();
}

void AccountStatusController::ResourceDeleter::operator()(LoadableResource<ProfileSummary> *resource) const
{
    // The resource is cleared at once, but deletion waits for the event loop, so a coroutine still
    // running inside it is not left with a dead object. The QPointer guard in runProfileLoad sees
    // it go afterward.
    resource->reset();
    resource->deleteLater();
}

AccountStatusController::AccountStatusController(GraphQLClient &client, UserDefaults &defaults,
                                                 DockBadge &dockBadge, QObject *parent)
    : QObject(parent), m_client(client), m_defaults(defaults), m_dockBadge(dockBadge), m_profile(makeProfile(std::nullopt))
{
    installBillingHooks();
}

AccountStatusController::~AccountStatusController() = default;

AccountStatusController::ProfilePointer AccountStatusController::makeProfile(std::optional<qint64> accountId)
{
    QPointer<AccountStatusController> self(this);
    GraphQLClient *client = &m_client;
    // Only the QPointer, the client pointer and the account id are captured, so a fetch that
    // outlives the controller touches nothing freed.
    auto fetch = [self, client, accountId](FetchPolicy policy, std::stop_token stop) {
        auto apply = [self, accountId](const FetchedUserProfile &user) {
            if (self && accountId)
                self->applyProfileStatus(user, *accountId);
        };
        return fetchProfile(self, client, accountId, policy, std::move(stop), std::move(apply));
    };
    return ProfilePointer(new LoadableResource<ProfileSummary>(QStringLiteral("ProfileSummary"), nullptr, std::move(fetch)));
}

void AccountStatusController::installBillingHooks()
{
    QPointer<AccountStatusController> self(this);
    m_billing.setCurrent([self]() { return shownBilling(self); });
    m_billing.setFetch([self]() -> QCoro::Task<std::optional<BillingSnapshot>> {
        // The QPointer is passed as a parameter, so it lives in the coroutine frame. A lambda
        // capture would belong to the wrapper lambda and could be destroyed while the coroutine is
        // suspended.
        return [](QPointer<AccountStatusController> controller) -> QCoro::Task<std::optional<BillingSnapshot>> {
            if (!controller)
                co_return std::nullopt;
            co_await controller->profile().refresh();
            co_return shownBilling(controller);
        }(self);
    });
    connect(&m_billing, &BillingSync::upgraded, this, &AccountStatusController::upgradeConfirmed);
}

void AccountStatusController::reset(std::optional<qint64> accountId)
{
    // The id is set before anything else, so the account checks in applyProfileStatus and
    // refreshBadges reject answers meant for the previous account.
    m_accountId = accountId;
    // The old resource's coordinator is cancelled as it goes, so its late answer is dropped.
    m_profile = makeProfile(accountId);
    // Waiters in ensureProfile are released even though the old load's result will never come.
    if (m_profileLoading) {
        m_profileLoading = false;
        Q_EMIT profileLoadEnded();
    }
    Q_EMIT profileChanged();
    m_billing.reset();
    m_badgesUpdatedAt.reset();
    // The old account's count is cleared from the launcher before the new counts arrive.
    updateDockBadge(0);
    if (!accountId)
        return;
    startProfileLoad();
    startBadgeRefresh();
}

void AccountStatusController::applyProfileStatus(const FetchedUserProfile &user, qint64 fetchedFor)
{
    // A result fetched for an account that is no longer current, or arriving before a holder is
    // set, is dropped.
    if (m_accountId != fetchedFor || !m_holder)
        return;
    const auto planEndAt = user.planEndAt();
    const double now = double(QDateTime::currentSecsSinceEpoch());
    // The plan counts as paid only while its end is later than the current time in whole seconds
    // since the epoch. A missing end means unpaid.
    m_holder->showAccount(MacAccountStatus{user.isAdmin(), planEndAt.has_value() && now < *planEndAt});
}

void AccountStatusController::startProfileLoad()
{
    // Only one load runs at a time; later callers wait through profileLoadEnded.
    if (m_profileLoading)
        return;
    m_profileLoading = true;
    detach(runProfileLoad(m_profile.get()), this, {});
}

QCoro::Task<> AccountStatusController::runProfileLoad(LoadableResource<ProfileSummary> *resource)
{
    QPointer<AccountStatusController> self(this);
    QPointer<LoadableResourceBase> guard(resource);
    try {
        co_await resource->loadCached();
    } catch (...) {
        // The resource records its own failures; anything thrown all the same is a fault that is
        // logged, and the waiters of profileLoadEnded() are still released.
        logDetachedFailure(std::current_exception());
    }
    // The identity check keeps a load of a replaced resource from clearing the flag of the load
    // that reset() started for the new account.
    if (!self || !guard || self->m_profile.get() != resource || !self->m_profileLoading)
        co_return;
    self->m_profileLoading = false;
    Q_EMIT self->profileLoadEnded();
}

QCoro::Task<> AccountStatusController::ensureProfile()
{
    if (m_profile->hasValue())
        co_return;
    startProfileLoad();
    // The flag is checked again because the load may already have ended by the time
    // startProfileLoad returns; in that case there is nothing to wait for.
    if (m_profileLoading)
        co_await awaitSignal(this, &AccountStatusController::profileLoadEnded);
}

QCoro::Task<> AccountStatusController::refresh()
{
    // Both are under way before either is awaited.
    auto profileLoad = m_profile->refresh();
    auto badges = refreshBadges();
    co_await std::move(profileLoad);
    co_await std::move(badges);
}

void AccountStatusController::startBadgeRefresh()
{
    // The counts are best effort: a failure leaves the badges as they were, and is logged.
    detach(refreshBadges(), this, {});
}

QCoro::Task<std::optional<qint64>> AccountStatusController::fetchUnreadCount(qint64 accountId)
{
    try {
        // Any failure becomes "no count", which leaves the unread badge untouched.
        co_return co_await fetchUnreadNotificationCount(accountId, FetchPolicy::Refresh, m_client);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<qint64>> AccountStatusController::countPendingInvitations()
{
    try {
        const auto data = co_await m_client.fetch(OrvellaAPI::FetchMyPendingInvitationsQuery{}, CachePolicy::NetworkOnly);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        qint64 count = 0;
        for (const auto &invitation : data.myPendingInvitations()) {
            // Only invitations still open at the current time are counted.
            if (TeamInvitationItem::fromPending(invitation).isOpen(now))
                ++count;
        }
        co_return count;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<> AccountStatusController::refreshBadges()
{
    if (!m_accountId)
        co_return;
    const qint64 accountId = *m_accountId;
    QPointer<AccountStatusController> self(this);
    // Both requests are under way before either is awaited.
    auto unreadTask = fetchUnreadCount(accountId);
    auto pendingTask = countPendingInvitations();
    const std::optional<qint64> unread = co_await std::move(unreadTask);
    const std::optional<qint64> pending = co_await std::move(pendingTask);
    // The results are applied only if the controller still exists and the account and holder are
    // unchanged.
    if (!self || self->m_accountId != accountId || !self->m_holder)
        co_return;
    if (unread)
        self->setUnreadNotificationCount(*unread);
    if (pending) {
        SidebarBadgeCounts badges = self->m_holder->badgeCounts();
        badges.pendingInvitations = *pending;
        self->m_holder->showBadgeCounts(badges);
    }
    // One successful count is enough to mark the badges fresh. If unread fails and pending returns
    // 2, the invitation badge becomes 2, the unread badge keeps its value, and the timestamp is
    // still set.
    if (unread || pending)
        self->m_badgesUpdatedAt = QDateTime::currentDateTimeUtc();
}

QCoro::Task<> AccountStatusController::refreshIfStale()
{
    if (!m_accountId)
        co_return;
    QPointer<AccountStatusController> self(this);
    // The profile is refetched only when no load is running and no billing check is pending, so
    // activation does not race them.
    if (!m_profileLoading && isStale(m_profile->lastUpdated()) && !m_billing.pending()) {
        logDebug(lcAccountStatus, "Refetching the stale profile on activation");
        co_await m_profile->refresh();
        // The controller may be gone after the await, so no member is touched then.
        if (!self)
            co_return;
    }
    if (isStale(m_badgesUpdatedAt))
        co_await refreshBadges();
}

void AccountStatusController::setUnreadNotificationCount(qint64 count)
{
    // A negative count is shown as 0, for example -3 becomes 0.
    count = std::max<qint64>(count, 0);
    if (m_holder) {
        SidebarBadgeCounts badges = m_holder->badgeCounts();
        badges.unreadNotifications = count;
        m_holder->showBadgeCounts(badges);
    }
    // The launcher badge is updated even when no holder is set.
    updateDockBadge(count);
}

qint64 AccountStatusController::unreadNotificationCount() const
{
    return m_holder ? m_holder->badgeCounts().unreadNotifications : 0;
}

void AccountStatusController::updateDockBadge(qint64 count)
{
    const bool on = AppSettings::showsDockBadge.read(m_defaults);
    // A count of 0 with the setting on still removes the badge, because nullopt clears it.
    m_dockBadge.setCount(on && count > 0 ? std::optional<qint64>(count) : std::nullopt);
}

void AccountStatusController::setHolder(AccountStatusHolder *holder)
{
    m_holder = holder;
}

#include "moc_AccountStatusController.cpp"
