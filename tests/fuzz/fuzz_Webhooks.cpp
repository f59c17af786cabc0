// Webhooks: the user's webhook list and one webhook's detail with its deliveries through the
// webhooks loader; every delivery body pretty-printed; the input also read as a webhook draft
// (its header lines and address), as the create sheet reads what the user typed.
#include "FuzzGraphQLClient.h"

#include "Stores/Integrations/WebhookModel.h"
#include "Stores/Integrations/WebhooksStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    const WebhooksLoader loader(client);
    qint64 sum = 0;
    if (const auto list = FuzzRun::run(loader.fetchWebhooks(1, FetchPolicy::Refresh)); list && *list) {
        for (const QJsonObject &object : **list)
            sum += WebhookItem::fromJson(object).headers.size();
    }
    if (const auto detail = FuzzRun::run(loader.fetchDetail(1, 20, FetchPolicy::Refresh))) {
        sum += detail->totalDeliveries % 7 + detail->webhook.headers.size();
        for (const WebhookDelivery &delivery : detail->deliveries) {
            sum += delivery.duration.value_or(std::chrono::milliseconds(0)).count() % 7;
            sum += prettyPrintedDeliveryBody(delivery.requestBody.value_or(QString())).size();
        }
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    sum += prettyPrintedDeliveryBody(text).size();
    WebhookDraft draft;
    draft.name = QStringLiteral("hook");
    draft.url = text.section(QLatin1Char('\n'), 0, 0);
    draft.headersText = text;
    sum += draft.headerLines().size() + draft.invalidHeaderLines().size() + isValidWebhookURL(draft);
    if (draft.canSubmit())
        sum += draft.makeInput().toJson().size();
    (void)sum;
    return 0;
}
