#pragma once

#include "AiUsageData.h"
#include "Stores/LoadableResource.h"
#include "Stores/ReportPeriod.h"

#include <QObject>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class GraphQLClient;

// The "AI Usage & Credits" page's state: the month shown and the resource of that month's
// usage, replaced whenever another month is loaded. The store registry owns it under "aiUsage".
class AiUsageStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "aiUsage";

    using Usage = LoadableResource<AiUsageData>;
    using Clock = std::function<QDateTime()>;

    // `userId` is the registry's account id when the store was made; without one the page stays
    // empty and nothing is sent. The month starts as the one containing the clock's time in the
    // zone (the current time and the system zone by default).
    AiUsageStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock = {},
                 QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);
    ~AiUsageStore() override;

    const ReportPeriod &period() const { return m_period; }
    // A period equal to the current one changes nothing.
    void setPeriod(const ReportPeriod &period);
    Usage &resource() { return *m_resource; }
    const QTimeZone &zone() const { return m_zone; }
    QDateTime now() const;

    // Makes the resource belong to the period (a new one when the month changed; the old one's
    // load is cancelled and dropped), then loads it unless it already shows a value.
    QCoro::Task<> load();

Q_SIGNALS:
    void periodChanged();
    void resourceChanged();

private:
    std::unique_ptr<Usage> makeResource(const ReportPeriod &period) const;

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    Clock m_clock;
    QTimeZone m_zone;
    ReportPeriod m_period;
    ReportPeriod m_loadedPeriod;
    std::unique_ptr<Usage> m_resource;
};
