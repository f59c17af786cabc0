#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// One sign-in identity linked to the account.
struct SignInMethod
{
    qint64 id = 0;
    QString provider;        // as the service sends it: "github", "google", "apple", "email", ...
    QString displayName;     // the user name at the provider, else its e-mail address
    QString email;
    std::optional<QUrl> avatarURL;
    bool isPrimary = false;
    std::optional<QDateTime> lastLoginAt;
    std::optional<QDateTime> linkedAt;

    friend bool operator==(const SignInMethod &, const SignInMethod &) = default;

    // "GitHub", "Google", "Apple", "Email" for the known providers (any letter case), else the
    // stored provider capitalised word by word.
    QString providerName() const;
};

struct PasskeyItem
{
    qint64 id = 0;
    QString name;
    QDateTime createdAt;
    std::optional<QDateTime> lastUsedAt;  // none when never used

    friend bool operator==(const PasskeyItem &, const PasskeyItem &) = default;
};

// The signed-in account's sign-in data, as the Account pane shows it.
struct AccountSignInData
{
    QString login;
    QString email;
    bool hasPassword = false;
    std::vector<SignInMethod> methods;  // in the service's order
    std::vector<PasskeyItem> passkeys;  // in the service's order
};
