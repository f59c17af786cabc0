/*
 * Runs the HTTP service double: a QAbstractHttpServer subclass hands each parsed request to
 * Private::answer, which records it, applies a matching failure rule or builds the normal reply,
 * logs a line, and writes the reply at once or after a timer. The normal reply comes from a REST
 * handler keyed on method and path, or, for GraphQL POSTs, from a set response, an operation
 * handler or a fixture file, in that order. Settings, records, failure rules and the log callback
 * sit under one mutex so they can be changed from any thread; handlers always run with it
 * released.
 */
#include "ServiceDouble.h"

#include "handlers/BuiltInHandlers.h"

#include <QAbstractHttpServer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <list>

namespace {

using Reply = ServiceDouble::Reply;

QByteArray jsonBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The GraphQL-style error body: {"errors":[{"message":"..."}]}.
Reply graphQLErrorReply(int status, const QString &message)
{
    const QJsonObject error{{QStringLiteral("message"), message}};
    // The errors array holds one object with the message.
    return {status, jsonBytes({{QStringLiteral("errors"), QJsonArray{error}}})};
}

// The service's REST error body: {"error":"...","code":N}.
Reply envelopeReply(int status, const QString &message)
{
    return {status, jsonBytes({{QStringLiteral("error"), message}, {QStringLiteral("code"), status}})};
}

// Operation names come from the request and become file names: only GraphQL names may pass,
// so a name can never reach outside the fixture folder.
bool isGraphQLName(const QString &name)
{
    // Only a letter or underscore followed by letters, digits or underscores passes, so names such
    // as "../x" or "a/b" are refused.
    static const QRegularExpression pattern(QStringLiteral("^[_A-Za-z][_0-9A-Za-z]*$"));
    return pattern.match(name).hasMatch();
}

// "api/v1/x" and "/api/v1/x" name the same path; an operation name is left as it is.
QString normalizedKey(const QString &operationOrPath)
{
    // A key without a slash, an operation name or "*", stays as it is; "api/v1/x" becomes
    // "/api/v1/x".
    if (operationOrPath.contains(QLatin1Char('/')) && !operationOrPath.startsWith(QLatin1Char('/')))
        return QLatin1Char('/') + operationOrPath;
    return operationOrPath;
}

bool isGraphQLRequest(const ServiceDouble::RecordedRequest &request)
{
    // The method is compared in upper case, as record stores it.
    return request.method == "POST" && request.path == QLatin1String(ServiceDouble::graphQLPath);
}

bool matches(const ServiceDouble::RecordedRequest &request, const QString &key)
{
    // A path key matches every request to that path; a name key matches a GraphQL POST whose body
    // names that operation, parsing the body on each call.
    return request.path == key || (isGraphQLRequest(request) && request.operationName() == key);
}

ServiceDouble::RecordedRequest record(const QHttpServerRequest &request)
{
    ServiceDouble::RecordedRequest recorded;
    const auto methodEnum = QMetaEnum::fromType<QHttpServerRequest::Method>();
    // The enum's key name is upper-cased so that methods compare with strings such as "POST" and
    // "GET".
    recorded.method = QByteArray(methodEnum.valueToKey(int(request.method()))).toUpper();
    recorded.path = request.url().path();
    recorded.query = request.query();
    // Headers keep their order and duplicates, which headerValues relies on.
    for (const auto &[name, value] : request.headers())
        recorded.headers.append({name, value});
    recorded.body = request.body();
    return recorded;
}

} // namespace

// The HTTP side: hands every parsed request to the double and keeps no routes of its own.
class ServiceDoubleServer final : public QAbstractHttpServer
{
public:
    using Handler = std::function<void(const QHttpServerRequest &, QTcpSocket *)>;

    explicit ServiceDoubleServer(Handler handler)
        : m_handler(std::move(handler))
    {
    }

    using QAbstractHttpServer::makeResponder;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        m_handler(request, socket);
        // Claiming every request keeps the base class from falling back to missingHandler for it.
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override { }

private:
    Handler m_handler;
};

struct ServiceDouble::Private
{
    struct FailureRule
    {
        Failure failure;
        // -1 fails without limit; a positive count is decreased by takeFailure and the rule
        // dropped at zero.
        int remaining = -1;
    };

    // An answer that waits for its delay. The socket is watched because a client that gives
    // up closes it, and the responder must then never write.
    struct PendingAnswer
    {
        // Held by pointer so the responder, once moved in, stays put inside its list entry.
        std::unique_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        QTimer timer;
    };

    mutable QMutex mutex;
    // The default folder comes from the ORVELLA_GRAPHQL_FIXTURE_DIR build definition.
    QString fixtureDirectory = QStringLiteral(ORVELLA_GRAPHQL_FIXTURE_DIR);
    QHash<QString, QJsonObject> operationResponses;
    struct HandlerEntry
    {
        OperationHandler handler;
        QString stateKey;
    };
    // Keyed by operation name; stateKey chooses the handlerStates entry, and an empty key means
    // the operation's own name.
    QHash<QString, HandlerEntry> operationHandlers;
    QHash<QString, QJsonObject> handlerStates; // touched only on the double's thread
    QHash<std::pair<QByteArray, QString>, RestHandler> restHandlers;
    QHash<QString, FailureRule> failures;
    QList<RecordedRequest> requests;
    std::function<void(const QString &)> requestLog;

    // Set by the constructor and passed to operation handlers as OperationCall::service.
    const ServiceDouble *owner = nullptr;
    // A std::list, so the iterator each timer captures stays valid while other entries are added
    // or erased.
    std::list<PendingAnswer> pending; // touched only on the double's thread
    std::unique_ptr<ServiceDoubleServer> server;
    // 0 until listen succeeds.
    quint16 port = 0;

    void answer(const QHttpServerRequest &request, QTcpSocket *socket);
    std::optional<Failure> takeFailure(const RecordedRequest &request);
    Reply normalReply(const RecordedRequest &request);
    Reply graphQLReply(const RecordedRequest &request);
    std::optional<Reply> handlerReply(const QString &operationName, const QJsonObject &variables,
                                      const ServiceDouble &service);
    Reply fixtureReply(const QString &operationName);
    void deliverLater(QHttpServerResponder responder, QTcpSocket *socket, const Reply &reply,
                      std::chrono::milliseconds delay);
};

void ServiceDouble::Private::answer(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Recorded before any failure or handler runs, so a failing or delayed request is already in
    // requests() when its answer is still waiting.
    const RecordedRequest recorded = record(request);
    {
        QMutexLocker lock(&mutex);
        requests.append(recorded);
    }

    const std::optional<Failure> failure = takeFailure(recorded);
    Reply reply;
    // A failure with a status replaces the whole reply; one with only graphQLErrors gives 200 with
    // null data; one with neither, only a delay or truncation, keeps the normal reply.
    if (failure && failure->status != 0)
        reply = {failure->status, failure->body, failure->contentType};
    else if (failure && !failure->graphQLErrors.isEmpty())
        reply = {200, jsonBytes({{QStringLiteral("data"), QJsonValue::Null}, {QStringLiteral("errors"), failure->graphQLErrors}})};
    else
        reply = normalReply(recorded);
    // Applies to whichever reply was chosen; a 101-byte body keeps its first 50 bytes.
    if (failure && failure->truncated)
        reply.body.truncate(reply.body.size() / 2);
    {
        // Copied under the lock and called outside it, so a log callback may call the double
        // without locking the non-recursive mutex twice.
        std::function<void(const QString &)> log;
        {
            QMutexLocker lock(&mutex);
            log = requestLog;
        }
        if (log) {
            // A line reads like "POST /api/v2/graphql SomeQuery 200"; REST requests have no
            // operation part.
            const QString operation = isGraphQLRequest(recorded) ? QLatin1Char(' ') + recorded.operationName() : QString();
            log(QStringLiteral("%1 %2%3 %4").arg(QString::fromLatin1(recorded.method), recorded.path, operation)
                    .arg(reply.status));
        }
    }

    // Made now, while the request and socket are current; a delayed write uses the responder
    // later.
    auto responder = server->makeResponder(request, socket);
    const auto delay = failure ? failure->delay : std::chrono::milliseconds(0);
    if (delay > std::chrono::milliseconds(0))
        deliverLater(std::move(responder), socket, reply, delay);
    else
        responder.write(reply.body, reply.contentType, QHttpServerResponder::StatusCode(reply.status));
}

std::optional<ServiceDouble::Failure> ServiceDouble::Private::takeFailure(const RecordedRequest &request)
{
    QMutexLocker lock(&mutex);
    // Lookup order: the operation name of a GraphQL request, then the exact path, then "*".
    auto rule = failures.end();
    if (isGraphQLRequest(request))
        rule = failures.find(request.operationName());
    if (rule == failures.end())
        rule = failures.find(request.path);
    if (rule == failures.end())
        rule = failures.find(QStringLiteral("*"));
    if (rule == failures.end())
        return std::nullopt;

    const Failure failure = rule->failure;
    // With remaining 2 the first request leaves 1 and the second reaches 0 and erases the rule; -1
    // never counts down. The failure is copied before the erase.
    if (rule->remaining > 0 && --rule->remaining == 0)
        failures.erase(rule);
    return failure;
}

ServiceDouble::Reply ServiceDouble::Private::normalReply(const RecordedRequest &request)
{
    RestHandler handler;
    bool pathKnown = false;
    {
        QMutexLocker lock(&mutex);
        // value() gives an empty function when no handler is registered for this method and path.
        handler = restHandlers.value({request.method, request.path});
        // A handler under any method marks the path as known, so a different method gets 405
        // instead of 404.
        for (auto it = restHandlers.cbegin(); it != restHandlers.cend() && !pathKnown; ++it)
            pathKnown = it.key().second == request.path;
    }
    // Called without the lock: a handler may look at the double's records or settings.
    if (handler)
        return handler(request);
    if (isGraphQLRequest(request))
        return graphQLReply(request);
    // A GET to the GraphQL path with no GET handler gets 405; an unregistered path gets 404.
    if (pathKnown || request.path == QLatin1String(graphQLPath))
        return envelopeReply(405, QStringLiteral("Method not allowed"));
    return envelopeReply(404, QStringLiteral("Not found"));
}

ServiceDouble::Reply ServiceDouble::Private::graphQLReply(const RecordedRequest &request)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return graphQLErrorReply(400, QStringLiteral("The request body is not a JSON object"));

    const QJsonValue name = document.object().value(QStringLiteral("operationName"));
    // Checked here because fixtureReply turns the name into a file name.
    if (!name.isString() || !isGraphQLName(name.toString()))
        return graphQLErrorReply(400, QStringLiteral("Missing or invalid operationName"));

    const QString operationName = name.toString();
    {
        QMutexLocker lock(&mutex);
        // A response set with setOperationResponse wins over both a handler and the fixture.
        const auto response = operationResponses.constFind(operationName);
        if (response != operationResponses.cend())
            return {200, jsonBytes(*response)};
    }
    const QJsonObject variables = document.object().value(QStringLiteral("variables")).toObject();
    if (const std::optional<Reply> handled = handlerReply(operationName, variables, *owner))
        return *handled;
    return fixtureReply(operationName);
}

std::optional<ServiceDouble::Reply> ServiceDouble::Private::handlerReply(const QString &operationName,
                                                                        const QJsonObject &variables,
                                                                        const ServiceDouble &service)
{
    HandlerEntry entry;
    {
        QMutexLocker lock(&mutex);
        entry = operationHandlers.value(operationName);
    }
    if (!entry.handler)
        return std::nullopt;
    // Called without the lock: a handler may read fixtures and settings of the double.
    QJsonObject &state = handlerStates[entry.stateKey.isEmpty() ? operationName : entry.stateKey];
    OperationCall call{operationName, variables, service, state};
    // A handler that gives nothing falls back to the fixture file.
    const std::optional<QJsonObject> body = entry.handler(call);
    if (!body)
        return std::nullopt;
    return Reply{200, jsonBytes(*body)};
}

// Read on every request, so a fixture edited while the double runs is answered at once.
ServiceDouble::Reply ServiceDouble::Private::fixtureReply(const QString &operationName)
{
    QString directory;
    {
        QMutexLocker lock(&mutex);
        directory = fixtureDirectory;
    }
    // The name has passed isGraphQLName in graphQLReply, so the path stays inside the folder.
    QFile file(QDir(directory).filePath(operationName + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return graphQLErrorReply(400, QStringLiteral("Unknown operation %1").arg(operationName));

    const QByteArray body = file.readAll();
    QJsonParseError parseError;
    // Parsed only to check it; the file's own bytes are sent unchanged.
    QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return graphQLErrorReply(500, QStringLiteral("Fixture %1.json is not valid JSON: %2")
                                          .arg(operationName, parseError.errorString()));
    return {200, body};
}

void ServiceDouble::Private::deliverLater(QHttpServerResponder responder, QTcpSocket *socket,
                                          const Reply &reply, std::chrono::milliseconds delay)
{
    auto &entry = pending.emplace_back();
    entry.responder = std::make_unique<QHttpServerResponder>(std::move(responder));
    entry.socket = socket;
    entry.timer.setSingleShot(true);
    const auto position = std::prev(pending.end());
    // The lambda copies the reply; the QPointer is null once the socket is destroyed, and a socket
    // the client closed is no longer connected, so neither gets a write.
    QObject::connect(&entry.timer, &QTimer::timeout, server.get(), [this, position, reply] {
        if (position->socket && position->socket->state() == QAbstractSocket::ConnectedState)
            position->responder->write(reply.body, reply.contentType, QHttpServerResponder::StatusCode(reply.status));
        // Erasing destroys the timer whose signal is running: leave that to the event loop.
        QTimer::singleShot(0, server.get(), [this, position] { pending.erase(position); });
    });
    entry.timer.start(delay);
}

QList<QByteArray> ServiceDouble::RecordedRequest::headerValues(const QByteArray &name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers) {
        // Case-insensitive, keeping the order the headers arrived in.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

std::optional<QByteArray> ServiceDouble::RecordedRequest::header(const QByteArray &name) const
{
    const QList<QByteArray> values = headerValues(name);
    if (values.isEmpty())
        return std::nullopt;
    // The first of several values with that name.
    return values.first();
}

QJsonObject ServiceDouble::RecordedRequest::json() const
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

QString ServiceDouble::RecordedRequest::operationName() const
{
    return json().value(QStringLiteral("operationName")).toString();
}

ServiceDouble::ServiceDouble(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Set before the handlers are installed, so a handler's OperationCall::service refers to this
    // double.
    d->owner = this;
    // Built-ins are installed first; a later setOperationHandler or setRestHandler with the same
    // key replaces them.
    for (const auto &builtIn : ServiceDoubleHandlers::builtIns())
        setOperationHandler(builtIn.operationName, builtIn.handler, builtIn.stateKey);
    for (const auto &builtIn : ServiceDoubleHandlers::builtInRestHandlers())
        setRestHandler(builtIn.method, builtIn.path, builtIn.stateKey, builtIn.handler);
    d->server = std::make_unique<ServiceDoubleServer>(
        [this](const QHttpServerRequest &request, QTcpSocket *socket) { d->answer(request, socket); });
    // Installed after the built-in REST handlers, so it replaces any of theirs on the same method
    // and path; a test can still replace it.
    setRestHandler("GET", QLatin1String(serverInfoPath), [](const RecordedRequest &) {
        return Reply{200, jsonBytes({{QStringLiteral("version"), QLatin1String(serverVersion)},
                                     {QStringLiteral("gitCommit"), QLatin1String(serverGitCommit)}})};
    });
}

ServiceDouble::~ServiceDouble()
{
    // Waiting answers go before the server, whose sockets and requests they refer to.
    d->pending.clear();
    d->server.reset();
}

bool ServiceDouble::listen(quint16 port)
{
    // A second call is refused even with another port.
    if (d->port != 0)
        return false;
    // The base class gives the bound port or 0 on failure; asking for port 0 lets the system
    // choose one.
    d->port = d->server->listen(QHostAddress::LocalHost, port);
    return d->port != 0;
}

quint16 ServiceDouble::port() const
{
    return d->port;
}

QUrl ServiceDouble::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    // The port is 0 until listen succeeds.
    url.setPort(d->port);
    return url;
}

void ServiceDouble::setFixtureDirectory(const QString &path)
{
    QMutexLocker lock(&d->mutex);
    d->fixtureDirectory = path;
}

QString ServiceDouble::fixtureDirectory() const
{
    QMutexLocker lock(&d->mutex);
    return d->fixtureDirectory;
}

void ServiceDouble::setOperationResponse(const QString &operationName, const QJsonObject &body)
{
    QMutexLocker lock(&d->mutex);
    d->operationResponses.insert(operationName, body);
}

void ServiceDouble::clearOperationResponses()
{
    QMutexLocker lock(&d->mutex);
    d->operationResponses.clear();
}

void ServiceDouble::setOperationHandler(const QString &operationName, OperationHandler handler,
                                        const QString &stateKey)
{
    QMutexLocker lock(&d->mutex);
    // insert replaces any handler already set for the name.
    d->operationHandlers.insert(operationName, {std::move(handler), stateKey});
}

void ServiceDouble::removeOperationHandler(const QString &operationName)
{
    QMutexLocker lock(&d->mutex);
    d->operationHandlers.remove(operationName);
}

QJsonObject ServiceDouble::fixture(const QString &operationName) const
{
    // The same name check as for requests, so no name reaches outside the fixture folder.
    if (!isGraphQLName(operationName))
        return {};
    QFile file(QDir(fixtureDirectory()).filePath(operationName + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(file.readAll()).object();
}

void ServiceDouble::setRestHandler(const QByteArray &method, const QString &path, const QString &stateKey,
                                   StatefulRestHandler handler)
{
    // The state lives with the double; handlers run on its thread, like the operation handlers.
    setRestHandler(method, path, [this, stateKey, handler = std::move(handler)](const RecordedRequest &request) {
        // The state is looked up on each call, so it is the same object that operation handlers
        // with this stateKey receive; it is taken without the lock, as only the double's thread
        // touches it.
        return handler(request, d->handlerStates[stateKey]);
    });
}

void ServiceDouble::setRestHandler(const QByteArray &method, const QString &path, RestHandler handler)
{
    QMutexLocker lock(&d->mutex);
    // "get" with "api/v1/x" is stored as "GET" with "/api/v1/x", the form record gives a request.
    d->restHandlers.insert({method.toUpper(), normalizedKey(path)}, std::move(handler));
}

void ServiceDouble::setFailure(const QString &operationOrPath, const Failure &failure, int times)
{
    QMutexLocker lock(&d->mutex);
    const QString key = normalizedKey(operationOrPath);
    // times 0 removes any rule for the key; every negative value is stored as -1, without limit.
    if (times == 0)
        d->failures.remove(key);
    else
        d->failures.insert(key, {failure, times < 0 ? -1 : times});
}

void ServiceDouble::clearFailures()
{
    QMutexLocker lock(&d->mutex);
    d->failures.clear();
}

void ServiceDouble::setRequestLog(std::function<void(const QString &line)> log)
{
    QMutexLocker lock(&d->mutex);
    d->requestLog = std::move(log);
}

QList<ServiceDouble::RecordedRequest> ServiceDouble::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests;
}

QList<ServiceDouble::RecordedRequest> ServiceDouble::requests(const QString &operationOrPath) const
{
    // Normalized so that "api/v1/x" finds requests recorded as "/api/v1/x".
    const QString key = normalizedKey(operationOrPath);
    QList<RecordedRequest> matching;
    QMutexLocker lock(&d->mutex);
    for (const RecordedRequest &request : std::as_const(d->requests)) {
        if (matches(request, key))
            matching.append(request);
    }
    return matching;
}

void ServiceDouble::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->requests.clear();
}
