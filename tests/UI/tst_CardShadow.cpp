#include "UI/CardShadow.h"

#include <QTest>

// The welcome screen's card had a rectangular shadow, cut off at the sides of the column that
// holds the card.
class tst_CardShadow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheOutline_data();
    void followsTheOutline();
    void widerCardKeepsItsCorners_data() { followsTheOutline_data(); }
    void widerCardKeepsItsCorners();
    void paintsOnTheGroundBeyondTheCardsParent();
};

void tst_CardShadow::followsTheOutline_data()
{
    QTest::addColumn<qreal>("cornerRadius");
    QTest::addColumn<qreal>("blur");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::newRow("sharp shadow") << 24.0 << 0.0 << 1.0;
    QTest::newRow("soft shadow") << 24.0 << 30.0 << 1.0;
    QTest::newRow("soft shadow, high density") << 24.0 << 30.0 << 2.0;
    QTest::newRow("small corners") << 14.0 << 12.0 << 1.0;
}

void tst_CardShadow::followsTheOutline()
{
    QFETCH(qreal, cornerRadius);
    QFETCH(qreal, blur);
    QFETCH(qreal, devicePixelRatio);
    CardShadow::Style style;
    style.color = Qt::black;
    style.radius = blur;
    const QSizeF card(300, 160);
    const QImage image = CardShadow::image(card, cornerRadius, style, devicePixelRatio);
    QCOMPARE(image.size(), ((card + QSizeF(2 * blur, 2 * blur)) * devicePixelRatio).toSize());
    QCOMPARE(image.devicePixelRatio(), devicePixelRatio);
    const auto alphaAt = [&](qreal x, qreal y) {
        return qAlpha(image.pixel(QPointF((blur + x) * devicePixelRatio, (blur + y) * devicePixelRatio).toPoint()));
    };

    // Darkest in the middle, and the same on opposite sides.
    const int middle = alphaAt(card.width() / 2, card.height() / 2);
    QCOMPARE(middle, 255);
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (const int inset : {2, int(blur * devicePixelRatio) + 2}) {
        QVERIFY(qAbs(qAlpha(image.pixel(inset, bottom / 2)) - qAlpha(image.pixel(right - inset, bottom / 2))) <= 2);
        QVERIFY(qAbs(qAlpha(image.pixel(right / 2, inset)) - qAlpha(image.pixel(right / 2, bottom - inset))) <= 2);
    }
    // It fades out towards the image's edge.
    if (blur > 0)
        QVERIFY(alphaAt(-blur * 0.9, card.height() / 2) < alphaAt(0, card.height() / 2));

    // At the card's corner, the shadow of a rounded card is clearly fainter, measured against the
    // middle of an edge, than the shadow of a rectangle of the same size.
    const QImage square = CardShadow::image(card, 0, style, devicePixelRatio);
    const auto cornerToEdge = [&](const QImage &shadow) {
        const auto alpha = [&](qreal x, qreal y) {
            return qAlpha(shadow.pixel(QPointF((blur + x) * devicePixelRatio, (blur + y) * devicePixelRatio).toPoint()));
        };
        return double(alpha(1, 1)) / alpha(card.width() / 2, 1);
    };
    const double rounded = cornerToEdge(image);
    const double rectangular = cornerToEdge(square);
    QVERIFY2(rounded < 0.75 * rectangular, qPrintable(QStringLiteral("%1 against %2").arg(rounded).arg(rectangular)));
}

// A larger card only lengthens the straight part of each edge: its shadow matches the smaller
// card's at every corner, pixel for pixel, and is the same all along the added middle. Catches a
// middle repeated from a column still shaded by a corner, or an image shifted by a pixel.
void tst_CardShadow::widerCardKeepsItsCorners()
{
    QFETCH(qreal, cornerRadius);
    QFETCH(qreal, blur);
    QFETCH(qreal, devicePixelRatio);
    CardShadow::Style style;
    style.color = QColor(20, 40, 60, 200);
    style.radius = blur;
    const QSizeF card(300.5, 160);
    const QSizeF added(417, 233);
    const QImage small = CardShadow::image(card, cornerRadius, style, devicePixelRatio);
    const QImage large = CardShadow::image(card + added, cornerRadius, style, devicePixelRatio);
    const int dx = large.width() - small.width(), dy = large.height() - small.height();
    QCOMPARE(dx, qRound(added.width() * devicePixelRatio));
    const int halfX = small.width() / 2, halfY = small.height() / 2;
    for (int y = 0; y < large.height(); ++y) {
        const int fromY = y < halfY ? y : (y >= halfY + dy ? y - dy : halfY);
        for (int x = 0; x < large.width(); ++x) {
            const int fromX = x < halfX ? x : (x >= halfX + dx ? x - dx : halfX);
            if (large.pixel(x, y) != small.pixel(fromX, fromY))
                QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
        }
    }
}

void tst_CardShadow::paintsOnTheGroundBeyondTheCardsParent()
{
    const QColor groundColor(0xF0, 0xF0, 0xF0);
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, groundColor);
    ground.setPalette(palette);
    ground.resize(400, 300);
    // The card fills its parent exactly, so nothing of the shadow fits inside the parent.
    auto *column = new QWidget(&ground);
    column->setGeometry(100, 60, 200, 120);
    auto *card = new QWidget(column);
    card->setGeometry(0, 0, 200, 120);
    auto *shadow = new CardShadow(card, 24, CardShadow::Style{QColor(0, 0, 0, 120), 20, QPointF(0, 10)}, &ground);
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));
    QCOMPARE(shadow->groundRect(), QRect(80, 50, 240, 160));

    const auto darkened = [&ground, groundColor](QPoint point) {
        return ground.grab().toImage().pixelColor(point).lightness() < groundColor.lightness();
    };
    QVERIFY(darkened(QPoint(200, 185))); // below the card
    QVERIFY(darkened(QPoint(96, 120)));  // left of it
    QVERIFY(darkened(QPoint(304, 120))); // right of it
    QVERIFY(!darkened(QPoint(40, 120)));

    // Moving the card's parent moves the shadow and clears where it was.
    column->move(180, 60);
    QCOMPARE(shadow->groundRect(), QRect(160, 50, 240, 160));
    QVERIFY(!darkened(QPoint(96, 120)));
    QVERIFY(darkened(QPoint(280, 185)));
    // A hidden card casts no shadow.
    card->hide();
    QVERIFY(shadow->groundRect().isEmpty());
    QVERIFY(!darkened(QPoint(280, 185)));
}

QTEST_MAIN(tst_CardShadow)
#include "tst_CardShadow.moc"
