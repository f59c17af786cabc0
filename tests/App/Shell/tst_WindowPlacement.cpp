/*
 * Table-driven test of `WindowPlacement::placed`, which turns a client size, frame margins, an
 * optional rect to centre over and a screen's available area into the client rectangle. Each row
 * also checks that the framed window fits inside the available area.
 */
#include "App/Shell/WindowPlacement.h"

#include <QTest>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placed_data();
    void placed();
};

void tst_WindowPlacement::placed_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // With no frame, 680×670 centred on 1280×1000 gives x = (1280−680)/2 = 300 and y =
    // (1000−670)/2 = 165.
    const QRect screen(0, 0, 1280, 1000);
    const QRect belowAPanel(0, 28, 1280, 972);
    // The framed size is 682×695. Centred below the panel, the frame's top is 28 + (972−695)/2 =
    // 166, so the client top is 166 + 24 = 190, and its left is 299 + 1 = 300.
    const QMargins titleBar(1, 24, 1, 1);
    QTest::newRow("centred on the screen") << QSize(680, 670) << QMargins() << QRect() << screen
                                           << QRect(300, 165, 680, 670);
    QTest::newRow("the frame counts") << QSize(680, 670) << titleBar << QRect() << belowAPanel
                                      << QRect(300, 190, 680, 670);
    QTest::newRow("centred on the parent") << QSize(400, 300) << QMargins() << QRect(100, 100, 600, 500) << screen
                                           << QRect(200, 200, 400, 300);
    // A parent near the edge: the window slides in rather than hang over it.
    QTest::newRow("kept inside beside the parent")
        << QSize(680, 670) << titleBar << QRect(900, 600, 380, 400) << belowAPanel << QRect(599, 329, 680, 670);
    // Taller than the screen: as tall as the screen allows, frame and all.
    QTest::newRow("too tall") << QSize(1180, 1200) << titleBar << QRect(0, 28, 1240, 900) << belowAPanel
                              << QRect(30, 52, 1180, 947);
    // The centre is taken within the second screen's own area: x = 1280 + (1920−800)/2 = 1840 and
    // y = (1080−600)/2 = 240.
    QTest::newRow("on a second screen") << QSize(800, 600) << QMargins() << QRect() << QRect(1280, 0, 1920, 1080)
                                        << QRect(1840, 240, 800, 600);
}

void tst_WindowPlacement::placed()
{
    QFETCH(QSize, size);
    QFETCH(QMargins, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    // `QRect()` as `over` means there is no parent to centre on, so the window centres on
    // `available`.
    const QRect client = WindowPlacement::placed(size, frame, over, available);
    QCOMPARE(client, expected);
    // The frame is added back before the containment check, because it is the whole window, title
    // bar included, that must stay on screen.
    QVERIFY(available.contains(client.marginsAdded(frame)));
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
