/*
 * Builds a complete signed-in application model for screen tests. A local service double answers
 * profile requests with a given record, a memory keychain holds a saved session, and recording
 * doubles stand in for links, the dock badge and windows. The constructor sets up the double,
 * points the process at it through an environment variable and stores the session. Only then does
 * it create the model, the avatar session and the environment, each from the ones before it. Tests
 * reach these through the public members, get a fresh navigator on demand, and use profile() to
 * make the records the double returns.
 */
#pragma once

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "Platform/ResourceUsagePreference.h"
#include "Services/AvatarImageSession.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "AppTestDoubles.h"
#include "RecordingLinkLauncher.h"
#include "ServiceDouble.h"
#include "TestDefaults.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The application model signed in as the fixtures' user (1842), over the service double on a
// loopback port, with links and windows recorded.
struct BillingShell
{
    // `prepare` sets the double up before the application model first reaches it.
    explicit BillingShell(const QJsonObject &profile, const std::function<void(ServiceDouble &)> &prepare = {})
    {
        // Listens first, so baseUrl() is known when the variable below is set.
        service.listen();
        if (prepare)
            prepare(service);
        // Points the process's service address at the double, done before the model exists.
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toString().toUtf8());
        // Every profile fetch answers with this record until a test replaces it.
        service.setOperationResponse(QStringLiteral("FetchUserProfile"),
                                     QJsonObject{{"data", QJsonObject{{"fetchUser", profile}}}});
        // Stores a session for user 1842, so the model starts signed in and its requests carry
        // this token.
        KeychainService(keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1842);
        AppPlatform platform{keychain, links, dock, defaults.defaults()};
        model = std::make_unique<MacAppModel>(platform, routers.forModel());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        // The environment gathers the model, defaults, avatars and resource-usage preference that
        // the screens take.
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars, &resourceUsage);
    }

    // A new navigator per call, over the model's two routers and the recording window system.
    MacNavigator navigator() { return MacNavigator(model->router(), model->settingsRouter(), windows); }

    // A profile record as FetchUserProfile answers it.
    static QJsonObject profile(std::optional<double> planEndAt, const QString &email = QStringLiteral("maya@example.com"),
                               QJsonObject credits = {})
    {
        // With no credits given, a default balance is used: quota 500, 187.5 used and 40 bonus.
        if (credits.isEmpty())
            credits = {{"monthlyQuota", 500.0}, {"monthlyUsed", 187.5}, {"bonusBalance", 40.0}};
        // The type name and reset time are added to any credits passed in, so callers give only
        // the amounts.
        credits.insert("__typename", "CreditState");
        credits.insert("nextResetAt", "2027-01-01T00:00:00Z");
        QJsonObject user{{"__typename", "User"}, {"id", 1842}, {"avatar", ""}, {"name", "Maya Chen"},
                         {"email", email}, {"login", "mchen"}, {"url", "https://github.com/mchen"},
                         {"isAdmin", false}, {"createdAt", 1709294400.0},
                         {"preference", QJsonObject{{"__typename", "UserPreference"}, {"id", 913}, {"language", "en"},
                                                    {"timezone", "Europe/Berlin"}, {"timezoneOffset", 60},
                                                    {"emailNotifications", true}, {"theme", "SYSTEM"},
                                                    {"timeFormat", "H24"}, {"dateFormat", "yyyy-MM-dd"},
                                                    {"itemsPerPage", 50}, {"visible", "PUBLIC"}, {"aiContext", QJsonValue()}}},
                         {"creditBalance", credits}};
        // planEndAt becomes a JSON null when absent; the tests treat an absent or past end as the
        // free plan and a future one as paid.
        user.insert("planEndAt", planEndAt ? QJsonValue(*planEndAt) : QJsonValue());
        return user;
    }

    // Members are destroyed in reverse order, so the environment, avatars and model go before the
    // doubles and stores they were built over.
    ServiceDouble service;
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    RecordingWindowSystem windows;
    FixedResourceUsagePreference resourceUsage;
    TestRouters routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
};
