/*
 * Lazily creates and keeps one LoadableResource per ranking category. Each resource fetches
 * through the store's own RankingLoader and treats an empty RankingData as empty.
 */
#include "RankingStore.h"

RankingStore::RankingStore(RankingLoader loader, QObject *parent) : QObject(parent), m_loader(std::move(loader)) {}

RankingStore::~RankingStore() = default;

RankingStore::Resource &RankingStore::resource(RankingCategory category)
{
    // operator[] inserts a null pointer the first time a category is asked for, so the resource is
    // built once and reused.
    auto &slot = m_resources[category];
    if (!slot) {
        // The loader is a member, so it outlives every fetch its resources start.
        const RankingLoader *loader = &m_loader;
        slot = std::make_unique<Resource>(
            QStringLiteral("RankingData"), [](const RankingData &data) { return data.isEmpty(); },
            [loader, category](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<RankingData>> {
                co_return co_await loader->fetch(category, policy, stop);
            },
            this);
    }
    return *slot;
}

#include "moc_RankingStore.cpp"
