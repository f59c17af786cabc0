#include "MenuBar/TrayPanelPlacement.h"

#include <QTest>

// A 1600×1000 screen at x 1600 (the second of two side by side), as a desktop with bars on
// each edge leaves it: the available area excludes 28 px at the top and bottom and 40 px at
// the sides, so a bar's icon lies outside it. The panel is 380×520.
class tst_TrayPanelPlacement : public QObject
{
    Q_OBJECT

    static constexpr QSize panel{380, 520};

private Q_SLOTS:
    void position_data()
    {
        const QRect screen(1600, 0, 1600, 1000);
        const QRect available = screen.adjusted(40, 28, -40, -28);
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("top bar, middle: below the icon") << QRect(2300, 2, 24, 24) << available << QPoint(2300, 28);
        // 23 px of the panel showed at the right edge before.
        QTest::newRow("top bar, right edge") << QRect(3177, 2, 24, 24) << available << QPoint(3160 - 380, 28);
        QTest::newRow("top bar, left edge") << QRect(1602, 2, 24, 24) << available << QPoint(1640, 28);
        QTest::newRow("bottom bar, middle: above the icon") << QRect(2300, 974, 24, 24) << available << QPoint(2300, 972 - 520);
        QTest::newRow("bottom bar, right edge") << QRect(3177, 974, 24, 24) << available << QPoint(3160 - 380, 972 - 520);
        QTest::newRow("left bar, bottom: beside, lifted") << QRect(1608, 960, 24, 24) << available << QPoint(1640, 972 - 520);
        QTest::newRow("right bar, top: beside") << QRect(3168, 30, 24, 24) << available << QPoint(3160 - 380, 30);
        // No icon rectangle from the tray: the cursor stands in for it.
        QTest::newRow("cursor near the bottom right") << QRect(3150, 900, 1, 1) << available << QPoint(3160 - 380, 900 - 520);
        QTest::newRow("cursor near the top left") << QRect(1650, 40, 1, 1) << available << QPoint(1650, 41);
        QTest::newRow("panel taller than the area keeps its top")
            << QRect(2300, 2, 24, 24) << QRect(1600, 28, 1600, 400) << QPoint(2300, 28);
    }
    void position()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        const QPoint topLeft = TrayPanelPlacement::position(panel, anchor, available);
        QCOMPARE(topLeft, expected);
        if (panel.height() <= available.height())
            QVERIFY(available.contains(QRect(topLeft, panel)));
    }
};

QTEST_GUILESS_MAIN(tst_TrayPanelPlacement)
#include "tst_TrayPanelPlacement.moc"
