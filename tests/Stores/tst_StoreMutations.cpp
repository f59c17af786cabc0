#include "Stores/StoreMutations.h"

#include <QSignalSpy>
#include <QTest>

namespace StoreMutationsTests {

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
        QCOMPARE(mutations.begin({4, 7, 9, 4}), (QList<qint64>{4, 9}));
        QCOMPARE(mutations.busyIds(), (QSet<qint64>{4, 7, 9}));
        QCOMPARE(busy.size(), 2);
        QCOMPARE(mutations.begin({7, 9}), QList<qint64>());
        QCOMPARE(busy.size(), 2);

        mutations.finish({4, 9});
        QCOMPARE(mutations.busyIds(), QSet<qint64>{7});
        QVERIFY(mutations.isBusy(7));
        QVERIFY(!mutations.isBusy(4));
        QCOMPARE(busy.size(), 3);
    }

    void errorNotifiesOnlyOnChange()
    {
        StoreMutations mutations;
        QSignalSpy changed(&mutations, &StoreMutations::errorChanged);
        const StoreError failure(QStringLiteral("Host is in use"));
        mutations.setError(failure);
        mutations.setError(failure);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(mutations.error()->message(), QStringLiteral("Host is in use"));
        mutations.setError(std::nullopt);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(mutations.error(), std::nullopt);
    }
};

} // namespace StoreMutationsTests

using StoreMutationsTests::tst_StoreMutations;
QTEST_MAIN(tst_StoreMutations)
#include "tst_StoreMutations.moc"
