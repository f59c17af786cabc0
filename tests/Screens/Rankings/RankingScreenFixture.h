#pragma once

#include "TestDefaults.h"

#include "App/Model/SceneStorage.h"
#include "App/Navigation/MacRouter.h"
#include "Core/UserDefaults.h"
#include "Platform/UrlOpener.h"
#include "Screens/Rankings/RankingView.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"

#include "ServiceDouble.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

// The ranking and profile screens over the service double: a network service talking to it,
// one window's registry and router, fresh user defaults and an opener that records links.
struct RankingScreenFixture
{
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
    // The logins whose profiles a screen asked for, as the test records them.
    QStringList openedProfiles;

    bool start()
    {
        service = std::make_unique<ServiceDouble>();
        if (!service->listen(0))
            return false;
        network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                   service->baseUrl());
        registry = std::make_unique<MacStoreRegistry>(1842);
        router = std::make_unique<MacRouter>();
        defaults = std::make_unique<TestDefaults>();
        return true;
    }

    void stop()
    {
        registry.reset();
        // The dropped stores go now, cancelling their loads while the network service still
        // lives (destroying it under an awaited reply is not survivable).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        router.reset();
        network.reset();
        service.reset();
        defaults.reset();
    }

    ProfileViewContext profileContext() { return ProfileViewContext{nullptr, &opener, &QDateTime::currentDateTime}; }

    std::shared_ptr<PublicProfileStore> profileStore(const QString &login)
    {
        return registry->store<PublicProfileStore>(PublicProfileStore::registryKey(login),
                                                   [this, login] { return new PublicProfileStore(login, *network); });
    }

    RankingView::Context rankingContext()
    {
        RankingInspector::Context inspector{profileContext(), QStringLiteral("orvella.dev"),
                                            [this](const QString &login) { return profileStore(login); }};
        return RankingView::Context{inspector, userId, &defaults->defaults(), nullptr, scene()};
    }

    // The storage of the one window these screens are shown in.
    SceneStorage scene() { return SceneStorage(defaults->defaults(), QStringLiteral("main")); }

    std::shared_ptr<RankingStore> rankingStore()
    {
        return registry->store<RankingStore>(QString::fromLatin1(RankingStore::registryKey),
                                             [this] { return new RankingStore(RankingLoader(*network)); });
    }

    QList<ServiceDouble::RecordedRequest> requests(const QString &operation) const
    {
        return service->requests(operation);
    }
};
