/*
 * Renders a ColorDot into an image under a white or black window colour and checks that its centre
 * takes the DualColor's light or dark colour, and whether its top-left corner pixel is opaque for
 * a circle, a square and a rounded square.
 */
#include "UI/ColorDot.h"

#include <QImage>
#include <QTest>

class tst_ColorDot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsTheShapeInTheAppearancesColour_data();
    void fillsTheShapeInTheAppearancesColour();
};

void tst_ColorDot::fillsTheShapeInTheAppearancesColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("cornerRadius"); // negative: a circle
    QTest::addColumn<bool>("cornerFilled");
    QTest::newRow("light circle") << false << qreal(-1) << false;
    QTest::newRow("dark circle") << true << qreal(-1) << false;
    // Only the square, radius 0, fills its corner pixel; the circle and the 6 pixel radius leave
    // it uncovered.
    QTest::newRow("square") << false << qreal(0) << true;
    QTest::newRow("rounded square") << true << qreal(6) << false;
}

void tst_ColorDot::fillsTheShapeInTheAppearancesColour()
{
    QFETCH(bool, dark);
    QFETCH(qreal, cornerRadius);
    QFETCH(bool, cornerFilled);
    const DualColor colour{QColor(Qt::red), QColor(Qt::blue)};
    std::unique_ptr<ColorDot> dot = cornerRadius < 0 ? std::make_unique<ColorDot>(colour, 24)
                                                     : std::make_unique<ColorDot>(colour, 24, cornerRadius);
    QCOMPARE(dot->size(), QSize(24, 24));
    QPalette palette = dot->palette();
    palette.setColor(QPalette::Window, dark ? Qt::black : Qt::white);
    dot->setPalette(palette);

    QImage image(dot->size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent start means any pixel the dot does not paint keeps an alpha below 255.
    image.fill(Qt::transparent);
    dot->render(&image, {}, {}, QWidget::RenderFlags());
    // (12, 12) is the centre of the 24 by 24 dot.
    QCOMPARE(image.pixelColor(12, 12), dark ? colour.dark : colour.light);
    QCOMPARE(image.pixelColor(0, 0).alpha() == 255, cornerFilled);
}

QTEST_MAIN(tst_ColorDot)
#include "tst_ColorDot.moc"
