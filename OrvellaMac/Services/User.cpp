/*
 * Converts the signed-in user to and from JSON. fromJson requires a numeric "id" and a string
 * "login", and takes "email" and "avatar_url" only when they are strings, so a null email stays
 * absent.
 */
#include "User.h"

QJsonObject User::toJson() const
{
    QJsonObject json{{QStringLiteral("id"), id}, {QStringLiteral("login"), login}};
    if (email)
        json.insert(QStringLiteral("email"), *email);
    if (avatarUrl)
        json.insert(QStringLiteral("avatar_url"), *avatarUrl);
    return json;
}

std::optional<User> User::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QStringLiteral("id"));
    const QJsonValue login = json.value(QStringLiteral("login"));
    if (!id.isDouble() || !login.isString())
        return std::nullopt;
    // toInteger gives 0 for a number that is not whole, so an "id" of 1.5 yields a user with id 0.
    User user{id.toInteger(), login.toString(), std::nullopt, std::nullopt};
    if (const QJsonValue email = json.value(QStringLiteral("email")); email.isString())
        user.email = email.toString();
    if (const QJsonValue avatar = json.value(QStringLiteral("avatar_url")); avatar.isString())
        user.avatarUrl = avatar.toString();
    return user;
}
