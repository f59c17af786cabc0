#include "AuthInterceptor.h"
#include "Core/LogCategory.h"

// Its one message comes with every request: shown only when debug output is asked for.
Q_LOGGING_CATEGORY(lcAuthInterceptor, "AuthInterceptor", QtInfoMsg)

AuthInterceptor::AuthInterceptor(TokenProvider tokenProvider)
    : m_tokenProvider(std::move(tokenProvider))
{
}

QCoro::Task<HttpResponse> AuthInterceptor::intercept(HttpRequest request, Next next)
{
    const std::optional<QString> token = m_tokenProvider ? m_tokenProvider() : std::nullopt;
    if (token) {
        request.headers.insert("Authorization", "Bearer " + token->toUtf8());
        logDebug(lcAuthInterceptor, "Added auth header to request");
    }
    return next(std::move(request));
}
