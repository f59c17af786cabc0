#pragma once

#include "BadgesData.h"
#include "EmbedBadge.h"

#include "Stores/LoadableResource.h"

#include <QObject>

#include <optional>

class GraphQLClient;

// The signed-in user's badge figures and the badge being configured on the badges screen. The
// store registry owns it under "badges"; the user id is read once, when it is made.
class BadgesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "badges";
    using Resource = LoadableResource<BadgesData>;

    BadgesStore(std::optional<qint64> userId, GraphQLClient &client, QObject *parent = nullptr);
    ~BadgesStore() override;

    Resource &badges() { return m_badges; }
    const EmbedBadgeSelection &embed() const { return m_embed; }
    void setEmbed(const EmbedBadgeSelection &embed);

    // Without a user id it fails with "No user information available." and sends nothing.
    static QCoro::Task<BadgesData> fetchBadges(FetchPolicy policy, std::optional<qint64> userId, GraphQLClient &client,
                                               std::stop_token stop = {});

Q_SIGNALS:
    void embedChanged();

private:
    Resource m_badges;
    EmbedBadgeSelection m_embed;
};
