#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"

#include "TaskRunner.h"

#include <QPointer>
#include <QStringListModel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace AwaitSignalTest {

class Emitter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void valueChanged(int value);
};

// The witness is owned by the frame: it is released only when the frame is.
QCoro::Task<int> awaitValue(Emitter *emitter, std::shared_ptr<int> witness)
{
    const int value = co_await awaitSignal(emitter, &Emitter::valueChanged);
    co_return value + *witness;
}

} // namespace AwaitSignalTest

using AwaitSignalTest::Emitter;

class tst_AwaitSignal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsOnEmissionOrDestruction_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("emitted") << QStringList{"emit"} << false;
        // Qt delivers the second queued call after the first ended the await and freed its frame.
        QTest::newRow("emitted twice before delivery") << QStringList{"emit", "emit"} << false;
        // qCoro() left this await suspended for ever, and its frame with all it owned.
        QTest::newRow("sender destroyed") << QStringList{"destroy"} << true;
        // The sender cannot be read from once gone, whatever it announced before.
        QTest::newRow("emitted, then destroyed before delivery") << QStringList{"emit", "destroy"} << true;
    }

    void endsOnEmissionOrDestruction()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, cancelled);

        auto emitter = std::make_unique<Emitter>();
        auto witness = std::make_shared<int>(1);
        const std::weak_ptr<int> watch = witness;
        const auto outcome = TestSupport::startTask(AwaitSignalTest::awaitValue(emitter.get(), std::move(witness)));
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("emit"))
                Q_EMIT emitter->valueChanged(6);
            else
                emitter.reset();
        }
        // An emission resumes from the event loop, never inside the emit; a destruction at once,
        // since no event loop may run again.
        QCOMPARE(outcome->finished, cancelled);
        QTRY_VERIFY(outcome->finished);
        if (cancelled) {
            QVERIFY(TestSupport::errorAs<CancellationError>(outcome->error));
        } else {
            QVERIFY(!outcome->error);
            QCOMPARE(outcome->value.value_or(0), 7);
        }
        QVERIFY(watch.expired());
    }

    // Like qCoro(), the await listens from the call on, so it may be made before the emitting action.
    void listensFromTheCall()
    {
        Emitter emitter;
        auto emission = awaitSignal(&emitter, &Emitter::valueChanged);
        Q_EMIT emitter.valueChanged(6);
        const auto outcome = TestSupport::runTask(std::move(emission));
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value.value_or(0), 6);
    }

    // A private signal's tag, which Qt passes as a null pointer, is neither taken nor returned.
    void privateSignal()
    {
        QTimer timer;
        timer.setSingleShot(true);
        auto timeout = awaitSignal(&timer, &QTimer::timeout);
        static_assert(std::is_same_v<decltype(timeout), QCoro::Task<void>>);
        timer.start(0);
        const auto fired = TestSupport::runTask(std::move(timeout));
        QVERIFY(fired.finished);
        QVERIFY(!fired.error);

        QStringListModel model;
        auto inserted = awaitSignal(&model, &QAbstractItemModel::rowsInserted);
        static_assert(std::is_same_v<decltype(inserted), QCoro::Task<std::tuple<QModelIndex, int, int>>>);
        QVERIFY(model.insertRows(0, 2));
        const auto rows = TestSupport::runTask(std::move(inserted));
        QVERIFY(!rows.error);
        QVERIFY(rows.value);
        QCOMPARE(std::get<1>(*rows.value), 0);
        QCOMPARE(std::get<2>(*rows.value), 1);
    }

    void senderGoneBeforeTheAwait()
    {
        QPointer<Emitter> gone;
        {
            Emitter emitter;
            gone = &emitter;
        }
        const auto outcome = TestSupport::runTask(awaitSignal(gone.data(), &Emitter::valueChanged));
        QVERIFY(outcome.finished);
        QVERIFY(TestSupport::errorAs<CancellationError>(outcome.error));
    }
};

QTEST_GUILESS_MAIN(tst_AwaitSignal)
#include "tst_AwaitSignal.moc"
