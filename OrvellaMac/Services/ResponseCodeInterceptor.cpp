/*
 * Awaits the rest of the chain first, then throws on any status outside 200–299, so steps before
 * this one see the failure.
 */
#include "ResponseCodeInterceptor.h"

#include "ResponseCodeError.h"

QCoro::Task<HttpResponse> ResponseCodeInterceptor::intercept(HttpRequest request, Next next)
{
    HttpResponse response = co_await next(std::move(request));
    if (!ResponseCodeError::isSuccess(response.status))
        throw ResponseCodeError(response.status, std::move(response.body));
    co_return response;
}
