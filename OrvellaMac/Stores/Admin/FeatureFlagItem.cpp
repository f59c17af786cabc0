/*
 * Converts a stored feature flag into an editable draft and checks the draft before saving.
 */
#include "FeatureFlagItem.h"

#include <QStringList>

FeatureFlagDraft FeatureFlagDraft::fromItem(const FeatureFlagItem &item)
{
    QStringList ids;
    // A scope of 3 and 17 becomes the text "3, 17".
    for (qint64 id : item.scope)
        ids.append(QString::number(id));
    return FeatureFlagDraft{item.id, item.key, item.description, item.enabled, item.isGlobal,
                            ids.join(QStringLiteral(", "))};
}

std::optional<QList<qint32>> FeatureFlagDraft::scopeIds() const
{
    return OrvellaAPI::parseFeatureFlagScope(scopeText);
}

std::optional<QString> FeatureFlagDraft::scopeError() const
{
    QString rejected;
    // Parsing succeeds means no error. A failure reports the text that the parser rejected.
    if (OrvellaAPI::parseFeatureFlagScope(scopeText, &rejected))
        return std::nullopt;
    return OrvellaAPI::invalidUserIdMessage(rejected);
}

bool FeatureFlagDraft::canSave() const
{
    // A global flag skips the scope check; a scoped flag needs a scope that parses.
    return !key.trimmed().isEmpty() && (isGlobal || scopeIds().has_value());
}

OrvellaAPI::FeatureFlagDraft FeatureFlagDraft::apiDraft() const
{
    // The raw scope text is passed on as typed, not the parsed ids.
    return OrvellaAPI::FeatureFlagDraft{key, enabled, isGlobal, scopeText, description};
}
