/*
 * Tests the quota gauge model and the widgets built from it. QuotaGaugeModel takes a title, a
 * percent left, an optional reset note and a low threshold. The tests check its rounded text,
 * clamping, status colour, low flag and accessibility strings. QuotaGauge is then built from a
 * model in the regular, table-cell and ring styles, to see that its labels, tooltip and palette
 * follow the model. QuotaRing is checked on its own for clamping its fraction and for its square
 * size.
 */
#include "UI/QuotaViews.h"

#include <QLabel>
#include <QTest>

class tst_QuotaGauge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentText_data();
    void percentText();
    void statusColour_data();
    void statusColour();
    void accessibilityAndCellHelp();
    void ringCentreColour();
    void ringFraction();
};

void tst_QuotaGauge::percentText_data()
{
    QTest::addColumn<double>("percentLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("clamped");
    // The text rounds (99.5 shows as 100%) while the clamped value keeps the fraction; values
    // outside 0..100 clamp before rounding, so -3 shows 0% and 120 shows 100%.
    QTest::newRow("rounds up to 100") << 99.5 << "100% left" << 99.5;
    QTest::newRow("small") << 0.4 << "0% left" << 0.4;
    QTest::newRow("negative") << -3.0 << "0% left" << 0.0;
    QTest::newRow("above 100") << 120.0 << "100% left" << 100.0;
    // 42.5 becomes 43, so halves round away from zero rather than to even.
    QTest::newRow("half away from zero") << 42.5 << "43% left" << 42.5;
}

void tst_QuotaGauge::percentText()
{
    QFETCH(double, percentLeft);
    // No reset note and a threshold of 10; only the colour rows vary the threshold.
    const QuotaGaugeModel model {QStringLiteral("Weekly"), percentLeft, std::nullopt, 10};
    QTEST(model.percentLeftText(), "text");
    QTEST(model.clampedPercent(), "clamped");
    QuotaGauge regular(model, QuotaGauge::Style::regular);
    QTEST(regular.findChild<QLabel *>(QStringLiteral("quotaPercent"))->text(), "text");
}

void tst_QuotaGauge::statusColour_data()
{
    QTest::addColumn<double>("percentLeft");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QString>("colour");
    // At or below the threshold is danger, above it but under 50 is warning, and 50 or more is
    // success.
    QTest::newRow("at the threshold") << 10.0 << 10.0 << "danger";
    QTest::newRow("just above") << 10.5 << 10.0 << "warning";
    QTest::newRow("below half") << 49.9 << 10.0 << "warning";
    QTest::newRow("half") << 50.0 << 10.0 << "success";
    QTest::newRow("above 100") << 120.0 << 10.0 << "success";
    QTest::newRow("negative") << -5.0 << 10.0 << "danger";
    // The percent equals the threshold, yet warning is expected, unlike the first row; 0, the
    // clamped value, lies above -1.
    QTest::newRow("negative threshold") << -1.0 << -1.0 << "warning";
    // A threshold above 50 makes 55 danger even though it would be success under the default
    // threshold.
    QTest::newRow("high threshold, low") << 55.0 << 60.0 << "danger";
    QTest::newRow("high threshold, above") << 70.0 << 60.0 << "success";
}

void tst_QuotaGauge::statusColour()
{
    QFETCH(double, percentLeft);
    QFETCH(double, threshold);
    QFETCH(QString, colour);
    const QuotaGaugeModel model {QStringLiteral("x"), percentLeft, std::nullopt, threshold};
    const DualColor expected = colour == QLatin1String("danger")    ? VisualColors::danger()
                             : colour == QLatin1String("warning") ? VisualColors::warning()
                                                                   : VisualColors::success();
    QCOMPARE(model.statusColor(), expected);
    // isLow must agree exactly with the danger colour in every row.
    QCOMPARE(model.isLow(), colour == QLatin1String("danger"));
}

void tst_QuotaGauge::accessibilityAndCellHelp()
{
    const QuotaGaugeModel withReset {QStringLiteral("5-hour"), 42, QStringLiteral("Resets in 2 hr."), 10};
    // The reset note follows the percent phrase after a comma; the table cell's help is the note
    // alone.
    QCOMPARE(withReset.accessibilityValue(), "42 percent left, Resets in 2 hr.");
    QCOMPARE(withReset.tableCellHelp(), "Resets in 2 hr.");
    const QuotaGaugeModel plain {QStringLiteral("5-hour"), 42, std::nullopt, 10};
    QCOMPARE(plain.accessibilityValue(), "42 percent left");
    // The table cell has its title as tooltip and accessible name, and the percent phrase as
    // description.
    QuotaGauge cell(plain, QuotaGauge::Style::tableCell);
    QCOMPARE(cell.toolTip(), "5-hour");
    QCOMPARE(cell.accessibleName(), "5-hour");
    QCOMPARE(cell.accessibleDescription(), "42 percent left");
}

void tst_QuotaGauge::ringCentreColour()
{
    // Not low: the centre keeps the primary text colour even though the ring is amber.
    QuotaGauge amber({QStringLiteral("Weekly"), 30, std::nullopt, 10}, QuotaGauge::Style::ring);
    QCOMPARE(amber.findChild<QLabel *>(QStringLiteral("quotaPercent"))->palette().color(QPalette::WindowText),
             amber.palette().color(QPalette::WindowText));
    // 5 is at or below the threshold of 10, so the centre label takes the danger colour resolved
    // against the gauge's palette.
    QuotaGauge low({QStringLiteral("Weekly"), 5, std::nullopt, 10}, QuotaGauge::Style::ring);
    QCOMPARE(low.findChild<QLabel *>(QStringLiteral("quotaPercent"))->palette().color(QPalette::WindowText),
             VisualColors::danger().resolved(low.palette()));
}

void tst_QuotaGauge::ringFraction()
{
    // Fractions above 1 or below 0 draw a full or an empty ring.
    QCOMPARE(QuotaRing(1.4, VisualColors::success(), 48, 4).drawnFraction(), 1.0);
    QCOMPARE(QuotaRing(-0.2, VisualColors::success(), 48, 4).drawnFraction(), 0.0);
    QuotaRing ring(0.5, VisualColors::success(), 48, 4);
    // The ring is square, 48 by 48 from its third argument.
    QCOMPARE(ring.size(), QSize(48, 48));
}

QTEST_MAIN(tst_QuotaGauge)
#include "tst_QuotaGauge.moc"
