#pragma once

#include "RequestInterceptor.h"

#include <functional>

// Turns the status check's failure into a NetworkError and logs it: 401 calls the unauthorized
// callback, then fails with NetworkError::unauthorized; every other status fails with
// NetworkError::serverError. Every other failure passes unchanged.
class UnauthorizedInterceptor : public RequestInterceptor
{
public:
    explicit UnauthorizedInterceptor(std::function<void()> onUnauthorized);

    QCoro::Task<HttpResponse> intercept(HttpRequest request, Next next) override;

private:
    std::function<void()> m_onUnauthorized;
};
