/*
 * Checks StatTile and StatGridCard under a US English default locale. It covers when a tile shows
 * its trend text and sparkline, that only a clickable tile reports a left click and shows a
 * pointing cursor, and that a grid card adds trend text only for entries that give a trend. Each
 * tile is built from one brace-initialised description, so the order of its fields matters.
 */
#include "UI/Badges.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/StatGridCard.h"
#include "UI/StatTile.h"

#include <QTest>

namespace StatTileTests {

namespace {
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
} // namespace

class tst_StatTile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // init runs before every test function, so percentages are formatted the same way on any
    // machine.
    void init() { QLocale::setDefault(kEnglish); }

    void tileTrendAndSparkline_data()
    {
        QTest::addColumn<std::optional<double>>("trend");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("trendText");
        QTest::addColumn<bool>("showsSparkline");
        // -0.125 shows as a down arrow and 12%: 12.5 percent is shown as a whole 12.
        QTest::newRow("fall, two values") << std::optional(-0.125) << QList<double>{3, 5} << QStringLiteral("↓ 12%") << true;
        // Zero counts as a rise and gets the up arrow; a single value is too few for a sparkline.
        QTest::newRow("no change, one value") << std::optional(0.0) << QList<double>{1} << QStringLiteral("↑ 0%") << false;
        // With no trend and a single value, the trend row is hidden.
        QTest::newRow("no trend, one value") << std::optional<double>() << QList<double>{1} << QString() << false;
    }

    void tileTrendAndSparkline()
    {
        QFETCH(std::optional<double>, trend);
        QFETCH(QList<double>, values);
        QFETCH(QString, trendText);
        QFETCH(bool, showsSparkline);
        StatTile tile({QStringLiteral("Cost"), QStringLiteral("$3.10"), std::nullopt, Qt::blue, trend, std::nullopt,
                       std::vector<double>(values.begin(), values.end()), {}});
        // The row shows when there is a trend, a sparkline, or both.
        QCOMPARE(tile.showsTrendRow(), trend.has_value() || showsSparkline);
        auto *text = tile.findChild<TrendText *>(QStringLiteral("trendText"));
        QCOMPARE(text ? text->text() : QString(), trendText);
        auto *sparkline = tile.findChild<Sparkline *>(QStringLiteral("sparkline"));
        QCOMPARE(sparkline != nullptr, showsSparkline);
        if (sparkline)
            QCOMPARE(sparkline->size(), QSize(72, 20));
    }

    void onlyAClickableTileReportsAClick_data()
    {
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("clickable, left button") << true << Qt::LeftButton << 1;
        // A right click is ignored even on a clickable tile.
        QTest::newRow("clickable, right button") << true << Qt::RightButton << 0;
        QTest::newRow("plain tile") << false << Qt::LeftButton << 0;
    }

    void onlyAClickableTileReportsAClick()
    {
        QFETCH(bool, clickable);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, clicks);
        StatTile tile({QStringLiteral("Commands"), QStringLiteral("2,481"), std::nullopt, Qt::blue, std::nullopt,
                       std::nullopt, {}, clickable});
        tile.resize(180, 100);
        tile.show();
        int clicked = 0;
        connect(&tile, &StatTile::clicked, this, [&clicked] { ++clicked; });
        // Clicks at (20, 20), well inside the 180 by 100 tile.
        QTest::mouseClick(&tile, button, {}, QPoint(20, 20));
        QCOMPARE(clicked, clicks);
        // A clickable tile shows a pointing-hand cursor; any other tile keeps the arrow.
        QCOMPARE(tile.cursor().shape(), clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void gridCardTrendOnlyWhereGiven()
    {
        // 0.12 becomes ↑ 12%; the second entry gives no trend, so exactly one TrendText exists.
        StatGridCard card({{QStringLiteral("Sessions"), QStringLiteral("128"), 0.12, QStringLiteral("vs last week"), std::nullopt},
                           {QStringLiteral("Cost"), QStringLiteral("$42.17"), std::nullopt, std::nullopt, std::nullopt}});
        const auto trends = card.findChildren<TrendText *>();
        QCOMPARE(trends.size(), 1);
        QCOMPARE(trends.first()->text(), QStringLiteral("↑ 12%"));
    }
};

} // namespace StatTileTests

using StatTileTests::tst_StatTile;

QTEST_MAIN(tst_StatTile)
#include "tst_StatTile.moc"
