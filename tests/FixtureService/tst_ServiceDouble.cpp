/*
 * Exercises ServiceDouble, an HTTP server in the test process that answers GraphQL posts by
 * operation name from JSON fixture files or from responses set by the test, and answers REST paths
 * through registered handlers. init gives each test, and each data row, a fresh temporary fixture
 * folder and a fresh double listening on a free port. Requests go through a QNetworkAccessManager
 * on the same thread and are awaited by spinning the event loop. Further tests cover request
 * recording, injected failures and delays, and the standalone executable's command line.
 */
#include "ServiceDouble.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace ServiceDoubleTests {

using namespace std::chrono_literals;

namespace {

// A default Answer, with status 0 and an empty body, is what send returns when the reply does not
// finish in time.
struct Answer
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// The double chooses the fixture by the operationName field. recordsEveryRequest compares the
// recorded body byte for byte with this compact output.
QByteArray graphQLBody(const QString &operationName)
{
    const QJsonObject body{{QStringLiteral("query"), QStringLiteral("query %1 { probe }").arg(operationName)},
                           {QStringLiteral("operationName"), operationName},
                           {QStringLiteral("variables"), QJsonObject{{QStringLiteral("first"), 20}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Invalid or non-object JSON gives an empty object. executableInjectsFailuresAndLogsRequests
// relies on this to tell that a body was cut short.
QJsonObject jsonObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// The double answers on this same thread, so the loop must keep processing events while it waits.
// Each processEvents call waits at most 20 ms, so the deadline is checked regularly.
bool waitUntilFinished(QNetworkReply *reply, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!reply->isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return reply->isFinished();
}

// If the reply carries no HTTP status, for example after an abort, the invalid attribute converts
// to 0. The content type is kept as raw bytes and compared exactly.
Answer answerOf(QNetworkReply *reply)
{
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
}

} // namespace

class tst_ServiceDouble : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup before the temporary folder it reads from.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    // One manager serves every test and also reaches the separate executable's server.
    QNetworkAccessManager m_network;

    // Fixtures sit in a graphql subfolder, so a file placed beside that folder, such as
    // Secret.json, lies outside it.
    QString fixtureFolder() const { return m_tempDir->filePath(QStringLiteral("graphql")); }

    void writeFile(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        // Truncate makes a rewritten fixture replace the old contents entirely, which
        // fixtureIsReadOnEveryRequest depends on.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    void writeFixture(const QString &operationName, const QByteArray &contents)
    {
        writeFile(QDir(fixtureFolder()).filePath(operationName + QStringLiteral(".json")), contents);
    }

    // Only the path is replaced; scheme, host and port come from the double.
    QUrl url(const QString &path) const
    {
        QUrl url = m_double->baseUrl();
        url.setPath(path);
        return url;
    }

    // An empty base means the in-process double; the executable tests pass the URL the process
    // printed. Any path on the base is replaced by graphQLPath. The caller owns the returned
    // reply.
    QNetworkReply *startGraphQL(const QByteArray &body, QUrl base = {})
    {
        if (base.isEmpty())
            base = m_double->baseUrl();
        base.setPath(QString::fromLatin1(ServiceDouble::graphQLPath));
        QNetworkRequest request(base);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return m_network.post(request, body);
    }

    // Takes ownership, so the reply is deleted on every return path, including the timeout.
    Answer send(QNetworkReply *reply)
    {
        std::unique_ptr<QNetworkReply> owned(reply);
        if (!waitUntilFinished(reply))
            return {};
        return answerOf(reply);
    }

    // Starts a ProbeQuery whose answer (normal when status is 0) waits for the delay.
    std::unique_ptr<QNetworkReply> startSlowProbe(std::chrono::milliseconds delay, int status = 0, int times = -1)
    {
        // times -1 keeps the failure until cleared, as the failureTimes rows show. The reply is
        // handed back unwaited, so the caller can send other requests while this one is held.
        ServiceDouble::Failure slow;
        slow.status = status;
        slow.delay = delay;
        m_double->setFailure(QStringLiteral("ProbeQuery"), slow, times);
        return std::unique_ptr<QNetworkReply>(startGraphQL(graphQLBody(QStringLiteral("ProbeQuery"))));
    }

    Answer get(const QString &path) { return send(m_network.get(QNetworkRequest(url(path)))); }
    Answer postOperation(const QString &operationName) { return send(startGraphQL(graphQLBody(operationName))); }

private Q_SLOTS:
    // The fixture directory is set before listen. Called with no port, listen picks a free one, so
    // port() must be nonzero.
    void init()
    {
        m_tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tempDir->isValid());
        QVERIFY(QDir(m_tempDir->path()).mkdir(QStringLiteral("graphql")));
        writeFixture(QStringLiteral("ProbeQuery"), R"({"data":{"probe":"from fixture"}})");
        writeFixture(QStringLiteral("OtherQuery"), R"({"data":{"other":true}})");

        m_double = std::make_unique<ServiceDouble>();
        m_double->setFixtureDirectory(fixtureFolder());
        QVERIFY(m_double->listen());
        QVERIFY(m_double->port() != 0);
    }

    // The double goes first, so it stops before the folder it serves from is removed.
    void cleanup()
    {
        m_double.reset();
        m_tempDir.reset();
    }

    // overrideProbe sets a response for ProbeQuery only. The OtherQuery row shows that the set
    // response does not leak to other operations.
    void graphQLAnswers_data()
    {
        QTest::addColumn<QByteArray>("requestBody");
        QTest::addColumn<bool>("overrideProbe");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("expectedBody");

        QTest::newRow("fixture by operation name") << graphQLBody(QStringLiteral("ProbeQuery")) << false << 200
                                                   << QByteArray(R"({"data":{"probe":"from fixture"}})");
        QTest::newRow("set response before fixture") << graphQLBody(QStringLiteral("ProbeQuery")) << true << 200
                                                     << QByteArray(R"({"data":{"probe":"set by test"}})");
        QTest::newRow("set response is per operation") << graphQLBody(QStringLiteral("OtherQuery")) << true << 200
                                                       << QByteArray(R"({"data":{"other":true}})");
        // An operation with no fixture and no set response gets a 400 with a GraphQL errors array
        // naming it.
        QTest::newRow("unknown operation") << graphQLBody(QStringLiteral("MissingQuery")) << false << 400
                                           << QByteArray(R"({"errors":[{"message":"Unknown operation MissingQuery"}]})");
        QTest::newRow("body not JSON") << QByteArray("query { probe }") << false << 400
                                       << QByteArray(R"({"errors":[{"message":"The request body is not a JSON object"}]})");
        // The operation name becomes a file name: it must not reach a file outside the folder.
        QTest::newRow("name leaving the fixture folder") << graphQLBody(QStringLiteral("../Secret")) << false << 400
                                                         << QByteArray(R"({"errors":[{"message":"Missing or invalid operationName"}]})");
    }

    void graphQLAnswers()
    {
        QFETCH(QByteArray, requestBody);
        QFETCH(bool, overrideProbe);
        QFETCH(int, status);
        QFETCH(QByteArray, expectedBody);

        // Written for every row, so the "../Secret" row would find a real file if the operation
        // name were followed as a path.
        writeFile(m_tempDir->filePath(QStringLiteral("Secret.json")), R"({"data":{"secret":1}})");
        if (overrideProbe)
            m_double->setOperationResponse(QStringLiteral("ProbeQuery"), jsonObject(R"({"data":{"probe":"set by test"}})"));

        const Answer answer = send(startGraphQL(requestBody));
        QCOMPARE(answer.status, status);
        QCOMPARE(jsonObject(answer.body), jsonObject(expectedBody));
        // The 400 error answers carry a JSON content type too.
        QCOMPARE(answer.contentType, QByteArrayLiteral("application/json"));
    }

    // The current user's avatar names a picture the double serves itself.
    void currentUserAvatarIsServed()
    {
        writeFixture(QStringLiteral("FetchCurrentUser"),
                     R"({"data":{"fetchUser":{"id":1842,"avatar":null}}})");
        const Answer user = postOperation(QStringLiteral("FetchCurrentUser"));
        QCOMPARE(user.status, 200);
        // The fixture gives a null avatar, yet the test expects a URL on the double's own host and
        // port. Its path is then fetched with a plain GET.
        const QUrl avatar(QJsonDocument::fromJson(user.body).object()["data"].toObject()["fetchUser"].toObject()["avatar"].toString());
        QCOMPARE(avatar.host(), m_double->baseUrl().host());
        QCOMPARE(avatar.port(), m_double->baseUrl().port());
        const Answer picture = get(avatar.path());
        QCOMPARE(picture.status, 200);
        // The body must begin with the PNG signature, i.e. be a PNG image.
        QVERIFY(picture.body.startsWith("\x89PNG"));
    }

    void fixtureIsReadOnEveryRequest()
    {
        QCOMPARE(jsonObject(postOperation(QStringLiteral("ProbeQuery")).body), jsonObject(R"({"data":{"probe":"from fixture"}})"));
        writeFixture(QStringLiteral("ProbeQuery"), R"({"data":{"probe":"edited"}})");
        QCOMPARE(jsonObject(postOperation(QStringLiteral("ProbeQuery")).body), jsonObject(R"({"data":{"probe":"edited"}})"));

        // clearOperationResponses drops the response just set, so the edited fixture answers
        // again.
        m_double->setOperationResponse(QStringLiteral("ProbeQuery"), jsonObject(R"({"data":{"probe":"set"}})"));
        m_double->clearOperationResponses();
        QCOMPARE(jsonObject(postOperation(QStringLiteral("ProbeQuery")).body), jsonObject(R"({"data":{"probe":"edited"}})"));
    }

    // Requests are recorded in arrival order. The query string is kept apart from the path, header
    // lookup ignores letter case, and headers keep the order they were sent in.
    void recordsEveryRequest()
    {
        QUrl target = url(QString::fromLatin1(ServiceDouble::graphQLPath));
        target.setQuery(QStringLiteral("trace=1"));
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("X-First", "1");
        request.setRawHeader("Authorization", "Bearer token-123");
        request.setRawHeader("X-Second", "2");
        const QByteArray body = graphQLBody(QStringLiteral("ProbeQuery"));
        QCOMPARE(send(m_network.post(request, body)).status, 200);
        QCOMPARE(get(QString::fromLatin1(ServiceDouble::serverInfoPath)).status, 200);

        const QList<ServiceDouble::RecordedRequest> all = m_double->requests();
        QCOMPARE(all.size(), 2);
        const ServiceDouble::RecordedRequest &graphQL = all.at(0);
        QCOMPARE(graphQL.method, QByteArrayLiteral("POST"));
        QCOMPARE(graphQL.path, QStringLiteral("/api/v2/graphql"));
        QCOMPARE(graphQL.query.queryItemValue(QStringLiteral("trace")), QStringLiteral("1"));
        QCOMPARE(graphQL.body, body);
        QCOMPARE(graphQL.json(), jsonObject(body));
        QCOMPARE(graphQL.operationName(), QStringLiteral("ProbeQuery"));
        QCOMPARE(graphQL.header("authorization"), std::optional<QByteArray>("Bearer token-123"));
        QCOMPARE(graphQL.headerValues("Authorization").size(), 1);

        QStringList headerOrder;
        // headers is a sequence of name/value pairs. Only X- names are kept, so headers that
        // QNetworkAccessManager adds itself do not affect the order checked.
        for (const auto &[name, value] : graphQL.headers) {
            if (name.startsWith("X-"))
                headerOrder.append(QString::fromLatin1(name + '=' + value));
        }
        QCOMPARE(headerOrder, (QStringList{QStringLiteral("X-First=1"), QStringLiteral("X-Second=2")}));

        const ServiceDouble::RecordedRequest &serverInfo = all.at(1);
        QCOMPARE(serverInfo.method, QByteArrayLiteral("GET"));
        QCOMPARE(serverInfo.header("Authorization"), std::nullopt);
        QVERIFY(serverInfo.body.isEmpty());

        // requests(name) filters by operation name or by path. "api/v1/server-info" matches
        // without the leading slash.
        QCOMPARE(m_double->requests(QStringLiteral("ProbeQuery")).size(), 1);
        QCOMPARE(m_double->requests(QStringLiteral("OtherQuery")).size(), 0);
        QCOMPARE(m_double->requests(QStringLiteral("api/v1/server-info")).size(), 1);
        m_double->clearRequests();
        QVERIFY(m_double->requests().isEmpty());
    }

    // failOn is either an operation name or a path. The GraphQL path fails every operation posted
    // to it.
    void failures_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<QString>("requestPath"); // empty: the GraphQL operation ProbeQuery
        QTest::addColumn<int>("failureStatus");
        QTest::addColumn<QByteArray>("failureBody");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("graphQLErrors");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("expectedBody");

        const QByteArray envelope = R"({"error":"Token expired","code":401})";
        const QByteArray errors = R"([{"message":"Session not found","path":["session"]}])";
        QTest::newRow("status with envelope") << "ProbeQuery" << QString() << 401 << envelope << QByteArray("application/json")
                                              << QByteArray() << 401 << envelope;
        QTest::newRow("status with plain text") << "ProbeQuery" << QString() << 503 << QByteArray("upstream down")
                                                << QByteArray("text/plain") << QByteArray() << 503 << QByteArray("upstream down");
        // Status 0 with graphQLErrors gives HTTP 200 carrying null data and the given errors
        // array.
        QTest::newRow("GraphQL errors") << "ProbeQuery" << QString() << 0 << QByteArray() << QByteArray("application/json")
                                        << errors << 200 << QByteArray(R"({"data":null,"errors":)" + errors + "}");
        QTest::newRow("every operation by path") << "api/v2/graphql" << QString() << 500 << envelope << QByteArray("application/json")
                                                 << QByteArray() << 500 << envelope;
        // A REST failure keeps its own content type and a non-JSON body.
        QTest::newRow("REST path") << "/api/v1/server-info" << "/api/v1/server-info" << 404 << QByteArray("<html>gone</html>")
                                   << QByteArray("text/html") << QByteArray() << 404 << QByteArray("<html>gone</html>");
    }

    void failures()
    {
        QFETCH(QString, failOn);
        QFETCH(QString, requestPath);
        QFETCH(int, failureStatus);
        QFETCH(QByteArray, failureBody);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, graphQLErrors);
        QFETCH(int, status);
        QFETCH(QByteArray, expectedBody);

        ServiceDouble::Failure failure;
        failure.status = failureStatus;
        failure.body = failureBody;
        failure.contentType = contentType;
        failure.graphQLErrors = QJsonDocument::fromJson(graphQLErrors).array();
        m_double->setFailure(failOn, failure);

        const Answer answer = requestPath.isEmpty() ? postOperation(QStringLiteral("ProbeQuery")) : get(requestPath);
        QCOMPARE(answer.status, status);
        // JSON bodies are compared parsed, so key order and whitespace do not matter. Other bodies
        // are compared as raw bytes.
        if (expectedBody.startsWith('{'))
            QCOMPARE(jsonObject(answer.body), jsonObject(expectedBody));
        else
            QCOMPARE(answer.body, expectedBody);
        QCOMPARE(answer.contentType, contentType);
        // The failing request is still recorded, exactly once.
        QCOMPARE(m_double->requests().size(), 1);

        // After clearFailures the same request succeeds, so the failure does not outlast the
        // clear.
        m_double->clearFailures();
        const Answer after = requestPath.isEmpty() ? postOperation(QStringLiteral("ProbeQuery")) : get(requestPath);
        QCOMPARE(after.status, 200);
    }

    // times counts failing answers. With 2, the third ProbeQuery succeeds; -1 never stops failing;
    // 0 never fails.
    void failureTimes_data()
    {
        QTest::addColumn<int>("times");
        QTest::addColumn<QList<int>>("statuses");

        QTest::newRow("twice") << 2 << QList<int>{503, 503, 200};
        QTest::newRow("until cleared") << -1 << QList<int>{503, 503, 503};
        QTest::newRow("zero times") << 0 << QList<int>{200, 200, 200};
    }

    void failureTimes()
    {
        QFETCH(int, times);
        QFETCH(QList<int>, statuses);

        ServiceDouble::Failure failure;
        failure.status = 503;
        m_double->setFailure(QStringLiteral("ProbeQuery"), failure, times);

        QList<int> seen;
        for (qsizetype i = 0; i < statuses.size(); ++i) {
            seen.append(postOperation(QStringLiteral("ProbeQuery")).status);
            // Requests of other operations neither fail nor use up the failure.
            QCOMPARE(postOperation(QStringLiteral("OtherQuery")).status, 200);
        }
        QCOMPARE(seen, statuses);
    }

    // The client under test runs on the double's thread: a delay must leave the event loop free.
    void delayLeavesEventLoopFree_data()
    {
        QTest::addColumn<int>("failureStatus");
        QTest::addColumn<int>("status");

        QTest::newRow("normal answer late") << 0 << 200;
        QTest::newRow("failing answer late") << 502 << 502;
    }

    void delayLeavesEventLoopFree()
    {
        QFETCH(int, failureStatus);
        QFETCH(int, status);

        // times 1 delays only this request, so the ProbeQuery at the end is answered at once with
        // 200. 1500 ms leaves room for the OtherQuery round trip.
        auto slowReply = startSlowProbe(1500ms, failureStatus, 1);
        QTRY_COMPARE(m_double->requests(QStringLiteral("ProbeQuery")).size(), 1); // recorded before it is answered
        // OtherQuery completes while the slow reply is still unfinished, which shows the delay
        // does not hold the thread.
        QCOMPARE(postOperation(QStringLiteral("OtherQuery")).status, 200);
        QVERIFY(!slowReply->isFinished());

        QVERIFY(waitUntilFinished(slowReply.get()));
        QCOMPARE(answerOf(slowReply.get()).status, status);
        QCOMPARE(postOperation(QStringLiteral("ProbeQuery")).status, 200);
    }

    // A client that gives up during the delay closes its connection: the late answer must not
    // be written to the closed connection (that crashed the double).
    void clientGivesUpDuringDelay()
    {
        // The default times of -1 also delays the second probe by 300 ms.
        auto abandoned = startSlowProbe(300ms);
        QTRY_COMPARE(m_double->requests().size(), 1);
        abandoned->abort();
        // Started later with the same delay, this answer comes after the abandoned one's turn.
        auto later = startSlowProbe(300ms);
        QVERIFY(waitUntilFinished(later.get()));
        QCOMPARE(answerOf(later.get()).status, 200);
        // The abandoned request stays recorded beside the later one.
        QCOMPARE(m_double->requests().size(), 2);
    }

    void destroyedWhileAnswerWaits()
    {
        // The 5 s delay is longer than the 3 s wait below, so the reply can finish in time only if
        // destroying the double ends the connection, which gives an error.
        auto reply = startSlowProbe(5s);
        QTRY_COMPARE(m_double->requests().size(), 1);
        m_double.reset();
        QVERIFY(waitUntilFinished(reply.get(), 3000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
    }

    // An unknown path gives 404, and a registered path asked with another method gives 405, both
    // with a JSON error envelope.
    void restEndpoints_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("expectedBody");

        QTest::newRow("unknown path") << QByteArray("GET") << "/api/v1/nothing" << 404 << QByteArray(R"({"error":"Not found","code":404})");
        QTest::newRow("added endpoint") << QByteArray("POST") << "/api/v1/beacon" << 202 << QByteArray(R"({"seen":"ping"})");
        QTest::newRow("added endpoint, other method") << QByteArray("GET") << "/api/v1/beacon" << 405
                                                      << QByteArray(R"({"error":"Method not allowed","code":405})");
    }

    void restEndpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, expectedBody);

        // Registered for POST only, with a path that has no leading slash, yet it serves
        // "/api/v1/beacon". The handler echoes the request's "event" value in a 202 reply.
        m_double->setRestHandler("POST", QStringLiteral("api/v1/beacon"), [](const ServiceDouble::RecordedRequest &request) {
            return ServiceDouble::Reply{202, QJsonDocument(QJsonObject{{QStringLiteral("seen"), request.json().value(QStringLiteral("event"))}}).toJson()};
        });
        QNetworkRequest request(url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const Answer answer = send(m_network.sendCustomRequest(request, method, QByteArray(R"({"event":"ping"})")));
        QCOMPARE(answer.status, status);
        QCOMPARE(jsonObject(answer.body), jsonObject(expectedBody));
        // The request is recorded once even when it is answered with 404 or 405, and a path with a
        // leading slash finds it.
        QCOMPARE(m_double->requests(path).size(), 1);
    }

    void serverInfo()
    {
        const Answer answer = get(QStringLiteral("/api/v1/server-info"));
        QCOMPARE(answer.status, 200);
        const QJsonObject info = jsonObject(answer.body);
        QCOMPARE(info.value(QStringLiteral("version")).toString(), QString::fromLatin1(ServiceDouble::serverVersion));
        const QString commit = info.value(QStringLiteral("gitCommit")).toString();
        // gitCommit must be exactly 40 lowercase hex characters. The failure message prints what
        // came instead.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(commit).hasMatch(), qPrintable(commit));
    }

    void listenFailsOnTakenPort()
    {
        ServiceDouble second;
        // Declaring the expected critical message keeps it from failing the test. The port stays 0
        // after the failed listen.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("listen failed")));
        QVERIFY(!second.listen(m_double->port()));
        QCOMPARE(second.port(), quint16(0));
    }

    // With --port 0 the executable picks a free port and prints one "Listening on" line giving its
    // loopback URL. The test reads that URL to reach it.
    void executableListensAndAnswers()
    {
        QProcess process;
        // The executable's path comes from a string macro.
        process.start(QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--fixtures"), fixtureFolder()});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);

        const QString line = QString::fromUtf8(process.readLine());
        const auto match = QRegularExpression(QStringLiteral("^Listening on (http://127\\.0\\.0\\.1:(\\d+))\n$")).match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY(match.captured(2).toUInt() > 0);

        const Answer answer = send(startGraphQL(graphQLBody(QStringLiteral("ProbeQuery")), QUrl(match.captured(1))));
        QCOMPARE(answer.status, 200);
        QCOMPARE(jsonObject(answer.body), jsonObject(R"({"data":{"probe":"from fixture"}})"));

        process.kill();
        QVERIFY(process.waitForFinished());
        QVERIFY(process.readAll().isEmpty()); // one line only
    }

    // What a person testing by hand starts: failures from the command line, and a line per
    // request that names the operation and its status but carries no header or body.
    void executableInjectsFailuresAndLogsRequests()
    {
        QProcess process;
        // --fail takes NAME=STATUS. "*=401" fails the other operations, while ProbeQuery keeps its
        // own 500. --truncate cuts the server-info body but keeps status 200. --log-requests
        // writes one line per request.
        process.start(QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--fixtures"), fixtureFolder(),
                       QStringLiteral("--log-requests"), QStringLiteral("--fail"), QStringLiteral("ProbeQuery=500"),
                       QStringLiteral("--fail"), QStringLiteral("*=401"), QStringLiteral("--truncate"),
                       QStringLiteral("/api/v1/server-info")});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);
        const auto match = QRegularExpression(QStringLiteral("^Listening on (http://127\\.0\\.0\\.1:\\d+)\n$"))
                               .match(QString::fromUtf8(process.readLine()));
        QVERIFY(match.hasMatch());
        const QUrl base(match.captured(1));

        QCOMPARE(send(startGraphQL(graphQLBody(QStringLiteral("ProbeQuery")), base)).status, 500);
        QNetworkRequest other(base.resolved(QUrl(QStringLiteral("/api/v2/graphql"))));
        other.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Sent so the log can be shown to carry no header.
        other.setRawHeader("Authorization", "Bearer secret-token");
        QCOMPARE(send(m_network.post(other, graphQLBody(QStringLiteral("OtherQuery")))).status, 401);
        const Answer info = send(m_network.get(QNetworkRequest(base.resolved(QUrl(QStringLiteral("/api/v1/server-info"))))));
        QCOMPARE(info.status, 200);
        QVERIFY(jsonObject(info.body).isEmpty()); // half a JSON object does not parse

        // Waits for three log lines. peek leaves the bytes in place for readAll.
        QTRY_VERIFY_WITH_TIMEOUT(process.bytesAvailable() > 0 && QString::fromUtf8(process.peek(4096)).count(u'\n') >= 3, 5000);
        const QString log = QString::fromUtf8(process.readAll());
        QCOMPARE(log, QStringLiteral("POST /api/v2/graphql ProbeQuery 500\nPOST /api/v2/graphql OtherQuery 401\n"
                                     "GET /api/v1/server-info 200\n"));
        process.kill();
        QVERIFY(process.waitForFinished());
    }

    // A --fail value with no status makes the process exit with code 2 instead of serving.
    void executableRefusesAFailureItCannotRead()
    {
        QProcess process;
        process.start(QStringLiteral(ORVELLA_SERVICE_DOUBLE_EXECUTABLE),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--fail"), QStringLiteral("ProbeQuery")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 2);
    }
};

} // namespace ServiceDoubleTests

using ServiceDoubleTests::tst_ServiceDouble;

QTEST_GUILESS_MAIN(tst_ServiceDouble)
#include "tst_ServiceDouble.moc"
