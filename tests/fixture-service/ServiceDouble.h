#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// A small HTTP service on a loopback port that speaks the Orvella service's protocol: it
// answers GraphQL operations by name from JSON fixture files, answers the REST endpoints the
// client calls, records every request, and fails on demand. Tests run it in-process on port 0;
// `orvella-service-double --port N` runs it on its own so the application can be pointed at it.
// It answers on the thread that created it, and a delayed answer never blocks that thread's
// event loop; its settings and records may be used from any thread.
class ServiceDouble : public QObject
{
    Q_OBJECT

public:
    static constexpr auto graphQLPath = "/api/v2/graphql";
    static constexpr auto serverInfoPath = "/api/v1/server-info";
    // What the default server-info endpoint answers.
    static constexpr auto serverVersion = "1.8.3";
    static constexpr auto serverGitCommit = "4e1c9a07b2d35f8861ac0e9d7f2b6a3c5d8e0f14";

    struct RecordedRequest
    {
        QByteArray method;                               // "POST"
        QString path;                                    // "/api/v2/graphql"
        QUrlQuery query;
        QList<std::pair<QByteArray, QByteArray>> headers; // as received, in order
        QByteArray body;

        // All values of a header, by case-insensitive name.
        QList<QByteArray> headerValues(const QByteArray &name) const;
        std::optional<QByteArray> header(const QByteArray &name) const;
        QJsonObject json() const;        // the body as a JSON object (empty when it is not one)
        QString operationName() const;   // "operationName" of a GraphQL body
    };

    // A failure to give instead of the normal answer. status 0 keeps the normal answer (so a
    // failure with only a delay slows the normal answer down).
    struct Failure
    {
        int status = 0;
        QByteArray body;                          // sent as is when status is set
        QByteArray contentType = "application/json";
        QJsonArray graphQLErrors;                 // without status: {"data": null, "errors": [...]} with status 200
        std::chrono::milliseconds delay{0};       // the answer (normal or failing) waits this long
        bool truncated = false;                   // the normal answer loses the second half of its body
    };

    // A REST handler: gets the request, gives status and body.
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    using RestHandler = std::function<Reply(const RecordedRequest &)>;

    // One GraphQL request as an operation handler sees it. `state` is the double's scratch
    // object for this operation's feature (see setOperationHandler), kept between requests, so
    // a mutation can change what a later query answers.
    struct OperationCall
    {
        QString operationName;
        QJsonObject variables;
        const ServiceDouble &service;
        QJsonObject &state;
    };
    // Answers from the request's variables with the whole JSON body ({"data": ...}), or nothing
    // to fall back to the operation's fixture file.
    using OperationHandler = std::function<std::optional<QJsonObject>(OperationCall &call)>;

    explicit ServiceDouble(QObject *parent = nullptr);
    ~ServiceDouble() override;

    // Starts listening on 127.0.0.1; port 0 picks a free port. False when it cannot listen or
    // already listens.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QUrl baseUrl() const; // http://127.0.0.1:<port>

    // The folder of "<OperationName>.json" fixtures; the repository's tests/fixtures/graphql by default.
    void setFixtureDirectory(const QString &path);
    QString fixtureDirectory() const;
    // Answers one operation with this whole JSON body instead of its fixture.
    void setOperationResponse(const QString &operationName, const QJsonObject &body);
    void clearOperationResponses();

    // Answers an operation through a handler. The built-in handlers (handlers/*.cpp, which
    // register themselves) are installed by the constructor; a response set with
    // setOperationResponse wins over a handler, and a handler over the fixture file. Handlers
    // that share `stateKey` share one state object. Runs on the double's thread.
    void setOperationHandler(const QString &operationName, OperationHandler handler,
                             const QString &stateKey = QString());
    void removeOperationHandler(const QString &operationName);
    // The body of a fixture file, or an empty object when it is missing or not JSON.
    QJsonObject fixture(const QString &operationName) const;

    // Adds or replaces a REST endpoint ("GET", "/api/v1/server-info"). The handler runs on the
    // double's thread and may call the double.
    void setRestHandler(const QByteArray &method, const QString &path, RestHandler handler);
    // A REST endpoint that keeps data in the state object of `stateKey`, which it shares with
    // the operation handlers of that key (a purchase that a later query reports).
    using StatefulRestHandler = std::function<Reply(const RecordedRequest &, QJsonObject &state)>;
    void setRestHandler(const QByteArray &method, const QString &path, const QString &stateKey,
                        StatefulRestHandler handler);

    // Fails the requests that match: a GraphQL operation name, or a path (which matches every
    // request to it, GraphQL ones included), or "*" (every request). A name is looked up before
    // a path, a path before "*". times < 0 fails
    // every such request until cleared; otherwise only the next `times` ones. A new failure for
    // the same name or path replaces the old one.
    void setFailure(const QString &operationOrPath, const Failure &failure, int times = -1);
    void clearFailures();

    // Called with one line for every request answered: method, path, operation name (GraphQL)
    // and status. No header, query or body: a line never holds a token or a password.
    void setRequestLog(std::function<void(const QString &line)> log);

    QList<RecordedRequest> requests() const;
    // Requests of one GraphQL operation, or of one path.
    QList<RecordedRequest> requests(const QString &operationOrPath) const;
    void clearRequests();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
