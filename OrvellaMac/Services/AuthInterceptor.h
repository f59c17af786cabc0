#pragma once

#include "RequestInterceptor.h"
#include "TokenProvider.h"

// Puts the bearer token on a GraphQL request: "Authorization: Bearer <token>" whenever the token
// provider gives a token, replacing any earlier value; no header when it gives none. Made anew
// for every request by OrvellaInterceptorProvider.
class AuthInterceptor : public RequestInterceptor
{
public:
    explicit AuthInterceptor(TokenProvider tokenProvider);

    QCoro::Task<HttpResponse> intercept(HttpRequest request, Next next) override;

private:
    TokenProvider m_tokenProvider;
};
