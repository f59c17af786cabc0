/*
 * Drives NetworkService against a ServiceDouble and checks four things: the HTTP request each
 * operation sends, how HTTP and GraphQL failures become typed errors and log lines, how cache
 * policies decide whether a request goes out, and how cancellation, timeouts and destroying the
 * service end a request. init builds a fresh double and service for every test. The service's
 * token provider reads m_token, so a test assigns it before a run to change the Authorization
 * header. The unauthorized callback counts its calls and records the token each call received. run
 * maps an Op to fetch or perform and yields the data fields. Tests await it with runTask, or with
 * startTask when they must act while the request is still open.
 */
#include "TestOperations.h"

#include "Services/GraphQLError.h"
#include "Services/GraphQLHttpClient.h"
#include "Services/NetworkError.h"
#include "Services/NetworkService.h"
#include "Services/ResponseDecodingError.h"

#include "Core/Cancellation.h"
#include "Core/Logging.h"
#include "Core/TransportError.h"

#include "LogCapture.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace NetworkServiceTests {

using namespace std::chrono_literals;
using namespace TestOperations;
using TestSupport::errorAs;
using TestSupport::runTask;

namespace {

// One value for each operation the tests send, two queries and two mutations, so run can pick
// fetch or perform for it.
enum class Op { FetchUser, FetchSettings, RenameUser, MarkAllRead };

// If the text is malformed, QJsonDocument yields a null document and this returns an empty object
// instead of failing, so a typo in a row shows up as a comparison mismatch.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The FetchUser answer shaped as the service sends it. The name parameter lets a test tell which
// answer came back, cached or fresh.
QJsonObject userAnswer(const QString &name)
{
    return {{QStringLiteral("data"),
             QJsonObject{{QStringLiteral("user"),
                          QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                                      {QStringLiteral("id"), QStringLiteral("7")},
                                      {QStringLiteral("name"), name}}}}}};
}

// Only status and body are set, and the other fields such as delay keep their defaults. With
// status 200 this lets a row hand back any raw answer body.
ServiceDouble::Failure failure(int status, const QByteArray &body)
{
    ServiceDouble::Failure result;
    result.status = status;
    result.body = body;
    return result;
}

// Log categories the tests read captured messages from. In these tests HTTP failures appear under
// the unauthorized interceptor, and configuration, cache clearing and GraphQL errors appear under
// the network category.
const QString unauthorizedCategory = QStringLiteral("UnauthorizedInterceptor");
const QString networkCategory = QStringLiteral("Network");

} // namespace

class tst_NetworkService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;
    // Read by the token provider on each request, so assigning it before a run sets that run's
    // Authorization header. An empty optional means no token.
    std::optional<QString> m_token;
    // Calls of the unauthorized callback. m_sentTokens keeps the token each call received, with an
    // absent token stored as an empty string.
    int m_unauthorizedCalls = 0;
    QStringList m_sentTokens;

    // Sends one operation and yields only the data fields of its answer. Only queries take the
    // cache policy; mutations go through perform, which takes none. The last co_return is reached
    // only for a value outside the enum.
    QCoro::Task<QJsonObject> run(Op op, CachePolicy policy = CachePolicy::NetworkOnly, std::stop_token stop = {})
    {
        switch (op) {
        case Op::FetchUser:
            co_return (co_await m_service->fetch(FetchUserQuery{QStringLiteral("7")}, policy, stop)).fields;
        case Op::FetchSettings:
            co_return (co_await m_service->fetch(FetchSettingsQuery{}, policy, stop)).fields;
        case Op::RenameUser:
            co_return (co_await m_service->perform(RenameUserMutation{QStringLiteral("7"), QStringLiteral("Grace")}, stop)).fields;
        case Op::MarkAllRead:
            co_return (co_await m_service->perform(MarkAllReadMutation{}, stop)).fields;
        }
        co_return {};
    }

    // Keeps the witness in its frame until the task has ended. With a service to ask again, a
    // cancelled task is followed by another request, as a caller resumed by it may make.
    static QCoro::Task<QJsonObject> holding(std::shared_ptr<int> witness, QCoro::Task<QJsonObject> task,
                                           NetworkService *askAgain)
    {
        try {
            // Only a cancellation of the inner task is caught. Any other failure, and a
            // cancellation when there is no service to ask again, reaches the awaiting caller.
            co_return co_await std::move(task);
        } catch (const CancellationError &) {
            if (!askAgain)
                throw;
        }
        *witness += 1;
        // Reached only after a cancellation with a service given. The witness has just been
        // bumped, and this fetch is the request the test expects never to reach the double.
        co_return (co_await askAgain->fetch(FetchSettingsQuery{}, CachePolicy::NetworkOnly)).fields;
    }

    int requestCount(const QString &operation) const { return int(m_double->requests(operation).size()); }

private Q_SLOTS:
    // Each test starts with a fresh double and service, token tok-1, cleared callback state, and a
    // canned success answer for each of the four operations. Tests replace an answer with
    // setFailure or setOperationResponse.
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        QVERIFY(m_double->listen(0));
        m_token = QStringLiteral("tok-1");
        m_unauthorizedCalls = 0;
        m_sentTokens.clear();
        m_service = std::make_unique<NetworkService>([this] { return m_token; }, m_double->baseUrl());
        m_service->setOnUnauthorized([this](const std::optional<QString> &sentToken) {
            ++m_unauthorizedCalls;
            m_sentTokens.append(sentToken.value_or(QString()));
        });
        m_double->setOperationResponse(QStringLiteral("FetchUser"), userAnswer(QStringLiteral("Ada")));
        m_double->setOperationResponse(QStringLiteral("FetchSettings"), json(R"({"data": {"settings": {"theme": "dark"}}})"));
        m_double->setOperationResponse(QStringLiteral("MarkAllRead"), json(R"({"data": {"markAllRead": 3}})"));
        m_double->setOperationResponse(
            QStringLiteral("RenameUser"),
            json(R"({"data": {"renameUser": {"__typename": "User", "id": "7", "name": "Grace"}}})"));
    }

    void cleanup()
    {
        m_service.reset();
        m_double.reset();
        // Restores the default so that a test which turned private data on does not change the
        // next test's log checks.
        Log::setShowsPrivateData(false);
    }

    // Constructing a service only logs its endpoint, which is hidden as private by default, and
    // leaves the cache empty. Draining posted events before the check shows that nothing queued
    // during construction sends a request later.
    void builtServiceSendsNothing()
    {
        LogCapture log;
        NetworkService service([] { return std::optional<QString>(QStringLiteral("t")); }, m_double->baseUrl());
        // The endpoint is the base URL with /api/v2/graphql appended.
        QCOMPARE(service.endpoint(), QUrl(m_double->baseUrl().toString() + QStringLiteral("/api/v2/graphql")));
        QCOMPARE(log.messages(networkCategory), QStringList{QStringLiteral("GraphQL client configured for <private>")});
        QVERIFY(service.client().cache().isEmpty());
        TestSupport::drainPostedEvents();
        QVERIFY(m_double->requests().isEmpty());
    }

    // Each row pairs an operation and a token with the exact JSON body and the Authorization
    // values expected. The body is compared as a parsed QJsonObject, so key order and spacing in
    // the text do not matter.
    void request_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<QByteArray>("body");
        // A list, so a row can tell a missing header from an empty one and would catch a header
        // sent twice.
        QTest::addColumn<QList<QByteArray>>("authorization");

        QTest::newRow("query with variables, token")
            << Op::FetchUser << std::optional<QString>(QStringLiteral("tok-1"))
            << QByteArray(R"({"query": "query FetchUser($id: ID!) { user(id: $id) { __typename id name } }",
                              "operationName": "FetchUser", "variables": {"id": "7"}})")
            << QList<QByteArray>{"Bearer tok-1"};
        // An absent token sends no Authorization header at all, unlike the empty token in the next
        // row.
        QTest::newRow("query without variables, no token")
            << Op::FetchSettings << std::optional<QString>()
            << QByteArray(R"({"query": "query FetchSettings { settings { theme } }", "operationName": "FetchSettings"})")
            << QList<QByteArray>{};
        // The header goes out as "Bearer "; HTTP drops trailing white space from a field value,
        // so the service reads "Bearer".
        QTest::newRow("mutation, empty token")
            << Op::RenameUser << std::optional<QString>(QString())
            << QByteArray(R"({"query": "mutation RenameUser($id: ID!, $name: String!) { renameUser(input: {id: $id, name: $name}) { __typename id name } }",
                              "operationName": "RenameUser", "variables": {"id": "7", "name": "Grace"}})")
            << QList<QByteArray>{"Bearer"};
        QTest::newRow("mutation without variables")
            << Op::MarkAllRead << std::optional<QString>(QStringLiteral("tok-2"))
            << QByteArray(R"({"query": "mutation MarkAllRead { markAllRead }", "operationName": "MarkAllRead"})")
            << QList<QByteArray>{"Bearer tok-2"};
    }

    void request()
    {
        QFETCH(Op, op);
        QFETCH(std::optional<QString>, token);
        QFETCH(QByteArray, body);
        QFETCH(QList<QByteArray>, authorization);

        m_token = token;
        const auto outcome = runTask(run(op));
        QVERIFY(outcome.finished && !outcome.error);

        const auto requests = m_double->requests();
        // Exactly one request: the run neither retried nor sent anything extra.
        QCOMPARE(requests.size(), 1);
        const ServiceDouble::RecordedRequest &sent = requests.first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QStringLiteral("/api/v2/graphql"));
        QCOMPARE(sent.header("Content-Type"), std::optional<QByteArray>("application/json"));
        QCOMPARE(sent.json(), json(body));
        QCOMPARE(sent.headerValues("Authorization"), authorization);
    }

    // message is the text from a JSON envelope that carries both error and code; a body with error
    // but no code yields none. bodyText is the raw answer decoded as UTF-8, and is absent when the
    // body is not valid UTF-8. description is the user-facing text, which falls back to a fixed
    // sentence per kind when there is no message.
    void httpFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<NetworkError::Kind>("kind");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<std::optional<QString>>("bodyText");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("description");

        using Text = std::optional<QString>;
        const QByteArray expired = R"({"error":"Token expired","code":401})";
        QTest::newRow("401 with envelope") << 401 << expired << NetworkError::Kind::Unauthorized
                                           << Text(QStringLiteral("Token expired")) << Text(QString::fromUtf8(expired))
                                           << "GraphQL HTTP 401: Token expired" << "Token expired";
        QTest::newRow("401 empty body") << 401 << QByteArray() << NetworkError::Kind::Unauthorized << Text() << Text(QString())
                                        << "GraphQL HTTP 401: " << "Your session has expired. Please sign in again.";
        const QByteArray down = R"({"error":"Database down","code":500})";
        QTest::newRow("500 with envelope") << 500 << down << NetworkError::Kind::ServerError
                                           << Text(QStringLiteral("Database down")) << Text(QString::fromUtf8(down))
                                           << "GraphQL HTTP 500: Database down" << "Database down";
        QTest::newRow("503 plain text") << 503 << QByteArray("Service Unavailable") << NetworkError::Kind::ServerError
                                        << Text() << Text(QStringLiteral("Service Unavailable"))
                                        << "GraphQL HTTP 503: Service Unavailable" << "Server error (503)";
        // Invalid UTF-8: the error keeps no body, and the log writes a placeholder in its place.
        QTest::newRow("not utf-8") << 500 << QByteArray("\xff\xfe\x00\x81", 4) << NetworkError::Kind::ServerError << Text()
                                   << Text() << "GraphQL HTTP 500: <no body>" << "Server error (500)";
        const QByteArray noCode = R"({"error":"Bad input"})";
        QTest::newRow("error without code") << 400 << noCode << NetworkError::Kind::ServerError << Text()
                                            << Text(QString::fromUtf8(noCode))
                                            << "GraphQL HTTP 400: " + QString::fromUtf8(noCode) << "Server error (400)";
        // The log line keeps the first kilobyte of a large body; the error keeps all of it.
        const QByteArray large(3000, 'x');
        QTest::newRow("large body") << 502 << large << NetworkError::Kind::ServerError << Text()
                                    << Text(QString::fromUtf8(large))
                                    << "GraphQL HTTP 502: " + QString(1024, QLatin1Char('x')) + QStringLiteral("…")
                                    << "Server error (502)";
    }

    void httpFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(NetworkError::Kind, kind);
        QFETCH(std::optional<QString>, message);
        QFETCH(std::optional<QString>, bodyText);
        QFETCH(QString, logged);
        QFETCH(QString, description);

        LogCapture log;
        m_double->setFailure(QStringLiteral("FetchUser"), failure(status, body));
        const auto outcome = runTask(run(Op::FetchUser));

        QVERIFY(outcome.finished);
        const auto *error = errorAs<NetworkError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->kind(), kind);
        QCOMPARE(error->message(), message);
        QCOMPARE(error->httpStatus(), std::optional<int>(status));
        QCOMPARE(error->errorDescription(), description);
        // Only server errors are checked for their body. A 401 is judged by kind, message and
        // description alone.
        if (kind == NetworkError::Kind::ServerError)
            QCOMPARE(error->body(), bodyText);
        // Every row logs exactly one line, under the unauthorized category and none under the
        // network category, for a 401 and for other statuses alike.
        QCOMPARE(log.messages(unauthorizedCategory), QStringList{logged});
        QCOMPARE(log.messages(networkCategory), QStringList{});

        // The unauthorized callback runs once for a 401, after the failing request has ended.
        const int expectedCalls = status == 401 ? 1 : 0;
        // QTRY waits for the deferred callback. Draining events and checking again then shows it
        // does not run a second time, and that rows without a 401 never trigger it.
        QTRY_COMPARE(m_unauthorizedCalls, expectedCalls);
        TestSupport::drainPostedEvents();
        QCOMPARE(m_unauthorizedCalls, expectedCalls);
        // The callback learns which token the refused request carried.
        if (status == 401)
            QCOMPARE(m_sentTokens, QStringList{QStringLiteral("tok-1")});
    }

    // relayUnauthorized does not call back at once. The count is still 0 right after the relay and
    // reaches 1 only once the event loop runs.
    void relayDefersTheCallback()
    {
        m_service->relayUnauthorized(std::nullopt);
        QCOMPARE(m_unauthorizedCalls, 0);
        QTRY_COMPARE(m_unauthorizedCalls, 1);

        // Nothing is called once the service is gone, nor while the callback is unset.
        m_service->relayUnauthorized(std::nullopt);
        // The relay made just before this is still pending when the service is destroyed; the
        // final count of 1 shows it never runs.
        m_service.reset();
        m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(); }, m_double->baseUrl());
        m_service->relayUnauthorized(std::nullopt);
        // Both setting and clearing the callback emit onUnauthorizedChanged, two emissions in all.
        QSignalSpy changed(m_service.get(), &NetworkService::onUnauthorizedChanged);
        m_service->setOnUnauthorized([this](const std::optional<QString> &) { ++m_unauthorizedCalls; });
        m_service->setOnUnauthorized({});
        QCOMPARE(changed.count(), 2);
        // By the time events are drained the callback is cleared again. So neither relay made on
        // this service calls anything, and the count stays at 1.
        m_service->relayUnauthorized(std::nullopt);
        TestSupport::drainPostedEvents();
        QCOMPARE(m_unauthorizedCalls, 1);
    }

    // Every row answers with HTTP 200, so the body alone decides the outcome. Data present wins
    // even beside errors. No data and no errors gives noData. Errors without data give query or
    // mutation errors by operation kind. A body that does not fit JSON or the selections is a
    // decoding error.
    void runnerOutcomes_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome"); // "data", "noData", "queryErrors", "mutationErrors", "decoding"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("showsPrivate");
        QTest::addColumn<QStringList>("logged");

        const QString fallback = QStringLiteral("The server reported an error without a message.");
        const QByteArray twoErrors = R"({"data": null, "errors": [{"message": "A"}, {"message": "B", "path": ["user"]}]})";

        QTest::newRow("query data beside errors")
            << Op::FetchUser << QByteArray(R"({"data": {"user": null}, "errors": [{"message": "partial"}]})")
            << "data" << QStringList() << false << QStringList();
        QTest::newRow("query without data or errors") << Op::FetchUser << QByteArray("{}") << "noData" << QStringList()
                                                      << false << QStringList();
        QTest::newRow("query null data, empty errors") << Op::FetchUser << QByteArray(R"({"data": null, "errors": []})")
                                                       << "noData" << QStringList() << false << QStringList();
        QTest::newRow("query two errors") << Op::FetchUser << twoErrors << "queryErrors" << QStringList{"A", "B"} << true
                                          << QStringList{"GraphQL query errors: A; B"};
        // With private data hidden, the log line masks the messages, but the error still carries
        // them in full.
        QTest::newRow("query errors are private in the log")
            << Op::FetchUser << twoErrors << "queryErrors" << QStringList{"A", "B"} << false
            << QStringList{"GraphQL query errors: <private>"};
        // Only a string message is kept, even an empty one. A missing, null or numeric message,
        // and an entry that is not an object, each get the fallback text.
        QTest::newRow("query errors without text messages")
            << Op::FetchUser
            << QByteArray(R"({"errors": [{"message": "A"}, {}, {"message": null}, {"message": 7}, {"message": ""}, "bare"]})")
            << "queryErrors" << QStringList{"A", fallback, fallback, fallback, "", fallback} << true
            << QStringList{"GraphQL query errors: A; " + fallback + "; " + fallback + "; " + fallback + "; ; " + fallback};
        QTest::newRow("mutation data beside errors")
            << Op::RenameUser
            << QByteArray(R"({"data": {"renameUser": {"__typename": "User", "id": "7", "name": "G"}}, "errors": [{"message": "x"}]})")
            << "data" << QStringList() << false << QStringList();
        QTest::newRow("mutation without data or errors") << Op::MarkAllRead << QByteArray(R"({"data": null})") << "noData"
                                                         << QStringList() << false << QStringList();
        QTest::newRow("mutation two errors") << Op::MarkAllRead << twoErrors << "mutationErrors" << QStringList{"A", "B"}
                                             << true << QStringList{"GraphQL mutation errors: A; B"};
        QTest::newRow("body not json") << Op::FetchUser << QByteArray("<html>ok</html>") << "decoding" << QStringList()
                                       << false << QStringList();
        QTest::newRow("errors not a list") << Op::MarkAllRead << QByteArray(R"({"errors": "boom"})") << "decoding"
                                           << QStringList() << false << QStringList();
        // The answer is checked against the selections before anything reads or caches it.
        QTest::newRow("non-null field missing")
            << Op::RenameUser << QByteArray(R"({"data": {"renameUser": {"__typename": "User", "id": "7"}}})")
            << "decoding" << QStringList() << false << QStringList();
        QTest::newRow("non-null field null") << Op::MarkAllRead << QByteArray(R"({"data": {"markAllRead": null}})")
                                             << "decoding" << QStringList() << false << QStringList();
        QTest::newRow("data not an object") << Op::FetchUser << QByteArray(R"({"data": [1, 2]})") << "decoding"
                                            << QStringList() << false << QStringList();
    }

    void runnerOutcomes()
    {
        QFETCH(Op, op);
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        QFETCH(QStringList, messages);
        QFETCH(bool, showsPrivate);
        QFETCH(QStringList, logged);

        Log::setShowsPrivateData(showsPrivate);
        LogCapture log;
        const QString name = op == Op::FetchUser ? QStringLiteral("FetchUser")
                             : op == Op::RenameUser ? QStringLiteral("RenameUser")
                                                    : QStringLiteral("MarkAllRead");
        // Status 200 with a chosen body, so the double returns this raw answer for the operation.
        m_double->setFailure(name, failure(200, answer));
        const auto result = runTask(run(op));
        QVERIFY(result.finished);

        if (outcome == QLatin1String("data")) {
            QVERIFY(!result.error);
            // The result is the answer's data object as sent, with any partial errors dropped.
            QCOMPARE(*result.value, json(answer).value(QLatin1String("data")).toObject());
        } else if (outcome == QLatin1String("decoding")) {
            QVERIFY(errorAs<ResponseDecodingError>(result.error));
        } else {
            const auto *error = errorAs<GraphQLError>(result.error);
            QVERIFY(error);
            const GraphQLError::Kind kind = outcome == QLatin1String("noData") ? GraphQLError::Kind::NoData
                                            : outcome == QLatin1String("queryErrors") ? GraphQLError::Kind::QueryErrors
                                                                                       : GraphQLError::Kind::MutationErrors;
            QCOMPARE(error->kind(), kind);
            QCOMPARE(error->messages(), messages);
        }
        // Only the GraphQL error rows log, as one critical line under the network category. Data
        // rows and decoding errors log nothing there.
        QCOMPARE(log.messages(networkCategory), logged);
        for (const LogCapture::Entry &entry : log.entries()) {
            if (entry.category == networkCategory)
                QCOMPARE(entry.type, QtCriticalMsg);
        }
    }

    // The first cache-first run fills the cache and the second answers from it without a request.
    // Network-only runs always send, so the counts go 1, 1, then 3.
    void cacheFirstAnswersFromTheCache()
    {
        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::CacheFirst)).error);
        QCOMPARE(requestCount("FetchUser"), 1);

        const auto cached = runTask(run(Op::FetchUser, CachePolicy::CacheFirst));
        QVERIFY(!cached.error);
        QCOMPARE(*cached.value, userAnswer(QStringLiteral("Ada")).value(QLatin1String("data")).toObject());
        QCOMPARE(requestCount("FetchUser"), 1);

        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::NetworkOnly)).error);
        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::NetworkOnly)).error);
        QCOMPARE(requestCount("FetchUser"), 3);
    }

    // Network-only ignores the cache completely: its answers are not written to it, so a
    // cache-first query after them still asks the service.
    void networkOnlyAnswerIsNotCached()
    {
        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::NetworkOnly)).error);
        QVERIFY(!runTask(run(Op::FetchSettings, CachePolicy::NetworkOnly)).error);
        // Two network-only queries still leave the cache empty.
        QVERIFY(m_service->client().cache().isEmpty());

        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::CacheFirst)).error);
        QCOMPARE(requestCount("FetchUser"), 2);
        // The cache-first run does write its answer.
        QVERIFY(!m_service->client().cache().isEmpty());
    }

    // A mutation is always sent, and a cached query then sees the fields it returned.
    void mutationAnswerReachesCachedQuery()
    {
        // FetchUser is cached first. RenameUser then returns the same User, id 7, with the name
        // Grace. The cached query reads Grace with no second FetchUser request, while each
        // mutation is still sent.
        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::CacheFirst)).error);
        QVERIFY(!runTask(run(Op::RenameUser)).error);
        QVERIFY(!runTask(run(Op::RenameUser)).error);
        QCOMPARE(requestCount("RenameUser"), 2);

        const auto cached = runTask(run(Op::FetchUser, CachePolicy::CacheFirst));
        QVERIFY(!cached.error);
        QCOMPARE(cached.value->value(QLatin1String("user")).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Grace"));
        QCOMPARE(requestCount("FetchUser"), 1);
    }

    // After a sign-out and a sign-in to another account, nothing cached for the former one is
    // answered and the next request carries the new token.
    void clearCacheKeepsTheFormerAccountOut()
    {
        // Fill the cache under tok-1 so that there is something to clear.
        QVERIFY(!runTask(run(Op::FetchUser, CachePolicy::CacheFirst)).error);

        LogCapture log;
        QVERIFY(!runTask(m_service->clearCache()).error);
        QCOMPARE(log.messages(networkCategory), QStringList{QStringLiteral("Cache cleared")});
        QVERIFY(m_service->client().cache().isEmpty());

        m_token = QStringLiteral("tok-other");
        m_double->setOperationResponse(QStringLiteral("FetchUser"), userAnswer(QStringLiteral("Other")));
        // After clearing, cache-first must reach the double. That makes two FetchUser requests in
        // all, the last carrying the new token.
        const auto fresh = runTask(run(Op::FetchUser, CachePolicy::CacheFirst));
        QVERIFY(!fresh.error);
        QCOMPARE(fresh.value->value(QLatin1String("user")).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Other"));
        const auto requests = m_double->requests(QStringLiteral("FetchUser"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().header("Authorization"), std::optional<QByteArray>("Bearer tok-other"));

        // Clearing an empty cache is just as quiet.
        QVERIFY(!runTask(m_service->clearCache()).error);
        QVERIFY(!runTask(m_service->clearCache()).error);
        // Each clear logs the same line whether or not the cache held anything: three clears,
        // three lines.
        QCOMPARE(log.messages(networkCategory).count(QStringLiteral("Cache cleared")), 3);
    }

    // A 150 ms transfer timeout against a 3 s delay ends the request as a TransportError with Qt's
    // timeout code, not as an HTTP failure. So the unauthorized interceptor logs nothing.
    void transferTimeout()
    {
        LogCapture log;
        m_service->setTransferTimeout(150ms);
        ServiceDouble::Failure slow;
        slow.delay = 3s;
        m_double->setFailure(QStringLiteral("FetchUser"), slow);

        const auto outcome = runTask(run(Op::FetchUser));
        QVERIFY(outcome.finished);
        const auto *error = errorAs<TransportError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->code(), QNetworkReply::TimeoutError);
        QVERIFY(log.messages(unauthorizedCategory).isEmpty());
    }

    void cancellation()
    {
        LogCapture log;
        ServiceDouble::Failure slow;
        slow.delay = 3s;
        m_double->setFailure(QStringLiteral("FetchUser"), slow);

        std::stop_source stop;
        // startTask leaves the run open, so the stop can arrive after the request has reached the
        // double.
        const auto outcome = TestSupport::startTask(run(Op::FetchUser, CachePolicy::NetworkOnly, stop.get_token()));
        QTRY_COMPARE(requestCount("FetchUser"), 1);
        stop.request_stop();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(errorAs<CancellationError>(outcome->error));

        // A stop requested before the run sends nothing.
        const auto early = runTask(run(Op::FetchSettings, CachePolicy::NetworkOnly, stop.get_token()));
        QVERIFY(errorAs<CancellationError>(early.error));
        // The same stop source is still stopped, so the second run is refused before any request
        // goes out.
        QCOMPARE(requestCount("FetchSettings"), 0);

        // Neither cancellation is logged as a failure in either category.
        QVERIFY(log.messages(networkCategory).isEmpty());
        QVERIFY(log.messages(unauthorizedCategory).isEmpty());
    }

    void requestInFlightEndsWithTheService_data()
    {
        QTest::addColumn<Op>("op");
        // When true, the holder fetches again after the cancellation, through the service that is
        // being destroyed.
        QTest::addColumn<bool>("askAgain");
        QTest::newRow("query") << Op::FetchUser << false;
        QTest::newRow("mutation") << Op::RenameUser << false;
        // The client was already gone from the service while it ended the requests.
        QTest::newRow("asked again while ending") << Op::FetchUser << true;
    }

    // The service's manager never sent finished for a reply it destroyed, so the awaiting
    // coroutines stayed suspended for ever, with everything their frames held.
    void requestInFlightEndsWithTheService()
    {
        QFETCH(Op, op);
        QFETCH(bool, askAgain);
        ServiceDouble::Failure slow;
        slow.delay = 30s;
        m_double->setFailure(QStringLiteral("FetchUser"), slow);
        m_double->setFailure(QStringLiteral("RenameUser"), slow);

        // The witness is moved into the holding coroutine's frame, so watch expires only once that
        // frame has been destroyed.
        auto witness = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = witness;
        auto request = run(op);
        const auto outcome = TestSupport::startTask(
            holding(std::move(witness), std::move(request), askAgain ? m_service.get() : nullptr));
        QTRY_COMPARE(requestCount(op == Op::FetchUser ? "FetchUser" : "RenameUser"), 1);
        QVERIFY(!outcome->finished);

        // Destroying the service must end the task at once: finished is checked with no event loop
        // run in between.
        m_service.reset();
        QVERIFY(outcome->finished);
        QVERIFY(errorAs<CancellationError>(outcome->error));
        // The frame has released the witness, so nothing it held outlives the service.
        QVERIFY(watch.expired());
        TestSupport::drainPostedEvents();
        // The fetch asked of the service while it was ending never reached the double, even after
        // pending events ran.
        QCOMPARE(requestCount("FetchSettings"), 0);
    }

    // A connection that cannot be made is the transport's failure, untouched by the chain.
    void transportFailurePassesUnchanged()
    {
        // Listening and then closing yields a local port that now refuses connections.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        LogCapture log;
        NetworkService service([] { return std::optional<QString>(QStringLiteral("t")); },
                               QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        int calls = 0;
        service.setOnUnauthorized([&calls](const std::optional<QString> &) { ++calls; });
        const auto outcome = runTask(service.fetch(FetchSettingsQuery{}, CachePolicy::NetworkOnly));

        const auto *error = errorAs<TransportError>(outcome.error);
        QVERIFY(error);
        // A refused connection keeps Qt's own error code. No 401 handling runs, so nothing is
        // logged and, even after pending events, no callback is made.
        QCOMPARE(error->code(), QNetworkReply::ConnectionRefusedError);
        QVERIFY(log.messages(unauthorizedCategory).isEmpty());
        TestSupport::drainPostedEvents();
        QCOMPARE(calls, 0);
    }
};

} // namespace NetworkServiceTests

using NetworkServiceTests::tst_NetworkService;

QTEST_GUILESS_MAIN(tst_NetworkService)
#include "tst_NetworkService.moc"
