#include "UI/BandedPainting.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

class tst_BandedPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bands exist for the raster engine of the Qt versions that hand large fills to the global
    // pool; a recording engine (a picture, as a PDF or print engine) would get clip bands
    // written into its output, so it is painted in one pass.
    void bandsOnlyOnTheRasterEngine_data()
    {
        QTest::addColumn<bool>("raster");
        QTest::addColumn<int>("expectedRuns");
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QTest::newRow("raster") << true << (640 + BandedPainting::bandSize() - 1) / BandedPainting::bandSize();
#else
        QTest::newRow("raster") << true << 1;
#endif
        QTest::newRow("picture") << false << 1;
    }

    void bandsOnlyOnTheRasterEngine()
    {
        QFETCH(bool, raster);
        QFETCH(int, expectedRuns);
        QImage image(100, 640, QImage::Format_ARGB32_Premultiplied);
        QPicture picture;
        QPainter painter;
        QVERIFY(raster ? painter.begin(&image) : painter.begin(&picture));
        int runs = 0;
        BandedPainting::paint(painter, QRect(0, 0, 100, 640), Qt::Vertical, [&] {
            ++runs;
            painter.fillRect(QRect(0, 0, 100, 640), Qt::red);
        });
        painter.end();
        QCOMPARE(runs, expectedRuns);
        if (!raster) {
            // Replayed, the picture holds the whole fill, not a band of it.
            QImage replay(100, 640, QImage::Format_ARGB32_Premultiplied);
            replay.fill(Qt::transparent);
            QPainter replayPainter(&replay);
            replayPainter.drawPicture(0, 0, picture);
            replayPainter.end();
            QCOMPARE(replay.pixelColor(50, 639), QColor(Qt::red));
        }
    }
};

QTEST_MAIN(tst_BandedPainting)
#include "tst_BandedPainting.moc"
