#include "Services/HttpExchange.h"
#include "Services/ResponseCodeError.h"
#include "Services/RestCall.h"
#include "Services/ServerInfoClient.h"

#include "Core/TransportError.h"

#include "HostileServer.h"
#include "TaskRunner.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <memory>

namespace HttpExchangeTests {

using namespace std::chrono_literals;
using TestSupport::errorAs;
using TestSupport::runTask;

namespace {

HttpLimits testLimits()
{
    HttpLimits limits;
    limits.transferTimeout = 10s;
    limits.headerDeadline = 300ms;
    limits.deadline = 1500ms;
    limits.maxBodyBytes = 1024 * 1024;
    return limits;
}

} // namespace

// Exchanges with a server that redirects, trickles or floods: credentials and bodies never
// reach another address, and every exchange ends within its bounds with its own text.
class tst_HttpExchange : public QObject
{
    Q_OBJECT

private:
    // A manager of its own for each exchange: Qt's network thread goes on reading the headers a
    // hostile server already sent after their exchange has ended, and the next exchange through
    // the same manager would wait for it.
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<HostileServer> m_hostile;
    std::unique_ptr<HostileServer> m_elsewhere;

private Q_SLOTS:
    void init()
    {
        m_manager = std::make_unique<QNetworkAccessManager>();
        m_hostile = std::make_unique<HostileServer>();
        m_elsewhere = std::make_unique<HostileServer>();
        QVERIFY(m_hostile->listen());
        QVERIFY(m_elsewhere->listen());
        m_elsewhere->answer(200, "{}");
    }

    void cleanup()
    {
        m_hostile.reset();
        m_elsewhere.reset();
        m_manager.reset();
    }

    void redirectIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::newRow("GET 301") << QByteArray("GET") << 301;
        QTest::newRow("GET 302") << QByteArray("GET") << 302;
        QTest::newRow("POST 303") << QByteArray("POST") << 303;
        // 307 and 308 would resend the body itself: a sign-in's e-mail and password.
        QTest::newRow("POST 307") << QByteArray("POST") << 307;
        QTest::newRow("POST 308") << QByteArray("POST") << 308;
    }

    void redirectIsNotFollowed()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        m_hostile->redirect(status, m_elsewhere->url(QStringLiteral("/collect")));

        HttpRequest request;
        request.method = method;
        request.url = m_hostile->url(QStringLiteral("/api/v2/graphql"));
        request.headers.insert("Authorization", "Bearer secret-token");
        if (method == "POST")
            request.body = R"({"email":"a@example.com","password":"hunter2"})";
        const auto outcome = runTask(sendHttpRequest(m_manager.get(), request, testLimits(), {}));

        QVERIFY(outcome.finished);
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value->status, status);
        QCOMPARE(m_hostile->requests().size(), size_t(1));
        QCOMPARE(m_hostile->requests().front().headers.value("authorization"), QByteArray("Bearer secret-token"));
        QVERIFY(m_elsewhere->requests().empty());
    }

    // The callers turn the unfollowed redirect into a failure that names its status.
    void redirectFailsTheCall()
    {
        m_hostile->redirect(302, m_elsewhere->url(QStringLiteral("/api/v1/server-info")));
        ServerInfoClient client(m_hostile->url());
        const auto info = runTask(client.fetchServerInfo());
        QVERIFY(info.finished);
        const auto *error = errorAs<ResponseCodeError>(info.error);
        QVERIFY(error);
        QCOMPARE(error->httpStatus(), std::optional<int>(302));

        m_hostile->redirect(307, m_elsewhere->url(QStringLiteral("/api/v1/auth/login")));
        const auto signIn = runTask(RestCall::postJson(m_manager.get(), m_hostile->url(QStringLiteral("/api/v1/auth/login")),
                                                       QJsonObject{{QStringLiteral("password"), QStringLiteral("hunter2")}},
                                                       QStringLiteral("secret-token"), {}));
        QVERIFY(signIn.finished);
        QCOMPARE(signIn.value->status, 307);
        QVERIFY(m_elsewhere->requests().empty());
    }

    void boundedAnswer_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("text");
        // Headers that never end fail on their own deadline, well before the overall one; a
        // body that drips after whole headers runs into the overall deadline instead. The error
        // names the limit that ended the exchange: each would go on for good without it.
        const QString tooLarge = QStringLiteral("The server's answer is too large.");
        const QString tooLong = QStringLiteral("The server took too long to answer.");
        const QString headersTooLong = QStringLiteral("The server took too long to send the headers of its answer.");
        QTest::newRow("drip") << "drip" << tooLong;
        QTest::newRow("announced body") << "announced body" << tooLarge;
        QTest::newRow("unannounced body") << "unannounced body" << tooLarge;
        QTest::newRow("endless headers") << "endless headers" << headersTooLong;
        QTest::newRow("dripped headers") << "dripped headers" << headersTooLong;
    }

    void boundedAnswer()
    {
        QFETCH(QString, behaviour);
        QFETCH(QString, text);
        if (behaviour == QLatin1String("drip"))
            m_hostile->drip(50ms);
        else if (behaviour == QLatin1String("dripped headers"))
            m_hostile->dripHeaders(50ms);
        else if (behaviour == QLatin1String("announced body"))
            m_hostile->sendBody(50 * 1024 * 1024, true);
        else if (behaviour == QLatin1String("unannounced body"))
            m_hostile->sendBody(50 * 1024 * 1024, false);
        else
            m_hostile->sendHeaders(20 * 1024 * 1024);

        HttpRequest request;
        request.url = m_hostile->url(QStringLiteral("/api/v1/server-info"));
        const HttpLimits limits = testLimits();
        const auto outcome = runTask(sendHttpRequest(m_manager.get(), request, limits, {}));

        QVERIFY(outcome.finished);
        const auto *error = errorAs<TransportError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), text);
    }

    // Headers larger than the cap end the exchange with a clear error, whether Qt keeps them
    // or drops them for their size (it then waited for a body it could not delimit).
    void oversizedHeaders_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<bool>("refused");
        QTest::newRow("under the cap") << qint64(100 * 1024) << 2048 << false;
        QTest::newRow("many lines over the cap") << qint64(400 * 1024) << 4096 << true;
        QTest::newRow("one line over the cap") << qint64(600 * 1024) << 600 * 1024 << true;
    }

    void oversizedHeaders()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, lineLength);
        QFETCH(bool, refused);
        m_hostile->sendHeaderLines(bytes, lineLength);
        HttpRequest request;
        request.url = m_hostile->url(QStringLiteral("/api/v1/server-info"));
        HttpLimits limits = testLimits();
        // Qt reads headers a byte at a time: on a loaded machine even the small case takes
        // seconds, so no limit but the cap may end it.
        limits.transferTimeout = 30s;
        limits.headerDeadline = 30s;
        limits.deadline = 40s;
        const auto outcome = runTask(sendHttpRequest(m_manager.get(), request, limits, {}), 45000);
        QVERIFY(outcome.finished);
        if (!refused) {
            QVERIFY(!outcome.error);
            QCOMPARE(outcome.value->body, QByteArray("ok"));
            return;
        }
        const auto *error = errorAs<TransportError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), QStringLiteral("The headers of the server's answer are too large."));
    }
};

} // namespace HttpExchangeTests

using HttpExchangeTests::tst_HttpExchange;

QTEST_GUILESS_MAIN(tst_HttpExchange)
#include "tst_HttpExchange.moc"
