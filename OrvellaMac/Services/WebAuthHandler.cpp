/*
 * Runs one browser sign-in at a time and parses its callback link. authenticate cancels any
 * earlier attempt, stores a fresh shared Attempt, opens the sign-in page and waits for the
 * Attempt's finished signal. complete, cancel, the destructor and a failed browser open all end it
 * through finish, which stores either an error or the parsed data just once. The waiting coroutine
 * keeps its own reference, so clearing m_attempt never frees an Attempt still awaited.
 */
#include "WebAuthHandler.h"

#include "Core/AwaitSignal.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/ServiceConfiguration.h"
#include "Platform/UrlOpener.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcWebAuth, "WebAuth")

QString WebAuthError::errorDescription() const
{
    switch (m_kind) {
    case Kind::MissingParameter:
        return QCoreApplication::translate("WebAuthError", "Missing required parameter: %1").arg(m_parameter);
    case Kind::Cancelled:
        return QCoreApplication::translate("WebAuthError", "Authentication was cancelled");
    case Kind::NoCallbackUrl:
        return QCoreApplication::translate("WebAuthError", "No callback URL received");
    case Kind::InvalidCallbackUrl:
        return QCoreApplication::translate("WebAuthError", "Invalid callback URL format");
    case Kind::InvalidUserId:
        return QCoreApplication::translate("WebAuthError", "Invalid user ID in response");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// One sign-in: finished once, by a callback, a cancel or a newer attempt. The waiting
// authenticate() holds it, so it outlives the handler's slot.
class WebAuthHandler::Attempt : public QObject
{
    Q_OBJECT

public:
    bool isFinished = false;
    std::exception_ptr error;
    std::optional<AuthCallbackData> data;

Q_SIGNALS:
    void finished();
};

WebAuthHandler::WebAuthHandler(UrlOpener &opener, QObject *parent) : QObject(parent), m_opener(opener) {}

WebAuthHandler::~WebAuthHandler()
{
    // Ends a running attempt as cancelled, so its awaiting caller resumes with an error rather
    // than never resuming.
    cancel();
}

QUrl WebAuthHandler::signInUrl(AuthProvider provider)
{
    QUrl url = ServiceConfiguration::appendingPath(ServiceConfiguration::webBaseUrl(),
                                                   QStringLiteral("/auth/mobile/") + AuthProviders::rawValue(provider));
    url.setQuery(QStringLiteral("channel=ios&clean=true"));
    return url;
}

QCoro::Task<AuthCallbackData> WebAuthHandler::authenticate(AuthProvider provider)
{
    const QUrl url = signInUrl(provider);
    logInfo(lcWebAuth, "Starting web auth for provider: %s", qPrintable(Log::priv(AuthProviders::rawValue(provider))));
    logDebug(lcWebAuth, "Auth URL: %s", qPrintable(Log::url(url)));
    // An earlier caller still waiting resumes with Cancelled before the new attempt is stored.
    cancel();

    auto attempt = std::make_shared<Attempt>();
    m_attempt = attempt;
    m_provider = provider;
    // A browser that never opened leaves nothing to wait for: the attempt ends as cancelled,
    // whether the opener knows that at once or later.
    m_opener.openUrlThen(url, this, [this, attempt](bool opened) {
        // A newer attempt or a cancel has already replaced or finished this one, so the failed
        // open must leave it alone.
        if (opened || m_attempt != attempt)
            return;
        logCritical(lcWebAuth, "Failed to start auth session");
        m_attempt.reset();
        finish(attempt, std::make_exception_ptr(WebAuthError(WebAuthError::Kind::Cancelled)), std::nullopt);
    });
    // The opener may report failure inside openUrlThen and finish the attempt before this point;
    // awaiting the already emitted signal would then never resume.
    if (!attempt->isFinished)
        co_await awaitSignal(attempt.get(), &Attempt::finished);
    if (attempt->error)
        std::rethrow_exception(attempt->error);
    // No error means complete stored parsed data, the only path that finishes without an error.
    co_return *attempt->data;
}

void WebAuthHandler::cancel()
{
    if (!m_attempt)
        return;
    const std::shared_ptr<Attempt> attempt = std::exchange(m_attempt, nullptr);
    finish(attempt, std::make_exception_ptr(WebAuthError(WebAuthError::Kind::Cancelled)), std::nullopt);
}

bool WebAuthHandler::complete(const QUrl &callbackUrl)
{
    if (!m_attempt)
        return false;
    // Cleared before parsing, so a second callback for the same attempt returns false.
    const std::shared_ptr<Attempt> attempt = std::exchange(m_attempt, nullptr);
    logDebug(lcWebAuth, "Received auth callback for provider: %s", qPrintable(Log::priv(AuthProviders::rawValue(m_provider))));
    try {
        AuthCallbackData data = parseCallback(callbackUrl);
        logInfo(lcWebAuth, "Auth successful for user: %lld", data.uid);
        finish(attempt, nullptr, std::move(data));
    } catch (const WebAuthError &error) {
        logCritical(lcWebAuth, "Failed to parse callback: %s", qPrintable(Log::priv(error.errorDescription())));
        finish(attempt, std::current_exception(), std::nullopt);
    }
    return true;
}

void WebAuthHandler::finish(const std::shared_ptr<Attempt> &attempt, std::exception_ptr error,
                            std::optional<AuthCallbackData> data)
{
    // Later calls are ignored, so a cancel after a callback cannot overwrite the stored result.
    if (attempt->isFinished)
        return;
    attempt->isFinished = true;
    attempt->error = std::move(error);
    attempt->data = std::move(data);
    Q_EMIT attempt->finished();
}

QHash<QString, QString> WebAuthHandler::callbackQueryDictionary(const QUrl &url)
{
    QHash<QString, QString> items;
    // Split while still percent-encoded, so an "&" or "=" written as %26 or %3D inside a value
    // stays in it; each name and value is decoded afterwards.
    const QString query = url.query(QUrl::FullyEncoded);
    const QList<QStringView> parts = QStringView(query).split(u'&');
    for (QStringView part : parts) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = QUrl::fromPercentEncoding(part.first(equals).toUtf8());
        // First value wins: "a=1&b&a=2" gives a = "1", and "b" is skipped.
        if (!items.contains(name))
            items.insert(name, QUrl::fromPercentEncoding(part.sliced(equals + 1).toUtf8()));
    }
    return items;
}

std::optional<qint64> WebAuthHandler::parsePositiveUserId(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked on each digit, so a long string stops before value can overflow qint64, and
        // "2147483648" fails here. A negative may reach one more, but negatives are refused below
        // anyway.
        if (value > std::numeric_limits<qint32>::max() + (negative ? 1LL : 0LL))
            return std::nullopt;
    }
    // "-5", "0" and "-0" give none; "+42" gives 42.
    if (negative || value < 1)
        return std::nullopt;
    return value;
}

AuthCallbackData WebAuthHandler::parseCallback(const QUrl &url)
{
    if (!url.isValid() || !url.hasQuery())
        throw WebAuthError(WebAuthError::Kind::InvalidCallbackUrl);
    const QHash<QString, QString> items = callbackQueryDictionary(url);
    // A missing parameter reads as empty, so an absent token and an empty one both fail as
    // MissingParameter.
    const QString token = items.value(QStringLiteral("token"));
    if (token.isEmpty())
        throw WebAuthError(WebAuthError::Kind::MissingParameter, QStringLiteral("token"));
    const QString refreshToken = items.value(QStringLiteral("refreshToken"));
    if (refreshToken.isEmpty())
        throw WebAuthError(WebAuthError::Kind::MissingParameter, QStringLiteral("refreshToken"));
    const std::optional<qint64> uid = parsePositiveUserId(items.value(QStringLiteral("uid")));
    if (!uid)
        throw WebAuthError(WebAuthError::Kind::InvalidUserId);
    // Case-insensitive: "TRUE" counts, while "1" or a missing value gives false.
    const bool isNewUser = items.value(QStringLiteral("isNewUser")).toLower() == QLatin1String("true");
    return AuthCallbackData{token, refreshToken, *uid, isNewUser};
}

#include "WebAuthHandler.moc"

#include "moc_WebAuthHandler.cpp"
