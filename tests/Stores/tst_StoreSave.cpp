/*
 * Tests StoreSave::run. It sets isSaving, awaits the send coroutine, runs the reload coroutine
 * while still saving but only after a successful send, and then clears isSaving. It yields true
 * when saved and false otherwise, and keeps a thrown StoreError as its error but not a
 * cancellation. The second test destroys the StoreSave mid-send and expects false with no reload.
 * runTask gives the outcome directly, while startTask gives a handle to poll through finished.
 */
#include "Stores/StoreSave.h"

#include "Core/Cancellation.h"
#include "TaskRunner.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace StoreSaveTests {

// Sends what the test lets through: the send waits for `release`.
class Gate : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // The send coroutine suspends on this signal, so the test can act while the request is in
    // flight.
    void release();
};

class tst_StoreSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("hasError");
        QTest::newRow("accepted") << QString() << true << false;
        QTest::newRow("refused") << QStringLiteral("refused") << false << true;
        QTest::newRow("cancelled") << QStringLiteral("cancelled") << false << false;
    }

    // Running from the first step through the reload, and only a real failure is an error.
    void outcomes()
    {
        QFETCH(QString, failure);
        QFETCH(bool, saved);
        QFETCH(bool, hasError);
        StoreSave save;
        QStringList events;
        connect(&save, &StoreSave::isSavingChanged, this,
                [&] { events << (save.isSaving() ? QStringLiteral("saving") : QStringLiteral("done")); });
        auto send = [&](std::stop_token) -> QCoro::Task<> {
            events << QStringLiteral("send");
            if (failure == QLatin1String("refused"))
                throw StoreError(QStringLiteral("Refused"));
            if (failure == QLatin1String("cancelled"))
                throw CancellationError();
            co_return;
        };
        auto then = [&]() -> QCoro::Task<> {
            // The reload logs whether isSaving was still true when it ran.
            events << (save.isSaving() ? QStringLiteral("reload while saving") : QStringLiteral("reload"));
            co_return;
        };
        const auto outcome = TestSupport::runTask(save.run(send, {}, then));
        QCOMPARE(outcome.value, std::optional<bool>(saved));
        QCOMPARE(save.error().has_value(), hasError);
        // On success the reload runs between send and done while still saving; a refusal or
        // cancellation skips the reload.
        const QStringList expected = saved ? QStringList{QStringLiteral("saving"), QStringLiteral("send"),
                                                         QStringLiteral("reload while saving"), QStringLiteral("done")}
                                           : QStringList{QStringLiteral("saving"), QStringLiteral("send"), QStringLiteral("done")};
        QCOMPARE(events, expected);
    }

    // The store went away while the request ran: nothing of it is touched, nothing reloads.
    void goneWhileSendingTouchesNothing()
    {
        auto save = std::make_unique<StoreSave>();
        Gate gate;
        bool reloaded = false;
        // The send stays suspended until gate.release is emitted.
        auto send = [&gate](std::stop_token) -> QCoro::Task<> { co_await qCoro(&gate, &Gate::release); };
        auto then = [&reloaded]() -> QCoro::Task<> {
            reloaded = true;
            co_return;
        };
        const auto outcome = TestSupport::startTask(save->run(send, {}, then));
        // isSaving is already true before the send's first suspension returns control to the test.
        QVERIFY(save->isSaving());
        // Destroys the StoreSave while send is still awaiting the gate.
        save.reset();
        // Resuming the send only after destruction checks that run finishes with false and never
        // calls the reload.
        Q_EMIT gate.release();
        // QTRY_VERIFY spins the event loop until the resumed task reports finished.
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value, std::optional<bool>(false));
        QVERIFY(!reloaded);
    }
};

} // namespace StoreSaveTests

using StoreSaveTests::tst_StoreSave;
QTEST_MAIN(tst_StoreSave)
#include "tst_StoreSave.moc"
