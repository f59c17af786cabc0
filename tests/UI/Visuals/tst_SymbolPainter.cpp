#include "UI/SymbolPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class tst_SymbolPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsInTheRequestedColour_data();
    void drawsInTheRequestedColour();
};

void tst_SymbolPainter::drawsInTheRequestedColour_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("bundled");
    QTest::newRow("copy icon") << "doc.on.doc" << true;
    QTest::newRow("check icon") << "checkmark" << true;
    QTest::newRow("person icon") << "person.fill" << true;
    QTest::newRow("drawn flask") << "flask" << false;
    QTest::newRow("drawn sparkles") << "sparkles" << false;
    QTest::newRow("unknown name as a dot") << "no.such.symbol" << false;
}

void tst_SymbolPainter::drawsInTheRequestedColour()
{
    QFETCH(QString, symbol);
    QFETCH(bool, bundled);
    QCOMPARE(SymbolPainter::isBundled(symbol), bundled);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SymbolPainter::paint(painter, QRectF(0, 0, 32, 32), symbol, QColor(255, 0, 0));
    painter.end();
    // Some pixels are fully covered and all of them are red: the icon's own grey is replaced.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++opaque;
                QCOMPARE(pixel, QColor(255, 0, 0));
            }
        }
    }
    QVERIFY(opaque > 4);
}

QTEST_GUILESS_MAIN(tst_SymbolPainter)
#include "tst_SymbolPainter.moc"
