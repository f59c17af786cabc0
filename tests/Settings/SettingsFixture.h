#pragma once

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Settings/LoginItemService.h"
#include "Settings/SettingsContext.h"

#include "AppTestDoubles.h"
#include "AuthEndpoints.h"
#include "RecordingLinkLauncher.h"
#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A login item whose status the test sets and whose changes can be made to fail.
class FakeLoginItem : public LoginItemService
{
public:
    Status current = Status::NotRegistered;
    bool failChanges = false;
    QStringList calls;

    Status status() const override { return current; }
    void registerItem() override
    {
        calls.append(QStringLiteral("register"));
        if (failChanges)
            throw LoginItemError(QStringLiteral("The autostart folder is read-only."));
        current = Status::Enabled;
    }
    void unregisterItem() override
    {
        calls.append(QStringLiteral("unregister"));
        if (failChanges)
            throw LoginItemError(QStringLiteral("The autostart folder is read-only."));
        current = Status::NotRegistered;
    }
    void openLoginItemsSettings() override { calls.append(QStringLiteral("open settings")); }
};

// The service double, an application model over it (signed in as the demo user, or signed
// out), and the context the Settings panes are built with.
struct SettingsFixture
{
    // passkeys, when given, is the application's authenticator; the web site is then the double
    // too, since a passkey's relying party is the web site's host.
    explicit SettingsFixture(bool signedIn = true, PasskeyAuthenticator *passkeys = nullptr)
    {
        AuthEndpoints::registerOn(service);
        const bool listening = service.listen();
        Q_ASSERT(listening);
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toEncoded());
        qputenv("ORVELLA_WEB_BASE_URL", passkeys ? service.baseUrl().toEncoded() : QByteArray("https://orvella.example"));
        if (signedIn) {
            KeychainService(keychain).saveSession(QLatin1String(AuthEndpoints::demoToken),
                                                  QLatin1String(AuthEndpoints::demoRefreshToken),
                                                  AuthEndpoints::demoUserId);
        }
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        platform.passkeys = passkeys;
        model = std::make_unique<MacAppModel>(platform, routers.forModel());
        useReadyLocalSetup(model->localSetup());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
        context = std::make_unique<SettingsContext>(SettingsContext{
            *environment, [this] { return MacNavigator(model->router(), model->settingsRouter(), windows); },
            loginItem, passkeys});
    }

    // Saves the widget's picture under the test screenshots' folder.
    static bool screenshot(QWidget *widget, const QString &name) { return Screenshots::save(widget, name); }

    ServiceDouble service;
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    RecordingWindowSystem windows;
    FakeLoginItem loginItem;
    TestRouters routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
    std::unique_ptr<SettingsContext> context;
};
