/*
 * Tests ContributionHeatmap and the static helpers of ContributionHeatmapModel: week counting and
 * the week by weekday grid, intensity to colour, legend colours and corner radii, help text and
 * weekday labels, hit testing from a point to a cell, and that the size hint holds the last week
 * column. The cell helper gives every cell a fresh id and the same day, so cases differ only in
 * week, weekday, seconds and intensity.
 */
#include "UI/Charts/ContributionHeatmap.h"

#include <QTest>

namespace {

ContributionCell cell(qint64 week, qint64 weekday, qint64 seconds = 0, double intensity = 0)
{
    // Every cell carries 4 March 2025, which helpText expects as "Tue, Mar 4, 2025".
    return {QUuid::createUuid(), QDate(2025, 3, 4).startOfDay(), week, weekday, seconds, intensity};
}

} // namespace

class tst_ContributionHeatmap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridAndWeeks();
    void fillByIntensity_data();
    void fillByIntensity();
    void legendAndCorners();
    void helpText_data();
    void helpText();
    void weekdayLabels();
    void cellUnderPointer();
    void sizeHoldsTheLastWeek_data();
    void sizeHoldsTheLastWeek();
};

// A layout gives the wall the width it reports: a short report cut the last week column.
void tst_ContributionHeatmap::sizeHoldsTheLastWeek_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<double>("cellSize");
    QTest::addColumn<double>("spacing");
    QTest::newRow("twenty weeks") << 20 << 13.0 << 3.0;
    QTest::newRow("a year of small cells") << 53 << 10.5 << 2.5;
    // Over two weeks the legend is wider than the wall, so the reported width must cover the wider
    // of the two.
    QTest::newRow("two weeks, legend wider than the wall") << 2 << 11.0 << 2.0;
}

void tst_ContributionHeatmap::sizeHoldsTheLastWeek()
{
    QFETCH(int, weeks);
    QFETCH(double, cellSize);
    QFETCH(double, spacing);
    QList<ContributionCell> cells;
    for (int week = 0; week < weeks; ++week)
        cells.append(cell(week, 6, 60, 1));
    ContributionHeatmap map;
    map.setCells(cells);
    map.setCellSize(cellSize);
    map.setSpacing(spacing);
    map.resize(map.sizeHint());
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    // The window must keep the size hint it was given, so the checks below test the hint itself.
    QCOMPARE(map.size(), map.sizeHint());
    const QRectF last = map.cellRect(weeks - 1, 6);
    QVERIFY2(last.right() <= map.width(), qPrintable(QStringLiteral("%1 > %2").arg(last.right()).arg(map.width())));
    QVERIFY(last.bottom() <= map.height());
    // The cell's own pixels reach its right edge.
    const QImage image = map.grab().toImage();
    const QColor inside = image.pixelColor(int(last.center().x()), int(last.center().y()));
    // The pixel one left of the rounded-down right edge must match the cell's centre, proving the
    // last column is painted to its edge.
    QCOMPARE(image.pixelColor(int(std::floor(last.right())) - 1, int(last.center().y())), inside);
}

void tst_ContributionHeatmap::gridAndWeeks()
{
    // Columns run from week 0 to the highest week, so weeks 0 and 2 give 3.
    QCOMPARE(ContributionHeatmapModel::weekCount({}), 0);
    const QList<ContributionCell> cells {cell(0, 1, 10), cell(2, 3, 20), cell(2, 3, 30)};
    QCOMPARE(ContributionHeatmapModel::weekCount(cells), 3);
    const auto grid = ContributionHeatmapModel::cellGrid(cells);
    QVERIFY(!grid.contains(1)); // week 1 stays a column of empty squares
    QCOMPARE(grid.value(2).value(3).durationSeconds, 30); // the later of two cells wins
}

void tst_ContributionHeatmap::fillByIntensity_data()
{
    QTest::addColumn<double>("intensity");
    QTest::addColumn<double>("opacity");
    // Per the rows, any positive intensity below 0.25, or a negative one, gets a floor of 0.3
    // opacity; 0.25 maps to 0.5, 0.5 to 0.75, and 0.75 and above to the full tint.
    QTest::newRow("tiny") << 0.0001 << 0.3;
    QTest::newRow("negative") << -0.5 << 0.3;
    QTest::newRow("quarter") << 0.25 << 0.5;
    QTest::newRow("half") << 0.5 << 0.75;
    QTest::newRow("three quarters") << 0.75 << 1.0;
    QTest::newRow("full") << 1.0 << 1.0;
}

void tst_ContributionHeatmap::fillByIntensity()
{
    QFETCH(double, intensity);
    QFETCH(double, opacity);
    const DualColor tint = VisualColors::emerald();
    // At opacity 1 the expected colour is the tint itself rather than withOpacity(1.0).
    QCOMPARE(ContributionHeatmapModel::fillColor(intensity, tint), opacity == 1.0 ? tint : tint.withOpacity(opacity));
    // Zero intensity takes the track colour whatever the tint.
    QCOMPARE(ContributionHeatmapModel::fillColor(0, tint), VisualColors::track());
}

void tst_ContributionHeatmap::legendAndCorners()
{
    const DualColor tint = VisualColors::emerald();
    // Legend level 0 is the track colour, level 2 half the tint, and level 9 the full tint.
    QCOMPARE(ContributionHeatmapModel::legendColor(0, tint), VisualColors::track());
    QCOMPARE(ContributionHeatmapModel::legendColor(2, tint), tint.withOpacity(0.5));
    QCOMPARE(ContributionHeatmapModel::legendColor(9, tint), tint);
    // A 12 pixel cell gets a radius of 2, a 12.5 pixel cell a radius of 3.
    QCOMPARE(ContributionHeatmapModel::cornerRadius(12), 2.0);
    QCOMPARE(ContributionHeatmapModel::cornerRadius(12.5), 3.0);
}

void tst_ContributionHeatmap::helpText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no activity") << qint64(0) << QStringLiteral("Tue, Mar 4, 2025 · No activity");
    QTest::newRow("seconds") << qint64(45) << QStringLiteral("Tue, Mar 4, 2025 · 45s");
    // 7500 seconds is 2 hours (7200) and 5 minutes (300); under a minute shows seconds alone, and
    // zero reads as no activity.
    QTest::newRow("hours") << qint64(7500) << QStringLiteral("Tue, Mar 4, 2025 · 2h 5m");
}

void tst_ContributionHeatmap::helpText()
{
    QFETCH(qint64, seconds);
    // A fixed US English locale keeps day and month names and their order stable; QTEST compares
    // with the row's "expected" column.
    QTEST(ContributionHeatmapModel::cellHelpText(cell(0, 2, seconds), QLocale(QLocale::English, QLocale::UnitedStates)),
          "expected");
}

void tst_ContributionHeatmap::weekdayLabels()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QStringList labels;
    for (int row = 0; row < 7; ++row)
        labels.append(ContributionHeatmapModel::weekdayLabel(row, english));
    // Only rows 1, 3 and 5 are labelled; the other rows get empty strings.
    QCOMPARE(labels, QStringList({"", "Mon", "", "Wed", "", "Fri", ""}));
}

void tst_ContributionHeatmap::cellUnderPointer()
{
    ContributionHeatmap heatmap;
    // With 10 pixel cells and 2 pixel spacing, each square is 10 by 10 with 2 pixel gaps.
    heatmap.setCellSize(10);
    heatmap.setSpacing(2);
    heatmap.setCells({cell(0, 0, 60, 0.5), cell(2, 6, 120, 1)});
    const QRectF last = heatmap.cellRect(2, 6);
    QCOMPARE(last.size(), QSizeF(10, 10));
    QCOMPARE(heatmap.cellAt(last.center())->durationSeconds, 120);
    // Week 1 has no cell, so its square finds nothing.
    QVERIFY(!heatmap.cellAt(heatmap.cellRect(1, 3).center())); // a gap has no day
    QVERIFY(!heatmap.cellAt(last.bottomRight() + QPointF(1, 1))); // the spacing between squares
    QCOMPARE(heatmap.accessibleName(), "Activity");
}

QTEST_MAIN(tst_ContributionHeatmap)
#include "tst_ContributionHeatmap.moc"
