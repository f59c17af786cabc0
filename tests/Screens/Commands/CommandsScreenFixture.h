/*
 * Test scaffolding shared by the command screens' tests: start launches a local service double on
 * a free port, a network service talking to it, a store registry and router for one window, and
 * fresh defaults; stop releases them. The environment method bundles these, together with the
 * recording opener and lambdas that read userId and login when they are called, so a test can
 * change either after start.
 */
#pragma once

#include "TestDefaults.h"

#include "App/Navigation/MacRouter.h"
#include "Platform/UrlOpener.h"
#include "Screens/Commands/CommandsEnvironment.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"

#include "ServiceDouble.h"

#include <QJsonArray>
#include <memory>

// The command history's screens over the service double: a network service talking to it, the
// registry and router of one window, fresh user defaults, and an opener that records links.
struct CommandsScreenFixture
{
    // Keeps every URL it is asked to open and always reports success without opening anything.
    class RecordingOpener : public UrlOpener
    {
    public:
        QList<QUrl> opened;
        bool openUrl(const QUrl &url) override
        {
            opened.append(url);
            return true;
        }
    };

    std::unique_ptr<ServiceDouble> service;
    std::unique_ptr<NetworkService> network;
    std::unique_ptr<MacStoreRegistry> registry;
    std::unique_ptr<MacRouter> router;
    std::unique_ptr<TestDefaults> defaults;
    RecordingOpener opener;
    std::optional<qint64> userId = 1842;
    QString login = QStringLiteral("mchen");
    int setUpRequests = 0;

    bool start()
    {
        service = std::make_unique<ServiceDouble>();
        // If no port can be bound, start returns false before building the rest; callers check it
        // with QVERIFY.
        if (!service->listen(0))
            return false;
        network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                   service->baseUrl());
        // Made for account 1842, the same value userId starts with.
        registry = std::make_unique<MacStoreRegistry>(1842);
        router = std::make_unique<MacRouter>();
        defaults = std::make_unique<TestDefaults>();
        return true;
    }

    void stop()
    {
        // The registry and its stores go before the network service they use, and the service
        // double goes after the network service.
        registry.reset();
        router.reset();
        network.reset();
        service.reset();
        defaults.reset();
    }

    CommandsEnvironment environment()
    {
        return CommandsEnvironment{*network,
                                   *registry,
                                   *router,
                                   defaults->defaults(),
                                   opener,
                                   [this] { return userId; },
                                   [this] { return login; },
                                   nullptr};
    }

    QList<ServiceDouble::RecordedRequest> requests(const QString &operation) const
    {
        return service->requests(operation);
    }

    // Filter variables of the last FetchCommands request, or an empty object if none was sent.
    QJsonObject lastFilter() const
    {
        const auto list = requests(QStringLiteral("FetchCommands"));
        return list.isEmpty() ? QJsonObject()
                              : list.last().json().value("variables").toObject().value("filter").toObject();
    }

    // A failure that carries a single GraphQL error with this message; its status and delay are
    // left at their defaults.
    static ServiceDouble::Failure graphQLFailure(const QString &message)
    {
        ServiceDouble::Failure failure;
        failure.graphQLErrors = QJsonArray{QJsonObject{{QStringLiteral("message"), message}}};
        return failure;
    }

    // FetchCommands answered with no commands at all.
    void answerNoCommands()
    {
        service->setOperationResponse(
            QStringLiteral("FetchCommands"),
            QJsonObject{{"data", QJsonObject{{"fetchCommands", QJsonObject{{"__typename", "Commands"},
                                                                            {"count", 0},
                                                                            {"edges", QJsonArray()}}}}}});
    }
};
