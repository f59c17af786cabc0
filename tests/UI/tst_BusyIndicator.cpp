/*
 * Checks that BusyIndicator animates only while both it and its window are shown. Table rows cover
 * showing the indicator on screen, hiding the indicator itself, and never showing the window. A
 * second test grabs one frame per step. It checks that every advance changes the drawing and that
 * spokeCount advances bring the phase back to 0 and the first frame.
 */
#include "UI/BusyIndicator.h"

#include <QTest>

// A sheet's busy indicator was a static bar: nothing on screen said that work was going on.
class tst_BusyIndicator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void animatesOnlyWhileVisible_data();
    void animatesOnlyWhileVisible();
    void eachStepTurnsTheRing();
};

void tst_BusyIndicator::animatesOnlyWhileVisible_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("indicatorHidden");
    QTest::addColumn<bool>("animating");
    QTest::newRow("on screen") << true << false << true;
    QTest::newRow("hidden itself") << true << true << false;
    QTest::newRow("window never shown") << false << false << false;
}

void tst_BusyIndicator::animatesOnlyWhileVisible()
{
    QFETCH(bool, windowShown);
    QFETCH(bool, indicatorHidden);
    QFETCH(bool, animating);
    QWidget window;
    auto *indicator = new BusyIndicator(16, &window);
    if (indicatorHidden)
        indicator->hide();
    if (windowShown)
        window.show();
    // Only the "on screen" row expects true: an indicator hidden itself, or one inside a window
    // never shown, does not animate.
    QCOMPARE(indicator->isAnimating(), animating);

    // Hiding the window around it stops the timer; showing it again restarts it.
    window.hide();
    QVERIFY(!indicator->isAnimating());
    window.show();
    // Once the window is shown again, only an indicator hidden itself stays still. So "window
    // never shown" animates here even though it did not above.
    QCOMPARE(indicator->isAnimating(), !indicatorHidden);
}

void tst_BusyIndicator::eachStepTurnsTheRing()
{
    BusyIndicator indicator(16);
    indicator.show();
    QCOMPARE(indicator.size(), QSize(16, 16));
    QList<QImage> frames;
    for (int step = 0; step < BusyIndicator::spokeCount; ++step) {
        frames.append(indicator.grab().toImage());
        indicator.advance();
    }
    QCOMPARE(indicator.phase(), 0); // a whole turn
    QCOMPARE(indicator.grab().toImage(), frames.first());
    // Each frame is compared with the one before it, and a step that draws the same ring again
    // fails with its step number as the message.
    for (int step = 1; step < frames.size(); ++step)
        QVERIFY2(frames.at(step) != frames.at(step - 1), qPrintable(QString::number(step)));
}

QTEST_MAIN(tst_BusyIndicator)
#include "tst_BusyIndicator.moc"
