/*
 * Tests CardSurface in two ways. framing reparents content into a card and keeps it one point
 * inside the card's edge. The static paint draws, pixel for pixel, what
 * TestSupport::renderedInOnePass returns for the same render. The rows cover light and dark
 * palettes, a surface without a border, a rectangle off the pixel grid and a short surface.
 */
#include "UI/CardSurface.h"

#include "OnePassPainting.h"
#include "ScreenshotAppearance.h"

#include <QPainter>
#include <QTest>

class tst_CardSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framingKeepsTheBorderVisible_data();
    void framingKeepsTheBorderVisible();
    void tallSurfacePaintedInBandsAsInOnePass_data();
    void tallSurfacePaintedInBandsAsInOnePass();
};

void tst_CardSurface::framingKeepsTheBorderVisible_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::newRow("default") << qreal(14);
    QTest::newRow("tighter") << qreal(8);
}

void tst_CardSurface::framingKeepsTheBorderVisible()
{
    QFETCH(qreal, radius);
    auto *content = new QWidget;
    // framing reparents content to the card (checked next), so the unique_ptr deleting the card
    // deletes content with it as its Qt child.
    std::unique_ptr<CardSurface> card(CardSurface::framing(content, radius));
    QCOMPARE(content->parentWidget(), card.get());
    QCOMPARE(card->radius(), radius);
    card->resize(200, 100);
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card.get()));
    // The content leaves the card's one-point border uncovered on every side.
    QCOMPARE(content->geometry(), QRect(1, 1, 198, 98));
}

void tst_CardSurface::tallSurfacePaintedInBandsAsInOnePass_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("dark");
    QTest::newRow("tall, light") << QRectF(0, 0, 300, 701) << true << false;
    QTest::newRow("tall, dark") << QRectF(0, 0, 300, 701) << true << true;
    QTest::newRow("off the pixel grid") << QRectF(3.5, 2.25, 120.5, 300.75) << true << false;
    QTest::newRow("no border, dark") << QRectF(0, 0, 80, 400) << false << true;
    QTest::newRow("as short as a band") << QRectF(0, 0, 80, 64) << true << false;
}

// A tall surface is painted a band of rows at a time, each pixel as one pass paints it.
void tst_CardSurface::tallSurfacePaintedInBandsAsInOnePass()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, border);
    QFETCH(bool, dark);
    const QPalette palette = screenshotPalette(dark);
    const auto render = [&] {
        const QRect aligned = rect.toAlignedRect();
        // The image holds the aligned rectangle plus a 4-pixel margin on each side. For QRectF(0,
        // 0, 300, 701), right() is 299, so the width is 308 = 4 + 300 + 4.
        QImage image(aligned.right() + 9, aligned.bottom() + 9, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Shifts drawing into the margin so antialiased edges at the rectangle's border land
        // inside the image.
        painter.translate(4, 4);
        CardSurface::paint(painter, rect, 14, palette, Palette::cardBackground,
                           border ? std::optional(Palette::cardBorder) : std::nullopt);
        return image;
    };
    const QImage banded = render();
    const QImage onePass = TestSupport::renderedInOnePass(render);
    // The centre pixel must be the resolved card background; without it, two renders that both
    // drew nothing would still compare equal below.
    QCOMPARE(banded.pixelColor(rect.center().toPoint() + QPoint(4, 4)), Palette::cardBackground.resolved(palette));
    QCOMPARE(banded, onePass);
}

QTEST_MAIN(tst_CardSurface)
#include "tst_CardSurface.moc"
