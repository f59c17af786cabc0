/*
 * Checks the billing value types against one fixed instant. It covers whether a profile's plan
 * counts as paid, what the snapshot and summary carry, the plan feature catalogue and its titles,
 * feature lookup by raw name, and how paid plan cards map to price keys. Each profile comes from a
 * local helper that fixes the credit balance and varies only the plan end and the bonus, so a test
 * result turns only on the values its rows set.
 */
#include "Stores/Billing/BillingValues.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "OptionalMetaTypes.h"

#include <QJsonObject>
#include <QTest>

namespace BillingValuesTests {

namespace {

// Shared reference instant, so paid and unpaid rows never depend on the wall clock; every row
// places its plan end relative to this value.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1'780'000'000, Qt::UTC);

// The credit balance is fixed except for the bonus. When planEndAt is empty the key is left out
// entirely, so the absent case is distinct from any number.
ProfileUserRecord profile(std::optional<double> planEndAt, double bonus = 40)
{
    QJsonObject user{{"login", "mchen"},
                     {"creditBalance", QJsonObject{{"monthlyQuota", 500.0},
                                                   {"monthlyUsed", 187.5},
                                                   {"bonusBalance", bonus},
                                                   {"nextResetAt", "2027-01-01T00:00:00Z"}}}};
    if (planEndAt)
        user.insert("planEndAt", *planEndAt);
    return ProfileUserRecord(user);
}

// Turns features into their titles, so lists compare as readable text and single entries can be
// checked by position.
QStringList titles(std::span<const PlanFeature> features)
{
    QStringList result;
    for (PlanFeature feature : features)
        result << PlanFeatures::title(feature);
    return result;
}

} // namespace

class tst_BillingValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // These rows pin a strict boundary: a plan end equal to now is unpaid, and one second later is
    // paid.
    void paidRule_data()
    {
        QTest::addColumn<std::optional<double>>("planEndAt");
        QTest::addColumn<bool>("paid");
        const double seconds = double(now.toSecsSinceEpoch());
        QTest::newRow("absent") << std::optional<double>() << false;
        QTest::newRow("past") << std::optional<double>(seconds - 86400) << false;
        QTest::newRow("now") << std::optional<double>(seconds) << false;
        QTest::newRow("a second ahead") << std::optional<double>(seconds + 1) << true;
    }
    // The snapshot and the summary must agree on paid. The summary carries renewsAt only when
    // paid, and for the one-second row it equals now plus 1.
    void paidRule()
    {
        QFETCH(std::optional<double>, planEndAt);
        QFETCH(bool, paid);
        const ProfileUserRecord user = profile(planEndAt);
        QCOMPARE(BillingSnapshot::of(user, now).isPaid, paid);
        const BillingSummary summary = BillingSummary::of(user, now);
        QCOMPARE(summary.isPaid, paid);
        QCOMPARE(summary.renewsAt.has_value(), paid);
        if (paid)
            QCOMPARE(summary.renewsAt->toSecsSinceEpoch(), now.toSecsSinceEpoch() + 1);
        // Credits keep their fractions and the reset text is passed on as sent.
        QCOMPARE(summary.credits, (CreditBalance{500, 187.5, 40}));
        QCOMPARE(summary.nextCreditResetAt, QStringLiteral("2027-01-01T00:00:00Z"));
    }

    // Snapshot equality includes the bonus at full precision, so 100 against 100.01 must compare
    // unequal.
    void snapshotsDifferByAnyBonus()
    {
        const ProfileUserRecord before = profile(std::nullopt, 100);
        // With no plan end, the snapshot is unpaid with bonus 100.
        QCOMPARE(BillingSnapshot::of(before, now), (BillingSnapshot{false, 100}));
        QVERIFY(BillingSnapshot::of(before, now) != BillingSnapshot::of(profile(std::nullopt, 100.01), now));
    }

    void featureLists()
    {
        // Pins the catalogue sizes: 32 features overall, 9 for free, 14 for yearly and 9 for
        // acquisition, while monthly and yearly must list the same titles.
        QCOMPARE(PlanFeatures::all().size(), std::size_t(32));
        QCOMPARE(StripePlans::features(StripePlan::free).size(), std::size_t(9));
        QCOMPARE(StripePlans::features(StripePlan::kestroveYearly).size(), std::size_t(14));
        QCOMPARE(titles(StripePlans::features(StripePlan::kestroveMonthly)),
                 titles(StripePlans::features(StripePlan::kestroveYearly)));
        QCOMPARE(StripePlans::features(StripePlan::acquisition).size(), std::size_t(9));
        // The upgrade list holds 13 titles. The "Everything in Free" line is not among them, and
        // the first and last entries are pinned.
        const QStringList unlocked = titles(PlanFeatures::unlockedByUpgrade());
        QCOMPARE(unlocked.size(), 13);
        QCOMPARE(unlocked.first(), QStringLiteral("Full history and all-time stats on web, iOS, MCP and the API"));
        QCOMPARE(unlocked.last(), QStringLiteral("Early access to new features"));
        QVERIFY(!unlocked.contains(QStringLiteral("Everything in Free")));
        QCOMPARE(PlanFeatures::title(PlanFeature::proCredits),
                 QStringLiteral("800 AI credits per month (\u2248 $9.60 value) and credit packs"));
        QCOMPARE(PlanFeatures::symbol(PlanFeature::dedicatedSlack), QStringLiteral("bubble.left.and.bubble.right"));
        // Both "everything in" entries count as not unlocked by upgrading, while early access does
        // count.
        QVERIFY(!PlanFeatures::isUnlockedByUpgrade(PlanFeature::everythingInFree));
        QVERIFY(PlanFeatures::isUnlockedByUpgrade(PlanFeature::earlyAccess));
        QVERIFY(!PlanFeatures::isUnlockedByUpgrade(PlanFeature::everythingInKestrove));
    }

    // The line column is the feature's 1-based position in its enum, and 0 means no match. A
    // single letter in the other case and an empty string must both fail.
    void featureFromRawValue_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("line");
        QTest::newRow("exact") << QStringLiteral("everythingInKestrove") << 24;
        QTest::newRow("first") << QStringLiteral("unlimitedRecording") << 1;
        QTest::newRow("one letter in the other case") << QStringLiteral("everythingInkestrove") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void featureFromRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(int, line);
        const std::optional<PlanFeature> feature = PlanFeatures::fromRawValue(raw);
        QCOMPARE(feature.has_value(), line > 0);
        if (feature) {
            // Enum values start at zero, so the exact row expects 23 + 1 = 24. Converting the
            // feature back to text must give the same raw string.
            QCOMPARE(int(*feature) + 1, line);
            QCOMPARE(PlanFeatures::rawValue(*feature), raw);
        }
    }

    // For every billing cycle, the paid plan's id equals its price key and the cycle's raw value
    // parses back to that cycle. Parsing is case-sensitive, so "Yearly" is rejected.
    void paidCardsAreTheirPriceKeys()
    {
        for (BillingCycle cycle : BillingCycles::all()) {
            QCOMPARE(StripePlans::id(StripePlans::kestrove(cycle)), PriceKeys::kestrove(cycle));
            QCOMPARE(BillingCycles::fromRawValue(BillingCycles::rawValue(cycle)), std::optional(cycle));
        }
        QCOMPARE(PriceKeys::kestrove(BillingCycle::yearly), QStringLiteral("kestrove_yearly"));
        QCOMPARE(StripePlans::id(StripePlan::acquisition), QStringLiteral("acquisition"));
        QVERIFY(!BillingCycles::fromRawValue(QStringLiteral("Yearly")));
    }
};

} // namespace BillingValuesTests

using BillingValuesTests::tst_BillingValues;

// Runs with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(tst_BillingValues)
#include "tst_BillingValues.moc"
