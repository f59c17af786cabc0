/*
 * Wraps the next step and turns its ResponseCodeError into a NetworkError after logging the status
 * and message. The bearer token is read from the request before the request is handed on, so a 401
 * can report which session's token it answered. Other exceptions propagate unchanged.
 */
#include "UnauthorizedInterceptor.h"

#include "NetworkError.h"
#include "ResponseCodeError.h"
#include "ServerErrorEnvelope.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"

Q_LOGGING_CATEGORY(lcUnauthorizedInterceptor, "UnauthorizedInterceptor")

namespace {

// The token of the "Bearer" authorization header an earlier step set, if any.
std::optional<QString> sentToken(const HttpRequest &request)
{
    const QByteArray header = request.headers.value("Authorization");
    // The prefix test is case-sensitive: "Bearer abc" gives "abc", "bearer abc" gives nothing, and
    // "Bearer " alone gives an empty token.
    if (!header.startsWith("Bearer "))
        return std::nullopt;
    return QString::fromUtf8(header.mid(7));
}

NetworkError networkErrorFor(const ResponseCodeError &failure, const std::optional<QString> &token,
                             const UnauthorizedCallback &onUnauthorized)
{
    const std::optional<ServerErrorEnvelope> envelope = ServerErrorEnvelope::decode(failure.body());
    const std::optional<QString> bodyText = utf8Text(failure.body());
    // Only a decoded envelope supplies the message; for statuses other than 401, the raw UTF-8
    // text also goes along as bodyText.
    const std::optional<QString> message = envelope ? std::optional(envelope->error) : std::nullopt;

    // The body comes from the service and may be large; the line keeps its first kilobyte.
    const QString logged = message ? *message : bodyText ? *bodyText : QStringLiteral("<no body>");
    logCritical(lcUnauthorizedInterceptor, "GraphQL HTTP %ld: %s", static_cast<long>(failure.status()),
               qUtf8Printable(Log::capped(logged)));

    // The callback runs before the error is thrown, so the caller sees the session handling
    // already done.
    if (failure.status() == 401) {
        if (onUnauthorized)
            onUnauthorized(token);
        return NetworkError::unauthorized(message);
    }
    return NetworkError::serverError(failure.status(), message, bodyText);
}

} // namespace

UnauthorizedInterceptor::UnauthorizedInterceptor(UnauthorizedCallback onUnauthorized)
    : m_onUnauthorized(std::move(onUnauthorized))
{
}

QCoro::Task<HttpResponse> UnauthorizedInterceptor::intercept(HttpRequest request, Next next)
{
    // Read first: the request is moved into next and cannot be read afterwards.
    const std::optional<QString> token = sentToken(request);
    try {
        co_return co_await next(std::move(request));
    } catch (const ResponseCodeError &failure) {
        throw networkErrorFor(failure, token, m_onUnauthorized);
    }
}
