/*
 * Builds the inputs of the integration settings (webhooks, API tokens and user preferences) from
 * form values. splitWebhookHeaders cuts the header text at Unicode line breaks found by
 * isLineBreak, and trimmedBlanks then trims each line of white space that is not a line break. The
 * token expiry is computed in 64 bits and then narrowed. Preference inputs set only the fields
 * that should be sent and leave the rest omitted.
 */
#include "IntegrationInputs.h"

#include "Core/Narrowing.h"

namespace OrvellaAPI {

namespace {

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isBlank(QChar c)
{
    // QChar::isSpace also counts line breaks, so they are excluded here: a blank is white space
    // such as a space or tab, never a break.
    return c.isSpace() && !isLineBreak(c);
}

QStringView trimmedBlanks(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

} // namespace

QStringList splitWebhookHeaders(QStringView text)
{
    QStringList headers;
    qsizetype start = 0;
    // Running to i == size closes the final line. A CR LF pair leaves an empty piece between its
    // two characters, and the empty check drops it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        const QStringView line = trimmedBlanks(text.sliced(start, i - start));
        if (!line.isEmpty())
            headers.append(line.toString());
        start = i + 1;
    }
    return headers;
}

InputWebhook webhookInput(const WebhookForm &form)
{
    return InputWebhook{form.name.trimmed(),
                        form.description.trimmed(),
                        form.eventType,
                        form.url.trimmed(),
                        splitWebhookHeaders(form.headersText),
                        true,
                        false,
                        form.timeoutSeconds,
                        form.retryCount};
}

std::optional<InputOpenToken> newTokenInput(const QString &name, const QString &description, int days,
                                            const QDateTime &now)
{
    // The sum is done in 64 bits so that a large day count cannot overflow before narrowChecked
    // rejects it; 30 days, for example, adds 2592000 seconds.
    const qint64 expireAt = now.toSecsSinceEpoch() + qint64(days) * 86400;
    const auto expireAt32 = narrowChecked<qint32>(expireAt);
    if (!expireAt32)
        return std::nullopt;
    return InputOpenToken{name.trimmed(), description.trimmed(), *expireAt32};
}

InputOpenToken setupTokenInput(const QString &computerName)
{
    // A blank name falls back to "Computer", but a name that is not blank is used untrimmed.
    const QString machine = computerName.trimmed().isEmpty() ? QStringLiteral("Computer") : computerName;
    return InputOpenToken{QStringLiteral("Orvella for Linux · ") + machine,
                          QStringLiteral("Created by the Orvella Linux app during setup"), {}};
}

UpdateUserPreferenceInput preferenceInput(const PreferenceValues &values, std::optional<PreferenceField> changed)
{
    // When no field is given, every field is sent; otherwise only the matching one is sent and the
    // others stay omitted.
    const auto sends = [&](PreferenceField field) { return !changed || *changed == field; };
    UpdateUserPreferenceInput input;
    if (sends(PreferenceField::language))
        input.language = values.language;
    if (sends(PreferenceField::emailNotifications))
        input.emailNotifications = values.emailNotifications;
    if (sends(PreferenceField::timeFormat))
        input.timeFormat = values.timeFormat;
    if (sends(PreferenceField::theme))
        input.theme = values.theme;
    if (sends(PreferenceField::itemsPerPage))
        input.itemsPerPage = values.itemsPerPage;
    if (sends(PreferenceField::visible))
        input.visible = values.visible;
    if (sends(PreferenceField::aiCodingAgentQuotaThreshold))
        input.aiCodingAgentQuotaThreshold = values.aiCodingAgentQuotaThreshold;
    if (sends(PreferenceField::aiQueryHistoryEnabled))
        input.aiQueryHistoryEnabled = values.aiQueryHistoryEnabled;
    return input;
}

UpdateUserPreferenceInput aiContextPreferenceInput(const QString &text)
{
    UpdateUserPreferenceInput input;
    input.aiContext = text.isEmpty() ? Nullable<QString>(nullptr) : Nullable<QString>(text);
    return input;
}

} // namespace OrvellaAPI
