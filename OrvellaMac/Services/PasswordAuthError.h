/*
 * Declares a password sign-in error that carries a kind, an optional server message and an
 * optional HTTP status, which it reports through httpStatus().
 */
#pragma once

#include "Core/LocalizedError.h"

#include <optional>

// A refused password sign-in, with the text the e-mail sign-in sheet shows.
class PasswordAuthError : public LocalizedError
{
public:
    enum class Kind { InvalidCredentials, RateLimited, ServerError };

    // The status defaults to none, and only the ServerError text shows it.
    PasswordAuthError(Kind kind, std::optional<QString> message, std::optional<int> status = std::nullopt)
        : m_kind(kind), m_message(std::move(message)), m_status(status)
    {
    }

    Kind kind() const { return m_kind; }
    std::optional<QString> message() const { return m_message; }
    std::optional<int> httpStatus() const override { return m_status; }
    QString errorDescription() const override;

private:
    Kind m_kind;
    std::optional<QString> m_message;
    std::optional<int> m_status;
};
