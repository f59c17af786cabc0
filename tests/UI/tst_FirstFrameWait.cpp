#include "UI/FirstFrameWait.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// Start-up work waits for the main window's first frame; a wait that fired early would put that
// work back in front of the frame, one that never fired would leave the menus empty.
class tst_FirstFrameWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceTheFirstFrameIsPainted();
    void runsAtOnceOnAnExposedWindow();
    void fallsBackWhenNoFrameComes();
    void droppedWithItsContext();
    void theWaitMadeLastRunsFirst();
};

void tst_FirstFrameWait::runsOnceTheFirstFrameIsPainted()
{
    CountingWindow window;
    window.resize(200, 120);
    auto *child = new QWidget(&window);
    int paintsSeen = -1;
    int runs = 0;
    // Asked through a child, made before the window has a surface.
    FirstFrameWait::start(child, this, [&] { paintsSeen = window.paints, ++runs; });
    window.show();
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsSeen >= 1);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

void tst_FirstFrameWait::runsAtOnceOnAnExposedWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool ran = false;
    FirstFrameWait::start(&window, this, [&ran] { ran = true; });
    QVERIFY(ran);
}

void tst_FirstFrameWait::fallsBackWhenNoFrameComes()
{
    QWidget window;
    int runs = 0;
    FirstFrameWait::start(&window, this, [&runs] { ++runs; }, 50);
    QTest::qWait(10);
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    // The frame that comes after all does not run it again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

void tst_FirstFrameWait::droppedWithItsContext()
{
    QWidget window;
    auto context = std::make_unique<QObject>();
    bool ran = false;
    FirstFrameWait::start(&window, context.get(), [&ran] { ran = true; }, 30);
    context.reset();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(60);
    QVERIFY(!ran);
}

void tst_FirstFrameWait::theWaitMadeLastRunsFirst()
{
    // main() relies on it: its start-up report is made after the window's own waits and must
    // come before their work.
    QWidget window;
    QStringList order;
    FirstFrameWait::start(&window, this, [&order] { order << QStringLiteral("window's own"); });
    window.show();
    FirstFrameWait::start(&window, this, [&order] { order << QStringLiteral("made last"); });
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, (QStringList{QStringLiteral("made last"), QStringLiteral("window's own")}));
}

QTEST_MAIN(tst_FirstFrameWait)
#include "tst_FirstFrameWait.moc"
