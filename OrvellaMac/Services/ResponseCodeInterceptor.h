#pragma once

#include "RequestInterceptor.h"

// The HTTP status check of the request chain: lets an answer through only when its status lies
// from 200 to 299, and otherwise fails with a ResponseCodeError carrying status and body.
class ResponseCodeInterceptor : public RequestInterceptor
{
public:
    QCoro::Task<HttpResponse> intercept(HttpRequest request, Next next) override;
};
