#pragma once

#include "API/Operations/FetchUserHosts.h"

#include <QDateTime>
#include <QList>

// The user's hosts as FetchUserHosts lists them, split by the 30-day rule: a host used within
// the last 30 days is active, every other one inactive. Both keep the service's order and
// together hold every host of `all`. A plain value.
struct HostsData
{
    using HostEdge = OrvellaAPI::FetchUserHostsQuery::Data::FetchUser::Hosts::Edge;

    // A host counts as active when it was last used less than this long before now.
    static constexpr qint64 kActiveWindowSeconds = 2592000;

    QList<HostEdge> all;
    QList<HostEdge> active;
    QList<HostEdge> inactive;

    // Splits the edges against `now`: active when "lastUsedTime" is later than now minus 30 days.
    static HostsData split(QList<HostEdge> edges, const QDateTime &now);
};
