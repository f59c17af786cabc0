#pragma once

#include "API/Schema/Enums.h"
#include "API/Schema/InputObjects.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// The values in which the client holds webhooks and their delivery log, the draft that the
// new-webhook form edits, and the rules by which a draft is accepted. Pure data and functions.

struct WebhookItem
{
    qint64 id = 0;
    QString name;
    QString description;
    QString eventType;          // the service's event type, as it names it
    QString url;
    bool isActive = false;
    bool isVerified = false;
    qint64 timeoutSeconds = 0;
    qint64 retryCount = 0;
    QStringList headers;        // "Name: Value" lines as stored on the service
    QDateTime createdAt;
    QDateTime updatedAt;

    friend bool operator==(const WebhookItem &, const WebhookItem &) = default;

    // The display name of a known event in the interface's language, else the raw value.
    QString eventName() const;

    // From a webhook object of FetchUserWebhooks or FetchWebhookDetail; its dates are seconds.
    static WebhookItem fromJson(const QJsonObject &object);
};

struct WebhookDelivery
{
    enum class Status { Pending, Success, Failed, Unknown };

    qint64 id = 0;
    QString jobId;
    QString requestId;
    QString triggerVersion;
    QString url;
    QString method;
    bool isRetry = false;
    Status status = Status::Unknown;
    std::optional<qint64> responseStatusCode;
    std::optional<std::chrono::milliseconds> duration;
    std::optional<QString> requestBody;   // pretty-printed when it is JSON
    std::optional<QString> responseBody;
    QDateTime createdAt;

    friend bool operator==(const WebhookDelivery &, const WebhookDelivery &) = default;

    // From a delivery record of FetchWebhookDetail; its times are milliseconds.
    static WebhookDelivery fromJson(const QJsonObject &object);
};

struct WebhookDetail
{
    WebhookItem webhook;
    QString creator;
    std::vector<WebhookDelivery> deliveries;  // the first page, in the service's order
    qint64 totalDeliveries = 0;

    static WebhookDetail fromJson(const QJsonObject &webhook);
};

// The display name of a known event type; the raw value of any other.
QString webhookEventName(const OrvellaAPI::EnumValue<OrvellaAPI::WebhookEventType> &eventType);

// A delivery body re-written as indented JSON with sorted keys when it parses as JSON (a bare
// string, number, boolean or null included); the text unchanged otherwise.
QString prettyPrintedDeliveryBody(const QString &text);

struct WebhookDraft
{
    QString name;
    QString description;
    QString url;
    OrvellaAPI::WebhookEventType eventType = OrvellaAPI::WebhookEventType::commandFinished;
    QString headersText;
    int timeoutSeconds = 30;
    int retryCount = 3;

    friend bool operator==(const WebhookDraft &, const WebhookDraft &) = default;

    // The header lines: split at line breaks, each trimmed of blanks, empty lines dropped.
    QStringList headerLines() const;
    // The lines without a colon, or with nothing but blanks before the first one.
    QStringList invalidHeaderLines() const;
    bool canSubmit() const;
    // Only for a draft that canSubmit(): texts trimmed, created active and not verified.
    OrvellaAPI::InputWebhook makeInput() const;
};

// Whether the draft's URL, trimmed, is an http or https URL with a host.
bool isValidWebhookURL(const WebhookDraft &draft);
