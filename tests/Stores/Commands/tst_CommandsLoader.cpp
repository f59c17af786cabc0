/*
 * Tests CommandsLoader, which sends the commands service requests and decodes their answers,
 * against the fake service in CommandsServiceFixture. The fixture logs each request by operation
 * name, so the tests can check variables and tell which calls reached the service and which were
 * answered from the cache. Each test gets a started service and a fresh loader built on its
 * network. The cases cover recent commands, cached and refreshed top commands, the visibility
 * mutation, an unknown id, and ids that do not fit 32 bits.
 */
#include "CommandsServiceFixture.h"
#include "TaskRunner.h"

#include "Stores/Commands/CommandsLoader.h"
#include "Stores/StoreError.h"

#include <QJsonDocument>
#include <QTest>

using TestSupport::runTask;

class tst_CommandsLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void recentCommandsAskTheServiceUnfiltered();
    void topCommandsFollowThePolicy();
    void changeVisibilitySendsTheLevel();
    void fetchCommandOfAnUnknownIdGivesNothing();
    void idsBeyond32BitsAreRefused();

private:
    CommandsServiceFixture m_fixture;
    // Held in an optional so the loader can be built after the fixture's network exists and
    // destroyed before the fixture stops.
    std::optional<CommandsLoader> m_loader;
};

void tst_CommandsLoader::init()
{
    QVERIFY(m_fixture.start());
    m_loader.emplace(*m_fixture.network);
}

void tst_CommandsLoader::cleanup()
{
    m_loader.reset();
    m_fixture.stop();
}

void tst_CommandsLoader::recentCommandsAskTheServiceUnfiltered()
{
    // Two runs of the same call: both must reach the service, unlike the cached top commands
    // below.
    for (int run = 0; run < 2; ++run) {
        auto outcome = runTask(m_loader->recentCommands(1842, CommandsLoader::kRecentCommandsLimit));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->size(), 10);
    }
    // Never from the cache: both calls reached the service.
    const auto requests = m_fixture.requests(QStringLiteral("FetchCommands"));
    QCOMPARE(requests.size(), 2);
    const QJsonObject variables = requests.last().json().value("variables").toObject();
    // The limit sent is kRecentCommandsLimit, which the ten rows returned match; lastId 0 asks for
    // the first page.
    QCOMPARE(variables.value("pagination").toObject(), (QJsonObject{{"lastId", 0}, {"limit", 10}}));
    // QJsonObject keeps its keys sorted, so the compact text is stable: all eight filter lists are
    // sent empty.
    QCOMPARE(QJsonDocument(variables.value("filter").toObject()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"hostname":[],"ip":[],"mainCommand":[],"result":[],"sessionId":[],"shell":[],"time":[],"username":[]})"));
}

void tst_CommandsLoader::topCommandsFollowThePolicy()
{
    auto first = runTask(m_loader->fetchTopCommands(1842, FetchPolicy::Cached));
    QVERIFY(first.value);
    QVERIFY(first.value->size() >= 5);
    const TopCommandData git = first.value->first();
    QCOMPARE(git.id, QStringLiteral("git"));
    QCOMPARE(git.command, QStringLiteral("git"));
    QCOMPARE(git.count, 412);
    QCOMPARE(git.trend, 12.5);
    QCOMPARE(git.avgDuration, 184.0);

    // The second Cached call is answered without a request, and Refresh then forces one, bringing
    // the count to 2.
    QVERIFY(runTask(m_loader->fetchTopCommands(1842, FetchPolicy::Cached)).value);
    QCOMPARE(m_fixture.requests(QStringLiteral("FetchTopCommands")).size(), 1);
    QVERIFY(runTask(m_loader->fetchTopCommands(1842, FetchPolicy::Refresh)).value);
    QCOMPARE(m_fixture.requests(QStringLiteral("FetchTopCommands")).size(), 2);
}

void tst_CommandsLoader::changeVisibilitySendsTheLevel()
{
    auto outcome = runTask(m_loader->changeVisibility(918442, ShareLevel::protected_));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->shareLevel(), ShareLevel::protected_);
    QCOMPARE(m_fixture.lastVariables(QStringLiteral("ChangeCommandVisibility")).value("input").toObject(),
             (QJsonObject{{"commandId", 918442}, {"shareLevel", "protected"}}));
}

void tst_CommandsLoader::fetchCommandOfAnUnknownIdGivesNothing()
{
    auto unknown = runTask(m_loader->fetchCommand(7, FetchPolicy::Cached));
    QVERIFY(unknown.finished);
    QVERIFY(!unknown.error);
    // An unknown id is a finished, error-free result holding an empty optional, not a failure.
    QVERIFY(unknown.value && !unknown.value->has_value());

    auto known = runTask(m_loader->fetchCommand(918442, FetchPolicy::Cached));
    QVERIFY(known.value && known.value->has_value());
    QCOMPARE((*known.value)->mainCommand(), QStringLiteral("git"));
}

void tst_CommandsLoader::idsBeyond32BitsAreRefused()
{
    // tooLarge is 2147483648, one past the qint32 maximum, and −tooLarge − 1 is −2147483649, one
    // below the qint32 minimum; both ends of the range are checked.
    const qint64 tooLarge = qint64(std::numeric_limits<qint32>::max()) + 1;
    auto fetch = runTask(m_loader->fetchCommand(tooLarge, FetchPolicy::Cached));
    auto change = runTask(m_loader->changeVisibility(-tooLarge - 1, ShareLevel::public_));
    auto recent = runTask(m_loader->recentCommands(tooLarge, 10));
    for (const std::exception_ptr &error : {fetch.error, change.error, recent.error}) {
        const auto *storeError = TestSupport::errorAs<StoreError>(error);
        QVERIFY(storeError);
        QCOMPARE(storeError->message(), QStringLiteral("Something went wrong. Please try again."));
    }
    // All three calls fail before sending, so the service saw no request at all.
    QCOMPARE(m_fixture.service->requests().size(), 0);
}

QTEST_GUILESS_MAIN(tst_CommandsLoader)
#include "tst_CommandsLoader.moc"
