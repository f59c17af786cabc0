#pragma once

#include "API/FeatureFlagInputs.h"

#include <QList>
#include <QString>

#include <optional>

// One feature flag as the admin console lists it, and the editable draft of a flag with the
// rules by which a draft may be saved. Plain values.
struct FeatureFlagItem
{
    qint64 id = 0;
    QString key;
    bool enabled = false;
    bool isGlobal = false;
    QList<qint64> scope;   // user ids, in the service's order
    bool archived = false;
    QString description;
    QString updatedAt;     // the service's ISO 8601 text, parsed only for display

    friend bool operator==(const FeatureFlagItem &, const FeatureFlagItem &) = default;
};

struct FeatureFlagDraft
{
    std::optional<qint64> id;  // none for a flag still to be created
    QString key;
    QString description;
    bool enabled = false;
    bool isGlobal = false;
    QString scopeText;

    friend bool operator==(const FeatureFlagDraft &, const FeatureFlagDraft &) = default;

    // The flag's values, its scope ids in the flag's order joined with ", ".
    static FeatureFlagDraft fromItem(const FeatureFlagItem &item);

    // The parsed scope, or none when the text does not parse.
    std::optional<QList<qint32>> scopeIds() const;
    // Invalid user id: "<piece>" for a scope that does not parse; none otherwise.
    std::optional<QString> scopeError() const;
    // A key that is not blank, and a scope that parses unless the flag is global.
    bool canSave() const;
    // The values the API's input builders take.
    OrvellaAPI::FeatureFlagDraft apiDraft() const;
};
