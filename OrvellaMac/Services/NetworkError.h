#pragma once

#include "Core/LocalizedError.h"

#include <QString>

#include <exception>
#include <optional>

// A failing HTTP answer of the GraphQL endpoint, raised by the request chain: 401 becomes
// unauthorized, every other status outside 200–299 serverError. The remaining kinds exist for
// completeness of the user-facing texts.
class NetworkError : public LocalizedError
{
public:
    enum class Kind { Unauthorized, ServerError, DecodingFailed, NetworkUnavailable, NoData };

    static NetworkError unauthorized(std::optional<QString> message = std::nullopt);
    static NetworkError serverError(qint64 status, std::optional<QString> message = std::nullopt,
                                    std::optional<QString> body = std::nullopt);
    static NetworkError decodingFailed(std::exception_ptr underlying = nullptr);
    static NetworkError networkUnavailable();
    static NetworkError noData();

    Kind kind() const { return m_kind; }
    // The server's error message (unauthorized, serverError).
    std::optional<QString> message() const { return m_message; }
    // The HTTP status of serverError; 0 for the other kinds.
    qint64 status() const { return m_status; }
    // The whole answer body as UTF-8 text (serverError), never shown to the user.
    std::optional<QString> body() const { return m_body; }

    QString errorDescription() const override;
    // 401 for unauthorized, the carried status for serverError, none otherwise.
    std::optional<int> httpStatus() const override;
    std::exception_ptr underlyingError() const override { return m_underlying; }

private:
    explicit NetworkError(Kind kind);

    Kind m_kind;
    std::optional<QString> m_message;
    qint64 m_status = 0;
    std::optional<QString> m_body;
    std::exception_ptr m_underlying;
};
