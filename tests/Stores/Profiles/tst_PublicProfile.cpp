/*
 * Tests the PublicProfiles helpers and PublicProfileStore. The helpers cover daily counts laid on
 * calendar days in a time zone and ending yesterday, private-profile detection from error text,
 * and profile links limited to http and https addresses with a host. They also cover a paid-tier
 * check that needs an end strictly after now. Store tests use a recording GraphQL client to check
 * the fetch by login and the private flag.
 */
#include "../Rankings/RecordingGraphQLClient.h"
#include "TaskRunner.h"

#include "Stores/Profiles/PublicProfileStore.h"

#include "Services/GraphQLError.h"

#include <QTest>

using TestSupport::runTask;

class tst_PublicProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows span daylight-saving changes, so the days must step by calendar date, not by
    // 24-hour blocks.
    void dailyCountsEndYesterdayByCalendarDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("values");
        QTest::addColumn<QDate>("firstDay");

        const QTimeZone berlin("Europe/Berlin");
        // 2026-03-29 is 23 hours long in Berlin; 2026-10-25 is 25 hours long.
        QTest::newRow("spring forward") << QDateTime(QDate(2026, 3, 31), QTime(0, 30), berlin) << 7 << QDate(2026, 3, 24);
        // Now is 27 October 23:50 and there are 7 values, so the days run from 20 to 26 October,
        // across the 25-hour day.
        QTest::newRow("fall back") << QDateTime(QDate(2026, 10, 27), QTime(23, 50), berlin) << 7 << QDate(2026, 10, 20);
        QTest::newRow("three values") << QDateTime(QDate(2026, 12, 14), QTime(9, 30), berlin) << 3 << QDate(2026, 12, 11);
        // With no values the result is empty, and firstDay is never read.
        QTest::newRow("no values") << QDateTime(QDate(2026, 12, 14), QTime(9, 30), berlin) << 0 << QDate();
    }
    void dailyCountsEndYesterdayByCalendarDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, values);
        QFETCH(QDate, firstDay);
        const QTimeZone berlin("Europe/Berlin");
        // Counts are 10, 20, 30 and so on, so each day's count also shows that the order is kept.
        QList<qint64> counts;
        for (int i = 0; i < values; ++i)
            counts << 10 * (i + 1);

        const auto days = PublicProfiles::profileDailyCounts(counts, now, berlin);
        QCOMPARE(int(days.size()), values);
        for (int i = 0; i < values; ++i) {
            const QDateTime local = days[size_t(i)].date.toTimeZone(berlin);
            QCOMPARE(local.date(), firstDay.addDays(i));
            // Each day must fall at local midnight in the given zone. The last day must be the day
            // before now's local date, for example 30 March for the spring row.
            QCOMPARE(local.time(), QTime(0, 0));
            QCOMPARE(days[size_t(i)].count, 10 * (i + 1));
        }
        if (values > 0)
            QCOMPARE(days.back().date.toTimeZone(berlin).date(), now.toTimeZone(berlin).date().addDays(-1));
    }

    void privateProfileIsReadFromTheText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isPrivate");
        // Matching is case-sensitive on lowercase "not allowed" or "privacy" anywhere in the
        // message, so the capitalised row is not private.
        QTest::newRow("not allowed inside a sentence") << "Access is not allowed for this user." << true;
        QTest::newRow("privacy") << "blocked by privacy settings" << true;
        QTest::newRow("other capitals") << "Not Allowed; Privacy" << false;
        QTest::newRow("other failure") << "user not found" << false;
    }
    void privateProfileIsReadFromTheText()
    {
        QFETCH(QString, message);
        QFETCH(bool, isPrivate);
        QCOMPARE(PublicProfiles::isPrivateProfileError(std::make_exception_ptr(GraphQLError::queryErrors({message}))),
                 isPrivate);
    }

    void profileLinkIsOnlyAWebAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("link");
        // Only http and https addresses with a non-empty host are kept. A bare host, an empty
        // string, other schemes and a missing host all give no link.
        QTest::newRow("https") << "https://priya.codes/about" << "https://priya.codes/about";
        QTest::newRow("http") << "http://example.org" << "http://example.org";
        QTest::newRow("bare host") << "priya.codes" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("no host") << "https:///path" << "";
    }
    void profileLinkIsOnlyAWebAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, link);
        const std::optional<QUrl> result = PublicProfiles::profileLinkURL(url);
        QCOMPARE(result ? result->toString() : QString(), link);
    }

    void paidTierEndsStrictlyAfterNow()
    {
        // The end time is in seconds since the epoch. An end equal to now counts as inactive, as
        // does one before it or none at all.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        QVERIFY(!PublicProfiles::isKestroveActive(std::nullopt, now));
        QVERIFY(!PublicProfiles::isKestroveActive(1'799'999'999.0, now));
        QVERIFY(!PublicProfiles::isKestroveActive(1'800'000'000.0, now));
        QVERIFY(PublicProfiles::isKestroveActive(1'800'000'001.0, now));
    }

    void storeLoadsTheLoginAsGiven()
    {
        RecordingGraphQLClient client;
        PublicProfileStore store(QStringLiteral("PNatarajan"), client);
        // The registry key keeps the login's case. Constructing the store sends nothing; only
        // loadIfNeeded starts the fetch.
        QCOMPARE(PublicProfileStore::registryKey(store.login()), QStringLiteral("publicProfile.PNatarajan"));
        QVERIFY(client.requests.isEmpty());

        runTask(store.resource().loadIfNeeded());
        QCOMPARE(client.requestNames(), QStringList{"FetchPublicProfile"});
        QCOMPARE(client.requests.first().variables->value("login").toString(), QStringLiteral("PNatarajan"));
        const PublicProfile *profile = store.resource().state().value();
        QVERIFY(profile);
        QCOMPARE(PublicProfiles::profileTopCommands(*profile).front(), (ProfileTopCommand{"git", 498}));
        QVERIFY(!store.isPrivate());
    }

    // A failure whose text reads as private marks the store private. A later failure of another
    // kind, loaded through loadCached, clears the flag.
    void privateFailureMarksTheStore()
    {
        RecordingGraphQLClient client;
        client.failures.insert("FetchPublicProfile", std::make_exception_ptr(GraphQLError::queryErrors(
                                                         {QStringLiteral("viewing this profile is not allowed")})));
        PublicProfileStore store(QStringLiteral("QuietDev"), client);
        runTask(store.resource().loadIfNeeded());
        QVERIFY(store.isPrivate());

        client.failures.insert("FetchPublicProfile",
                               std::make_exception_ptr(GraphQLError::queryErrors({QStringLiteral("timeout")})));
        runTask(store.resource().loadCached());
        QVERIFY(!store.isPrivate());
    }
};

QTEST_GUILESS_MAIN(tst_PublicProfile)
#include "tst_PublicProfile.moc"
