/*
 * Converts webhook and delivery-record JSON from the two webhook queries into plain values,
 * pretty-prints delivery bodies that parse as JSON, and checks the new-webhook draft before
 * turning it into the service's input. The fromJson functions wrap the raw object in the generated
 * query types and read fields through them. WebhookDetail reuses WebhookItem::fromJson on the same
 * object and adds the creator and the delivery page. Draft validation combines header-line syntax,
 * an http or https URL with a host, and ranges for timeout and retries.
 */
#include "WebhookModel.h"

#include "Stores/ServiceDates.h"

#include "Core/JsonNumber.h"

#include "API/IntegrationInputs.h"
#include "API/Operations/FetchUserWebhooks.h"
#include "API/Operations/FetchWebhookDetail.h"
#include "ApiTokenItem.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

using namespace OrvellaAPI;

namespace {

using ListedWebhook = FetchUserWebhooksQuery::Data::FetchUser::Webhooks::Edge;
using DeliveryRecord = FetchWebhookDetailQuery::Data::Webhook::Records::Edge;

// Absent and empty bodies both become none; any other text goes through prettyPrintedDeliveryBody.
std::optional<QString> body(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return prettyPrintedDeliveryBody(*text);
}

WebhookDelivery::Status deliveryStatus(const EnumValue<WebhookRecordStatus> &status)
{
    // An unknown case maps to -1, which matches no label and falls through to Unknown.
    switch (status.knownCase().value_or(WebhookRecordStatus(-1))) {
    case WebhookRecordStatus::pending: return WebhookDelivery::Status::Pending;
    case WebhookRecordStatus::success: return WebhookDelivery::Status::Success;
    case WebhookRecordStatus::failed: return WebhookDelivery::Status::Failed;
    }
    return WebhookDelivery::Status::Unknown;
}

// Only spaces and tabs count as blanks here, not other whitespace such as line breaks.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

QString webhookEventName(const EnumValue<WebhookEventType> &eventType)
{
    // A value outside the known cases falls back to the service's raw text.
    switch (eventType.knownCase().value_or(WebhookEventType(-1))) {
    case WebhookEventType::commandFinished:
        return QCoreApplication::translate("Webhooks", "Command Finished");
    case WebhookEventType::editorHeartbeat:
        return QCoreApplication::translate("Webhooks", "Editor Heartbeat");
    case WebhookEventType::anthropicUsageReset:
        return QCoreApplication::translate("Webhooks", "Anthropic Usage Reset");
    }
    return eventType.rawValue();
}

QString WebhookItem::eventName() const
{
    // The stored raw text is wrapped again as an EnumValue so the same mapping applies.
    return webhookEventName(EnumValue<WebhookEventType>(eventType));
}

WebhookItem WebhookItem::fromJson(const QJsonObject &object)
{
    const ListedWebhook webhook(object);
    return WebhookItem{webhook.id(),
                       webhook.name(),
                       webhook.description(),
                       webhook.eventType().rawValue(),
                       webhook.url(),
                       webhook.active(),
                       webhook.verified(),
                       webhook.timeoutSeconds(),
                       webhook.retryCount(),
                       webhook.headers(),
                       dateFromEpochSeconds(webhook.createdAt()),
                       dateFromEpochSeconds(webhook.updatedAt())};
}

WebhookDelivery WebhookDelivery::fromJson(const QJsonObject &object)
{
    const DeliveryRecord record(object);
    WebhookDelivery delivery;
    delivery.id = record.id();
    delivery.jobId = record.jobId();
    delivery.requestId = record.requestId();
    delivery.triggerVersion = record.triggerVersion();
    delivery.url = record.url();
    delivery.method = record.requestMethod();
    delivery.isRetry = record.isRetry();
    delivery.status = deliveryStatus(record.status());
    delivery.responseStatusCode = record.responseStatusCode();
    const auto started = record.requestStartedAt();
    const auto ended = record.requestEndedAt();
    // The duration is set only when both times exist, the start is not after the end, and
    // integerChecked accepts the difference; for example, 1500 and 1750 give 250 ms.
    if (started && ended && *started <= *ended) {
        if (const std::optional<qint64> milliseconds = integerChecked<qint64>(*ended - *started))
            delivery.duration = std::chrono::milliseconds(*milliseconds);
    }
    delivery.requestBody = body(record.requestBody());
    delivery.responseBody = body(record.responseBody());
    delivery.createdAt = dateFromEpochMilliseconds(record.createdAt());
    return delivery;
}

WebhookDetail WebhookDetail::fromJson(const QJsonObject &object)
{
    const FetchWebhookDetailQuery::Data::Webhook webhook(object);
    WebhookDetail detail;
    // The detail object is read again as a webhook item, so the shared fields come from the same
    // JSON.
    detail.webhook = WebhookItem::fromJson(object);
    detail.creator = webhook.creator().login();
    // Deliveries come from records.edges of the raw object, while the total comes from the records
    // count rather than from the page's length.
    const QJsonObject records = object.value(QLatin1String("records")).toObject();
    for (const QJsonValue &edge : records.value(QLatin1String("edges")).toArray())
        detail.deliveries.push_back(WebhookDelivery::fromJson(edge.toObject()));
    detail.totalDeliveries = webhook.records().count();
    return detail;
}

QString prettyPrintedDeliveryBody(const QString &text)
{
    // Wrapped in an array so that a bare string, number, boolean or null parses too; exactly
    // one element must come out, or the text was not one JSON value.
    QJsonParseError error;
    // For example, the text 42 becomes [42], which is one element; the text 1,2 becomes [1,2],
    // which is two elements, so it is returned as is.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    if (error.error != QJsonParseError::NoError || !wrapped.isArray() || wrapped.array().size() != 1)
        return text;
    const QJsonValue value = wrapped.array().first();
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)).trimmed();
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented)).trimmed();
    // A scalar is serialised inside a one-element array and the brackets are cut off, so the
    // string hi gives ["hi"] and then "hi" with its quotes.
    const QString compact = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return compact.mid(1, compact.size() - 2);
}

QStringList WebhookDraft::headerLines() const
{
    return splitWebhookHeaders(headersText);
}

QStringList WebhookDraft::invalidHeaderLines() const
{
    QStringList invalid;
    for (const QString &line : headerLines()) {
        // Only the first colon matters: the name before it must hold something besides blanks, and
        // the value may be empty, so "X-Key:" passes while ": v" does not.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || trimmedBlanks(QStringView(line).left(colon)).isEmpty())
            invalid.append(line);
    }
    return invalid;
}

bool isValidWebhookURL(const WebhookDraft &draft)
{
    // StrictMode makes an ill-formed URL invalid instead of having it tolerantly repaired.
    const QUrl url(draft.url.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty() || url.host().isEmpty())
        return false;
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebhookDraft::canSubmit() const
{
    // Timeouts from 1 to 180 seconds and 0 to 10 retries are accepted, both ends included.
    return !name.trimmed().isEmpty() && isValidWebhookURL(*this) && invalidHeaderLines().isEmpty()
        && timeoutSeconds >= 1 && timeoutSeconds <= 180 && retryCount >= 0 && retryCount <= 10;
}

InputWebhook WebhookDraft::makeInput() const
{
    WebhookForm form;
    form.name = name;
    form.description = description;
    form.eventType = eventType;
    form.url = url;
    form.headersText = headersText;
    form.timeoutSeconds = timeoutSeconds;
    form.retryCount = retryCount;
    return webhookInput(form);
}
