#include "AppServices.h"

#include "Services/HttpExchange.h"

#include <QPointer>

AppServices::AppServices(ClientPlatform platform, const AppPlatform &facilities) : platform(platform)
{
    CrashReporting::start(facilities.crashReporting, platform, facilities.crashReporter);
    m_keychain = std::make_unique<KeychainService>(facilities.keychainBackend, &facilities.defaults);
    m_browser = std::make_unique<BrowserOpener>(facilities.links);
    // Restores the stored session; no event handler is installed yet, so nothing is reported.
    m_passkeys = facilities.passkeys;
    m_auth = std::make_unique<AuthService>(*m_keychain, m_networkAccess, *m_browser, facilities.passkeys);
    KeychainService *keychain = m_keychain.get();
    m_network = std::make_unique<NetworkService>([keychain] { return keychain->getToken(); });
    QPointer<AuthService> auth(m_auth.get());
    m_network->setOnUnauthorized([auth](const std::optional<QString> &sentToken) {
        if (auth)
            auth->handleUnauthorized(sentToken);
    });
    m_auth->setNetworkService(m_network.get());
    // The crash reporter's user follows the signed-in user, the restored placeholder included.
    const auto reportUser = [auth] {
        if (auth)
            CrashReporting::setUser(auth->currentUser());
    };
    QObject::connect(m_auth.get(), &AuthService::currentUserChanged, m_auth.get(), reportUser);
    reportUser();
    QObject::connect(m_auth.get(), &AuthService::failureToReport, m_auth.get(), &CrashReporting::captureErrorWithContext);
    m_beacon = std::make_unique<BeaconService>(*m_keychain, m_networkAccess, platform);
    m_language = std::make_unique<LanguageService>(facilities.defaults);
}

AppServices::~AppServices()
{
    // The shared manager's requests end as cancelled while the services awaiting them are whole.
    endRequests(m_networkAccess);
}
