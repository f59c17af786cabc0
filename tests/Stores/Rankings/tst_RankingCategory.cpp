/*
 * Table tests of the RankingCategories helpers. They cover mapping a category to its counterpart
 * in another section, choosing the chips a category shows, and each category's metric, slug and
 * web URL path. RankingMetaTypes.h registers the two enums so they can serve as QTest columns.
 */
#include "Stores/Rankings/RankingCategory.h"
#include "RankingMetaTypes.h"

#include <QTest>

class tst_RankingCategory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forSection_data()
    {
        QTest::addColumn<RankingCategory>("current");
        QTest::addColumn<RankingSection>("picked");
        QTest::addColumn<RankingCategory>("expected");

        using C = RankingCategory;
        using S = RankingSection;
        // Moving between sections keeps the same measure where the target section has one, such as
        // team time and time. Categories with no counterpart, such as global or commands, fall
        // back to AI usage in the target section; personal categories map to global as a whole,
        // and a category already in the picked section stays unchanged.
        QTest::newRow("team time to personal") << C::teamTime << S::personal << C::time;
        QTest::newRow("team tokens to personal") << C::teamTokens << S::personal << C::tokens;
        QTest::newRow("team cost to personal") << C::teamCost << S::personal << C::cost;
        QTest::newRow("team ai usage to personal") << C::teamAiUsage << S::personal << C::aiUsage;
        QTest::newRow("global to personal") << C::global << S::personal << C::aiUsage;
        QTest::newRow("commands to team") << C::commands << S::team << C::teamAiUsage;
        QTest::newRow("ai usage to team") << C::aiUsage << S::team << C::teamAiUsage;
        QTest::newRow("cost to team") << C::cost << S::team << C::teamCost;
        QTest::newRow("time to team") << C::time << S::team << C::teamTime;
        QTest::newRow("global to team") << C::global << S::team << C::teamAiUsage;
        QTest::newRow("tokens to global") << C::tokens << S::global << C::global;
        QTest::newRow("same scope keeps commands") << C::commands << S::personal << C::commands;
        QTest::newRow("same scope keeps team cost") << C::teamCost << S::team << C::teamCost;
    }
    void forSection()
    {
        QFETCH(RankingCategory, current);
        QFETCH(RankingSection, picked);
        QFETCH(RankingCategory, expected);
        const RankingCategory result = RankingCategories::forSection(picked, current);
        QCOMPARE(result, expected);
        // Whatever the mapping, its result must belong to the picked section.
        QCOMPARE(RankingCategories::section(result), picked);
    }

    void chipsFollowThePositionOfTheCategory_data()
    {
        QTest::addColumn<RankingCategory>("category");
        QTest::addColumn<QStringList>("labels");
        // Personal chips include Commands, five in all, and team chips have four. The list depends
        // only on the category's section, in a fixed order, whichever chip is current.
        const QStringList personal{"AI Usage", "Commands", "Time", "Tokens", "Cost"};
        const QStringList team{"AI Usage", "Time", "Tokens", "Cost"};
        QTest::newRow("commands") << RankingCategory::commands << personal;
        QTest::newRow("aiUsage") << RankingCategory::aiUsage << personal;
        QTest::newRow("teamAiUsage") << RankingCategory::teamAiUsage << team;
        QTest::newRow("teamCost") << RankingCategory::teamCost << team;
    }
    void chipsFollowThePositionOfTheCategory()
    {
        QFETCH(RankingCategory, category);
        QFETCH(QStringList, labels);
        QStringList shown;
        for (RankingCategory chip : RankingCategories::chipCategories(category)) {
            shown << RankingCategories::label(chip);
            QCOMPARE(RankingCategories::section(chip), RankingCategories::section(category));
        }
        QCOMPARE(shown, labels);
    }

    void metricAndSlugOfEveryCategory()
    {
        using M = RankingMetric;
        // Both lists are indexed in parallel with RankingCategories::all, so any change to the
        // order or size of that list must be mirrored here.
        const std::array<M, 10> metrics{M::commands, M::duration, M::tokens, M::cost, M::aiUsage,
                                        M::aiUsage,  M::duration, M::tokens, M::cost, M::tokens};
        const QStringList slugs{"commands",      "cc-time",   "cc-tokens",   "cc-cost",   "ai-usage",
                                "team-ai-usage", "team-time", "team-tokens", "team-cost", "global"};
        for (size_t i = 0; i < RankingCategories::all.size(); ++i) {
            const RankingCategory category = RankingCategories::all[i];
            QCOMPARE(RankingCategories::metric(category), metrics[i]);
            QCOMPARE(RankingCategories::fromSlug(slugs.at(qsizetype(i))), category);
            QVERIFY(RankingCategories::webURL(category).path().endsWith(QStringLiteral("/ranking/") + slugs.at(qsizetype(i))));
        }
        // Only full slugs are recognised; the personal time category is "cc-time", so "time" maps
        // to nothing.
        QCOMPARE(RankingCategories::fromSlug(QStringLiteral("time")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_RankingCategory)
#include "tst_RankingCategory.moc"
