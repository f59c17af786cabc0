#pragma once

#include "HttpExchange.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <vector>

// One step of the GraphQL request chain. A step may change the request before it hands it on,
// and sees the answer (or the failure) of the rest of the chain on its way back.
class RequestInterceptor
{
public:
    using Next = std::function<QCoro::Task<HttpResponse>(HttpRequest)>;

    virtual ~RequestInterceptor() = default;
    virtual QCoro::Task<HttpResponse> intercept(HttpRequest request, Next next) = 0;
};

// Runs a request through its steps, in order, and then through the transfer. The chain is made
// for one request and must live until that request has ended.
class RequestChain
{
public:
    RequestChain(std::vector<std::unique_ptr<RequestInterceptor>> steps, RequestInterceptor::Next transfer);

    QCoro::Task<HttpResponse> proceed(HttpRequest request) { return proceedFrom(0, std::move(request)); }

private:
    QCoro::Task<HttpResponse> proceedFrom(std::size_t index, HttpRequest request);

    std::vector<std::unique_ptr<RequestInterceptor>> m_steps;
    RequestInterceptor::Next m_transfer;
};
