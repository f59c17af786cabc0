/*
 * Checks the plain data parts of the webhook model, with no client or store involved. It covers
 * how a draft's header text splits into lines and which of them are invalid, which URLs pass, and
 * the bounds that decide whether a draft may be submitted. It also covers the JSON input a draft
 * produces, how delivery bodies are shown, and how delivery and webhook records are read from
 * JSON. Each data-driven test feeds its rows to a single draft or free function and compares the
 * result.
 */
#include "Stores/Integrations/WebhookModel.h"

#include <QJsonArray>
#include <QTest>

namespace WebhookModelTests {

using namespace OrvellaAPI;

class tst_WebhookModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("invalid");
        // Lines split at CR, LF or both; blank lines are dropped and each kept line is trimmed of
        // spaces and tabs.
        QTest::newRow("crlf, empty line, blanks around")
            << QStringLiteral("Authorization: Bearer x\r\n\n  X-Team: core \t")
            << QStringList{"Authorization: Bearer x", "X-Team: core"} << QStringList{};
        // Unicode line and next-line separators and the vertical tab also end a line.
        QTest::newRow("other separators")
            << QStringLiteral("A: 1\u2028B: 2\u0085C: 3\vD: 4") << QStringList{"A: 1", "B: 2", "C: 3", "D: 4"}
            << QStringList{};
        // A line without a colon, or with nothing before it even after trimming, is invalid; an
        // empty value after the colon is allowed, and invalid lines are listed once per
        // occurrence, duplicates included.
        QTest::newRow("invalid lines")
            << QStringLiteral("NoColon\n: value\n   : value\nEmpty:")
            << QStringList{"NoColon", ": value", ": value", "Empty:"} << QStringList{"NoColon", ": value", ": value"};
    }
    void headerLines()
    {
        QFETCH(QString, text);
        WebhookDraft draft;
        draft.headersText = text;
        QTEST(draft.headerLines(), "lines");
        QTEST(draft.invalidHeaderLines(), "invalid");
    }

    void urlCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("valid");
        // The URL is trimmed and its scheme is compared without regard to case.
        QTest::newRow("spaces and upper-case scheme") << QStringLiteral("  HTTPS://hooks.example.com/a?b=1 \n") << true;
        QTest::newRow("http with port") << QStringLiteral("http://127.0.0.1:8080") << true;
        // Only http and https with a host pass; other schemes and a missing scheme fail.
        QTest::newRow("ftp") << QStringLiteral("ftp://example.com/x") << false;
        QTest::newRow("https without host") << QStringLiteral("https:///path") << false;
        QTest::newRow("mailto") << QStringLiteral("mailto:ops@example.com") << false;
        QTest::newRow("no scheme") << QStringLiteral("example.com/hook") << false;
    }
    void urlCheck()
    {
        QFETCH(QString, url);
        WebhookDraft draft;
        draft.url = url;
        QTEST(isValidWebhookURL(draft), "valid");
    }

    void canSubmit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("retries");
        QTest::addColumn<bool>("accepted");
        // Timeout 1 to 180 and retries 0 to 10 are accepted, both ends included; a name that is
        // blank after trimming, or any invalid header line, blocks submission.
        QTest::newRow("defaults") << "Deploy" << "" << 30 << 3 << true;
        QTest::newRow("bounds low") << "Deploy" << "" << 1 << 0 << true;
        QTest::newRow("bounds high") << "Deploy" << "" << 180 << 10 << true;
        QTest::newRow("timeout 0") << "Deploy" << "" << 0 << 3 << false;
        QTest::newRow("timeout 181") << "Deploy" << "" << 181 << 3 << false;
        QTest::newRow("retries -1") << "Deploy" << "" << 30 << -1 << false;
        QTest::newRow("retries 11") << "Deploy" << "" << 30 << 11 << false;
        QTest::newRow("blank name") << " \n " << "" << 30 << 3 << false;
        QTest::newRow("invalid header") << "Deploy" << "NoColon" << 30 << 3 << false;
    }
    void canSubmit()
    {
        QFETCH(QString, name);
        QFETCH(QString, headers);
        QFETCH(int, timeout);
        QFETCH(int, retries);
        WebhookDraft draft;
        draft.name = name;
        draft.headersText = headers;
        draft.timeoutSeconds = timeout;
        draft.retryCount = retries;
        // A valid URL, so only the fields under test decide the outcome.
        draft.url = QStringLiteral("https://hooks.example.com");
        QTEST(draft.canSubmit(), "accepted");
    }

    void inputIsTrimmedActiveAndUnverified()
    {
        WebhookDraft draft;
        draft.name = QStringLiteral("  Deploy ");
        draft.description = QStringLiteral(" \t");
        draft.url = QStringLiteral(" https://hooks.example.com/x ");
        draft.eventType = WebhookEventType::editorHeartbeat;
        draft.headersText = QStringLiteral(" A: 1 \n\nB: 2");
        // Name and URL are trimmed, an all-blank description becomes empty, header lines come out
        // as in headerLines(), the event type is written in snake case, and a new webhook is
        // active and unverified with the draft's default timeout of 30 and 3 retries.
        const QJsonObject expected{{"name", "Deploy"},
                                   {"description", ""},
                                   {"eventType", "editor_heartbeat"},
                                   {"url", "https://hooks.example.com/x"},
                                   {"headers", QJsonArray{"A: 1", "B: 2"}},
                                   {"active", true},
                                   {"verified", false},
                                   {"timeoutSeconds", 30},
                                   {"retryCount", 3}};
        QCOMPARE(draft.makeInput().toJson(), expected);
    }

    void prettyPrintedBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shown");
        // A JSON object is printed again with sorted keys, four-space indents and unescaped
        // slashes.
        QTest::newRow("object: sorted keys, slash unescaped")
            << QStringLiteral("{\"b\":1,\"a\":\"x/y\"}") << QStringLiteral("{\n    \"a\": \"x/y\",\n    \"b\": 1\n}");
        QTest::newRow("bare number") << QStringLiteral("42") << QStringLiteral("42");
        QTest::newRow("bare string") << QStringLiteral("\"ok\"") << QStringLiteral("\"ok\"");
        // Text that is blank, not JSON, or more than one value is shown unchanged.
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("plain text") << QStringLiteral("accepted") << QStringLiteral("accepted");
        QTest::newRow("two values") << QStringLiteral("1,2") << QStringLiteral("1,2");
    }
    void prettyPrintedBody()
    {
        QFETCH(QString, body);
        QTEST(prettyPrintedDeliveryBody(body), "shown");
    }

    void deliveryFromRecord_data()
    {
        QTest::addColumn<QJsonValue>("started");
        QTest::addColumn<QJsonValue>("ended");
        QTest::addColumn<qint64>("durationMs"); // -1 for none
        // A duration exists only when an end is present and not before the start; 1000 to 1250 ms
        // gives 250.
        QTest::newRow("no end") << QJsonValue(1000.0) << QJsonValue(QJsonValue::Null) << qint64(-1);
        QTest::newRow("end before start") << QJsonValue(2000.0) << QJsonValue(1000.0) << qint64(-1);
        QTest::newRow("equal") << QJsonValue(1500.0) << QJsonValue(1500.0) << qint64(0);
        QTest::newRow("elapsed") << QJsonValue(1000.0) << QJsonValue(1250.0) << qint64(250);
        // A span of 1e300 ms does not fit in 64 bits, so it gives no duration.
        QTest::newRow("span beyond 64 bits") << QJsonValue(0.0) << QJsonValue(1e300) << qint64(-1);
    }
    void deliveryFromRecord()
    {
        QFETCH(QJsonValue, started);
        QFETCH(QJsonValue, ended);
        QFETCH(qint64, durationMs);
        const QJsonObject record{{"id", 5},          {"status", "retrying"}, {"requestStartedAt", started},
                                 {"requestEndedAt", ended}, {"requestBody", ""}, {"responseBody", "{\"ok\":true}"},
                                 {"createdAt", 1767225600500.0}};
        const WebhookDelivery delivery = WebhookDelivery::fromJson(record);
        QCOMPARE(delivery.duration.has_value(), durationMs >= 0);
        if (durationMs >= 0)
            QCOMPARE(delivery.duration->count(), durationMs);
        // A status string that the enum does not know maps to Unknown.
        QCOMPARE(delivery.status, WebhookDelivery::Status::Unknown);
        // An empty request body is read as no body.
        QVERIFY(!delivery.requestBody);
        QCOMPARE(delivery.responseBody, std::optional<QString>(QStringLiteral("{\n    \"ok\": true\n}")));
        // Delivery times are read as milliseconds, so 1767225600500.0 keeps its 500 ms.
        QCOMPARE(delivery.createdAt.toMSecsSinceEpoch(), 1767225600500);
    }

    void webhookItemKeepsUnknownEventRaw()
    {
        const QJsonObject object{{"id", 3},          {"eventType", "session_started"}, {"active", true},
                                 {"createdAt", 1767225600.0}, {"updatedAt", 1767225660.0}};
        const WebhookItem item = WebhookItem::fromJson(object);
        // An event type that the enum does not know is kept as its raw string.
        QCOMPARE(item.eventName(), QStringLiteral("session_started"));
        // Webhook times are read as seconds, unlike the delivery record above.
        QCOMPARE(item.createdAt.toSecsSinceEpoch(), 1767225600);
        // webhookEventName() gives a title-cased display name.
        QCOMPARE(webhookEventName(WebhookEventType::anthropicUsageReset), QStringLiteral("Anthropic Usage Reset"));
    }
};

} // namespace WebhookModelTests

using WebhookModelTests::tst_WebhookModel;

QTEST_GUILESS_MAIN(tst_WebhookModel)
#include "tst_WebhookModel.moc"
