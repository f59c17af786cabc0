#pragma once

#include "RankingData.h"
#include "RankingLoader.h"

#include "Stores/LoadableResource.h"

#include <QObject>

#include <map>
#include <memory>

// The account's rankings: one loadable resource of RankingData per category, made the first
// time the category is shown and kept, so returning to a board shows its data at once. The
// store registry owns it under "ranking".
class RankingStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "ranking";
    using Resource = LoadableResource<RankingData>;

    explicit RankingStore(RankingLoader loader, QObject *parent = nullptr);
    ~RankingStore() override;

    // The category's resource; later calls give the same object.
    Resource &resource(RankingCategory category);

private:
    RankingLoader m_loader;
    std::map<RankingCategory, std::unique_ptr<Resource>> m_resources;
};
