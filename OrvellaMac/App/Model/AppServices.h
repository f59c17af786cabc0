#pragma once

#include "Services/BrowserOpener.h"
#include "Services/CrashReporting.h"

#include "Services/AuthService.h"
#include "Services/BeaconService.h"
#include "Services/KeychainService.h"
#include "Services/LanguageService.h"
#include "Services/NetworkService.h"

#include <QNetworkAccessManager>

#include <memory>

class DockBadge;
class KeychainBackend;
class LinkLauncher;
class PasskeyAuthenticator;
class UserDefaults;

// The platform facilities the application is built over; main() gives the desktop's, tests
// give in-memory ones.
struct AppPlatform
{
    KeychainBackend &keychainBackend;
    LinkLauncher &links;
    DockBadge &dockBadge;
    UserDefaults &defaults;
    CrashReporter *crashReporter = nullptr;
    CrashReportingBuildInfo crashReporting;
    PasskeyAuthenticator *passkeys = nullptr;
    // Only for tests: the GraphQL client the account status runs its queries through, in place
    // of the network service.
    GraphQLClient *accountStatusClient = nullptr;
};

// The service container: built once at launch, starts crash reporting and wires the
// long-lived services to each other. Owned by the application model; nothing is replaced.
class AppServices
{
public:
    AppServices(ClientPlatform platform, const AppPlatform &facilities);
    ~AppServices();

    const ClientPlatform platform;

    KeychainService &keychain() const { return *m_keychain; }
    AuthService &auth() const { return *m_auth; }
    NetworkService &network() const { return *m_network; }
    BeaconService &beacon() const { return *m_beacon; }
    LanguageService &language() const { return *m_language; }
    // The passkey authenticator; null where none is available.
    PasskeyAuthenticator *passkeys() const { return m_passkeys; }
    BrowserOpener &browser() const { return *m_browser; }
    QNetworkAccessManager &networkAccess() { return m_networkAccess; }

private:
    QNetworkAccessManager m_networkAccess;
    std::unique_ptr<KeychainService> m_keychain;
    std::unique_ptr<BrowserOpener> m_browser;
    std::unique_ptr<AuthService> m_auth;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<BeaconService> m_beacon;
    std::unique_ptr<LanguageService> m_language;
    PasskeyAuthenticator *m_passkeys = nullptr;
};
