/*
 * Converts both invitation answers into TeamInvitationItem through one template over their element
 * types. The date and avatar helpers here are also used by the team model conversions.
 */
#include "TeamInvitationItem.h"

#include "Stores/ServiceDates.h"

#include <cmath>

using namespace OrvellaAPI;

namespace {

// Both answers select the same fields under different generated types.
template<typename Element>
TeamInvitationItem convert(const Element &element, std::optional<QString> token)
{
    TeamInvitationItem item;
    item.id = element.id();
    // The caller supplies the token, because only the pending list's answer selects one.
    item.token = std::move(token);
    const auto team = element.team();
    item.teamId = team.id();
    item.teamName = team.name();
    item.teamSlogan = team.slogan();
    // An empty or unparsable avatar string becomes no URL.
    item.teamAvatarURL = teamAvatarURL(team.avatar());
    item.memberCount = team.memberCount();
    const auto inviter = element.invitedBy();
    item.inviterName = inviter.name();
    item.inviterAvatarURL = teamAvatarURL(inviter.avatar());
    item.email = element.email();
    item.status = element.status();
    item.createdAt = dateFromEpochSeconds(element.createdAt());
    item.expiresAt = dateFromEpochSeconds(element.expiresAt());
    return item;
}

} // namespace

bool TeamInvitationItem::isOpen(const QDateTime &now) const
{
    // The status is compared lowercased, so "Pending" counts. An invitation that expires exactly
    // at `now` is not open.
    return status.toLower() == QLatin1String("pending") && expiresAt > now;
}

TeamInvitationItem TeamInvitationItem::fromPending(const FetchMyPendingInvitationsQuery::Data::MyPendingInvitation &element)
{
    return convert(element, element.token());
}

TeamInvitationItem TeamInvitationItem::fromToken(
    const FetchTeamInvitationByTokenQuery::Data::TeamInvitationByToken &element)
{
    return convert(element, std::nullopt);
}

std::optional<QDateTime> teamOptionalDate(double seconds)
{
    // The negated test also turns NaN into no date, as well as zero and negative times.
    if (!(seconds > 0))
        return std::nullopt;
    return dateFromEpochSeconds(seconds);
}

std::optional<QUrl> teamAvatarURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // StrictMode leaves malformed text invalid instead of repairing it, so it yields no URL.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}
