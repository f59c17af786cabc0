#pragma once

#include "Core/LocalizedError.h"

#include <QString>

#include <exception>
#include <optional>

// The failure of a checkout: what the service refused, the transfer failure behind it, or one
// of the cases the screens treat on their own. Its description is the text the user reads.
class CheckoutError : public LocalizedError
{
public:
    enum class Kind { server, network, emailMissing, priceNotFound, unauthorized };

    static CheckoutError server(QString message);
    static CheckoutError network(std::exception_ptr underlying);
    static CheckoutError emailMissing() { return CheckoutError(Kind::emailMissing); }
    static CheckoutError priceNotFound() { return CheckoutError(Kind::priceNotFound); }
    static CheckoutError unauthorized() { return CheckoutError(Kind::unauthorized); }

    Kind kind() const { return m_kind; }
    // The service's message of a `server` failure; empty for the other cases.
    QString message() const { return m_message; }

    QString errorDescription() const override;
    std::optional<int> httpStatus() const override;
    std::exception_ptr underlyingError() const override { return m_underlying; }

    friend bool operator==(const CheckoutError &a, const CheckoutError &b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message && a.m_underlying == b.m_underlying;
    }

private:
    explicit CheckoutError(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    QString m_message;
    std::exception_ptr m_underlying;
};
