/*
 * Renders each fixture widget of the visual kit to PNG in both appearances. render_data lists one
 * factory per named row. render calls that factory once per appearance, after switching the
 * application-wide appearance, then shows the widget, lets it settle, grabs it and saves it under
 * the row name plus -light or -dark. The factories build fixed fixture data and size their widget,
 * and some charts also get a synthetic mouse move so their hover state shows in the picture.
 */
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/Charts/ChartCard.h"
#include "UI/Charts/ContributionHeatmap.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/Charts/DonutChart.h"
#include "UI/Charts/HourlyActivityChart.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/CodeBlock.h"
#include "UI/InsightsSkeleton.h"
#include "UI/QuotaViews.h"
#include "UI/UserAvatarView.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QStyle>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

namespace VisualScreenshotsTests {

// Renders every chart, gauge and badge of the visual kit with fixture data into PNG files,
// in the light and the dark appearance, to be looked at.
class tst_VisualScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void render_data();
    void render();
};

namespace {

using Factory = std::function<QWidget *()>;

// The start of day d in one fixed month, so fixtures get consecutive dates that do not depend on
// today.
QDateTime day(int d)
{
    return QDate(2025, 3, d).startOfDay();
}

// A button-less mouse move sent straight to the widget at a widget-local point, without going
// through the window system.
void hover(QWidget *widget, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QWidget *tokensChart()
{
    QList<DailyTokenData> data;
    // The two counts per day rise with d and bump by d mod 3 and d mod 4; for example, day 4 gives
    // 20000+14000+9000=43000 and 4000+0=4000.
    for (int d = 1; d <= 14; ++d)
        data.append({QUuid::createUuid(), day(d), 20000 + d * 3500 + (d % 3) * 9000, 4000 + (d % 4) * 2500});
    auto *chart = new TokensByDayChart(data, false);
    chart->resize(560, 200);
    // x at 5.5/14 of the plot width is the centre of the sixth of 14 equal columns.
    hover(chart, QPointF(chart->plotRect().left() + chart->plotRect().width() * 5.5 / 14, chart->plotRect().center().y()));
    return chart;
}

QWidget *costChart(bool compact)
{
    QList<DailyCostData> data;
    for (int d = 1; d <= 10; ++d)
        data.append({QUuid::createUuid(), day(d), d == 4 ? 0.0 : 0.8 + (d % 5) * 1.35});
    auto *chart = new CostByDayChart(data, compact);
    // The compact variant gets a much smaller frame than the full chart.
    chart->resize(compact ? 220 : 520, compact ? 60 : 200);
    return chart;
}

// A month of busy days around their mean: no spot beside the rule is free of bars.
QWidget *crowdedCostChart()
{
    QList<DailyCostData> data;
    for (int d = 1; d <= 30; ++d)
        data.append({QUuid::createUuid(), QDate(2025, 4, d).startOfDay(), 9.0 + (d % 3) * 0.8});
    auto *chart = new CostByDayChart(data, false);
    chart->resize(520, 200);
    return chart;
}

QWidget *durationChart()
{
    QList<DailyActivityData> data;
    for (int d = 1; d <= 7; ++d)
        data.append({QUuid::createUuid(), day(d), d == 6 ? 0 : 1800 + d * 1500, d});
    auto *chart = new DailyDurationChart(data, false);
    chart->resize(480, 200);
    // Hovers 95% of the way across, near the right edge of the plot.
    hover(chart, QPointF(chart->plotRect().left() + chart->plotRect().width() * 0.95, chart->plotRect().center().y()));
    return chart;
}

QWidget *creditsChart()
{
    // A month of credits as the AI usage page shows it: every calendar day, quiet ones at zero.
    QList<DailyCreditData> data;
    for (int d = 1; d <= 31; ++d) {
        // Days 6, 13, 20 and 25 to 31 are quiet, with zero credits and a count of zero.
        const bool quiet = d % 7 == 6 || d > 24;
        data.append({QDate(2025, 12, d).startOfDay(), quiet ? 0.0 : 0.4 + (d % 5) * 1.85, quiet ? 0 : 3 + d % 9});
    }
    auto *chart = new CreditsByDayChart(data);
    chart->resize(640, 200);
    // 22.5/31 is the centre of day 23, a busy day just before the quiet tail.
    hover(chart, QPointF(chart->plotRect().left() + chart->plotRect().width() * 22.5 / 31, chart->plotRect().center().y()));
    return chart;
}

QWidget *hourlyChart()
{
    HourlyActivityModel model;
    for (int h = 0; h < 24; ++h)
        model.counts.append(h < 7 ? h % 2 : 10 + (h * 7) % 23);
    // Formats the count shown for the hovered hour.
    model.valueLabel = [](qint64 count) { return QStringLiteral("%1 commands").arg(count); };
    auto *chart = new HourlyActivityChart;
    chart->setModel(model);
    chart->resize(480, 180);
    // Hovers the centre of hour 7, the first busy hour, whose count is 10 + 49 mod 23 = 13.
    hover(chart, QPointF(chart->plotRect().left() + chart->plotRect().width() * 7.5 / 24, chart->plotRect().center().y()));
    return chart;
}

QWidget *donut(bool hovered)
{
    auto *chart = new DonutChart;
    // Five slices formatted as durations, one with a fixed grey and one with a very long label.
    chart->setModel({{{QStringLiteral("ts"), QStringLiteral("TypeScript"), 5400},
                      {QStringLiteral("py"), QStringLiteral("Python"), 3600},
                      {QStringLiteral("rs"), QStringLiteral("Rust"), 1200},
                      {QStringLiteral("md"), QStringLiteral("Markdown with a very long language label"), 600},
                      {QStringLiteral("sh"), QStringLiteral("Shell"), 300, DualColor::fixed(QColor(0x88, 0x88, 0x88))}},
                     ChartValueFormat::duration});
    chart->resize(440, 180);
    if (hovered) {
        const QRectF ring = chart->ringRect();
        // A point on the horizontal centre line, 0.4 of the ring's width to the left of its
        // centre.
        hover(chart, QPointF(ring.center().x() - ring.width() * 0.4, ring.center().y()));
    }
    return chart;
}

QWidget *heatmap()
{
    QList<ContributionCell> cells;
    for (int week = 0; week < 20; ++week) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            // The skipped week still has a week index of its own, so the grid leaves its column
            // empty.
            if (week == 3)
                continue; // a week without cells keeps its column
            // Intensity steps through eighths from 0 to 1; for example, week 1, weekday 2 gives
            // (7+6) mod 9 = 4, so 0.5 and a count of 3600.
            const double intensity = double((week * 7 + weekday * 3) % 9) / 8.0;
            // Dates run on from the fixture start, while week and weekday give the grid position
            // explicitly.
            cells.append({QUuid::createUuid(), day(1).addDays(week * 7 + weekday), week, weekday, qint64(intensity * 7200), intensity});
        }
    }
    auto *map = new ContributionHeatmap;
    map->setCells(cells);
    map->setCellSize(13);
    map->setSpacing(3);
    // Sized to its own hint so the image shows the grid at its natural extent.
    map->resize(map->sizeHint());
    return map;
}

QWidget *smallCharts()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    // The third entry has a share above 1 and no brand, so its row has no mark.
    layout->addWidget(new BreakdownBarList({{QStringLiteral("a"), QStringLiteral("claude-sonnet-4"), QStringLiteral("$12.40"), 0.62,
                                             AgentBrands::color(AgentBrand::claude), AgentBrand::claude},
                                            {QStringLiteral("b"), QStringLiteral("gpt-5-codex"), QStringLiteral("$6.10"), 0.3,
                                             VisualColors::accent(), AgentBrand::codex},
                                            {QStringLiteral("c"), QStringLiteral("Other models"), QStringLiteral("$1.20"), 1.3,
                                             VisualColors::muted(), std::nullopt}}));
    layout->addWidget(new ShareBar(0.5, VisualColors::emerald(), 6));
    // A negative share should show only the track, as the ShareBar tests expect.
    layout->addWidget(new ShareBar(-0.2, VisualColors::emerald(), 6));
    auto *sparks = new QHBoxLayout;
    auto *area = new Sparkline({3, 5, 4, 8, 6, 9, 12, 7}, VisualColors::accent(), true);
    area->setFixedSize(72, 20);
    auto *line = new Sparkline({9, 4, 6, 2, 5, 3, 4}, VisualColors::danger(), false);
    line->setFixedSize(140, 32);
    sparks->addWidget(area);
    sparks->addWidget(line);
    sparks->addStretch(1);
    layout->addLayout(sparks);
    panel->resize(360, 230);
    return panel;
}

QWidget *gauges()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    // The same model type in all four styles; 8 and 4 percent are under the threshold of 10 and
    // appear in the low state.
    layout->addWidget(new QuotaGauge({QStringLiteral("5-hour window"), 72, QStringLiteral("Resets in 2 hr."), 10}, QuotaGauge::Style::regular));
    layout->addWidget(new QuotaGauge({QStringLiteral("Weekly"), 35, QStringLiteral("Resets Mon"), 10}, QuotaGauge::Style::compact));
    layout->addWidget(new QuotaGauge({QStringLiteral("Monthly"), 8, std::nullopt, 10}, QuotaGauge::Style::tableCell));
    auto *rings = new QHBoxLayout;
    // 42.5 shows as 43%, by the rounding that the gauge tests check.
    rings->addWidget(new QuotaGauge({QStringLiteral("Claude 7-day"), 42.5, QStringLiteral("Resets in 3 days"), 10}, QuotaGauge::Style::ring));
    rings->addWidget(new QuotaGauge({QStringLiteral("Codex 5-hour"), 4, std::nullopt, 10}, QuotaGauge::Style::ring));
    layout->addLayout(rings);
    panel->resize(460, 260);
    return panel;
}

QWidget *badges()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(new DefaultBadge);
    row1->addWidget(new ArchivedBadge);
    row1->addWidget(new ExperimentalBadge(false));
    row1->addWidget(new ExperimentalBadge(true));
    row1->addWidget(new RoleBadge(QStringLiteral("OWNER")));
    row1->addWidget(new RoleBadge(QStringLiteral("Member")));
    row1->addWidget(new RoleBadge(QStringLiteral("billing manager")));
    row1->addStretch(1);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(new OutcomeBadge(true, OutcomeBadge::Style::capsule, QStringLiteral("Delivered"), QStringLiteral("Failed"), std::nullopt));
    row2->addWidget(new OutcomeBadge(false, OutcomeBadge::Style::capsule, QStringLiteral("Delivered"), QStringLiteral("Failed"), QStringLiteral("HTTP 500")));
    row2->addWidget(new OutcomeBadge(true, OutcomeBadge::Style::label, QStringLiteral("Passed"), QStringLiteral("Failed"), std::nullopt));
    row2->addWidget(new OutcomeBadge(false, OutcomeBadge::Style::symbol, QStringLiteral("Passed"), QStringLiteral("Failed"), std::nullopt));
    // One trend of each sign.
    row2->addWidget(new TrendText(0.12));
    row2->addWidget(new TrendText(-0.125));
    row2->addStretch(1);
    auto *row3 = new QHBoxLayout;
    row3->addWidget(new AgentBrandTile(AgentBrand::claude, 40));
    row3->addWidget(new AgentBrandTile(AgentBrand::codex, 40));
    row3->addWidget(AiModelTile::create(QStringLiteral("gemini-2.5-pro"), 40));
    // Built with no brand, no model and, for the second avatar, no name, so the fallback glyph and
    // an empty placeholder appear.
    row3->addWidget(AgentGlyph::create(std::nullopt, 40, std::nullopt));
    row3->addWidget(new UserAvatarView(nullptr, std::nullopt, 40, QStringLiteral("ann")));
    row3->addWidget(new UserAvatarView(nullptr, std::nullopt, 40, std::nullopt));
    row3->addStretch(1);
    auto *row4 = new QHBoxLayout;
    row4->addWidget(new AiModelLabel(QStringLiteral("anthropic/claude-opus-4"), 14, false));
    row4->addWidget(new AiModelLabel(QStringLiteral("deepseek-r1"), 14, true));
    // An empty model name shows how the label looks with nothing to show.
    row4->addWidget(new AiModelLabel(QString(), 14, false));
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->addLayout(row3);
    layout->addLayout(row4);
    panel->resize(620, 300);
    return panel;
}

QWidget *codeBlocks()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    // Shell text with a comment, a pipe, a loop, quoting and parameter expansion, for the bash
    // highlighting.
    layout->addWidget(new CodeBlock(QStringLiteral("# install and link\ncurl -fsSL https://example.invalid/install.sh | bash\n"
                                                   "for f in *.log; do echo \"$f\" >> all.txt; done && export N=${COUNT:-10}"),
                                    CodeBlock::Language::bash));
    // Plain text with CRLF line ends.
    layout->addWidget(new CodeBlock(QStringLiteral("{\r\n  \"ok\": true\r\n}"), CodeBlock::Language::plain, 120));
    // A long command with a quoted argument containing spaces.
    layout->addWidget(new CopyableCommand(QStringLiteral("orvella auth --token-from-stdin --machine-name=\"build server in the basement\""),
                                          QStringLiteral("Link this machine"), true));
    layout->addStretch(1);
    panel->resize(460, 330);
    return panel;
}

QWidget *chartCard()
{
    QList<DailyTokenData> data;
    for (int d = 1; d <= 10; ++d)
        data.append({QUuid::createUuid(), day(d), 10000 + d * 2000, 3000 + (d % 3) * 1500});
    auto *card = new ChartCard(QStringLiteral("Daily Tokens"), QStringLiteral("Input and output"), 180,
                               new InsightsRangePicker(30), new TokensByDayChart(data, false));
    card->resize(560, 290);
    return card;
}

QWidget *skeleton()
{
    // The skeleton with four placeholder tiles, as in its own test.
    auto *view = new InsightsSkeleton(4);
    view->resize(900, 700);
    return view;
}

} // namespace

void tst_VisualScreenshots::render_data()
{
    // A std::function column lets free functions and lambdas that bind a flag share one column
    // type.
    QTest::addColumn<Factory>("factory");
    QTest::newRow("daily-tokens-hovered") << Factory(tokensChart);
    QTest::newRow("daily-cost") << Factory([] { return costChart(false); });
    QTest::newRow("daily-cost-compact") << Factory([] { return costChart(true); });
    QTest::newRow("daily-cost-crowded") << Factory(crowdedCostChart);
    QTest::newRow("daily-duration-hovered") << Factory(durationChart);
    QTest::newRow("daily-credits-hovered") << Factory(creditsChart);
    QTest::newRow("hourly-activity-hovered") << Factory(hourlyChart);
    QTest::newRow("donut") << Factory([] { return donut(false); });
    QTest::newRow("donut-hovered") << Factory([] { return donut(true); });
    QTest::newRow("heatmap") << Factory(heatmap);
    QTest::newRow("small-charts") << Factory(smallCharts);
    QTest::newRow("gauges") << Factory(gauges);
    QTest::newRow("badges") << Factory(badges);
    QTest::newRow("code-blocks") << Factory(codeBlocks);
    QTest::newRow("chart-card") << Factory(chartCard);
    QTest::newRow("insights-skeleton") << Factory(skeleton);
}

void tst_VisualScreenshots::render()
{
    QFETCH(Factory, factory);
    for (const bool dark : {false, true}) {
        // Application-wide, as the desktop switches it, so that views which pick colours when
        // they are built see the appearance too.
        setScreenshotAppearance(dark);
        // Built anew for each appearance so colours read during construction match; the unique_ptr
        // deletes the top widget and, through Qt parenting, its children.
        std::unique_ptr<QWidget> widget(factory());
        widget->setAutoFillBackground(true);
        // The data tag plus a suffix, for example donut-hovered-dark.
        const QString name = QString::fromLatin1(QTest::currentDataTag()) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
        // Shown (offscreen) so that layouts settle before the picture is taken.
        const QSize size = widget->size();
        widget->show();
        widget->resize(size);
        // Two passes let events posted while the first pass runs, such as layout requests, be
        // handled before the grab.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage image = widget->grab().toImage();
        QVERIFY(!image.isNull());
        // A failed save fails the row.
        QVERIFY(Screenshots::save(image, name));
    }
}

} // namespace VisualScreenshotsTests

using VisualScreenshotsTests::tst_VisualScreenshots;

QTEST_MAIN(tst_VisualScreenshots)
#include "tst_VisualScreenshots.moc"
