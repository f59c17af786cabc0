#pragma once

#include "RequestInterceptor.h"
#include "TokenProvider.h"

#include <functional>

// Gives the GraphQL client the steps of each request: AuthInterceptor, UnauthorizedInterceptor
// and the HTTP status check, in that order, made anew for every request so no step carries
// anything from one request to the next. Owned by the GraphQL client; holds only its two
// callbacks. Requests are never retried.
class OrvellaInterceptorProvider
{
public:
    OrvellaInterceptorProvider(TokenProvider tokenProvider, UnauthorizedCallback onUnauthorized);

    std::vector<std::unique_ptr<RequestInterceptor>> interceptors() const;

private:
    TokenProvider m_tokenProvider;
    UnauthorizedCallback m_onUnauthorized;
};
