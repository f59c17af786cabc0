#pragma once

#include "API/Schema/InputObjects.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// The variables of the account and security operations as their callers fill them.
namespace OrvellaAPI {

// The security log's category filter: only actionType set ("auth", "security" or "account"),
// or null when no category is chosen.
Nullable<AuditLogFilter> auditLogFilter(const std::optional<QString> &category);

// The name a passkey rename sends: the new name trimmed; none when that is empty or equal to
// the current name, so nothing is sent.
std::optional<QString> passkeyRenameName(const QString &newName, const QString &currentName);

// The confirmation of a regulation challenge from this client: the challenge's kind, the
// system's time zone and locale identifiers, and the platform "macos".
ConfirmRegulationChallengeInput regulationConfirmationInput(EnumValue<RegulationChallengeKind> challenge,
                                                            const QTimeZone &timeZone = QTimeZone::systemTimeZone(),
                                                            const QLocale &locale = QLocale::system());

} // namespace OrvellaAPI
