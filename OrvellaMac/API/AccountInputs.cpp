/*
 * Turns what the account screens hold into operation inputs: an optional category becomes a filter
 * or null, a typed passkey name is trimmed and dropped when unchanged, and a regulation challenge
 * is paired with this client's zone, locale and platform.
 */
#include "AccountInputs.h"

namespace OrvellaAPI {

Nullable<AuditLogFilter> auditLogFilter(const std::optional<QString> &category)
{
    if (!category)
        return nullptr;
    AuditLogFilter filter;
    filter.actionType = *category;
    return filter;
}

std::optional<QString> passkeyRenameName(const QString &newName, const QString &currentName)
{
    const QString name = newName.trimmed();
    // The comparison is made after trimming, so typing " Work " for a passkey already named "Work"
    // sends nothing.
    if (name.isEmpty() || name == currentName)
        return std::nullopt;
    return name;
}

ConfirmRegulationChallengeInput regulationConfirmationInput(EnumValue<RegulationChallengeKind> challenge,
                                                            const QTimeZone &timeZone, const QLocale &locale)
{
    return ConfirmRegulationChallengeInput{std::move(challenge), QString::fromUtf8(timeZone.id()), locale.name(),
                                           QStringLiteral("macos")};
}

} // namespace OrvellaAPI
