#pragma once

#include "RequestInterceptor.h"
#include "TokenProvider.h"

// Turns the status check's failure into a NetworkError and logs it: 401 calls the unauthorized
// callback with the bearer token the request carried, then fails with NetworkError::unauthorized; every other status fails with
// NetworkError::serverError. Every other failure passes unchanged.
class UnauthorizedInterceptor : public RequestInterceptor
{
public:
    explicit UnauthorizedInterceptor(UnauthorizedCallback onUnauthorized);

    QCoro::Task<HttpResponse> intercept(HttpRequest request, Next next) override;

private:
    UnauthorizedCallback m_onUnauthorized;
};
