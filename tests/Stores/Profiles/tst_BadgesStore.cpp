/*
 * Tests BadgesStore through a recording GraphQL client that keeps each request's name and
 * variables and returns canned answers. The tests cover loading the badges resource by user id and
 * refusing to send anything when the id is missing or does not fit 32 bits. They also check that
 * setEmbed signals only on a real change.
 */
#include "../Rankings/RecordingGraphQLClient.h"
#include "TaskRunner.h"

#include "Stores/Profiles/BadgesStore.h"

#include <QSignalSpy>
#include <QTest>

using TestSupport::runTask;

class tst_BadgesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fetch goes out as FetchUserBadges with the numeric id and a null login. The checked
    // login, scope count and top command come from the recording client's canned answer.
    void loadsTheSignedInUserById()
    {
        RecordingGraphQLClient client;
        BadgesStore store(1842, client);
        runTask(store.badges().loadIfNeeded());

        QCOMPARE(client.requestNames(), QStringList{"FetchUserBadges"});
        const QJsonObject expected{{"id", 1842}, {"login", QJsonValue::Null}};
        QCOMPARE(*client.requests.first().variables, expected);

        const BadgesData *data = store.badges().state().value();
        QVERIFY(data);
        QCOMPARE(data->user.login(), QStringLiteral("mchen"));
        QCOMPARE(data->costPublic, false);
        QCOMPARE(data->scopes.size(), size_t(3));
        // The second scope has no repository, yet it still has an id.
        QCOMPARE(data->scopes[1].repository, std::nullopt);
        QCOMPARE(data->scopes[1].id(), QStringLiteral("orvella"));
        QCOMPARE(data->topCommandIfPresent(), QStringLiteral("git"));
    }

    void withoutUserIdNothingIsSent()
    {
        RecordingGraphQLClient client;
        // With no user id, the load fails with a fixed message and sends no request.
        BadgesStore store(std::nullopt, client);
        runTask(store.badges().loadIfNeeded());
        QVERIFY(client.requests.isEmpty());
        QCOMPARE(store.badges().state().errorMessage(), QStringLiteral("No user information available."));
    }

    void idOutsideThirtyTwoBitsIsAnError()
    {
        RecordingGraphQLClient client;
        // Two to the power forty does not fit a 32-bit id, so the load ends in an error without a
        // request.
        BadgesStore store(qint64(1) << 40, client);
        runTask(store.badges().loadIfNeeded());
        QVERIFY(client.requests.isEmpty());
        QVERIFY(store.badges().state().isError());
    }

    // A default EmbedBadgeSelection equals the initial one, so setting it emits nothing, and a
    // differing selection emits exactly once.
    void embedAnnouncesOnlyChanges()
    {
        RecordingGraphQLClient client;
        BadgesStore store(1842, client);
        QSignalSpy changed(&store, &BadgesStore::embedChanged);
        QCOMPARE(store.embed(), EmbedBadgeSelection{});
        store.setEmbed(EmbedBadgeSelection{});
        QCOMPARE(changed.count(), 0);
        store.setEmbed(EmbedBadgeSelection{EmbedBadgeKind::count, EmbedBadgeFormat::html, std::nullopt});
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_BadgesStore)
#include "tst_BadgesStore.moc"
