// The webhook details of the service double: FetchWebhookDetail answers by "webhookId" with the
// webhook of the user's list (FetchUserWebhooks' fixture) and the creator of the detail fixture.
// Webhook 11 has 312 deliveries, of which the first page ("pagination.limit", 50 at most) is
// listed; webhook 12 has none; any other listed webhook has the fixture's six deliveries. An id
// that names no listed webhook is a GraphQL error.

#include "BuiltInHandlers.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr qint64 kManyDeliveriesId = 11;
constexpr qint64 kNoDeliveriesId = 12;
constexpr qint64 kManyDeliveriesTotal = 312;

QJsonObject listedWebhook(const ServiceDouble &service, qint64 id)
{
    const QJsonArray edges = service.fixture(QStringLiteral("FetchUserWebhooks"))
                                 .value(QStringLiteral("data")).toObject()
                                 .value(QStringLiteral("fetchUser")).toObject()
                                 .value(QStringLiteral("webhooks")).toObject()
                                 .value(QStringLiteral("edges")).toArray();
    for (const QJsonValue &edge : edges) {
        if (edge.toObject().value(QStringLiteral("id")).toInteger() == id)
            return edge.toObject();
    }
    return {};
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
    const qint64 id = call.variables.value(QStringLiteral("webhookId")).toInteger(-1);
    const QJsonObject listed = listedWebhook(call.service, id);
    if (listed.isEmpty()) {
        return QJsonObject{{"data", QJsonValue::Null},
                           {"errors", QJsonArray{QJsonObject{{"message", "Webhook not found"}}}}};
    }
    const qint64 limit = std::clamp<qint64>(call.variables.value(QStringLiteral("pagination")).toObject()
                                               .value(QStringLiteral("limit")).toInteger(50), 0, 50);
    QJsonObject webhook = call.service.fixture(call.operationName)
                              .value(QStringLiteral("data")).toObject()
                              .value(QStringLiteral("webhook")).toObject();
    for (auto field = listed.begin(); field != listed.end(); ++field)
        webhook.insert(field.key(), field.value());
    QJsonObject records = webhook.value(QStringLiteral("records")).toObject();
    const QJsonArray samples = records.value(QStringLiteral("edges")).toArray();
    if (id == kManyDeliveriesId) {
        records.insert(QStringLiteral("count"), kManyDeliveriesTotal);
        records.insert(QStringLiteral("edges"), manyDeliveries(samples, qMin(limit, kManyDeliveriesTotal)));
    } else if (id == kNoDeliveriesId) {
        records.insert(QStringLiteral("count"), 0);
        records.insert(QStringLiteral("edges"), QJsonArray());
    } else {
        records.insert(QStringLiteral("count"), samples.size());
    }
    webhook.insert(QStringLiteral("records"), records);
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("webhook"), webhook);
});

} // namespace
