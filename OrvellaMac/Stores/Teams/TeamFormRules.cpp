/*
 * Pure checks for the team sheets and the page's team choice: each takes values, keeps no state
 * and returns a verdict.
 */
#include "TeamFormRules.h"

namespace TeamFormRules {

bool isUsableTeamName(const QString &name)
{
    return !name.trimmed().isEmpty();
}

bool isInvitableEmail(const QString &email)
{
    const QString address = email.trimmed();
    const QStringList pieces = address.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    return pieces.size() == 2 && pieces.at(1).contains(QLatin1Char('.')) && !address.contains(QLatin1Char(' '));
}

bool sharingChanged(const TeamSharingSettings &initial, bool shareQuota, bool shareTokenCount)
{
    return shareQuota != initial.shareQuota || shareTokenCount != initial.shareTokenCount;
}

std::optional<qint64> wantedTeamId(std::optional<qint64> routerSelection, qint64 lastTeamId)
{
    if (routerSelection)
        return routerSelection;
    // A remembered id of 0 stands for no team.
    if (lastTeamId != 0)
        return lastTeamId;
    return std::nullopt;
}

} // namespace TeamFormRules
