/*
 * Splits host edges into active and inactive lists against a cutoff taken from now.
 */
#include "HostsData.h"

HostsData HostsData::split(QList<HostEdge> edges, const QDateTime &now)
{
    HostsData data;
    const double cutoff = static_cast<double>(now.toSecsSinceEpoch() - kActiveWindowSeconds);
    for (const HostEdge &edge : edges) {
        // Strictly later: a host last used exactly at the cutoff counts as inactive.
        if (edge.lastUsedTime() > cutoff)
            data.active.append(edge);
        else
            data.inactive.append(edge);
    }
    data.all = std::move(edges);
    return data;
}
