#pragma once

#include <QString>

#include <exception>
#include <optional>

// Base of the application's own error types: an exception that describes itself to the user
// and, where it carries one, reports the HTTP status of the answer that caused it.
class LocalizedError : public std::exception
{
public:
    // The text a user reads for this failure; may be empty when the error has none.
    virtual QString errorDescription() const = 0;
    // The HTTP status the failure carries, if any.
    virtual std::optional<int> httpStatus() const { return std::nullopt; }
    // An error this one wraps (a transfer failure behind a checkout error, say), or null.
    virtual std::exception_ptr underlyingError() const { return nullptr; }

    const char *what() const noexcept override;

private:
    mutable QByteArray m_what;
};
