/*
 * An invitation is open when its status is "pending" in any letter case and its expiry, converted
 * from seconds to milliseconds, is later than now.
 */
#include "TeamInvitationStatus.h"

namespace OrvellaAPI::TeamInvitationStatus {

bool isOpen(QStringView status, double expiresAtSeconds, const QDateTime &now)
{
    if (status.compare(QLatin1StringView("pending"), Qt::CaseInsensitive) != 0)
        return false;
    return expiresAtSeconds * 1000.0 > double(now.toMSecsSinceEpoch());
}

} // namespace OrvellaAPI::TeamInvitationStatus
