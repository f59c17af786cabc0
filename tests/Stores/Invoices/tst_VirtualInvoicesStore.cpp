/*
 * Checks that VirtualInvoicesStore sends a single request for a year of invoices, maps the answer
 * into rows and a total, and fails before sending when the user id cannot be used. The remaining
 * tests build list items and nodes straight from JSON, so they need no client. They cover the
 * personal share of compensation, the fixed order of activity shares, and the text for an
 * invoice's period and month. Time zone and locale are pinned once in initTestCase, so the date
 * text comes out the same on every machine.
 */
#include "Stores/Invoices/VirtualInvoicesStore.h"

#include "../ScriptedGraphQLClient.h"

#include "TaskRunner.h"
#include "OptionalMetaTypes.h"

#include <QJsonArray>
#include <QTest>

#include <ctime>

namespace VirtualInvoicesStoreTests {

using TestSupport::runTask;

namespace {

const QString operation = QStringLiteral("FetchUserVirtualInvoices");

// 1 March 2026 00:00 UTC and 31 March 2026 23:59:59 UTC.
constexpr double marchStart = 1772323200;
// The end is the month's last second, so adding 86400 seconds moves it into the next month for the
// rows that cross a month.
constexpr double marchEnd = 1775001599;

// Only the two compensations vary. With the defaults, personal 100 out of a 400 total gives the
// 0.25 share of the "a quarter" row.
QJsonObject node(qint64 id, double work = 300, double personal = 100)
{
    return {{"__typename", "VirtualInvoice"}, {"id", id}, {"startDate", marchStart}, {"endDate", marchEnd},
            {"workCompensation", work}, {"personalCompensation", personal}, {"commandRatio", 0.2},
            {"aiCodingRatio", 0.5}, {"manualCodingRatio", 0.3}, {"workCommandSeconds", 3000.0},
            {"personalCommandSeconds", 60.0}, {"personalCommandCompensation", 10.0},
            {"workingAICodingDurationSeconds", 900.0}, {"personalAICodingDurationSeconds", 120.0},
            {"personalAICodingCompensation", 20.0}, {"workingManualCodingDurationSeconds", 0.0},
            {"personalManualCodingDurationSeconds", 180.0}, {"personalManualCodingCompensation", 70.0},
            {"workingCareers", QJsonArray()}};
}

// The total is passed apart from the nodes, so an answer can claim more invoices than it returns.
QJsonObject answer(const QJsonArray &nodes, qint64 total)
{
    return {{"fetchUser", QJsonObject{{"id", 1842}, {"virtualInvoices", QJsonObject{{"nodes", nodes}, {"total", total}}}}}};
}

// The node is built straight from the JSON fields, with no store involved.
VirtualInvoiceListItem item(const QJsonObject &fields)
{
    return VirtualInvoiceListItem{VirtualInvoiceNode(fields)};
}

} // namespace

class tst_VirtualInvoicesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // tzset makes the C time functions pick up the new TZ, and the default locale fixes month
    // names to US English.
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // loadCached sends one cache-first request with month offset 0 and limit 12, and no login;
    // refresh then repeats it network-only.
    void sendsOneRequestForTwelveMonths()
    {
        ScriptedGraphQLClient client;
        client.answers[operation] = answer({node(3300), node(3299)}, 20);
        VirtualInvoicesStore store(1842, client);
        runTask(store.invoices().loadCached());
        QCOMPARE(client.count(operation), 1);
        const QJsonObject variables = client.last(operation).variables();
        QCOMPARE(variables, (QJsonObject{{"id", 1842}, {"pagination", QJsonObject{{"monthOffset", 0}, {"limit", 12}}}}));
        QVERIFY(!variables.contains("login"));
        QCOMPARE(client.last(operation).policy, std::optional(CachePolicy::CacheFirst));
        const auto *list = store.invoices().state().value();
        QVERIFY(list);
        QCOMPARE(list->rows.size(), std::size_t(2));
        QCOMPARE(list->rows.front().id(), 3300);
        // The service's count stands even when it returned fewer rows.
        QCOMPARE(list->total, 20);
        // row() looks an invoice up by id and returns null for an id that is not in the list.
        QCOMPARE(list->row(3299)->id(), 3299);
        QVERIFY(!list->row(1));

        runTask(store.invoices().refresh());
        QCOMPARE(client.last(operation).policy, std::optional(CachePolicy::NetworkOnly));
    }

    void noInvoicesIsEmpty()
    {
        ScriptedGraphQLClient client;
        client.answers[operation] = answer({}, 0);
        VirtualInvoicesStore store(1842, client);
        runTask(store.invoices().loadCached());
        // No nodes and a total of 0 give the Empty kind, not a value with no rows.
        QCOMPARE(store.invoices().stateKind(), PageStateKind::Empty);
    }

    // A missing id and an id too large for 32 bits both fail with kind Other and send no request,
    // but they show different messages.
    void failsWithoutSendingForAnUnusableUser_data()
    {
        QTest::addColumn<std::optional<qint64>>("userId");
        QTest::addColumn<QString>("message");
        QTest::newRow("no user id") << std::optional<qint64>() << QStringLiteral("No user information available.");
        QTest::newRow("beyond 32 bits") << std::optional<qint64>(qint64(1) << 40)
                                        << QStringLiteral("Something went wrong. Please try again.");
    }
    void failsWithoutSendingForAnUnusableUser()
    {
        QFETCH(std::optional<qint64>, userId);
        QFETCH(QString, message);
        ScriptedGraphQLClient client;
        VirtualInvoicesStore store(userId, client);
        runTask(store.invoices().loadCached());
        QCOMPARE(store.invoices().stateKind(), PageStateKind::Error);
        QCOMPARE(store.invoices().loadError()->message(), message);
        QCOMPARE(store.invoices().loadError()->kind(), StoreError::Kind::Other);
        QCOMPARE(client.count(operation), 0);
    }

    // The share is null when the sum is zero, negative or not a number, rather than a computed
    // value.
    void personalShare_data()
    {
        QTest::addColumn<double>("work");
        QTest::addColumn<double>("personal");
        QTest::addColumn<std::optional<double>>("share");
        QTest::newRow("a quarter") << 300.0 << 100.0 << std::optional<double>(0.25);
        QTest::newRow("both zero") << 0.0 << 0.0 << std::optional<double>();
        QTest::newRow("negative sum") << -300.0 << 100.0 << std::optional<double>();
        QTest::newRow("not a number") << qQNaN() << 100.0 << std::optional<double>();
    }
    void personalShare()
    {
        QFETCH(double, work);
        QFETCH(double, personal);
        QFETCH(std::optional<double>, share);
        QCOMPARE(item(node(1, work, personal)).personalShare(), share);
    }

    // The order is always commands, AI coding, then manual coding. Each entry carries its ratio,
    // work seconds, personal seconds and personal compensation from the node.
    void activitiesComeInFixedOrder()
    {
        using Kind = VirtualInvoiceActivity::Kind;
        const auto activities = item(node(1)).activities();
        QCOMPARE(activities[0], (VirtualInvoiceActivity{Kind::commands, 0.2, 3000, 60, 10}));
        QCOMPARE(activities[1], (VirtualInvoiceActivity{Kind::aiCoding, 0.5, 900, 120, 20}));
        QCOMPARE(activities[2], (VirtualInvoiceActivity{Kind::manualCoding, 0.3, 0, 180, 70}));
        // An invoice without any of the numbers still has its three shares, all zero.
        const auto empty = item(QJsonObject{{"id", 2}}).activities();
        QCOMPARE(empty[2], (VirtualInvoiceActivity{Kind::manualCoding, 0, 0, 0, 0}));
        // Matching is case sensitive, so "aicoding" gives no kind.
        QCOMPARE(VirtualInvoiceActivity::kindFromRawValue(QStringLiteral("aiCoding")), std::optional(Kind::aiCoding));
        QVERIFY(!VirtualInvoiceActivity::kindFromRawValue(QStringLiteral("aicoding")));
    }

    // Within one month the day range shares one month name. An end before the start shows only the
    // start day. Crossing a month names both months, and crossing a year names both years.
    void periodText_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("one month") << marchStart << marchEnd << QStringLiteral("Mar 1 \u2013 31, 2026");
        QTest::newRow("end before start") << marchStart << marchStart - 86400 << QStringLiteral("Mar 1, 2026");
        QTest::newRow("across months") << marchStart << marchEnd + 86400 << QStringLiteral("Mar 1 \u2013 Apr 1, 2026");
        QTest::newRow("across years") << 1796083200.0 << 1798761599.0 + 86400
                                      << QStringLiteral("Dec 1, 2026 \u2013 Jan 1, 2027");
    }
    void periodText()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, text);
        // Only the two dates are set, so the period text depends on nothing else.
        const VirtualInvoiceNode invoice(QJsonObject{{"startDate", start}, {"endDate", end}});
        QCOMPARE(invoicePeriodText(invoice), text);
        // The full month name and year come from the standard node's dates.
        QCOMPARE(invoiceMonthText(VirtualInvoiceNode(node(1))), QStringLiteral("March 2026"));
    }
};

} // namespace VirtualInvoicesStoreTests

using VirtualInvoicesStoreTests::tst_VirtualInvoicesStore;

QTEST_GUILESS_MAIN(tst_VirtualInvoicesStore)
#include "tst_VirtualInvoicesStore.moc"
