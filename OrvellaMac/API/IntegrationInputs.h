#pragma once

#include "API/Schema/InputObjects.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The inputs of the integration settings' saves: API tokens, webhooks and preferences.
namespace OrvellaAPI {

// The lines of a webhook's headers text: split at line breaks (U+000A to U+000D, U+0085,
// U+2028, U+2029), each trimmed of blanks at both ends, empty lines dropped. A line is sent as
// written; names are not split from values.
QStringList splitWebhookHeaders(QStringView text);

// What the new-webhook form holds.
struct WebhookForm
{
    QString name;
    QString description;
    WebhookEventType eventType = WebhookEventType::commandFinished;
    QString url;
    QString headersText;
    qint32 timeoutSeconds = 0;
    qint32 retryCount = 0;
};

// A new webhook: texts trimmed, headers split, always active and not verified.
InputWebhook webhookInput(const WebhookForm &form);

// A token from the new-token sheet: name and description trimmed; it expires `days` days
// after `now` (whole seconds since 1970). None when that instant does not fit the 32-bit
// expireAt (after 2038-01-19 03:14:07 UTC), so no wrapped date is ever sent.
std::optional<InputOpenToken> newTokenInput(const QString &name, const QString &description, int days,
                                            const QDateTime &now);
// The token the local set-up creates for the command-line tool: it never expires.
InputOpenToken setupTokenInput(const QString &computerName);

// The preferences that the Preferences pane saves together, and which one changed.
enum class PreferenceField {
    language,
    emailNotifications,
    timeFormat,
    theme,
    itemsPerPage,
    visible,
    aiCodingAgentQuotaThreshold,
    aiQueryHistoryEnabled,
};

struct PreferenceValues
{
    QString language;
    bool emailNotifications = false;
    EnumValue<TimeFormat> timeFormat = TimeFormat::h24;
    EnumValue<ThemeType> theme = ThemeType::system;
    qint32 itemsPerPage = 0;
    EnumValue<VisibilityType> visible = VisibilityType::public_;
    EnumValue<AICodingAgentQuotaThreshold> aiCodingAgentQuotaThreshold = AICodingAgentQuotaThreshold::eighty;
    bool aiQueryHistoryEnabled = false;
};

// A change of one of the eight preferences sends only that field; any other change (no field
// given) sends all eight from the current values. Nothing else is ever set.
UpdateUserPreferenceInput preferenceInput(const PreferenceValues &values, std::optional<PreferenceField> changed);
// The AI context is saved on its own: the text, or null when it is empty.
UpdateUserPreferenceInput aiContextPreferenceInput(const QString &text);

} // namespace OrvellaAPI
