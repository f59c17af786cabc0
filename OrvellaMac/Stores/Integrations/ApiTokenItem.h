#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One personal API token as the service lists it. Its secret value is never part of it: the
// list does not carry it, and only the creation hands it to its caller.
struct ApiTokenItem
{
    qint64 id = 0;
    QString name;
    QString description;
    QDateTime createdAt;
    std::optional<QDateTime> expiresAt;   // none for a token without expiry
    std::optional<QDateTime> lastUsedAt;  // none for a token never used
    QString lastUsedCliVersion;
    QStringList countries;                // two-letter codes, in the service's order

    friend bool operator==(const ApiTokenItem &, const ApiTokenItem &) = default;
};
