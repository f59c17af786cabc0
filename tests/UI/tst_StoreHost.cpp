#include "Stores/MacStoreRegistry.h"
#include "UI/StoreHost.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace StoreHostTests {

// A store that says which one it is.
class NumberedStore : public QObject
{
public:
    explicit NumberedStore(int number) : number(number) {}
    const int number;
};

class tst_StoreHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // After a reset (another account) the content is rebuilt over a new store: nothing of the
    // dropped store's view survives, and the dropped store is released.
    void rebuildsForTheNewStoreAfterAReset()
    {
        MacStoreRegistry registry(1);
        int made = 0;
        QList<int> built;
        StoreHost<NumberedStore> host(
            registry, QStringLiteral("numbers"), [&made] { return new NumberedStore(++made); },
            [&built](NumberedStore &store) {
                built.append(store.number);
                return new QLabel(QString::number(store.number));
            });
        QSignalSpy replaced(&host, &StoreHostBase::contentReplaced);
        QPointer<QWidget> first = host.content();
        QCOMPARE(built, QList<int>{1});
        QPointer<NumberedStore> firstStore = registry.store<NumberedStore>(QStringLiteral("numbers"), [] {
            return new NumberedStore(-1);
        }).get();

        registry.reset(2);
        QCOMPARE(built, (QList<int>{1, 2}));
        QCOMPARE(replaced.size(), 1);
        // The dropped content is out of sight at once, not beside the new one until it is deleted.
        QVERIFY(first && !first->isVisibleTo(&host));
        QCOMPARE(qobject_cast<QLabel *>(host.content())->text(), QStringLiteral("2"));
        QTRY_VERIFY(!first);
        QTRY_VERIFY(!firstStore);
    }
};

} // namespace StoreHostTests

using StoreHostTests::tst_StoreHost;
QTEST_MAIN(tst_StoreHost)
#include "tst_StoreHost.moc"
