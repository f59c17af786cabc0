/*
 * Checks the JSON that the account input and paging helpers build, by comparing its compact
 * serialised bytes with hand-written strings. The cursor slot runs once for each row of
 * nextCursor_data, and the mute slot once for each row of mute_data. The cursor rows cover full,
 * short, empty and repeated pages and an id past 32 bits, and only the two full pages give a next
 * cursor. All mute rows share one fixed moment and zone.
 */
#include "API/AccountInputs.h"
#include "API/AccountPaging.h"
#include "API/DeviceMute.h"

#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;

namespace {

// QJsonObject keeps its keys sorted, so the compact bytes list the keys alphabetically with no
// spaces, and each expected string below is written in that order.
template<typename Input>
QByteArray compactJson(const Input &input)
{
    return QJsonDocument(input.toJson()).toJson(QJsonDocument::Compact);
}

// Gives count ids, starting at first and step apart: ids(8200, 20, -1) runs from 8200 down to
// 8181.
QList<qint64> ids(qint64 first, int count, qint64 step)
{
    QList<qint64> list;
    for (int i = 0; i < count; ++i)
        list.append(first + i * step);
    return list;
}

} // namespace

class tst_AccountInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void securityLogAndPasskeys()
    {
        // Without an action type the filter is null; with one, it holds only actionType.
        QVERIFY(auditLogFilter(std::nullopt).isNull());
        QCOMPARE(compactJson(auditLogFilter(QStringLiteral("security")).value()), QByteArray(R"({"actionType":"security"})"));
        QCOMPARE(compactJson(AccountPaging::firstPage(AccountPaging::securityLogFirstLastId, AccountPaging::securityLogPageSize)),
                 QByteArray(R"({"lastId":536870912,"limit":20})"));

        // A rename trims surrounding whitespace; a blank name, or one that trims to the old name,
        // gives nullopt, so nothing is sent.
        QCOMPARE(passkeyRenameName(QStringLiteral("  Work Mac \n"), QStringLiteral("Old")), QStringLiteral("Work Mac"));
        QCOMPARE(passkeyRenameName(QStringLiteral("   "), QStringLiteral("Old")), std::nullopt);
        QCOMPARE(passkeyRenameName(QStringLiteral(" Old "), QStringLiteral("Old")), std::nullopt);
    }

    void regulationConfirmation()
    {
        // The zone and locale are passed in, so the input does not depend on the machine that runs
        // the test.
        const auto input = regulationConfirmationInput(RegulationChallengeKind::alibaba,
                                                       QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")));
        QCOMPARE(compactJson(input),
                 QByteArray(R"({"challenge":"ALIBABA","locale":"de_DE","source":"macos","timezone":"Europe/Berlin"})"));
    }

    void nextCursor_data()
    {
        QTest::addColumn<int>("lastId");
        QTest::addColumn<QList<qint64>>("page");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("afterLast");     // -1: the list ends
        QTest::addColumn<int>("afterSmallest");

        // Twenty descending ids fill a page of twenty, so the last id and the smallest id are the
        // same, 8181, and both functions give it.
        QTest::newRow("full page, descending ids") << 536870912 << ids(8200, 20, -1) << 20 << 8181 << 8181;
        // Here the last id (950) and the smallest (812) differ, so each function gives a different
        // cursor.
        QTest::newRow("full page, last is not smallest") << 1073741824 << QList<qint64>{900, 812, 950} << 3 << 950 << 812;
        // Nineteen ids for a limit of twenty make a short page, so no cursor follows.
        QTest::newRow("short page ends") << 536870912 << ids(8200, 19, -1) << 20 << -1 << -1;
        QTest::newRow("empty page ends") << 0 << QList<qint64>{} << 50 << -1 << -1;
        // A service that answers the cursor's own page again would be asked for it forever.
        QTest::newRow("same page again ends") << 812 << QList<qint64>{812} << 1 << -1 << -1;
        // A cursor past 32 bits cannot be sent; the list ends instead of wrapping.
        QTest::newRow("id past 32 bits") << 0 << QList<qint64>{5000000000LL} << 1 << -1 << -1;
    }

    void nextCursor()
    {
        QFETCH(int, lastId);
        QFETCH(QList<qint64>, page);
        QFETCH(int, limit);
        QFETCH(int, afterLast);
        QFETCH(int, afterSmallest);
        // value_or(-1) turns nullopt, the end of the list, into the column's -1.
        QCOMPARE(AccountPaging::nextCursorAfterLast(lastId, page, limit).value_or(-1), afterLast);
        QCOMPARE(AccountPaging::nextCursorAfterSmallest(lastId, page, limit).value_or(-1), afterSmallest);
    }

    void listFilters()
    {
        // An absent type is still sent, as an explicit null.
        QCOMPARE(compactJson(AccountPaging::inboxFilter(false, std::nullopt)), QByteArray(R"({"type":null,"unreadOnly":false})"));
        QCOMPARE(compactJson(AccountPaging::inboxFilter(true, NotificationType::warning)),
                 QByteArray(R"({"type":"WARNING","unreadOnly":true})"));
        QCOMPARE(compactJson(AccountPaging::unreadCountFilter()), QByteArray(R"({"unreadOnly":true})"));
        QCOMPARE(compactJson(AccountPaging::quotaResetJobsFilter()), QByteArray(R"({"type":"ANTHROPIC_USAGE_RESET"})"));
        QCOMPARE(compactJson(AccountPaging::scheduledJobsPage()), QByteArray(R"({"limit":10,"offset":0})"));
        QCOMPARE(compactJson(AccountPaging::invoicesPage()), QByteArray(R"({"limit":12,"monthOffset":0})"));
        QCOMPARE(compactJson(AccountPaging::firstPage(AccountPaging::downloadsFirstLastId, AccountPaging::downloadsPageSize)),
                 QByteArray(R"({"lastId":1073741824,"limit":50})"));
    }

    void mute_data()
    {
        // The option is kept in an int column and cast back to MuteOption in mute().
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("expected");

        // Now: 2026-02-10 15:20 in Berlin (UTC+1).
        QTest::newRow("unmute sends null") << int(MuteOption::active) << QByteArray(R"({"id":12,"mutedUntil":null})");
        QTest::newRow("end of today") << int(MuteOption::untilEndOfToday)
                                      << QByteArray(R"({"id":12,"mutedUntil":1770764399000})");
        QTest::newRow("end of month") << int(MuteOption::untilEndOfMonth)
                                      << QByteArray(R"({"id":12,"mutedUntil":1772319599000})");
        QTest::newRow("permanently") << int(MuteOption::permanently)
                                     << QByteArray(R"({"id":12,"mutedUntil":253370764800000})");
    }

    void mute()
    {
        QFETCH(int, option);
        QFETCH(QByteArray, expected);
        const QDateTime now(QDate(2026, 2, 10), QTime(15, 20), QTimeZone("Europe/Berlin"));
        // now is fixed in the Berlin zone, so the mutedUntil values do not depend on the clock or
        // zone of the machine.
        QCOMPARE(compactJson(muteDeviceInput(12, MuteOption(option), now)), expected);
        // The permanent threshold is exact: one millisecond less is an ordinary mute.
        QVERIFY(isPermanentMute(permanentMuteMilliseconds));
        QVERIFY(!isPermanentMute(permanentMuteMilliseconds - 1));
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(tst_AccountInputs)
#include "tst_AccountInputs.moc"
