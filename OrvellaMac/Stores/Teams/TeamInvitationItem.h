#pragma once

#include <QDateTime>
#include <QString>

// One pending team invitation of the signed-in user, as the invitations list shows it.
struct TeamInvitationItem
{
    QString status;      // as the service sent it
    QDateTime expiresAt; // from the answer's seconds since 1970

    // Pending ("pending" in any letter case) and not yet expired at `now`.
    bool isOpen(const QDateTime &now) const
    {
        return status.toLower() == QLatin1String("pending") && expiresAt > now;
    }
};
