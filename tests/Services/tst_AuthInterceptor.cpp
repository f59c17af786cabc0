/*
 * Checks AuthInterceptor. It is built with a callback that returns an optional token, and it
 * passes each intercepted request on to the next step with or without an Authorization header. The
 * header test is table-driven. A token sets "Bearer <token>" and replaces any earlier value; an
 * empty token still yields "Bearer "; no token adds no header. That test turns on debug output for
 * the AuthInterceptor category and resets the filter rules with a scope guard. quietByDefault
 * checks that nothing is logged at the default level.
 */
#include "Services/AuthInterceptor.h"

#include "LogCapture.h"
#include "TaskRunner.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTest>

using TestSupport::runTask;

class tst_AuthInterceptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void header_data()
    {
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<QByteArray>("earlier"); // empty: the request has no such header
        QTest::addColumn<std::optional<QByteArray>>("sent");

        QTest::newRow("token") << std::optional<QString>(QStringLiteral("tok-1")) << QByteArray()
                               << std::optional<QByteArray>("Bearer tok-1");
        QTest::newRow("token replaces earlier value") << std::optional<QString>(QStringLiteral("tok-1"))
                                                      << QByteArray("Bearer stale")
                                                      << std::optional<QByteArray>("Bearer tok-1");
        // An optional holding an empty QString is not the same as no token: the header is still
        // added, with nothing after "Bearer ".
        QTest::newRow("empty token") << std::optional<QString>(QString()) << QByteArray()
                                     << std::optional<QByteArray>("Bearer ");
        QTest::newRow("no token") << std::optional<QString>() << QByteArray() << std::optional<QByteArray>();
    }

    void header()
    {
        QFETCH(std::optional<QString>, token);
        QFETCH(QByteArray, earlier);
        QFETCH(std::optional<QByteArray>, sent);

        QLoggingCategory::setFilterRules(QStringLiteral("AuthInterceptor.debug=true"));
        // Resets the rules when the test returns, so debug output does not leak into
        // quietByDefault.
        const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        LogCapture log;
        int tokenReads = 0;
        // The counter proves that the token is read exactly once for each request.
        AuthInterceptor interceptor([&] {
            ++tokenReads;
            return token;
        });
        HttpRequest request;
        if (!earlier.isEmpty())
            request.headers.insert("Authorization", earlier);

        HttpRequest handedOn;
        // Stands in for the rest of the chain. It keeps the request it receives and answers 204
        // with a marker body, so the check on "passed" shows the response comes back unchanged.
        auto next = [&handedOn](HttpRequest r) -> QCoro::Task<HttpResponse> {
            handedOn = std::move(r);
            co_return HttpResponse{204, "passed"};
        };
        const auto outcome = runTask(interceptor.intercept(request, next));

        QVERIFY(outcome.finished && !outcome.error);
        QCOMPARE(outcome.value->body, QByteArray("passed"));
        QCOMPARE(tokenReads, 1);
        // Counting the headers proves there is a single Authorization header, even when an earlier
        // one was replaced.
        QCOMPARE(handedOn.headers.count("Authorization"), sent ? 1 : 0);
        if (sent)
            QCOMPARE(handedOn.headers.value("Authorization"), *sent);
        // The debug line is logged only when a header was added.
        const QStringList expectedLog = sent ? QStringList{QStringLiteral("Added auth header to request")} : QStringList{};
        QCOMPARE(log.messages(QStringLiteral("AuthInterceptor")), expectedLog);
    }

    // The header is added to every request: a normal run does not print that.
    void quietByDefault()
    {
        LogCapture log;
        AuthInterceptor interceptor([] { return std::optional<QString>(QStringLiteral("tok-1")); });
        auto next = [](HttpRequest) -> QCoro::Task<HttpResponse> { co_return HttpResponse{204, {}}; };
        QVERIFY(runTask(interceptor.intercept(HttpRequest{}, next)).finished);
        QCOMPARE(log.messages(QStringLiteral("AuthInterceptor")), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_AuthInterceptor)
#include "tst_AuthInterceptor.moc"
