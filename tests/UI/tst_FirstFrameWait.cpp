#include "UI/FirstFrameWait.h"

#include "TaskRunner.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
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

// Whether a wait of `context` is still pending: each is its child until it has run, and its
// fallback timer and its filters go with it.
bool waitPending(const QObject *context)
{
    TestSupport::drainPostedEvents();
    return !context->findChildren<FirstFrameWait *>().isEmpty();
}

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
    QVERIFY(!waitPending(this));
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestSupport::drainPostedEvents();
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
    qint64 ranAfterMs = -1;
    QElapsedTimer sinceStart;
    sinceStart.start();
    FirstFrameWait::start(&window, this, [&] { ranAfterMs = sinceStart.elapsed(), ++runs; }, 50);
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    // Not before the fallback's time: a precise timer never fires early.
    QVERIFY2(ranAfterMs >= 50, qPrintable(QString::number(ranAfterMs)));
    QVERIFY(!waitPending(this));
    // The frame that comes after all does not run it again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestSupport::drainPostedEvents();
    QCOMPARE(runs, 1);
}

void tst_FirstFrameWait::droppedWithItsContext()
{
    QWidget window;
    auto context = std::make_unique<QObject>();
    bool ran = false;
    FirstFrameWait::start(&window, context.get(), [&ran] { ran = true; }, 30);
    // Started after the fallback with a longer interval, so it fires after the fallback's time.
    bool pastFallback = false;
    QTimer::singleShot(60, Qt::PreciseTimer, this, [&pastFallback] { pastFallback = true; });
    context.reset();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(pastFallback);
    TestSupport::drainPostedEvents();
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
