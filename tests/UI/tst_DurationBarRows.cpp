/*
 * Tests DurationBarRows, which builds one child widget named durationBarRow per item, each holding
 * a ShareBar. An item here gives an id, a name, a duration text, a fraction and an optional
 * tooltip. The bar clamps its fraction to 0..1 and takes the height passed in, 8 here.
 */
#include "UI/Charts/SmallCharts.h"
#include "UI/DurationBarRows.h"
#include "UI/PlainToolTip.h"

#include <QLabel>

#include <QTest>

class tst_DurationBarRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barsClampTheirShare_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("filled");
        QTest::newRow("share") << 0.25 << 0.25;
        // 1.7 clamps to a full bar (1.0), and -0.3 clamps to an empty one (0.0).
        QTest::newRow("above one fills") << 1.7 << 1.0;
        QTest::newRow("below zero is empty") << -0.3 << 0.0;
    }

    void barsClampTheirShare()
    {
        QFETCH(double, fraction);
        QFETCH(double, filled);
        DurationBarRows rows({{QStringLiteral("a"), QStringLiteral("Rust"), QStringLiteral("1h"), fraction, std::nullopt}}, 120, 8, Qt::green);
        auto *bar = rows.findChild<ShareBar *>();
        QVERIFY(bar);
        QCOMPARE(bar->clampedFraction(), filled);
        QCOMPARE(bar->height(), 8);
    }

    // A language name that looks like markup is shown as the text it is, in the label and the tooltip.
    void oneRowPerItemWithTooltip()
    {
        // An empty item list builds no rows.
        DurationBarRows empty({}, 120, 8, Qt::green);
        QVERIFY(empty.findChildren<QWidget *>(QStringLiteral("durationBarRow")).isEmpty());
        DurationBarRows rows({{QStringLiteral("a"), QStringLiteral("<b>Rust</b>"), QStringLiteral("1h"), 0.5, std::nullopt},
                              {QStringLiteral("b"), QStringLiteral("Go"), QStringLiteral("2h"), 1, QStringLiteral("Go, 2 hours")}},
                             120, 8, Qt::green);
        const auto found = rows.findChildren<QWidget *>(QStringLiteral("durationBarRow"));
        QCOMPARE(found.size(), 2);
        // Without an explicit tooltip, the row's tooltip is plainToolTip of the name; with one, it
        // is plainToolTip of that text.
        QCOMPARE(found.at(0)->toolTip(), plainToolTip(QStringLiteral("<b>Rust</b>")));
        QCOMPARE(found.at(1)->toolTip(), plainToolTip(QStringLiteral("Go, 2 hours")));
        for (const QLabel *label : found.at(0)->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(tst_DurationBarRows)
#include "tst_DurationBarRows.moc"
