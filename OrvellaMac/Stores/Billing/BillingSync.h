#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

// What the purchase watch compares to tell that a purchase has landed.
struct BillingSnapshot
{
    std::optional<double> planEndAt;
    bool operator==(const BillingSnapshot &) const = default;
};

// The purchase watch: remembers a purchase opened in the browser, with the account's billing
// snapshot at that moment as its baseline. The account status controller owns it and fills in
// its hooks.
class BillingSync : public QObject
{
    Q_OBJECT

public:
    enum class Purchase { upgrade, topUp };

    struct Pending
    {
        Purchase purchase = Purchase::upgrade;
        std::optional<BillingSnapshot> baseline;
        QDateTime startedAt;
    };

    explicit BillingSync(QObject *parent = nullptr);

    const std::optional<Pending> &pending() const { return m_pending; }

    std::function<QCoro::Task<std::optional<BillingSnapshot>>()> fetch;
    std::function<std::optional<BillingSnapshot>()> current;
    std::function<void()> onUpgrade;

    void beginWatching(Purchase purchase);
    // Forgets the pending purchase; always notifies.
    void reset();

Q_SIGNALS:
    void pendingChanged();

private:
    std::optional<Pending> m_pending;
};
