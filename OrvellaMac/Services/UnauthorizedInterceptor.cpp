#include "UnauthorizedInterceptor.h"

#include "NetworkError.h"
#include "ResponseCodeError.h"
#include "ServerErrorEnvelope.h"

#include "Core/Logging.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUnauthorizedInterceptor, "UnauthorizedInterceptor")

namespace {

NetworkError networkErrorFor(const ResponseCodeError &failure, const std::function<void()> &onUnauthorized)
{
    const std::optional<ServerErrorEnvelope> envelope = ServerErrorEnvelope::decode(failure.body());
    const std::optional<QString> bodyText = utf8Text(failure.body());
    const std::optional<QString> message = envelope ? std::optional(envelope->error) : std::nullopt;

    // The body comes from the service and may be large; the line keeps its first kilobyte.
    const QString logged = message ? *message : bodyText ? *bodyText : QStringLiteral("<no body>");
    qCCritical(lcUnauthorizedInterceptor, "GraphQL HTTP %ld: %s", static_cast<long>(failure.status()),
               qUtf8Printable(Log::capped(logged)));

    if (failure.status() == 401) {
        if (onUnauthorized)
            onUnauthorized();
        return NetworkError::unauthorized(message);
    }
    return NetworkError::serverError(failure.status(), message, bodyText);
}

} // namespace

UnauthorizedInterceptor::UnauthorizedInterceptor(std::function<void()> onUnauthorized)
    : m_onUnauthorized(std::move(onUnauthorized))
{
}

QCoro::Task<HttpResponse> UnauthorizedInterceptor::intercept(HttpRequest request, Next next)
{
    try {
        co_return co_await next(std::move(request));
    } catch (const ResponseCodeError &failure) {
        throw networkErrorFor(failure, m_onUnauthorized);
    }
}
