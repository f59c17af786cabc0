/*
 * A Qt Test suite for the coding-agent dashboard widgets: quota bars and cards, the rate limits
 * card, totals, model and language breakdowns, and the full content view. Each slot builds stats
 * from JSON through CodingAgentTestData, constructs a widget with the fixed clock now, and then
 * finds child widgets by object name to check their texts, counts and geometry. Layout checks show
 * the widget, resize it and wait with QTRY_ macros, because the new geometry only appears once the
 * layout has been processed. The last slot parses a fixture file and saves screenshots of three
 * widgets.
 */
#include "CodingAgentTestData.h"

#include "Screens/CodingAgent/CodingAgentContent.h"
#include "Screens/CodingAgent/CodingAgentLanguagesCard.h"
#include "Screens/CodingAgent/CodingAgentModelsCard.h"
#include "Screens/CodingAgent/CodingAgentQuotaCards.h"
#include "Screens/CodingAgent/CodingAgentRateLimitsCard.h"
#include "Screens/CodingAgent/CodingAgentTotalsCard.h"

#include "App/Navigation/MacRouter.h"
#include "UI/Badges.h"
#include "UI/Charts/ChartCard.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/Charts/DonutChart.h"
#include "UI/ChevronLinkButton.h"
#include "UI/DashboardCard.h"
#include "UI/QuotaViews.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace CodingAgentCardsTests {

using namespace CodingAgentTestData;

namespace {

using RecentSessions = CodingAgentStore::RecentSessions;

// A sessions store whose fetch immediately yields an empty list, and whose emptiness check treats
// an empty list as empty. CodingAgentContent takes the store by reference, so the unique_ptr keeps
// it at a fixed address for as long as the content lives.
std::unique_ptr<RecentSessions> idleSessions()
{
    return std::make_unique<RecentSessions>(
        QStringLiteral("RecentSessionSummary"), [](const std::vector<RecentSessionSummary> &list) { return list.empty(); },
        [](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<std::vector<RecentSessionSummary>>> {
            co_return std::vector<RecentSessionSummary>{};
        });
}

QString labelText(const QWidget *root, const QString &name)
{
    const auto *label = root->findChild<QLabel *>(name);
    // Returns a placeholder instead of dereferencing null, so a failed QCOMPARE names the missing
    // label rather than crashing.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

QStringList cardNames(const QWidget *root)
{
    QStringList names;
    // The names keep the order findChildren returns them in, so comparing the list also checks the
    // order of the cards.
    for (const QWidget *card : root->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(claude|codex)QuotaCard$"))))
        names.append(card->objectName());
    return names;
}

RateLimitSnapshot::Window window(const QString &id, int percentLeft, std::optional<QString> reset = std::nullopt)
{
    // The title is always "5-Hour Block", which the quota bar test expects as the accessible name.
    return RateLimitSnapshot::Window{id, QStringLiteral("5-Hour Block"), percentLeft, std::move(reset)};
}

QJsonArray manyModels(int count)
{
    QJsonArray models;
    for (int index = 0; index < count; ++index)
        models.append(model(QStringLiteral("claude-model-%1").arg(index), 1000.0 * (count - index), 0));
    return models;
}

QJsonArray languages(int count)
{
    QJsonArray list;
    for (int index = 0; index < count; ++index)
        list.append(language(QStringLiteral("Lang%1").arg(index), 100 - index, 10));
    return list;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and Qt Test runs that
// slot once per row.
class tst_CodingAgentCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quotaLevelColorByPercentLeft_data();
    void quotaLevelColorByPercentLeft();
    void quotaBarShowsPercentAndReset_data();
    void quotaBarShowsPercentAndReset();
    void agentsShownByTheirQuotas_data();
    void agentsShownByTheirQuotas();
    void badgesAndUpdateTimes();
    void rateLimitsCardLinkAndGauges();
    void totalsCardFigures();
    void totalsCardLayoutFollowsWidth();
    void tokenSplitBarWidths_data();
    void tokenSplitBarWidths();
    void modelsCardRowsAndShares();
    void modelsCardEmptyAndNarrow();
    void modelsDonutHover();
    void modelBarsItems();
    void languagesCardAndDonut();
    void contentOrderAndQuotaPresence();
    void claudeBlockLeavesAtItsReset();
    void renderings();
};

void tst_CodingAgentCards::quotaLevelColorByPercentLeft_data()
{
    QTest::addColumn<int>("percentLeft");
    QTest::addColumn<QString>("level");
    // The rows sit on both sides of each boundary: 10 is still danger, 11 is warning, 49 is still
    // warning and 50 is success.
    QTest::newRow("0") << 0 << "danger";
    QTest::newRow("10") << 10 << "danger";
    QTest::newRow("11") << 11 << "warning";
    QTest::newRow("49") << 49 << "warning";
    QTest::newRow("50") << 50 << "success";
    QTest::newRow("100") << 100 << "success";
}

void tst_CodingAgentCards::quotaLevelColorByPercentLeft()
{
    QFETCH(int, percentLeft);
    QFETCH(QString, level);
    const DualColor expected = level == "danger"    ? VisualColors::danger()
                               : level == "warning" ? VisualColors::warning()
                                                    : VisualColors::success();
    QCOMPARE(quotaLevelColor(percentLeft), expected);
    // Besides whole-value equality, the light variant is compared directly.
    QCOMPARE(quotaLevelColor(percentLeft).light, expected.light);
}

void tst_CodingAgentCards::quotaBarShowsPercentAndReset_data()
{
    QTest::addColumn<int>("percentLeft");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("spoken");
    // An empty reset string stands for no reset. The bar then has no reset label, and the spoken
    // description ends after "percent left".
    QTest::newRow("empty") << 0 << "" << "0% left" << 0.0 << "0 percent left";
    QTest::newRow("full with reset") << 100 << "Resets in 2 hr." << "100% left" << 1.0
                                     << "100 percent left, Resets in 2 hr.";
    QTest::newRow("partial") << 63 << "" << "63% left" << 0.63 << "63 percent left";
}

void tst_CodingAgentCards::quotaBarShowsPercentAndReset()
{
    QFETCH(int, percentLeft);
    QFETCH(QString, reset);
    QFETCH(QString, leftText);
    QFETCH(double, fraction);
    QFETCH(QString, spoken);
    CodingAgentQuotaBar bar(window(QStringLiteral("claude.fiveHour"), percentLeft,
                                   reset.isEmpty() ? std::nullopt : std::optional(reset)));
    QCOMPARE(labelText(&bar, "quotaPercentLeft"), leftText);
    QCOMPARE(bar.findChild<QLabel *>("quotaResetText") != nullptr, !reset.isEmpty());
    // The expected fill is percentLeft over 100, so 63 becomes 0.63.
    QCOMPARE(bar.findChild<ShareBar *>()->clampedFraction(), fraction);
    QCOMPARE(bar.accessibleName(), QStringLiteral("5-Hour Block"));
    QCOMPARE(bar.accessibleDescription(), spoken);
}

void tst_CodingAgentCards::agentsShownByTheirQuotas_data()
{
    QTest::addColumn<QJsonValue>("anthropic");
    QTest::addColumn<QJsonValue>("codexUsage");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("bars");

    const QJsonValue none;
    // A running Claude quota: the five-hour window resets in an hour with 37 used, and the
    // seven-day window resets in three days with 58 used.
    const QJsonObject running = claude(iso(now.addSecs(3600)), 37, iso(now.addDays(3)), 58);
    // The secondary window lasts 10080 minutes; the primary keeps the default of 300.
    const QJsonArray windows{codexWindow("rate_limit:primary", 22), codexWindow("rate_limit:secondary", 64, {}, 10080)};
    // Two Claude windows plus two Codex windows make four bars.
    QTest::newRow("both") << QJsonValue(running) << QJsonValue(codex(windows)) << QStringList{"claudeQuotaCard", "codexQuotaCard"} << 4;
    QTest::newRow("claude only") << QJsonValue(running) << none << QStringList{"claudeQuotaCard"} << 2;
    // Credits alone are enough for a Codex card, even with no bars.
    QTest::newRow("codex credits, no windows")
        << none << QJsonValue(codex({}, "plus", credits(true, false, "12.5"))) << QStringList{"codexQuotaCard"} << 0;
    // A Claude window that reset a minute ago, together with a Codex answer that has only a plan,
    // gives no cards at all.
    QTest::newRow("claude reset, codex plan only")
        << QJsonValue(claude(iso(now.addSecs(-60)), 37)) << QJsonValue(codex({}, "pro")) << QStringList{} << 0;
}

void tst_CodingAgentCards::agentsShownByTheirQuotas()
{
    QFETCH(QJsonValue, anthropic);
    QFETCH(QJsonValue, codexUsage);
    QFETCH(QStringList, cards);
    QFETCH(int, bars);
    const RateLimitSnapshot snapshot(stats(detail({}), anthropic, codexUsage), now);
    CodingAgentQuotaCards quotas(snapshot, now);
    QCOMPARE(cardNames(&quotas), cards);
    QCOMPARE(quotas.findChildren<CodingAgentQuotaBar *>().size(), bars);

    // The compact card without a link must list its providers in the same order as the quota
    // cards, with one gauge for each bar.
    CodingAgentRateLimitsCard compact(snapshot, false, now);
    QStringList providers;
    for (const CodingAgentProviderLimits *limits : compact.providers())
        providers.append(limits->brand() == AgentBrand::claude ? "claudeQuotaCard" : "codexQuotaCard");
    QCOMPARE(providers, cards);
    QCOMPARE(compact.findChildren<QuotaGauge *>().size(), bars);
}

void tst_CodingAgentCards::badgesAndUpdateTimes()
{
    const RateLimitSnapshot snapshot(
        stats(detail({}), claude(iso(now.addSecs(3600)), 10),
              codex({codexWindow("rate_limit:primary", 22)}, " pro ", credits(true, false, "12.5"))),
        now);
    CodingAgentQuotaCards quotas(snapshot, now);
    auto *codexCard = quotas.findChild<QWidget *>("codexQuotaCard");
    QVERIFY(codexCard);
    auto *plan = codexCard->findChild<CapsuleBadge *>("quotaPlanBadge");
    QVERIFY(plan);
    QCOMPARE(plan->title(), "Pro");
    QCOMPARE(plan->toolTip(), "Plan");
    QCOMPARE(codexCard->findChild<CapsuleBadge *>("quotaCreditBadge")->title(), "12.5 credits");
    auto *claudeCard = quotas.findChild<QWidget *>("claudeQuotaCard");
    QVERIFY(!claudeCard->findChild<CapsuleBadge *>());
    // Claude was updated ten minutes before now, Codex two days before.
    QVERIFY(!labelText(claudeCard, "quotaUpdated").contains(QLocale().toString(now.toLocalTime().date(), "MMM d")));
    QVERIFY(labelText(codexCard, "quotaUpdated").startsWith("Updated " + QLocale().toString(now.addDays(-2).toLocalTime().date(), "MMM d") + ", "));
    // No update time gives no text. An update at exactly now shows only the short local time.
    QCOMPARE(quotaUpdatedText(std::nullopt, now), std::nullopt);
    QCOMPARE(*quotaUpdatedText(now, now), "Updated " + QLocale().toString(now.toLocalTime().time(), QLocale::ShortFormat));
    // 10 used leaves 90% left. Each bar is named "quotaBar_" followed by its window id.
    QCOMPARE(labelText(claudeCard->findChild<QWidget *>("quotaBar_claude.fiveHour"), "quotaPercentLeft"), "90% left");
}

void tst_CodingAgentCards::rateLimitsCardLinkAndGauges()
{
    const RateLimitSnapshot snapshot(
        stats(detail({}), claude(iso(now.addSecs(3600)), 37, iso(now.addDays(3)), 58),
              codex({codexWindow("rate_limit:primary", 22)}, "plus", credits(false, true, "0"))),
        now);
    CodingAgentRateLimitsCard without(snapshot, false, now);
    QVERIFY(!without.findChild<ChevronLinkButton *>());
    QCOMPARE(without.header()->titleLabel()->text().toLower(), "rate limits");
    // The subtitle must equal the update text built from the newest update time across the
    // providers.
    QCOMPARE(without.header()->subtitleLabel()->text(), *quotaUpdatedText(snapshot.latestUpdatedAt(), now));

    int opened = 0;
    CodingAgentRateLimitsCard with(snapshot, true, now);
    // Counts the signals so the test can check that one click emits openRequested exactly once.
    connect(&with, &CodingAgentRateLimitsCard::openRequested, this, [&opened] { ++opened; });
    auto *link = with.findChild<ChevronLinkButton *>("openCodingAgentLink");
    QVERIFY(link);
    QCOMPARE(link->accessibleName(), "Open Coding Agent");
    link->click();
    QCOMPARE(opened, 1);
    auto *codexLimits = with.findChild<CodingAgentProviderLimits *>("codexLimits");
    // credits(false, true, "0") marks credits as unlimited, so the badge reads "Unlimited credits"
    // instead of showing a balance.
    QCOMPARE(codexLimits->findChild<CapsuleBadge *>("quotaCreditBadge")->title(), "Unlimited credits");
    QCOMPARE(codexLimits->findChild<CapsuleBadge *>("quotaCreditBadge")->systemImage(), "creditcard");
    // Built directly from the Claude windows with no plan and no credits, to test gauge layout
    // apart from the card.
    CodingAgentProviderLimits claudeLimits(AgentBrand::claude, snapshot.claudeWindows, std::nullopt, std::nullopt);
    QCOMPARE(claudeLimits.gauges().size(), 2);
    claudeLimits.resize(600, 200);
    claudeLimits.show();
    // At 600 pixels wide the two gauges share a row. At 80 they must stack, with the second below
    // the first.
    QTRY_VERIFY(claudeLimits.gaugesInRow());
    claudeLimits.resize(80, 300);
    QTRY_VERIFY(!claudeLimits.gaugesInRow());
    QTRY_VERIFY(claudeLimits.gauges()[1]->geometry().top() > claudeLimits.gauges()[0]->geometry().bottom());
}

void tst_CodingAgentCards::totalsCardFigures()
{
    Totals totals;
    // The expected token count adds input, output, cache read and cache write: 1.5M + 0.4M + 0.1M
    // + 0 = 2.0M. Reasoning is not added, since it is counted within output.
    totals.input = 1'500'000;
    totals.output = 400'000;
    totals.cacheRead = 100'000;
    totals.reasoning = 1200;
    totals.cost = 0.004;
    totals.linesAdded = 1234;
    totals.linesRemoved = 56;
    totals.efficiency = 0.5;
    // The two daily costs average 0.003, so the subtitle shows "<$0.01 a day"; the total of 0.004
    // also shows as "<$0.01".
    CodingAgentTotalsCard card(stats(detail(totals, {}, {0.002, 0.004})));
    QCOMPARE(labelText(&card, "totalsTokenCount"), "2.0M");
    QStringList legend;
    for (const QWidget *item : card.findChildren<QWidget *>(QRegularExpression("^legend_")))
        legend.append(item->objectName().mid(7) + "=" + labelText(item, "legendValue"));
    // The legend order is input, cache read, cache write, output. A zero segment still gets an
    // entry and shows "0".
    QCOMPARE(legend, QStringList({"input=1.5M", "cacheRead=100.0K", "cacheWrite=0", "output=400.0K"}));
    QCOMPARE(labelText(&card, "totalsReasoning"), "Reasoning 1.2K · Counted within output");
    QCOMPARE(labelText(&card, "totalsCostValue"), "<$0.01");
    QCOMPARE(labelText(card.findChild<QWidget *>("costTile"), "tileSubtitle"), "<$0.01 a day on average");
    QCOMPARE(labelText(&card, "totalsLinesAdded"), "+1.2K");
    // The removed count starts with the minus sign U+2212, not a hyphen.
    QCOMPARE(labelText(&card, "totalsLinesRemoved"), QString(QChar(0x2212)) + "56");
    QCOMPARE(labelText(&card, "totalsEfficiencyValue"), "50.0%");

    // With all-zero totals there is no reasoning label and no daily-average subtitle, and an exact
    // zero cost shows "$0.00" rather than "<$0.01".
    CodingAgentTotalsCard quiet(stats(detail(Totals{})));
    QVERIFY(!quiet.findChild<QLabel *>("totalsReasoning"));
    QVERIFY(!quiet.findChild<QWidget *>("costTile")->findChild<QLabel *>("tileSubtitle"));
    QCOMPARE(labelText(&quiet, "totalsTokenCount"), "0");
    QCOMPARE(labelText(&quiet, "totalsCostValue"), "$0.00");
    QCOMPARE(labelText(&quiet, "totalsEfficiencyValue"), "0.0%");
}

void tst_CodingAgentCards::totalsCardLayoutFollowsWidth()
{
    // Aggregate initialisation sets input 1000, and output, cache read and cache write 10 each.
    CodingAgentTotalsCard card(stats(detail(Totals{1000, 10, 10, 10})));
    card.resize(1000, 300);
    card.show();
    QVERIFY(card.isWide());
    auto *tokens = card.findChild<QWidget *>("totalsTokenSection");
    auto *tiles = card.findChild<QWidget *>("totalsTiles");
    QTRY_VERIFY(tiles->geometry().left() > tokens->geometry().right());
    // In the wide layout the tiles column is expected to be exactly 280 pixels wide.
    QCOMPARE(tiles->width(), 280);

    // One pixel below wideLayoutWidth is enough to switch to the stacked layout.
    card.resize(card.wideLayoutWidth() - 1, 400);
    QTRY_VERIFY(!card.isWide());
    QTRY_VERIFY(tiles->geometry().top() > tokens->geometry().bottom());
    // The three tiles stand in one row under the tokens.
    const QWidget *cost = card.findChild<QWidget *>("costTile");
    const QWidget *efficiency = card.findChild<QWidget *>("efficiencyTile");
    QCOMPARE(cost->geometry().top(), efficiency->geometry().top());
    QVERIFY(efficiency->geometry().left() > cost->geometry().right());
}

void tst_CodingAgentCards::tokenSplitBarWidths_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("widths");
    // The expected widths are consistent with 2 pixels between drawn segments. Three segments
    // leave 200 − 2×2 = 196 to share in proportion, so 30 of 100 gets 58.8 and 10 gets 19.6.
    QTest::newRow("a zero segment is left out") << QList<double>{30, 0, 10, 60} << QList<double>{58.8, 19.6, 117.6};
    // When every value is zero, no segment is drawn.
    QTest::newRow("all zero") << QList<double>{0, 0, 0, 0} << QList<double>{};
    // A single nonzero segment gets the full 200 pixels.
    QTest::newRow("one") << QList<double>{0, 5, 0, 0} << QList<double>{200};
}

void tst_CodingAgentCards::tokenSplitBarWidths()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, widths);
    QList<TokenSegment> segments;
    for (double value : values)
        segments.append(TokenSegment{QString::number(segments.size()), {}, value, {}});
    const QList<double> drawn = TokenSplitBar::segmentWidths(segments, 200);
    QCOMPARE(drawn.size(), widths.size());
    for (qsizetype index = 0; index < drawn.size(); ++index)
        QVERIFY2(qAbs(drawn[index] - widths[index]) < 1e-9, qPrintable(QString::number(drawn[index])));
}

void tst_CodingAgentCards::modelsCardRowsAndShares()
{
    QJsonArray models = manyModels(12);
    // Replaces the two largest of the twelve generated models, so these two lead the sorted list.
    models[0] = model("claude-opus", 60'000, 0, 0.004);
    models[1] = model("gpt-5-codex", 10'000, 1'000, 0);
    CodingAgentModelsCard card(CodingAgentContent::sortedModels(stats(detail({}, models))));
    // The subtitle counts all twelve models even though the table shows fewer rows.
    QCOMPARE(card.header()->subtitleLabel()->text(), "12 models");
    const QList<QStringList> rows = card.tableTexts();
    // The table is expected to stop at eight rows.
    QCOMPARE(rows.size(), 8);
    // 60,000 of 60,000 + 11,000 + 1,000 × (10 + 9 + … + 1) = 126,000 tokens.
    QCOMPARE(rows[0], QStringList({"claude-opus", "60K", "<$0.01", "48%"}));
    // 60,000 of 126,000 is about 47.6% and shows as 48%; 11,000 of 126,000 is about 8.7% and shows
    // as 9%. A zero cost shows "$0.00".
    QCOMPARE(rows[1], QStringList({"gpt-5-codex", "11K", "$0.00", "9%"}));
    auto *cost = card.findChildren<QLabel *>("modelCost").first();
    // The tooltip gives the exact cost to four decimals, where the cell shows "<$0.01".
    QCOMPARE(cost->toolTip(), "$0.0040");
    QCOMPARE(card.donut()->centreTexts(), QStringList({"126.0K", "tokens"}));
}

void tst_CodingAgentCards::modelsCardEmptyAndNarrow()
{
    CodingAgentModelsCard empty({});
    QCOMPARE(empty.header()->subtitleLabel()->text(), "0 models");
    QCOMPARE(labelText(&empty, "modelsEmpty"), "No model usage in this range.");
    // With no models the card shows only the placeholder and builds no donut.
    QVERIFY(!empty.donut());

    CodingAgentModelsCard card(CodingAgentContent::sortedModels(stats(detail({}, manyModels(3)))));
    card.resize(700, 400);
    card.show();
    // At 700 pixels wide the donut and table sit side by side. At 420 they stack, with the table
    // under the donut.
    QTRY_VERIFY(card.isSideBySide());
    card.resize(420, 500);
    QTRY_VERIFY(!card.isSideBySide());
    QTRY_VERIFY(card.findChild<QWidget *>("modelsTable")->geometry().top() > card.donut()->geometry().bottom());
}

void tst_CodingAgentCards::modelsDonutHover()
{
    const QList<CodingAgentModels::Model> models =
        CodingAgentContent::sortedModels(stats(detail({}, {model("claude-a", 300, 0), model("claude-b", 100, 0)})));
    CodingAgentModelsCard card(models);
    CodingAgentModelsDonut *donut = card.donut();
    const auto rows = CodingAgentModels::modelRows(models);
    QCOMPARE(donut->centreTexts(), QStringList({"400", "tokens"}));
    // The hovered value is a position along the cumulative total. claude-a covers 0 to 300 and
    // claude-b covers 300 to 400, so 350 selects claude-b: 100 of 400 is 25%. The other sector
    // dims to 0.45.
    donut->setHoveredValue(350);
    QCOMPARE(donut->centreTexts(), QStringList({"25%", "claude-b"}));
    QCOMPARE(donut->sectorOpacity(rows[0]), 0.45);
    QCOMPARE(donut->sectorOpacity(rows[1]), 1.0);
    // Past the end of the last sector nothing is hovered.
    donut->setHoveredValue(401);
    QCOMPARE(donut->centreTexts(), QStringList({"400", "tokens"}));
    // With nothing hovered, every sector returns to full opacity.
    QCOMPARE(donut->sectorOpacity(rows[0]), 1.0);
    // The second row is expected to have an alpha of 0.62, and the first row a fixed colour.
    QCOMPARE(modelRowColor(rows[1]).light.alphaF(), 0.62f);
    QCOMPARE(modelRowColor(rows[0]).light.name(), "#d97757");
}

void tst_CodingAgentCards::modelBarsItems()
{
    const QList<CodingAgentModels::Model> models = CodingAgentContent::sortedModels(
        stats(detail({}, {model("claude-a", 2'000'000, 0), model("gpt-5", 1'000'000, 0), model("mystery", 500, 0),
                          model("claude-z", 10, 0)})));
    // A limit of 3 keeps the three largest of the four models.
    const QList<BreakdownItem> items = CodingAgentModelBars::items(models, 3);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].valueText, "2.0M");
    // Fractions are relative to the largest model: 1,000,000 over 2,000,000 is 0.5.
    QCOMPARE(items[1].fraction, 0.5);
    QCOMPARE(items[2].valueText, "500");
    // A model name tied to no known agent gets no agent and a fixed colour.
    QCOMPARE(items[2].agent, std::nullopt);
    QCOMPARE(items[2].color, DualColor::fixed(QColor::fromRgbF(0.35f, 0.78f, 0.98f)));
    QCOMPARE(items[1].agent, AgentBrand::codex);
    const QList<BreakdownItem> zero =
        CodingAgentModelBars::items(CodingAgentContent::sortedModels(stats(detail({}, {model("claude-a", 0, 0)}))), 5);
    // A single model with zero tokens must still give a fraction of 0.
    QCOMPARE(zero.first().fraction, 0.0);
    CodingAgentModelBars none({}, 5);
    QCOMPARE(labelText(&none, "modelsEmpty"), "No model usage in this range.");
}

void tst_CodingAgentCards::languagesCardAndDonut()
{
    CodingAgentLanguagesCard empty({});
    QCOMPARE(labelText(&empty, "languagesEmpty"), "No language data in this range.");
    QCOMPARE(empty.header()->subtitleLabel()->text(), "Files the agent edited");

    const CodingAgentStats nine = stats(detail({}), QJsonValue(), QJsonValue(), languages(9));
    CodingAgentLanguagesCard card(nine.languageBreakdown);
    const QList<BreakdownItem> items = CodingAgentLanguagesCard::barItems(nine.languageBreakdown);
    // Bars are capped at eight, so the nine languages end at Lang7. The first bar takes the amber
    // colour.
    QCOMPARE(items.size(), 8);
    QCOMPARE(items.last().id, "Lang7");
    QCOMPARE(items.first().color, VisualColors::amber());
    QCOMPARE(card.findChildren<ShareBar *>().size(), 8);

    const DonutChartModel six = CodingAgentLanguageDonut::model(nine.languageBreakdown.mid(0, 6));
    // With six languages the donut keeps five named slices and folds the rest into "other".
    // Lang5's count of 95 is its value. With exactly five languages no "other" slice is added.
    QCOMPARE(six.slices.size(), 6);
    QCOMPARE(six.slices.last().id, "other");
    QCOMPARE(six.slices.last().value, 95.0);
    QVERIFY(six.slices.last().color.has_value());
    QCOMPARE(six.format, ChartValueFormat::count);
    QCOMPARE(CodingAgentLanguageDonut::model(nine.languageBreakdown.mid(0, 5)).slices.size(), 5);
    CodingAgentLanguageDonut emptyDonut({});
    // With no languages the donut widget builds no chart and shows the placeholder.
    QVERIFY(!emptyDonut.chart());
    QCOMPARE(labelText(&emptyDonut, "languagesEmpty"), "No language data in this range.");
}

void tst_CodingAgentCards::contentOrderAndQuotaPresence()
{
    // The router and the sessions store are passed by reference, so both must outlive the content
    // widgets below.
    MacRouter router;
    auto sessions = idleSessions();
    const QJsonArray models{model("A", 10, 0), model("B", 20, 10), model("C", 15, 15), model("D", 5, 0)};
    QStringList order;
    for (const auto &entry : CodingAgentContent::sortedModels(stats(detail({}, models))))
        order.append(entry.model());
    // The order follows input plus output: B and C total 30 each, A 10, D 5. In the tie, B is
    // expected first.
    QCOMPARE(order, QStringList({"B", "C", "A", "D"}));

    // A plan alone is no quota: the totals card comes first.
    CodingAgentContent planOnly(stats(detail(Totals{10}, {}, {0, 0, 3}), QJsonValue(), codex({}, "pro")), *sessions,
                                router, [] { return now; });
    QVERIFY(!planOnly.quotaCards());
    // isVisibleTo is used because the content has not been shown yet at this point.
    QVERIFY(!planOnly.findChild<QWidget *>("quotaHost")->isVisibleTo(&planOnly));
    const auto *chart = planOnly.findChild<ChartCard *>("dailyCostCard")->findChild<CostByDayChart *>();
    QCOMPARE(chart->model().average, 1.0);
    QCOMPARE(planOnly.findChild<ChartCard *>("dailyTokensCard")->header()->subtitleLabel()->text(),
             "Input with cache, and output");

    planOnly.resize(735 + 56, 900);
    planOnly.show();
    auto *tokens = planOnly.findChild<QWidget *>("dailyTokensCard");
    auto *cost = planOnly.findChild<QWidget *>("dailyCostCard");
    // At the narrower width the cost chart sits under the tokens chart; at 1000 pixels the two
    // share a top edge.
    QTRY_VERIFY(cost->geometry().top() > tokens->geometry().bottom());
    planOnly.resize(1000, 900);
    QTRY_COMPARE(cost->geometry().top(), tokens->geometry().top());
}

void tst_CodingAgentCards::claudeBlockLeavesAtItsReset()
{
    MacRouter router;
    auto sessions = idleSessions();
    // The clock is captured by reference, so setting it later moves the content's notion of now.
    QDateTime clock = now;
    const QDateTime reset = now.addSecs(3600);
    CodingAgentContent content(stats(detail(Totals{10}), claude(iso(reset), 37)), *sessions, router,
                               [&clock] { return clock; });
    QVERIFY(content.quotaCards());
    // The next quota change is the Claude reset. One second past it, updateQuotas must drop or
    // hide the quota cards and report no further change.
    QCOMPARE(content.nextQuotaChange(), reset);
    clock = reset.addSecs(1);
    content.updateQuotas();
    // Either outcome passes: the cards are removed, or they are kept but hidden.
    QVERIFY(!content.quotaCards() || !content.quotaCards()->isVisibleTo(&content));
    QCOMPARE(content.nextQuotaChange(), std::nullopt);
}

void tst_CodingAgentCards::renderings()
{
    const CodingAgentStats loaded(
        CodingAgentStats::Answer(QJsonDocument::fromJson([] {
                                     QFile file(qEnvironmentVariable("ORVELLA_SOURCE_DIR") + "/tests/fixtures/graphql/FetchActivityCodingAgents.json");
                                     file.open(QIODevice::ReadOnly);
                                     return file.readAll();
                                 }()).object().value("data").toObject()),
        now);
    // Guards that the fixture really holds models before rendering anything from it.
    QVERIFY(!loaded.detail.modelBreakdown().isEmpty());
    CodingAgentRateLimitsCard card(RateLimitSnapshot(loaded, now), true, now);
    card.resize(760, 220);
    Screenshots::save(&card, "codingagent-ratelimits-card");
    CodingAgentLanguageDonut donut(loaded.languageBreakdown);
    donut.resize(420, 200);
    Screenshots::save(&donut, "codingagent-language-donut");
    CodingAgentModelBars bars(CodingAgentContent::sortedModels(loaded), 5);
    bars.resize(360, 240);
    Screenshots::save(&bars, "codingagent-model-bars");
    // The fixture carries usage for both providers, so the rate limits card shows two.
    QVERIFY(card.providers().size() == 2);
}

} // namespace CodingAgentCardsTests

using CodingAgentCardsTests::tst_CodingAgentCards;

// Supplies main for the suite. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(tst_CodingAgentCards)
#include "tst_CodingAgentCards.moc"
