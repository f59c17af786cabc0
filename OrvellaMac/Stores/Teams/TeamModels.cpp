/*
 * Builds team rows and settings from the generated answers. Member rows come from the edges sorted
 * by token usage and then numbered. Device rows flatten each member's shared devices together with
 * the owner's name. teamRole and teamSharingSettings both look for one user among the lead and the
 * edges, checking them in opposite orders.
 */
#include "TeamModels.h"

#include "Stores/ServiceDates.h"
#include "TeamInvitationItem.h"

#include <algorithm>

using namespace OrvellaAPI;

TeamListItem TeamListItem::fromAnswer(const FetchMyTeamsQuery::Data::MyTeam &team)
{
    TeamListItem item;
    item.id = team.id();
    item.name = team.name();
    item.slogan = team.slogan();
    item.avatarURL = teamAvatarURL(team.avatar());
    item.memberCount = team.memberCount();
    item.createdAt = dateFromEpochSeconds(team.createdAt());
    item.isDefault = team.isDefault();
    return item;
}

TeamQuotaWindow TeamQuotaWindow::fromUtilization(qint64 utilization, double resetsAt)
{
    // Negative utilization clamps to 0: 30 leaves 70 percent, and 150 leaves 0.
    const qint64 used = std::max<qint64>(utilization, 0);
    // A reset time of zero or less gives no date.
    return TeamQuotaWindow{used <= 100 ? int(100 - used) : 0, teamOptionalDate(resetsAt)};
}

namespace {

using Edge = TeamDetail::Members::Edge;

TeamMemberRow memberRow(const Edge &edge, qint64 rank)
{
    TeamMemberRow row;
    const auto user = edge.user();
    row.id = user.id();
    // The caller supplies the rank in sorted order.
    row.rank = rank;
    row.name = user.name();
    row.avatarURL = teamAvatarURL(user.avatar());
    row.role = edge.role();
    row.joinedAt = dateFromEpochSeconds(edge.joinedAt());
    const auto sharing = edge.settings().sharing();
    row.sharesTokenCount = sharing.shareTokenCount();
    row.sharesQuota = sharing.shareQuota();
    row.tokens = edge.tokenUsage();
    row.cost = edge.cost();
    // A missing quota or window leaves the optional empty, so the row has no window rather than
    // one at zero.
    if (const auto quota = edge.quota()) {
        if (const auto window = quota->fiveHour())
            row.fiveHour = TeamQuotaWindow::fromUtilization(window->utilization(), window->resetsAt());
        if (const auto window = quota->sevenDay())
            row.sevenDay = TeamQuotaWindow::fromUtilization(window->utilization(), window->resetsAt());
    }
    return row;
}

} // namespace

std::vector<TeamMemberRow> teamMemberRows(const TeamDetail &team)
{
    // The edges are copied, so sorting leaves the answer untouched.
    QList<Edge> edges = team.members().edges();
    // Descending by usage; the sort is stable, so equal usage keeps the answer's order.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge &a, const Edge &b) { return a.tokenUsage() > b.tokenUsage(); });
    std::vector<TeamMemberRow> rows;
    rows.reserve(size_t(edges.size()));
    qint64 rank = 0;
    for (const Edge &edge : edges)
        rows.push_back(memberRow(edge, ++rank));
    return rows;
}

std::vector<TeamSharedDeviceItem> teamSharedDevices(const TeamDetail &team)
{
    std::vector<TeamSharedDeviceItem> items;
    for (const Edge &edge : team.members().edges()) {
        // The owner's name is read once per member and given to each of that member's devices.
        const QString owner = edge.user().name();
        for (const auto &device : edge.sharedDevices())
            items.push_back(TeamSharedDeviceItem{device, owner});
    }
    return items;
}

std::vector<TeamDeviceRow> teamDeviceRows(const TeamDetail &team)
{
    std::vector<TeamDeviceRow> rows;
    // Built from teamSharedDevices, so the rows follow member order, and a last-used time of zero
    // or less gives no date.
    for (const TeamSharedDeviceItem &item : teamSharedDevices(team)) {
        const auto &device = item.device;
        rows.push_back(TeamDeviceRow{device.id(), device.hostname(), device.alias(), device.tags(),
                                     device.lastCliVersion(), teamOptionalDate(device.lastUsedTime()),
                                     item.ownerName});
    }
    return rows;
}

std::optional<QString> teamRole(const TeamDetail &team, qint64 userId)
{
    const auto lead = team.lead();
    // The lead is checked first, so the lead's role wins over a member edge with the same user id.
    if (lead.user().id() == userId)
        return lead.role();
    for (const Edge &edge : team.members().edges()) {
        if (edge.user().id() == userId)
            return edge.role();
    }
    return std::nullopt;
}

std::optional<TeamSharingSettings> teamSharingSettings(const TeamDetail &team, qint64 userId)
{
    // The edges come first here, and the lead is read only when no edge matches.
    for (const Edge &edge : team.members().edges()) {
        if (edge.user().id() == userId) {
            const auto sharing = edge.settings().sharing();
            return TeamSharingSettings{sharing.shareQuota(), sharing.shareTokenCount()};
        }
    }
    const auto lead = team.lead();
    if (lead.user().id() == userId) {
        const auto sharing = lead.settings().sharing();
        return TeamSharingSettings{sharing.shareQuota(), sharing.shareTokenCount()};
    }
    return std::nullopt;
}
