/*
 * Maps each AuthProvider to its wire value and its translated button title, and from a wire value
 * back to the provider.
 */
#include "AuthProvider.h"

#include <QCoreApplication>

namespace AuthProviders {

// Fixed order; fromRawValue searches it in this order.
QList<AuthProvider> all()
{
    return {AuthProvider::GitHub, AuthProvider::Google, AuthProvider::Apple,
            AuthProvider::Email,  AuthProvider::Passkey, AuthProvider::Password};
}

QString rawValue(AuthProvider provider)
{
    switch (provider) {
    case AuthProvider::GitHub: return QStringLiteral("github");
    case AuthProvider::Google: return QStringLiteral("google");
    case AuthProvider::Apple: return QStringLiteral("apple");
    case AuthProvider::Email: return QStringLiteral("email");
    case AuthProvider::Passkey: return QStringLiteral("passkey");
    case AuthProvider::Password: return QStringLiteral("password");
    }
    // Reached only for a value outside the six enumerators, which gives an empty string.
    return {};
}

// Compares the text with each provider's raw value in turn. Every raw value is non-empty, so empty
// text matches none.
std::optional<AuthProvider> fromRawValue(QStringView raw)
{
    const QList<AuthProvider> providers = all();
    for (AuthProvider provider : providers) {
        if (rawValue(provider) == raw)
            return provider;
    }
    return std::nullopt;
}

QString continueTitle(AuthProvider provider)
{
    switch (provider) {
    // The titles are translated in the "AuthProvider" context, so translations must be filed under
    // that context.
    case AuthProvider::GitHub: return QCoreApplication::translate("AuthProvider", "Continue with GitHub");
    case AuthProvider::Google: return QCoreApplication::translate("AuthProvider", "Continue with Google");
    case AuthProvider::Apple: return QCoreApplication::translate("AuthProvider", "Continue with Apple");
    case AuthProvider::Email: return QCoreApplication::translate("AuthProvider", "Continue with Email");
    case AuthProvider::Passkey: return QCoreApplication::translate("AuthProvider", "Continue with Passkey");
    case AuthProvider::Password: return QCoreApplication::translate("AuthProvider", "Continue with Password");
    }
    return {};
}

} // namespace AuthProviders
