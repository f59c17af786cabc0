#include "UI/SymbolIcon.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace SymbolIconAppearanceTests {

// An icon on a shown window follows the application's appearance when it switches while the
// window stays open: the icon must not keep the colour it was first drawn in.
class tst_SymbolIconAppearance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setScreenshotAppearance(false); }
    void iconFollowsTheApplicationPalette_data();
    void iconFollowsTheApplicationPalette();
};

namespace {

// The lightness of the icon's ink: the most extreme pixel away from the button's background.
int inkLightness(const QImage &image, bool darkBackground)
{
    int extreme = darkBackground ? 0 : 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            extreme = darkBackground ? std::max(extreme, lightness) : std::min(extreme, lightness);
        }
    }
    return extreme;
}

} // namespace

void tst_SymbolIconAppearance::iconFollowsTheApplicationPalette_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("startDark");
    QTest::newRow("light to dark") << QStringLiteral("arrow.clockwise") << false;
    QTest::newRow("dark to light") << QStringLiteral("arrow.clockwise") << true;
    QTest::newRow("filled symbol, light to dark") << QStringLiteral("star.fill") << false;
}

void tst_SymbolIconAppearance::iconFollowsTheApplicationPalette()
{
    QFETCH(QString, symbol);
    QFETCH(bool, startDark);

    setScreenshotAppearance(startDark);
    QToolButton button;
    button.setAutoRaise(true);
    button.setAutoFillBackground(true);
    button.setIcon(SymbolIcon::icon(symbol));
    button.setIconSize(QSize(32, 32));
    button.resize(48, 48);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QImage before = button.grab().toImage();
    setScreenshotAppearance(!startDark);
    QCoreApplication::processEvents();
    const QImage after = button.grab().toImage();

    // Before: light ink on dark, or dark ink on light; after the switch the other way round.
    const int inkBefore = inkLightness(before, startDark);
    const int inkAfter = inkLightness(after, !startDark);
    if (startDark) {
        QVERIFY2(inkBefore > 200, qPrintable(QString::number(inkBefore)));
        QVERIFY2(inkAfter < 60, qPrintable(QString::number(inkAfter)));
    } else {
        QVERIFY2(inkBefore < 60, qPrintable(QString::number(inkBefore)));
        QVERIFY2(inkAfter > 200, qPrintable(QString::number(inkAfter)));
    }
}

} // namespace SymbolIconAppearanceTests

using SymbolIconAppearanceTests::tst_SymbolIconAppearance;

QTEST_MAIN(tst_SymbolIconAppearance)
#include "tst_SymbolIconAppearance.moc"
