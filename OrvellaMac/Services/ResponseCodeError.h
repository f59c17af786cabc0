#pragma once

#include "Core/LocalizedError.h"

#include <QByteArray>

// An HTTP answer whose status lies outside 200–299, with the body it carried. The GraphQL
// request chain turns it into a NetworkError; REST callers report it as it is.
class ResponseCodeError : public LocalizedError
{
public:
    ResponseCodeError(int status, QByteArray body);

    int status() const { return m_status; }
    QByteArray body() const { return m_body; }

    // The service's error text from the body, else "HTTP <status>" (with a short body).
    QString errorDescription() const override;
    std::optional<int> httpStatus() const override { return m_status; }

    static bool isSuccess(int status) { return status >= 200 && status <= 299; }

private:
    int m_status;
    QByteArray m_body;
};
