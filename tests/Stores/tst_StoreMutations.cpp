/*
 * Tests StoreMutations, which keeps a set of busy ids and one optional StoreError. begin marks
 * only ids that are not yet busy and returns them in order, finish clears ids, and busyIdsChanged
 * and errorChanged fire only when the state really changes. recordFailure ignores a cancellation
 * but stores and logs any other failure. QSignalSpy counts the emissions.
 */
#include "Stores/StoreMutations.h"

#include "Core/Cancellation.h"

#include <QLoggingCategory>

#include <QSignalSpy>
#include <QTest>

namespace StoreMutationsTests {

// recordFailure logs to this category, and ignoreMessage matches the critical message it writes
// there.
Q_LOGGING_CATEGORY(lcTest, "StoreMutationsTest")

class tst_StoreMutations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An id already busy is not started again, nor one named twice; the rest start in order.
    void beginStartsOnlyIdleIds()
    {
        StoreMutations mutations;
        QSignalSpy busy(&mutations, &StoreMutations::busyIdsChanged);
        QCOMPARE(mutations.begin({7}), QList<qint64>{7});
        // 7 is already busy and the second 4 repeats the first, so only 4 and 9 start, in the
        // order given.
        QCOMPARE(mutations.begin({4, 7, 9, 4}), (QList<qint64>{4, 9}));
        QCOMPARE(mutations.busyIds(), (QSet<qint64>{4, 7, 9}));
        // Two emissions, one for each begin that added ids.
        QCOMPARE(busy.size(), 2);
        QCOMPARE(mutations.begin({7, 9}), QList<qint64>());
        // A begin that adds nothing emits nothing.
        QCOMPARE(busy.size(), 2);

        mutations.finish({4, 9});
        QCOMPARE(mutations.busyIds(), QSet<qint64>{7});
        QVERIFY(mutations.isBusy(7));
        QVERIFY(!mutations.isBusy(4));
        // finish emits once, and 7 stays busy because it was not named.
        QCOMPARE(busy.size(), 3);
    }

    void errorNotifiesOnlyOnChange()
    {
        StoreMutations mutations;
        QSignalSpy changed(&mutations, &StoreMutations::errorChanged);
        const StoreError failure(QStringLiteral("Host is in use"));
        mutations.setError(failure);
        // Setting an equal error a second time emits nothing, so the count stays at one.
        mutations.setError(failure);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(mutations.error()->message(), QStringLiteral("Host is in use"));
        mutations.setError(std::nullopt);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(mutations.error(), std::nullopt);
    }

    // A failed action is kept for the alert and logged with its message private; a cancelled
    // one (the store going away, a newer action) is no failure.
    void recordFailureKeepsAllButCancellation()
    {
        StoreMutations mutations;
        QSignalSpy changed(&mutations, &StoreMutations::errorChanged);
        // A cancellation neither emits nor stores an error.
        mutations.recordFailure(std::make_exception_ptr(CancellationError()), lcTest, "revoke token");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(mutations.error(), std::nullopt);

        // ignoreMessage must be registered before the call; the logged text has "<private>" in
        // place of the error's message.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to revoke token: <private>");
        mutations.recordFailure(std::make_exception_ptr(StoreError(QStringLiteral("Token is gone"))), lcTest,
                                "revoke token");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(mutations.error()->message(), QStringLiteral("Token is gone"));
    }
};

} // namespace StoreMutationsTests

using StoreMutationsTests::tst_StoreMutations;
QTEST_MAIN(tst_StoreMutations)
#include "tst_StoreMutations.moc"
