#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The signed-in user. A placeholder carries only the id (empty login) until the profile loads.
struct User
{
    qint64 id = 0;
    QString login;
    std::optional<QString> email;
    std::optional<QString> avatarUrl;

    static User placeholder(qint64 id) { return User{id, {}, std::nullopt, std::nullopt}; }

    // "id", "login", "email" and "avatar_url"; absent values are left out.
    QJsonObject toJson() const;
    static std::optional<User> fromJson(const QJsonObject &json);

    bool operator==(const User &) const = default;
};
