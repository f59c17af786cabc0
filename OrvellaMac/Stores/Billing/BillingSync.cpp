#include "BillingSync.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBillingSync, "BillingSync")

BillingSync::BillingSync(QObject *parent) : QObject(parent) {}

void BillingSync::beginWatching(Purchase purchase)
{
    qCInfo(lcBillingSync, "Watching for a %s purchase", purchase == Purchase::upgrade ? "upgrade" : "topUp");
    m_pending = Pending{purchase, current ? current() : std::nullopt, QDateTime::currentDateTimeUtc()};
    Q_EMIT pendingChanged();
}

void BillingSync::reset()
{
    m_pending.reset();
    Q_EMIT pendingChanged();
}
