/*
 * Checks that ScopedConnections cuts its connections when they are replaced and when it is
 * destroyed. The test object emits the two signals itself, and a shared calls list records which
 * lambdas ran. connections sits in an optional so that reset() can destroy it partway through the
 * test.
 */
#include "UI/ScopedConnections.h"

#include <QObject>
#include <QTest>

#include <optional>

class tst_ScopedConnections : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void first();
    void second();

private Q_SLOTS:
    // What a screen's store replaced, or what outlives the screen, never reaches it again.
    void replacedAndDestroyedConnectionsNoLongerCall()
    {
        QObject receiver;
        QStringList calls;
        std::optional<ScopedConnections> connections(std::in_place);
        connections->replace({connect(this, &tst_ScopedConnections::first, &receiver, [&] { calls << "first"; })});
        *connections << connect(this, &tst_ScopedConnections::second, &receiver, [&] { calls << "second"; });
        Q_EMIT first();
        Q_EMIT second();
        QCOMPARE(calls, QStringList({"first", "second"}));

        // replace cuts both earlier connections, so first now reaches nothing and second reaches
        // only the new lambda.
        connections->replace({connect(this, &tst_ScopedConnections::second, &receiver, [&] { calls << "replaced"; })});
        Q_EMIT first();
        Q_EMIT second();
        QCOMPARE(calls, QStringList({"first", "second", "replaced"}));

        connections.reset();
        Q_EMIT first();
        Q_EMIT second();
        QCOMPARE(calls, QStringList({"first", "second", "replaced"}));
    }
};

QTEST_GUILESS_MAIN(tst_ScopedConnections)
#include "tst_ScopedConnections.moc"
