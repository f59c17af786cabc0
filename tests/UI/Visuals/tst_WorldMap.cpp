/*
 * Checks a widget that draws land over sea and turns latitude and longitude into pixels through a
 * camera of centre and spans. The projection cases resize the widget, set a camera and compare
 * project() with hand-worked points. The drawing case grabs the painted widget and compares pixel
 * colours at projected places. The outline case walks the static land rings, and the last case
 * sends wheel and drag events and reads the camera back.
 */
#include "UI/WorldMap.h"

#include <QTest>
#include <QWheelEvent>

class tst_WorldMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void projectsWithOneScaleThatFitsBothSpans_data();
    void projectsWithOneScaleThatFitsBothSpans();
    void drawsLandOverSea_data();
    void drawsLandOverSea();
    void outlineStaysOnTheGlobe();
    void pansAndZoomsOnlyWhenInteractive_data();
    void pansAndZoomsOnlyWhenInteractive();
};

void tst_WorldMap::projectsWithOneScaleThatFitsBothSpans_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("span");
    QTest::addColumn<QPointF>("place"); // (latitude, longitude)
    QTest::addColumn<QPointF>("expected");
    // The world (360 by 180) in 720 by 360: two pixels a degree.
    QTest::newRow("world centre") << QSize(720, 360) << 360.0 << QPointF(0, 0) << QPointF(360, 180);
    QTest::newRow("world north-east corner") << QSize(720, 360) << 360.0 << QPointF(90, 180) << QPointF(720, 0);
    // 8 by 8 degrees in a wide widget: the height decides (20 px a degree), so more longitude shows.
    QTest::newRow("wide region") << QSize(320, 160) << 8.0 << QPointF(4, 4) << QPointF(240, 0);
    // The same in a tall widget: the width decides.
    QTest::newRow("tall region") << QSize(160, 320) << 8.0 << QPointF(-4, -4) << QPointF(0, 240);
}

// The wide row traced: the scale is min(320/8, 160/8) = 20 px a degree, so latitude 4, longitude 4
// lands at x = 160 + 4 × 20 = 240 and y = 80 − 4 × 20 = 0. The tall row mirrors this to (0, 240).
void tst_WorldMap::projectsWithOneScaleThatFitsBothSpans()
{
    QFETCH(QSize, size);
    QFETCH(double, span);
    QFETCH(QPointF, place);
    QFETCH(QPointF, expected);
    WorldMap map;
    map.resize(size);
    // The camera is (latitude, longitude, longitude span, latitude span), as the pan case's reads
    // show. The world row takes a 180-degree latitude span so that both spans fill 720 by 360
    // exactly.
    map.setCamera({0, 0, span, span == 360 ? 180 : span});
    const QPointF point = map.project(place.x(), place.y());
    QVERIFY2(qAbs(point.x() - expected.x()) < 1e-9 && qAbs(point.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
}

void tst_WorldMap::drawsLandOverSea_data()
{
    QTest::addColumn<QPointF>("place"); // (latitude, longitude)
    QTest::addColumn<bool>("isLand");
    QTest::newRow("Berlin") << QPointF(52.5, 13.4) << true;
    QTest::newRow("Kansas") << QPointF(38.5, -98.0) << true;
    QTest::newRow("central Australia") << QPointF(-25.0, 134.0) << true;
    QTest::newRow("Brazil") << QPointF(-10.0, -52.0) << true;
    QTest::newRow("mid-Atlantic") << QPointF(25.0, -40.0) << false;
    QTest::newRow("Pacific") << QPointF(8.0, -140.0) << false;
    QTest::newRow("Indian Ocean") << QPointF(-20.0, 80.0) << false;
}

void tst_WorldMap::drawsLandOverSea()
{
    QFETCH(QPointF, place);
    QFETCH(bool, isLand);
    WorldMap map;
    map.resize(720, 360);
    const QImage image = map.grab().toImage();
    // The sea colour is sampled from the same image, so the check holds for any palette: a place
    // counts as land only when its pixel differs.
    const QColor sea = image.pixelColor(map.project(-45, -20).toPoint()); // the South Atlantic
    const QColor pixel = image.pixelColor(map.project(place.x(), place.y()).toPoint());
    // Land and sea are two flat fills; the graticule's faint lines miss these places.
    QCOMPARE(pixel != sea, isLand);
}

void tst_WorldMap::outlineStaysOnTheGlobe()
{
    // The rings hold longitude in x and latitude in y, the reverse of project()'s argument order.
    // There must be at least seven rings, each with four or more points.
    QVERIFY(WorldMap::landOutline().size() >= 7);
    for (const auto &ring : WorldMap::landOutline()) {
        QVERIFY(ring.size() >= 4);
        for (const QPointF &point : ring) {
            QVERIFY(point.x() >= -180 && point.x() <= 180);
            QVERIFY(point.y() >= -90 && point.y() <= 90);
        }
    }
}

void tst_WorldMap::pansAndZoomsOnlyWhenInteractive_data()
{
    QTest::addColumn<bool>("interactive");
    QTest::newRow("interactive") << true;
    QTest::newRow("fixed") << false;
}

void tst_WorldMap::pansAndZoomsOnlyWhenInteractive()
{
    QFETCH(bool, interactive);
    WorldMap map;
    map.resize(360, 180);
    map.setInteractive(interactive);
    map.setCamera({10, 20, 90, 45});
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));

    // One notch forward (angle delta 120) at the centre, sent straight to the widget so it needs
    // no window focus.
    QWheelEvent wheel(QPointF(180, 90), map.mapToGlobal(QPointF(180, 90)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&map, &wheel);
    // Interactive: 90 × 0.8 = 72 degrees; a fixed map keeps 90.
    QCOMPARE(map.camera().longitudeSpan, interactive ? 90 * 0.8 : 90.0);

    // A drag of 40 pixels to the left moves the view east by 40 pixels' worth of degrees.
    const double degreesPerPixel = std::max(map.camera().longitudeSpan / 360, map.camera().latitudeSpan / 180);
    // A 40-pixel leftward drag in two moves. degreesPerPixel is read after the zoom, so with a
    // 72-degree longitude span it is at least 0.2, giving 20 + 40 × 0.2 = 28 unless the latitude
    // ratio is larger.
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(200, 90));
    QTest::mouseMove(&map, QPoint(180, 90));
    QTest::mouseMove(&map, QPoint(160, 90));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(160, 90));
    const double expected = interactive ? 20 + 40 * degreesPerPixel : 20;
    QVERIFY2(qAbs(map.camera().longitude - expected) < 1e-9, qPrintable(QString::number(map.camera().longitude)));
    QCOMPARE(map.camera().latitude, 10.0);
}

QTEST_MAIN(tst_WorldMap)
#include "tst_WorldMap.moc"
