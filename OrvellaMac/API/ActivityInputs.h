#pragma once

#include "API/Schema/InputObjects.h"

#include <QString>

#include <optional>

// How the session list, the teams loader and the public profile loader fill the inputs of their
// operations from what the user chose or typed.
namespace OrvellaAPI::ActivityInputs {

// What a session list filters by. Host and path only apply while no project is set.
struct SessionListChoice
{
    std::optional<AICodeClientType> agent; // none: all agents
    std::optional<QString> projectId;
    std::optional<QString> host;
    std::optional<QString> path;
    QString searchText;
};

// The sessions query's filter: null when no agent, project, host or path is set and the trimmed
// search text is empty; otherwise every field set, to a value or null (since and until null).
Nullable<AICodeSessionFilter> sessionFilter(const SessionListChoice &choice);

enum class SessionSortColumn { startTime, duration, tokens, cost };
AICodeSessionOrderBy sessionOrder(SessionSortColumn column, bool ascending);

// A new team: name and slogan trimmed of white space and line breaks, the avatar sent as null,
// an empty slogan sent as "".
CreateTeamInput createTeamInput(const QString &name, const QString &slogan);
// An invitation: the address trimmed of white space and line breaks.
InviteToTeamInput inviteToTeamInput(qint32 teamId, const QString &email);

// Whether a failed public profile load means the profile is private rather than an error: its
// description mentions "not allowed" or "privacy" (exact case).
bool isPrivateProfileFailure(const QString &description);

} // namespace OrvellaAPI::ActivityInputs
