/*
 * Runs a request through each interceptor by index; each step's next continues at the following
 * index, and the transfer function runs once every step has passed the request on.
 */
#include "RequestInterceptor.h"

RequestChain::RequestChain(std::vector<std::unique_ptr<RequestInterceptor>> steps, RequestInterceptor::Next transfer)
    : m_steps(std::move(steps))
    , m_transfer(std::move(transfer))
{
}

QCoro::Task<HttpResponse> RequestChain::proceedFrom(std::size_t index, HttpRequest request)
{
    if (index == m_steps.size())
        return m_transfer(std::move(request));
    return m_steps[index]->intercept(std::move(request), [this, index](HttpRequest next) {
        return proceedFrom(index + 1, std::move(next));
    });
}
