// Prompts: a page of the prompts search through the store's page fetch, then the day sections,
// row texts, previews with a keyword and daily counts the prompts screen shows.
#include "FuzzGraphQLClient.h"

#include "Stores/Prompts/PromptDayGrouping.h"
#include "Stores/Prompts/PromptsStore.h"
#include "Stores/Prompts/PromptsText.h"

#include <QLocale>
#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    PromptsStore store(client, 1);
    store.setClock([now] { return now; });
    const auto page = FuzzRun::run(store.fetchPage(std::nullopt, FetchPolicy::Refresh, {}));
    if (!page)
        return 0;
    qint64 sum = page->totalCount.value_or(0) % 7 + page->nextCursor.value_or(0) % 7;
    std::vector<QDateTime> starts;
    for (const PromptsSessionData &session : page->items) {
        sum += PromptsText::rowTitle(session).size() + PromptsText::contextLine(session).size();
        sum += PromptsText::previewText(session, QStringLiteral("fix")).value_or(QString()).size();
        sum += PromptsText::allPromptsText(session).size() + qint64(PromptsText::sortedPromptsByTime(session.prompts).size());
        sum += session.iconStyle().symbol.size();
        starts.push_back(session.startTime);
    }
    const QTimeZone zone("Europe/Berlin");
    sum += qint64(PromptDayGrouping::buckets(page->items, now, QLocale::c(), zone).size());
    sum += PromptsText::dailyCounts(starts, now, zone)[13];
    (void)sum;
    return 0;
}
