#pragma once

#include "API/Operations/FetchUserHosts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One machine of the devices table, made from one host edge of the service's answer. A plain
// value; its id is the table's row identity.
struct DeviceListItem
{
    using Edge = OrvellaAPI::FetchUserHostsQuery::Data::FetchUser::Hosts::Edge;

    qint64 id = 0;
    QString hostname;
    QString alias;       // empty when the user gave none
    QDateTime lastUsed;
    QString lastIP;
    QString country;     // the two-letter code as received; may be empty
    QString cliVersion;
    QStringList tags;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool isActive = false; // used within the last 30 days

    static DeviceListItem fromEdge(const Edge &edge, bool isActive);

    // The alias when there is one, else the host name.
    QString displayName() const { return alias.isEmpty() ? hostname : alias; }
    QString tagsText() const { return tags.join(QStringLiteral(", ")); }

    friend bool operator==(const DeviceListItem &, const DeviceListItem &) = default;
};
