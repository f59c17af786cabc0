/*
 * Tests the value-level notification code: decoding a GraphQL edge into a NotificationItem,
 * resolving its action link against a web base URL, grouping items by local day, the day group id,
 * and fetching the unread count through a scripted GraphQL client. The helpers build a complete
 * edge with a chosen type, link and creation time, bare items with only an id and a time, and
 * Berlin local times in one fixed month.
 */
#include "Stores/Notifications/NotificationItem.h"
#include "Stores/Notifications/UnreadNotificationCount.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace NotificationItemTests {

namespace {

// Grouping is done in this zone, so day boundaries are Berlin midnights.
const QTimeZone berlin("Europe/Berlin");

// A complete edge with every field the decoder reads. Only the type, link and creation time vary
// between callers.
QJsonObject edge(const QJsonValue &type, const QJsonValue &actionUrl, const QJsonValue &createdAt)
{
    return QJsonObject{{"__typename", "Notification"}, {"id", 41}, {"title", "Top-up landed"},
                       {"content", "50 credits"}, {"type", type}, {"actionUrl", actionUrl},
                       {"actionText", ""}, {"read", false}, {"readAt", QJsonValue::Null},
                       {"expiresAt", QJsonValue::Null}, {"createdAt", createdAt}};
}

// A bare item with only an id and an optional creation time, which is all that grouping looks at.
NotificationItem itemAt(qint64 id, const std::optional<QDateTime> &createdAt)
{
    NotificationItem item;
    item.id = id;
    item.createdAt = createdAt;
    return item;
}

// Local time on the given day of the month at the given hour, in the fixed month used by the
// grouping test.
QDateTime local(int day, int hour) { return QDateTime(QDate(2026, 1, day), QTime(hour, 0), berlin); }

} // namespace

class tst_NotificationItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data();
    void decoding();
    void actionURL_data();
    void actionURL();
    void groupsRunsByDay();
    void dayGroupId();
    void unreadCountReadsTheCountNotTheEdges();
};

// Each known type string maps to its lowercase kind; an unrecognised type falls back to info.
void tst_NotificationItem::decoding_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    QTest::newRow("INFO") << "INFO" << "info";
    QTest::newRow("WARNING") << "WARNING" << "warning";
    QTest::newRow("ERROR") << "ERROR" << "error";
    QTest::newRow("SUCCESS") << "SUCCESS" << "success";
    QTest::newRow("unknown") << "PROMO" << "info";
}

void tst_NotificationItem::decoding()
{
    QFETCH(QString, type);
    QFETCH(QString, kind);
    // An empty actionUrl and an empty actionText both decode to nullopt, and the creation time
    // keeps its fractional 500 ms.
    const auto item = NotificationItem::fromEdge(NotificationItem::Edge(edge(type, "", "2026-01-05T09:00:00.5Z")));
    QCOMPARE(notificationKindRawValue(item.kind), kind);
    QCOMPARE(item.actionURLString, std::nullopt);
    QCOMPARE(item.actionText, std::nullopt);
    QCOMPARE(item.createdAt->toMSecsSinceEpoch(),
             QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0, 500), Qt::UTC).toMSecsSinceEpoch());
    // A creation time that cannot be parsed gives nullopt rather than an invalid date.
    QCOMPARE(NotificationItem::fromEdge(NotificationItem::Edge(edge(type, QJsonValue::Null, "yesterday"))).createdAt,
             std::nullopt);
}

// Only web links, the app's own scheme and mailto survive. A capital HTTPS scheme comes back
// lowercased, and a bare path is joined to the web base. Script, file and ftp links are rejected,
// and so is a web link without a host.
void tst_NotificationItem::actionURL_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url"); // empty for none
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("ftp") << "ftp://files.example/a" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("capital HTTPS") << "HTTPS://x.example/a" << "https://x.example/a";
    QTest::newRow("own scheme") << "orvella://sessions/12" << "orvella://sessions/12";
    QTest::newRow("mail") << "mailto:help@orvella.example" << "mailto:help@orvella.example";
    QTest::newRow("path on the web site") << "/settings/billing" << "https://web.example/settings/billing";
    // A space or a control character made the strict reading fail, and the tolerant one that
    // followed kept the file or script scheme without checking it.
    QTest::newRow("file with a space") << "file:///etc/pass wd" << "";
    QTest::newRow("file with a control character") << "file:///etc/passwd\x01" << "";
    QTest::newRow("script with a space") << "javascript:alert(1) " << "";
    QTest::newRow("script with a line feed") << "javascript:alert(1)\n" << "";
    QTest::newRow("web link with a space") << "https://x.example/a b" << "https://x.example/a b";
    QTest::newRow("web link without a host") << "https:///settings" << "";
}

void tst_NotificationItem::actionURL()
{
    QFETCH(QString, link);
    QFETCH(QString, url);
    NotificationItem item;
    item.actionURLString = link;
    const auto resolved = item.actionURL(QUrl(QStringLiteral("https://web.example")));
    // An empty expected column means no URL at all; otherwise the resolved string must match
    // exactly.
    QCOMPARE(resolved.has_value(), !url.isEmpty());
    if (resolved)
        QCOMPARE(resolved->toString(), url);
}

// Groups are runs of consecutive items, not one group per day. Items 1 and 2 share the later day,
// item 3 is on the earlier day, 4 and 5 are undated, and 6 returns to the later day, which gives
// sizes 2, 1, 2, 1. The last group repeats the first group's id.
void tst_NotificationItem::groupsRunsByDay()
{
    // An empty input gives no groups at all, not one empty group.
    QCOMPARE(groupNotificationsByDay(berlin, {}).size(), size_t(0));

    const auto groups = groupNotificationsByDay(
        berlin, {itemAt(1, local(5, 10)), itemAt(2, local(5, 8)), itemAt(3, local(4, 23)), itemAt(4, std::nullopt),
                 itemAt(5, std::nullopt), itemAt(6, local(5, 7))});
    QCOMPARE(groups.size(), size_t(4));
    QList<int> sizes;
    for (const auto &group : groups)
        sizes.append(int(group.items.size()));
    QCOMPARE(sizes, QList<int>({2, 1, 2, 1}));
    QCOMPARE(groups[0].day, QDate(2026, 1, 5).startOfDay(berlin));
    QCOMPARE(groups[1].day, QDate(2026, 1, 4).startOfDay(berlin));
    QCOMPARE(groups[2].id(), QStringLiteral("undated"));
    QCOMPARE(groups[3].id(), groups[0].id());
    QCOMPARE(groups[3].items[0].id, 6);
}

// The id is the number of seconds from a fixed reference instant, written with a fraction. One day
// after the reference reads 86400.0, and half a second after it reads 0.5.
void tst_NotificationItem::dayGroupId()
{
    NotificationDayGroup group;
    group.day = QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
    QCOMPARE(group.id(), QStringLiteral("86400.0"));
    group.day = QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0, 500), Qt::UTC);
    QCOMPARE(group.id(), QStringLiteral("0.5"));
}

// The answer lists one edge but reports an unreadCount of 3. The result is 3, so the count comes
// from that field and not from the edges. A Refresh fetch asks for one unread item with a
// network-only cache policy.
void tst_NotificationItem::unreadCountReadsTheCountNotTheEdges()
{
    ScriptedGraphQLClient client;
    client.answers[QStringLiteral("FetchUserNotifications")] = QJsonObject{
        {"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 7},
                                  {"notifications", QJsonObject{{"__typename", "NotificationList"},
                                                                {"edges", QJsonArray{edge("INFO", "", "")}},
                                                                {"totalCount", 9},
                                                                {"unreadCount", 3}}}}}};
    const auto count = TestSupport::runTask(fetchUnreadNotificationCount(7, FetchPolicy::Refresh, client));
    QCOMPARE(count.value, std::optional<qint64>(3));
    const auto &call = client.last(QStringLiteral("FetchUserNotifications"));
    QCOMPARE(QJsonDocument(call.variables()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"filter":{"unreadOnly":true},"id":7,"login":null,"pagination":{"lastId":0,"limit":1}})"));
    QCOMPARE(call.policy, std::optional(CachePolicy::NetworkOnly));
}

} // namespace NotificationItemTests

using NotificationItemTests::tst_NotificationItem;

QTEST_GUILESS_MAIN(tst_NotificationItem)
#include "tst_NotificationItem.moc"
