/*
 * Holds the token provider and unauthorized callback, and builds a fresh auth step, unauthorized
 * step and status-check step from them on every call to interceptors(). As a result, steps are
 * never shared between requests.
 */
#include "OrvellaInterceptorProvider.h"

#include "AuthInterceptor.h"
#include "ResponseCodeInterceptor.h"
#include "UnauthorizedInterceptor.h"

OrvellaInterceptorProvider::OrvellaInterceptorProvider(TokenProvider tokenProvider, UnauthorizedCallback onUnauthorized)
    : m_tokenProvider(std::move(tokenProvider))
    , m_onUnauthorized(std::move(onUnauthorized))
{
}

std::vector<std::unique_ptr<RequestInterceptor>> OrvellaInterceptorProvider::interceptors() const
{
    std::vector<std::unique_ptr<RequestInterceptor>> steps;
    steps.push_back(std::make_unique<AuthInterceptor>(m_tokenProvider));
    steps.push_back(std::make_unique<UnauthorizedInterceptor>(m_onUnauthorized));
    steps.push_back(std::make_unique<ResponseCodeInterceptor>());
    return steps;
}
