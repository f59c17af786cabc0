/*
 * Runs ServerInfoClient against a local ServiceDouble that answers the server-information path
 * with a chosen status, body and content type, then checks the value or the error type the fetch
 * task ends with. init gives each test a fresh listening double and cleanup destroys it, so
 * handlers and recorded requests stay within one row. plainGetWithoutToken first sends a GraphQL
 * request through a NetworkService that has a token, then fetches the server information. It
 * checks from the double's recorded requests that only the first request carried an Authorization
 * header.
 */
#include "TestOperations.h"

#include "Services/NetworkService.h"
#include "Services/ResponseCodeError.h"
#include "Services/ResponseDecodingError.h"
#include "Services/ServerInfoClient.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QTest>

using TestSupport::errorAs;
using TestSupport::runTask;

class tst_ServerInfoClient : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup, so each row starts with no handlers and no recorded
    // requests.
    std::unique_ptr<ServiceDouble> m_double;

    // Installs a handler that answers every GET of the server-information path with the same
    // reply; the lambda captures by copy because it is called after this function has returned.
    void answerServerInfo(int status, const QByteArray &body, const QByteArray &contentType = "application/json")
    {
        m_double->setRestHandler("GET", QStringLiteral("/api/v1/server-info"),
                                 [=](const ServiceDouble::RecordedRequest &) {
                                     return ServiceDouble::Reply{status, body, contentType};
                                 });
    }

private Q_SLOTS:
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        // A failed listen ends the test at once, since no request could reach the double.
        QVERIFY(m_double->listen(0));
    }

    void cleanup() { m_double.reset(); }

    void fetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome"); // "info", "status", "decoding"
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("gitCommit");

        // Unknown members are ignored; both required members are strings, and an empty version
        // still counts as a value.
        QTest::newRow("both members") << 200 << QByteArray(R"({"version": "2.4.1", "gitCommit": "abc1234def", "extra": 1})")
                                      << "info" << "2.4.1" << "abc1234def";
        QTest::newRow("empty version") << 200 << QByteArray(R"({"version": "", "gitCommit": "abc1234def"})") << "info"
                                       << "" << "abc1234def";
        // A missing member, or a member of the wrong JSON type, fails as a ResponseDecodingError
        // rather than as a status error.
        QTest::newRow("commit missing") << 200 << QByteArray(R"({"version": "2.4.1"})") << "decoding" << "" << "";
        QTest::newRow("version a number") << 200 << QByteArray(R"({"version": 2, "gitCommit": "abc"})") << "decoding" << ""
                                          << "";
        QTest::newRow("404 html") << 404 << QByteArray("<html><body>Not Found</body></html>") << "status" << "" << "";
        // A failing status is a failure even when the body would decode.
        QTest::newRow("500 with both members") << 500 << QByteArray(R"({"version": "2.4.1", "gitCommit": "abc"})")
                                               << "status" << "" << "";
    }

    void fetch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QString, version);
        QFETCH(QString, gitCommit);

        // Rows that expect a status failure are served as HTML and the others as JSON, so in the
        // 500 row only the status makes the fetch fail even though the body would decode.
        answerServerInfo(status, body, outcome == QLatin1String("status") ? "text/html" : "application/json");
        ServerInfoClient client(m_double->baseUrl());
        const auto result = runTask(client.fetchServerInfo());
        // finished shows the task ran to completion before its value or error is read.
        QVERIFY(result.finished);

        if (outcome == QLatin1String("info")) {
            QVERIFY(!result.error);
            // Compares the whole response, both members, with the row; the extra parentheses keep
            // the brace initializer's comma out of the macro's argument list.
            QCOMPARE(*result.value, (ServerInfoResponse{version, gitCommit}));
        } else if (outcome == QLatin1String("status")) {
            const auto *error = errorAs<ResponseCodeError>(result.error);
            QVERIFY(error);
            // httpStatus is an optional, so the expected status is wrapped, and the check passes
            // only when a status is present and equal.
            QCOMPARE(error->httpStatus(), std::optional<int>(status));
        } else {
            QVERIFY(errorAs<ResponseDecodingError>(result.error));
        }
    }

    // While signed in, GraphQL requests carry the token and the server information never does.
    void plainGetWithoutToken()
    {
        answerServerInfo(200, R"({"version": "2.4.1", "gitCommit": "abc"})");
        m_double->setOperationResponse(QStringLiteral("FetchSettings"),
                                       QJsonObject{{QStringLiteral("data"),
                                                    QJsonObject{{QStringLiteral("settings"),
                                                                 QJsonObject{{QStringLiteral("theme"), QStringLiteral("dark")}}}}}});
        // The token provider always answers tok-1, so this GraphQL request is one made while
        // signed in.
        NetworkService network([] { return std::optional<QString>(QStringLiteral("tok-1")); }, m_double->baseUrl());
        QVERIFY(!runTask(network.fetch(TestOperations::FetchSettingsQuery{}, CachePolicy::NetworkOnly)).error);

        ServerInfoClient client(m_double->baseUrl());
        // This client is built from the base URL alone and has no token source.
        QVERIFY(!runTask(client.fetchServerInfo()).error);

        const auto requests = m_double->requests();
        // Exactly two requests in order: the GraphQL fetch first, then the server-information GET,
        // which is therefore the one checked below.
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests.at(0).header("Authorization").has_value());
        const ServiceDouble::RecordedRequest &info = requests.at(1);
        QCOMPARE(info.method, QByteArray("GET"));
        QCOMPARE(info.path, QStringLiteral("/api/v1/server-info"));
        QVERIFY(info.body.isEmpty());
        // header returns an optional, and nullopt means the header was absent, not merely empty.
        QCOMPARE(info.header("Authorization"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_ServerInfoClient)
#include "tst_ServerInfoClient.moc"
