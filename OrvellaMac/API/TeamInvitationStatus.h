#pragma once

#include <QDateTime>
#include <QStringView>

// When a team invitation, as the invitation queries return it, can still be answered.
namespace OrvellaAPI::TeamInvitationStatus {

// Open while its status is "pending" in any letter case and its expiry (seconds since 1970)
// lies after `now`. Other invitations are listed but neither offered nor counted.
bool isOpen(QStringView status, double expiresAtSeconds, const QDateTime &now);

} // namespace OrvellaAPI::TeamInvitationStatus
