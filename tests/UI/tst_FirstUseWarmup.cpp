#include "UI/FirstFrameWait.h"
#include "UI/FirstUseWarmup.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

class WarmupWatchedWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

using WarmupStep = FirstUseWarmup::Step;

const QList<WarmupStep> warmupSteps{WarmupStep::fontDatabase, WarmupStep::textFont, WarmupStep::semiboldFont, WarmupStep::fixedFont,
                                 WarmupStep::smallFixedFont, WarmupStep::compactFixedFont,
                                 WarmupStep::headerFont, WarmupStep::placeholderTitleFont, WarmupStep::titledFont,
                                 WarmupStep::badgeFont, WarmupStep::emojiFont, WarmupStep::clearIcon, WarmupStep::timeOfDay, WarmupStep::dateAndTime};

} // namespace

// The warm-up pays first-use costs so that a screen's first frame need not: run before the
// application's first frame it would delay that frame instead, run in one go it would be a pass
// of its own longer than a frame.
class tst_FirstUseWarmup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnlyAfterTheFirstFrame();
    void runsOneStepATurnOfTheEventLoop();
    void endsWithItsContext();
};

void tst_FirstUseWarmup::runsOnlyAfterTheFirstFrame()
{
    // As the application starts it: from the wait for its main window's first frame.
    WarmupWatchedWindow window;
    window.resize(200, 120);
    QStringList sequence;
    bool finished = false;
    FirstFrameWait::start(&window, this, [&] {
        sequence << QStringLiteral("frame painted: %1").arg(window.paints > 0);
        FirstUseWarmup *warmup = FirstUseWarmup::start(this);
        sequence << QStringLiteral("started");
        connect(warmup, &FirstUseWarmup::stepFinished, this, [&](WarmupStep step) {
            sequence << QString::fromLatin1(QMetaEnum::fromType<WarmupStep>().valueToKey(int(step)));
        });
        connect(warmup, &FirstUseWarmup::finished, this, [&] { finished = true; });
    });
    QVERIFY(sequence.isEmpty());
    window.show();
    QTRY_VERIFY(finished);
    const QStringList expected{QStringLiteral("frame painted: 1"), QStringLiteral("started"),
                               QStringLiteral("fontDatabase"), QStringLiteral("textFont"),
                               QStringLiteral("semiboldFont"), QStringLiteral("fixedFont"), QStringLiteral("smallFixedFont"),
                               QStringLiteral("compactFixedFont"),
                               QStringLiteral("headerFont"), QStringLiteral("placeholderTitleFont"),
                               QStringLiteral("titledFont"), QStringLiteral("badgeFont"),
                               QStringLiteral("emojiFont"), QStringLiteral("clearIcon"), QStringLiteral("timeOfDay"),
                               QStringLiteral("dateAndTime")};
    QCOMPARE(sequence, expected);
}

void tst_FirstUseWarmup::runsOneStepATurnOfTheEventLoop()
{
    FirstUseWarmup *warmup = FirstUseWarmup::start(this);
    QSignalSpy steps(warmup, &FirstUseWarmup::stepFinished);
    QSignalSpy finished(warmup, &FirstUseWarmup::finished);
    QPointer<FirstUseWarmup> alive(warmup);
    // The steps each turn of the event loop has run: each delivery of the posted events runs
    // one, as a turn of the application's loop delivers them once.
    QList<int> stepsAfterTurn{int(steps.size())};
    while (finished.isEmpty() && stepsAfterTurn.size() <= FirstUseWarmup::stepCount + 1) {
        QCoreApplication::sendPostedEvents(warmup, QEvent::MetaCall);
        stepsAfterTurn << int(steps.size());
    }
    QCOMPARE(stepsAfterTurn, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    QList<WarmupStep> ran;
    for (const QList<QVariant> &step : steps)
        ran << step.at(0).value<WarmupStep>();
    QCOMPARE(ran, warmupSteps);
    QCOMPARE(finished.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
}

void tst_FirstUseWarmup::endsWithItsContext()
{
    auto context = std::make_unique<QObject>();
    FirstUseWarmup *warmup = FirstUseWarmup::start(context.get());
    QSignalSpy steps(warmup, &FirstUseWarmup::stepFinished);
    QCoreApplication::sendPostedEvents(warmup, QEvent::MetaCall);
    QCOMPARE(steps.size(), 1);
    context.reset();
    // The next step was posted to the warm-up, which is gone with its context: nothing runs.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(steps.size(), 1);
}

QTEST_MAIN(tst_FirstUseWarmup)
#include "tst_FirstUseWarmup.moc"
