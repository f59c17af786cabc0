#pragma once

#include "Services/AvatarImageSession.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "RecordingLinkLauncher.h"
#include "Platform/ResourceUsagePreference.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "AppTestDoubles.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QTemporaryDir>

#include <memory>

// An application model with its environment for the main window's views: signed in (a stored
// session of account 1) or signed out, links recorded, windows recorded.
struct ShellFixture
{
    // With `crashReporter` the build is taken to carry a reporting key, so reporting starts.
    explicit ShellFixture(bool signedIn, CrashReporter *crashReporter = nullptr)
    {
        // Set before the model is built, so anything that reads it during construction sees this
        // value.
        qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:9");
        // By default every operation gets an empty object as its answer.
        client.answer = [](const OrvellaAPI::OperationRequest &) { return QJsonObject{}; };
        if (signedIn)
            KeychainService(keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        platform.accountStatusClient = &client;
        platform.crashReporter = crashReporter;
        if (crashReporter)
            platform.crashReporting.reportingKey = QStringLiteral("key");
        // The model takes the platform built from the members above, so those members must outlive
        // it.
        model = std::make_unique<MacAppModel>(platform, routers.forModel());
        useReadyLocalSetup(model->localSetup());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        // The environment takes the model and avatars by reference, so it is created after both.
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars, &resourceUsage);
    }

    // Loads the current user of the signed-in session with this login (through `client`).
    void loadCurrentUser(const QString &login)
    {
        // The answer is replaced before the fetch runs, so the fetch's request gets this user with
        // id 1.
        client.answer = [login](const OrvellaAPI::OperationRequest &) {
            return QJsonObject{{QStringLiteral("fetchUser"),
                                QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                                            {QStringLiteral("id"), 1},
                                            {QStringLiteral("login"), login},
                                            {QStringLiteral("email"), login + QStringLiteral("@example.com")}}}};
        };
        client.releaseAll();
        AuthService &auth = model->services().auth();
        // The auth service is pointed at this client before the task runs.
        auth.setNetworkService(&client);
        TestSupport::runTask(auth.fetchCurrentUser());
    }

    MacNavigator navigator() { return MacNavigator(model->router(), model->settingsRouter(), windows); }
    std::function<MacNavigator()> navigatorFactory()
    {
        // The factory captures this, so it must not be called after the fixture is gone.
        return [this] { return navigator(); };
    }

    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    HeldGraphQLClient client;
    RecordingWindowSystem windows;
    FixedResourceUsagePreference resourceUsage;
    TestRouters routers;
    // Declared after everything they use, the unique pointers are destroyed first: environment,
    // then avatars, then model, while the members they refer to still exist.
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
};
