#pragma once

#include "TeamModels.h"

#include <QString>

#include <optional>

// The rules of the team sheets and of the team page's choice of team, kept apart from the
// widgets so they are checked without a window.
namespace TeamFormRules {

// A team name is usable once it holds something besides white space.
bool isUsableTeamName(const QString &name);
// The invitation address rule, as loose as the service's own: trimmed, it splits at the at
// signs into exactly two non-empty pieces, the second holds a full stop, and it holds no
// space. Empty pieces are dropped, so "a@@b.co" passes.
bool isInvitableEmail(const QString &email);
// "Save" of the sharing sheet: either switch differs from where it started.
bool sharingChanged(const TeamSharingSettings &initial, bool shareQuota, bool shareTokenCount);
// The team the page wants: the router's selection, else a remembered id other than 0.
std::optional<qint64> wantedTeamId(std::optional<qint64> routerSelection, qint64 lastTeamId);

} // namespace TeamFormRules
