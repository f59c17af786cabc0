#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

#include "API/Operations/FetchMyPendingInvitations.h"
#include "API/Operations/FetchTeamInvitationByToken.h"

// One invitation to join a team, addressed to an e-mail address: an element of the user's
// invitation list (with its token) or the invitation found by a link's token (without one).
struct TeamInvitationItem
{
    qint64 id = 0;
    std::optional<QString> token;
    qint64 teamId = 0;
    QString teamName;
    QString teamSlogan;
    std::optional<QUrl> teamAvatarURL;
    qint64 memberCount = 0;
    QString inviterName;
    std::optional<QUrl> inviterAvatarURL;
    QString email;
    QString status; // as the service sent it
    QDateTime createdAt;
    QDateTime expiresAt;

    // Open: "pending" in any letter case, and expiring strictly after `now`.
    bool isOpen(const QDateTime &now) const;

    // An element of the user's invitation list, with its token.
    static TeamInvitationItem fromPending(
        const OrvellaAPI::FetchMyPendingInvitationsQuery::Data::MyPendingInvitation &element);
    // The invitation found by a link's token; that document selects no token.
    static TeamInvitationItem fromToken(
        const OrvellaAPI::FetchTeamInvitationByTokenQuery::Data::TeamInvitationByToken &element);

    friend bool operator==(const TeamInvitationItem &, const TeamInvitationItem &) = default;
};

// A date only for a time above 0; zero or less means none.
std::optional<QDateTime> teamOptionalDate(double seconds);
// A team, inviter or member picture: none for an empty or unparsable string.
std::optional<QUrl> teamAvatarURL(const QString &text);
