/*
 * Builds an application model, an avatar session and an environment over in-memory doubles, so the
 * main window's views can be tested without a real account or network. The API points at a local
 * address, every GraphQL request is answered with an empty object, and keychain, links, dock and
 * window calls go to recording doubles. The doubles are declared before the three owned objects,
 * so they are built before the constructor body uses them and destroyed after the objects that
 * refer to them.
 */
#pragma once

#include "App/AvatarImageSession.h"
#include "App/MacAppModel.h"
#include "App/MacEnvironment.h"
#include "App/MacNavigator.h"
#include "App/RecordingLinkLauncher.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "AppTestDoubles.h"
#include "TestDefaults.h"

#include <QTemporaryDir>

#include <memory>

// An application model with its environment for the main window's views: signed in (a stored
// session of account 1) or signed out, links recorded, windows recorded.
struct ShellFixture
{
    explicit ShellFixture(bool signedIn)
    {
        // Set before `MacAppModel` is built, so the model never takes its API address from the
        // outside environment.
        qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:9");
        client.answer = [](const OrvellaAPI::OperationRequest &) { return QJsonObject{}; };
        if (signedIn)
            KeychainService(keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        platform.accountStatusClient = &client;
        model = std::make_unique<MacAppModel>(platform);
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
    }

    MacNavigator navigator() { return MacNavigator(model->router(), model->settingsRouter(), windows); }
    std::function<MacNavigator()> navigatorFactory()
    {
        // Captures `this`, so the fixture must outlive every navigator the factory makes.
        return [this] { return navigator(); };
    }

    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    HeldGraphQLClient client;
    RecordingWindowSystem windows;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
};
