/*
 * Builds the application's services and account stores, and keeps account state in step with
 * authentication. The constructor creates the services, checkout and account status, then either
 * adopts a stored session or clears account state. Auth events arrive through a callback that is
 * guarded by a QPointer and cleared in the destructor. Sign-in, sign-out and restore all go
 * through resetAccountState, which resets the registry, the account, the sidebar badges and the
 * account status together.
 */
#include "MacAppModel.h"

#include "Stores/Navigation/AccountNavigation.h"

#include "Stores/WebLinks.h"
#include "Core/DetachedTask.h"
#include "Core/LogCategory.h"
#include "Core/PropertyChange.h"
#include "Services/AuthService.h"
#include "Platform/GuiApplicationActivity.h"

Q_LOGGING_CATEGORY(lcMacAppModel, "MacAppModel")

MacAppModel::MacAppModel(const AppPlatform &platform, const AppRouters &routers, QObject *parent)
    : QObject(parent), m_routers(routers)
{
    m_services = std::make_unique<AppServices>(ClientPlatform::Macos, platform);
    m_checkout = std::make_unique<CheckoutService>(m_services->keychain(), &m_services->networkAccess());
    m_checkoutCoordinator = std::make_unique<CheckoutCoordinator>(*m_checkout, &m_services->auth(), m_services->browser(),
                                                                  &WebLinks::userWebURL);
    // Tests may supply their own status client; otherwise the network service, used as a
    // GraphQLClient, runs the queries.
    GraphQLClient &statusClient = platform.accountStatusClient ? *platform.accountStatusClient
                                                               : static_cast<GraphQLClient &>(m_services->network());
    m_accountStatus = std::make_unique<AccountStatusController>(statusClient, platform.defaults, platform.dockBadge);
    m_accountStatus->setHolder(this);
    connect(m_accountStatus.get(), &AccountStatusController::upgradeConfirmed, this,
            [this] { m_routers.account.showUpgradeConfirmed(); });

    // The checkout callback holds a QPointer, so a purchase opened after the status controller is
    // gone is ignored.
    QPointer<AccountStatusController> status(m_accountStatus.get());
    m_checkoutCoordinator->onCheckoutOpened = [status](BillingSync::Purchase purchase) {
        if (status)
            status->billing().begin(purchase);
    };
    // The purchase watch checks each time the application becomes active again.
    m_accountStatus->billing().observe(*new GuiApplicationActivity(this));
    QPointer<MacAppModel> self(this);
    m_services->auth().onAuthEvent = [self](const AuthEvent &event) {
        if (self)
            self->handleAuthEvent(event);
    };

    if (m_services->auth().isAuthenticated())
        adoptStoredSession();
    else
        resetAccountState(std::nullopt);
}

MacAppModel::~MacAppModel()
{
    // Cleared before the members are destroyed, so no auth event reaches a model that is being
    // torn down.
    m_services->auth().onAuthEvent = nullptr;
}

void MacAppModel::adoptStoredSession()
{
    // State is reset for the stored user id before the fetch, so the stores start empty for that
    // account.
    resetAccountState(m_services->keychain().getUserId());
    // Nobody awaits the current-user fetch; it logs its own failures.
    detach(m_services->auth().fetchCurrentUser(), &m_services->auth(), {});
}

void MacAppModel::setAccount(const std::optional<MacAccountStatus> &account)
{
    assignProperty(this, m_account, account, &MacAppModel::accountChanged);
}

void MacAppModel::showAccount(const MacAccountStatus &account)
{
    setAccount(account);
    // A profile that loads while the user is still the placeholder of a start without the
    // service means the service is back: the user is fetched again, and with it the login that
    // the account chip, the account menu and checkout need.
    AuthService &auth = m_services->auth();
    // A current user with an empty login is the placeholder; a user who has a login skips the
    // refetch.
    if (auth.currentUser() && auth.currentUser()->login.isEmpty())
        detach(auth.fetchCurrentUser(), this, {});
}

void MacAppModel::setSidebarBadges(const SidebarBadgeCounts &badges, Notify notify)
{
    // Notify::OnChange skips an equal value; any other mode emits even when nothing changed.
    if (notify == Notify::OnChange && m_sidebarBadges == badges)
        return;
    m_sidebarBadges = badges;
    Q_EMIT sidebarBadgesChanged();
}

void MacAppModel::setIsConfirmingSignOut(bool confirming)
{
    assignProperty(this, m_isConfirmingSignOut, confirming, &MacAppModel::isConfirmingSignOutChanged);
}

void MacAppModel::handleAuthEvent(const AuthEvent &event)
{
    switch (event.kind) {
    case AuthEvent::Kind::SignedIn: {
        logInfo(lcMacAppModel, "Signed in; resetting stores for the new account");
        resetAccountState(event.userId);
        // A link that arrived before the sign-in still opens once the window is ready.
        m_routers.account.startOver(/*keepPendingLink=*/true);
        break;
    }
    case AuthEvent::Kind::SignedOut:
        logInfo(lcMacAppModel, "Signed out; dropping account state");
        resetAccountState(std::nullopt);
        // Sign-out drops any pending link, unlike sign-in.
        m_routers.account.startOver(/*keepPendingLink=*/false);
        break;
    case AuthEvent::Kind::Restored:
        // A restore without authentication clears state like a sign-out, but leaves the account
        // router alone.
        if (event.isAuthenticated)
            adoptStoredSession();
        else
            resetAccountState(std::nullopt);
        break;
    }
}

void MacAppModel::resetAccountState(std::optional<qint64> accountId)
{
    m_registry.reset(accountId);
    setAccount(std::nullopt);
    setSidebarBadges({});
    // The account status is reset with the same id, so its per-account data follows the new
    // account.
    m_accountStatus->reset(accountId);
}

#include "moc_MacAppModel.cpp"
