// The webhooks of the service double ("webhooks" state): FetchUserWebhooks lists the fixture's
// webhooks with the ones CreateWebhook made first, less the ones DeleteWebhook removed, and with
// ToggleWebhookStatus's changes. FetchWebhookDetail answers by "webhookId" with the webhook of
// that list and the creator of the detail fixture.
// Webhook 11 has 312 deliveries, of which the first page ("pagination.limit", 50 at most) is
// listed; webhook 12 has none; any other listed webhook has the fixture's six deliveries. An id
// that names no listed webhook is a GraphQL error.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QDateTime>

#include <algorithm>

namespace WebhookHandlers {
namespace {

// These ids get fixed delivery lists; any other webhook found keeps the detail fixture's
// deliveries.
constexpr qint64 kManyDeliveriesId = 11;
constexpr qint64 kNoDeliveriesId = 12;
constexpr qint64 kManyDeliveriesTotal = 312;

// Create, delete, toggle, listing and detail all go through this one list, so a webhook made by
// CreateWebhook can then be read, toggled and removed by its id.
const FixtureList kWebhooks(QStringLiteral("FetchUserWebhooks"), {"data", "fetchUser", "webhooks", "edges"},
                            QStringLiteral("webhooks"));

// Seconds since the epoch, written as createdAt and updatedAt.
qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

QJsonObject notFound()
{
    return ServiceDoubleHandlers::errorAnswer(QStringLiteral("Webhook not found"));
}

// The fixture's deliveries repeated with falling ids and times, as many as asked for.
QJsonArray manyDeliveries(const QJsonArray &samples, qint64 count)
{
    QJsonArray deliveries;
    for (qint64 index = 0; index < count; ++index) {
        QJsonObject delivery = samples.at(index % samples.size()).toObject();
        const qint64 shift = index * 1800000;
        delivery.insert(QStringLiteral("id"), 9000 - index);
        delivery.insert(QStringLiteral("jobId"), QStringLiteral("whk-job-%1").arg(90000 - index));
        delivery.insert(QStringLiteral("createdAt"), 1797240420000 - shift);
        for (const char *field : {"requestStartedAt", "requestEndedAt"}) {
            const QJsonValue time = delivery.value(QLatin1String(field));
            if (!time.isNull())
                delivery.insert(QLatin1String(field), time.toInteger() - shift + 25200000 * (index / samples.size()));
        }
        deliveries.append(delivery);
    }
    return deliveries;
}

const ServiceDoubleHandlers::Registration webhookDetail("FetchWebhookDetail", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // An absent webhookId reads as -1 and is passed to find like any other id.
    const qint64 id = call.variables.value(QStringLiteral("webhookId")).toInteger(-1);
    const std::optional<QJsonObject> found = kWebhooks.find(call.service, call.state, id);
    if (!found)
        return notFound();
    const QJsonObject &listed = *found;
    // A missing limit means 50; any other value is held to 0..50, so 200 gives 50 and -5 gives 0.
    const qint64 limit = std::clamp<qint64>(call.variables.value(QStringLiteral("pagination")).toObject()
                                               .value(QStringLiteral("limit")).toInteger(50), 0, 50);
    QJsonObject webhook = call.service.fixture(call.operationName)
                              .value(QStringLiteral("data")).toObject()
                              .value(QStringLiteral("webhook")).toObject();
    // Listed fields overwrite the detail fixture's, so name, active and any toggled state follow
    // the list, while records come from the detail fixture.
    for (auto field = listed.begin(); field != listed.end(); ++field)
        webhook.insert(field.key(), field.value());
    QJsonObject records = webhook.value(QStringLiteral("records")).toObject();
    const QJsonArray samples = records.value(QStringLiteral("edges")).toArray();
    if (id == kManyDeliveriesId) {
        records.insert(QStringLiteral("count"), kManyDeliveriesTotal);
        // count stays 312 whatever the limit; edges hold at most the first 50 deliveries.
        records.insert(QStringLiteral("edges"), manyDeliveries(samples, qMin(limit, kManyDeliveriesTotal)));
    } else if (id == kNoDeliveriesId) {
        records.insert(QStringLiteral("count"), 0);
        records.insert(QStringLiteral("edges"), QJsonArray());
    } else {
        // Other webhooks keep the fixture's edges and report how many there are.
        records.insert(QStringLiteral("count"), samples.size());
    }
    webhook.insert(QStringLiteral("records"), records);
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("webhook"), webhook);
}, "webhooks");

const ServiceDoubleHandlers::Registration fetchWebhooks("FetchUserWebhooks", kWebhooks.listing(), "webhooks");

const ServiceDoubleHandlers::Registration createWebhook("CreateWebhook", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // The args object becomes the webhook as sent, with the typename, a fresh id and both times
    // added on top.
    QJsonObject webhook = call.variables.value("args").toObject();
    webhook.insert("__typename", "Webhook");
    webhook.insert("id", kWebhooks.nextId(call.service, call.state));
    webhook.insert("createdAt", nowSeconds());
    webhook.insert("updatedAt", nowSeconds());
    kWebhooks.add(call.state, webhook);
    return ServiceDoubleHandlers::dataAnswer("createWebhook", webhook);
}, "webhooks");

const ServiceDoubleHandlers::Registration deleteWebhook("DeleteWebhook", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // The shared list performs both the removal and the not-found error for an unknown id.
    return kWebhooks.removal(call, call.variables.value("id"), QStringLiteral("deleteWebhook"), QStringLiteral("Webhook not found"));
}, "webhooks");

const ServiceDoubleHandlers::Registration toggleWebhook("ToggleWebhookStatus", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonValue id = call.variables.value("id");
    const std::optional<QJsonObject> webhook = kWebhooks.find(call.service, call.state, id);
    if (!webhook)
        return notFound();
    // Flips active and stamps updatedAt, then reads the webhook again so the answer shows the
    // stored values.
    kWebhooks.change(call.state, id, QJsonObject{{"active", !webhook->value("active").toBool()}, {"updatedAt", nowSeconds()}});
    const QJsonObject toggled = *kWebhooks.find(call.service, call.state, id);
    return ServiceDoubleHandlers::dataAnswer("toggleWebhookStatus", QJsonObject{{"__typename", "Webhook"},
                                                                               {"id", toggled.value("id")},
                                                                               {"name", toggled.value("name")},
                                                                               {"active", toggled.value("active")},
                                                                               {"updatedAt", toggled.value("updatedAt")}});
}, "webhooks");

} // namespace
} // namespace WebhookHandlers
