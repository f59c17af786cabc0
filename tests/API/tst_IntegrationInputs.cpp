/*
 * Checks the helpers that turn integration and preference forms into API inputs. They cover
 * splitting webhook header text, building the webhook input, token inputs with a computed expiry,
 * preference updates that send either one field or all eight, and the AI-context input. The json
 * helper renders each input compactly, so expectations are byte strings with keys sorted.
 */
#include "API/IntegrationInputs.h"

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace OrvellaAPI;

namespace {

template<typename Input>
QByteArray json(const Input &input)
{
    return QJsonDocument(input.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_IntegrationInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("headers");

        QTest::newRow("empty") << "" << QStringList{};
        // A line holding only blanks is dropped rather than sent as an empty header.
        QTest::newRow("blank line between") << "X-A: 1\n   \nX-B: 2" << QStringList{"X-A: 1", "X-B: 2"};
        // Each line is trimmed and CRLF counts as one break; the text is not parsed into a name
        // and a value.
        QTest::newRow("trimmed, written as is") << "  Authorization: Bearer t  \r\n" << QStringList{"Authorization: Bearer t"};
        // Unicode line and paragraph breaks such as U+2028 and U+0085 split headers too.
        QTest::newRow("unicode line breaks") << QString("A: 1") + QChar(0x2028) + "B: 2" + QChar(0x0085) + "C: 3"
                                             << QStringList{"A: 1", "B: 2", "C: 3"};
        QTest::newRow("vertical tab and form feed") << "A: 1\vB: 2\fC: 3" << QStringList{"A: 1", "B: 2", "C: 3"};
    }

    void headers()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, headers);
        QCOMPARE(splitWebhookHeaders(text), headers);
    }

    void webhook()
    {
        // The form gives name, description, event type, URL, header text, a timeout of 10 and a
        // retry count of 3; name and URL come out trimmed, headers are split, and the expected
        // JSON has active true and verified false.
        const WebhookForm form{QStringLiteral(" Deploys\n"), QStringLiteral(""), WebhookEventType::editorHeartbeat,
                               QStringLiteral(" https://hooks.example.test/x "), QStringLiteral("X-A: 1\n\nX-B: 2"), 10, 3};
        QCOMPARE(json(webhookInput(form)),
                 QByteArray("{\"active\":true,\"description\":\"\",\"eventType\":\"editor_heartbeat\","
                            "\"headers\":[\"X-A: 1\",\"X-B: 2\"],\"name\":\"Deploys\",\"retryCount\":3,"
                            "\"timeoutSeconds\":10,\"url\":\"https://hooks.example.test/x\",\"verified\":false}"));
    }

    void tokens()
    {
        // 1797240420750 ms becomes 1797240420 s with the milliseconds dropped; adding 30 × 86400 =
        // 2592000 gives the expected expireAt of 1799832420.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1797240420750, QTimeZone::utc());
        const auto token = newTokenInput(QStringLiteral(" CI "), QString(), 30, now);
        QVERIFY(token);
        QCOMPARE(json(*token), QByteArray(R"({"description":"","expireAt":1799832420,"name":"CI"})"));

        // 2038-01-19 03:14:07 UTC is the last second expireAt can carry.
        const QDateTime late = QDateTime::fromSecsSinceEpoch(2147483647 - 86400, QTimeZone::utc());
        // One day after late lands exactly on 2147483647 and is accepted; two days exceeds it, and
        // newTokenInput returns nullopt.
        QVERIFY(newTokenInput(QStringLiteral("x"), QString(), 1, late));
        QCOMPARE(newTokenInput(QStringLiteral("x"), QString(), 2, late), std::nullopt);

        // An empty host name falls back to "Computer" in the token name.
        QCOMPARE(json(setupTokenInput(QString())),
                 QByteArray(R"({"description":"Created by the Orvella Linux app during setup","name":"Orvella for Linux · Computer"})"));
        QCOMPARE(setupTokenInput(QStringLiteral("atlas")).name, QStringLiteral("Orvella for Linux · atlas"));
    }

    void preferences_data()
    {
        QTest::addColumn<int>("changed"); // -1: not one of the eight
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("theme only") << int(PreferenceField::theme) << QByteArray(R"({"theme":"DARK"})");
        QTest::newRow("page size only") << int(PreferenceField::itemsPerPage) << QByteArray(R"({"itemsPerPage":25})");
        // -1 becomes nullopt, which sends all eight values instead of a single field.
        QTest::newRow("other change sends the eight")
            << -1
            << QByteArray(R"({"aiCodingAgentQuotaThreshold":"FIFTY","aiQueryHistoryEnabled":true,"emailNotifications":false,"itemsPerPage":25,"language":"de","theme":"DARK","timeFormat":"H12","visible":"PRIVATE"})");
    }

    void preferences()
    {
        QFETCH(int, changed);
        QFETCH(QByteArray, expected);
        const PreferenceValues values{QStringLiteral("de"), false, TimeFormat::h12, ThemeType::dark, 25,
                                      VisibilityType::private_, AICodingAgentQuotaThreshold::fifty, true};
        // The int column is cast back to PreferenceField; negative values mean no single changed
        // field.
        const auto field = changed < 0 ? std::nullopt : std::optional(PreferenceField(changed));
        QCOMPARE(json(preferenceInput(values, field)), expected);
    }

    void aiContext()
    {
        // An empty context is sent as an explicit null, not as "".
        QCOMPARE(json(aiContextPreferenceInput(QString())), QByteArray(R"({"aiContext":null})"));
        QCOMPARE(json(aiContextPreferenceInput(QStringLiteral("Go, short answers"))),
                 QByteArray(R"({"aiContext":"Go, short answers"})"));
    }
};

QTEST_GUILESS_MAIN(tst_IntegrationInputs)
#include "tst_IntegrationInputs.moc"
