/*
 * Runs HostsLoader against a local service double through a real NetworkService, so each test
 * checks both the request the loader sends and how it maps the answer. init() gives every test a
 * fresh double and a network service aimed at its base URL with a fixed token, and cleanup() drops
 * them in reverse order. The tests cover the split of hosts by last use against an injected clock,
 * an empty host list, and the request variables, including an id the loader refuses to send.
 */
#include "TaskRunner.h"

#include "Services/NetworkService.h"
#include "Stores/Hosts/HostsLoader.h"
#include "Stores/StoreError.h"

#include "ServiceDouble.h"

#include <QTest>

using TestSupport::runTask;

class tst_HostsLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void splitsByTheThirtyDayRule();
    void noHostsGivesNothing();
    void sendsTheUserIdAndNulls();

private:
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
};

void tst_HostsLoader::init()
{
    m_service = std::make_unique<ServiceDouble>();
    // The double has to be listening before its baseUrl() is handed to the network service below.
    QVERIFY(m_service->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_service->baseUrl());
}

void tst_HostsLoader::cleanup()
{
    // The network service is released before the double it was aimed at, the reverse of the order
    // in init().
    m_network.reset();
    m_service.reset();
}

void tst_HostsLoader::splitsByTheThirtyDayRule()
{
    // 30 days before this is exactly the last use of "maya-studio.local" (1796894820): not active.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1796894820 + HostsData::kActiveWindowSeconds);
    // The clock is injected, so the split depends on this fixed instant and not on the wall clock.
    HostsLoader loader(*m_network, [now] { return now; });
    auto outcome = runTask(loader.fetch(1842, FetchPolicy::Refresh));
    QVERIFY(outcome.value && outcome.value->has_value());
    const HostsData &hosts = **outcome.value;
    auto names = [](const QList<HostsData::HostEdge> &edges) {
        QStringList list;
        for (const auto &edge : edges)
            list.append(edge.hostname());
        return list;
    };
    QCOMPARE(names(hosts.all), (QStringList{"maya-mbp.local", "devbox-01", "maya-studio.local", "old-thinkpad",
                                            "ci-runner-east", "tokyo-mini.local", "lab-pi", "vpn-gateway"}));
    // Active and inactive together make up all, each keeping the order of all; the boundary host
    // counts as inactive.
    QCOMPARE(names(hosts.active), (QStringList{"maya-mbp.local", "devbox-01", "ci-runner-east"}));
    QCOMPARE(names(hosts.inactive), (QStringList{"maya-studio.local", "old-thinkpad", "tokyo-mini.local", "lab-pi",
                                                 "vpn-gateway"}));
}

void tst_HostsLoader::noHostsGivesNothing()
{
    m_service->setOperationResponse(
        QStringLiteral("FetchUserHosts"),
        QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 1842}, {"login", "mchen"},
                                                                   {"hosts", QJsonObject{{"__typename", "HostList"},
                                                                                         {"count", 0},
                                                                                         {"edges", QJsonArray()}}}}}}}});
    HostsLoader loader(*m_network);
    auto outcome = runTask(loader.fetch(1842, FetchPolicy::Cached));
    QVERIFY(outcome.value);
    // Zero edges give a successful outcome that holds no HostsData, not an empty HostsData.
    QVERIFY(!outcome.value->has_value());
}

void tst_HostsLoader::sendsTheUserIdAndNulls()
{
    HostsLoader loader(*m_network);
    QVERIFY(runTask(loader.fetch(1842, FetchPolicy::Cached)).value);
    const auto requests = m_service->requests(QStringLiteral("FetchUserHosts"));
    QCOMPARE(requests.size(), 1);
    // The id goes out as given, while login and filter are sent as explicit nulls rather than left
    // out.
    QCOMPARE(requests.first().json().value("variables").toObject(),
             (QJsonObject{{"id", 1842}, {"login", QJsonValue::Null}, {"filter", QJsonValue::Null}}));

    // 2^40 is beyond the 32-bit integer range, so the loader fails with StoreError; the unchanged
    // request count below shows that nothing was sent.
    auto refused = runTask(loader.fetch(qint64(1) << 40, FetchPolicy::Cached));
    QVERIFY(TestSupport::errorAs<StoreError>(refused.error));
    QCOMPARE(m_service->requests(QStringLiteral("FetchUserHosts")).size(), 1);
}

QTEST_GUILESS_MAIN(tst_HostsLoader)
#include "tst_HostsLoader.moc"
