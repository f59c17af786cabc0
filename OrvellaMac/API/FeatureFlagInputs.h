#pragma once

#include "API/Schema/InputObjects.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The inputs of the admin console's flag and site-configuration saves, built from what the
// editors hold. A save that breaks its condition gives no input, so nothing is sent.
namespace OrvellaAPI {

// What the flag editor holds.
struct FeatureFlagDraft
{
    QString key;
    bool enabled = false;
    bool isGlobal = false;
    QString scopeText;
    QString description;
};

// The user ids of a scope text: pieces split at commas and white space, empty pieces dropped,
// each a decimal whole number (an optional sign, then ASCII digits) from 1 to 2147483647;
// repeated ids count once, ascending. An empty text gives an empty list; the first piece that
// is not such an id makes the text fail (no value) and is written to `rejected` when given.
std::optional<QList<qint32>> parseFeatureFlagScope(QStringView text, QString *rejected = nullptr);
// What the flag editor says about a rejected piece: Invalid user id: "<piece>".
QString invalidUserIdMessage(QStringView rejected);

// The new flag, or none when the trimmed key is empty or the flag is not global and its scope
// text does not parse. A global flag with an unparsable scope is sent without "scope".
std::optional<CreateFeatureFlagInput> createFeatureFlagInput(const FeatureFlagDraft &draft);
// The edited flag, under the same condition; the key cannot change and is not sent.
std::optional<UpdateFeatureFlagInput> updateFeatureFlagInput(const FeatureFlagDraft &draft);
// The table's enabled switch: only "enabled".
UpdateFeatureFlagInput featureFlagEnabledInput(bool enabled);

// The site configuration page's save: the model id trimmed, and the switch.
UpdateSiteConfigurationInput siteConfigurationInput(const QString &aiModel, bool aiEnabled);

} // namespace OrvellaAPI
