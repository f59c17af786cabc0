#pragma once

#include "AppServices.h"

#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/MacStoreRegistry.h"

#include "Services/CheckoutService.h"
#include "Stores/LocalSetup/LocalSetupService.h"
#include "Stores/Billing/CheckoutCoordinator.h"

#include <QObject>

#include <memory>
#include <optional>

class AccountNavigation;
class MacRouter;
class SettingsRouter;

// The routers every window reads through the model. main() owns them; the model only hands them
// out and tells the main window's navigation when the account changes (usually the same
// router as `main`).
struct AppRouters
{
    MacRouter &main;
    SettingsRouter &settings;
    AccountNavigation &account;
};

// The application model: owns the service container, the per-account store registry, checkout,
// local set-up and the account status, hands out the routers, and drops everything of the
// previous account at every sign-in and sign-out. main() creates the
// one instance; every window reads it.
class MacAppModel : public QObject, public AccountStatusHolder
{
    Q_OBJECT

public:
    enum class Notify { OnChange, Always };

    MacAppModel(const AppPlatform &platform, const AppRouters &routers, QObject *parent = nullptr);
    ~MacAppModel() override;

    AppServices &services() { return *m_services; }
    MacRouter &router() { return m_routers.main; }
    SettingsRouter &settingsRouter() { return m_routers.settings; }
    MacStoreRegistry &registry() { return m_registry; }
    LocalSetupService &localSetup() { return m_localSetup; }
    CheckoutService &checkout() { return *m_checkout; }
    CheckoutCoordinator &checkoutCoordinator() { return *m_checkoutCoordinator; }
    AccountStatusController &accountStatus() { return *m_accountStatus; }

    const std::optional<MacAccountStatus> &account() const { return m_account; }
    void setAccount(const std::optional<MacAccountStatus> &account);
    const SidebarBadgeCounts &sidebarBadges() const { return m_sidebarBadges; }
    void setSidebarBadges(const SidebarBadgeCounts &badges, Notify notify = Notify::OnChange);
    void showAccount(const MacAccountStatus &account) override;
    SidebarBadgeCounts badgeCounts() const override { return m_sidebarBadges; }
    void showBadgeCounts(const SidebarBadgeCounts &counts) override { setSidebarBadges(counts, Notify::Always); }
    bool isConfirmingSignOut() const { return m_isConfirmingSignOut; }
    void setIsConfirmingSignOut(bool confirming);
    bool didSendBeacon() const { return m_didSendBeacon; }
    void setDidSendBeacon(bool sent) { m_didSendBeacon = sent; }

    void handleAuthEvent(const AuthEvent &event);
    void resetAccountState(std::optional<qint64> accountId);

Q_SIGNALS:
    void accountChanged();
    void sidebarBadgesChanged();
    void isConfirmingSignOutChanged();

private:
    void adoptStoredSession();

    AppRouters m_routers;
    MacStoreRegistry m_registry;
    LocalSetupService m_localSetup;
    std::optional<MacAccountStatus> m_account;
    SidebarBadgeCounts m_sidebarBadges;
    bool m_isConfirmingSignOut = false;
    bool m_didSendBeacon = false;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<CheckoutService> m_checkout;
    std::unique_ptr<CheckoutCoordinator> m_checkoutCoordinator;
    std::unique_ptr<AccountStatusController> m_accountStatus;
};
