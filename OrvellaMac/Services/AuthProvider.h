#pragma once

#include <QList>
#include <QString>

#include <optional>

// The ways to sign in, with their wire values ("github", ...).
enum class AuthProvider { GitHub, Google, Apple, Email, Passkey, Password };

namespace AuthProviders {

QList<AuthProvider> all();
QString rawValue(AuthProvider provider);
// Exactly the six raw values, case-sensitive; none for any other text.
std::optional<AuthProvider> fromRawValue(QStringView raw);
// The resting title of the provider's button: "Continue with GitHub", ...
QString continueTitle(AuthProvider provider);

} // namespace AuthProviders
