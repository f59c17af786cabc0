/*
 * Builds each sheet's presentation identifier and its hash. Both use the kind together with the
 * payload, so sheets that are equal under operator== also hash alike.
 */
#include "MacSheet.h"

#include <QHashFunctions>

QString MacSheet::id() const
{
    switch (kind) {
    case Kind::publicProfile: return QStringLiteral("publicProfile-") + payload;
    case Kind::teamInvite: return QStringLiteral("teamInvite-") + payload;
    case Kind::invitations: return QStringLiteral("invitations");
    case Kind::upgradeConfirmed: return QStringLiteral("upgradeConfirmed");
    case Kind::openLink: return QStringLiteral("openLink");
    }
    // Reached only for a kind value outside the enumerators; the identifier is then empty.
    return {};
}

size_t qHash(const MacSheet &sheet, size_t seed)
{
    return qHashMulti(seed, int(sheet.kind), sheet.payload);
}
