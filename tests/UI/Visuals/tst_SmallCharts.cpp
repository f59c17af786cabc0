/*
 * Tests the small chart widgets. ShareBar must clamp its fraction into 0..1, with NaN giving 0,
 * and take its height from the constructor. BreakdownBarList must make one named row per entry,
 * add a brand mark only where the entry has a brand, and create no widgets for an empty list.
 */
#include "UI/BrandViews.h"
#include "UI/Charts/SmallCharts.h"

#include <QLabel>
#include <QTest>

class tst_SmallCharts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shareBarClamps_data();
    void shareBarClamps();
    void breakdownRows();
    void emptyBreakdownHasNoRows();
};

void tst_SmallCharts::shareBarClamps_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("filled");
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("beyond the whole") << 1.3 << 1.0;
    QTest::newRow("negative shows the track only") << -0.2 << 0.0;
    // NaN must fill nothing; a clamp built only from comparisons would let NaN through, because
    // every comparison with it is false.
    QTest::newRow("not a number") << std::nan("") << 0.0;
}

void tst_SmallCharts::shareBarClamps()
{
    QFETCH(double, fraction);
    ShareBar bar(fraction, VisualColors::emerald(), 6);
    QTEST(bar.clampedFraction(), "filled");
    QCOMPARE(bar.height(), 6);
}

void tst_SmallCharts::breakdownRows()
{
    BreakdownBarList list({{QStringLiteral("claude"), QStringLiteral("claude-sonnet-4"), QStringLiteral("$12.40"), 0.6,
                            VisualColors::amber(), AgentBrand::claude},
                           {QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("$1.20"), 0.1,
                            VisualColors::muted(), std::nullopt}});
    // Rows are named breakdownRow_ plus each entry's first field.
    auto *branded = list.findChild<QWidget *>(QStringLiteral("breakdownRow_claude"));
    auto *plain = list.findChild<QWidget *>(QStringLiteral("breakdownRow_other"));
    QVERIFY(branded && plain);
    auto *mark = branded->findChild<AgentBrandMark *>();
    QVERIFY(mark);
    // The brand mark is a fixed 13 by 13 pixels inside the row.
    QCOMPARE(mark->size(), QSize(13, 13));
    QVERIFY(!plain->findChild<AgentBrandMark *>());
    QCOMPARE(plain->findChild<QLabel *>(QStringLiteral("breakdownValue"))->text(), "$1.20");
    // The row's accessible name joins the label and the value with a comma.
    QCOMPARE(branded->accessibleName(), "claude-sonnet-4, $12.40");
}

void tst_SmallCharts::emptyBreakdownHasNoRows()
{
    BreakdownBarList list({});
    // An empty list creates no child widgets at all and asks for zero height.
    QVERIFY(list.findChildren<QWidget *>().isEmpty());
    QCOMPARE(list.sizeHint().height(), 0);
}

QTEST_MAIN(tst_SmallCharts)
#include "tst_SmallCharts.moc"
