/*
 * Tests CommandOriginPool, which interns CommandOrigin values. shared() returns one
 * CommandOriginRef per distinct value, and equal values get the same record. The tests compare
 * record addresses through data() to tell sharing apart from mere equality. They also change each
 * of the ten fields in turn to show that all of them take part in the match. Finally they check
 * that a reference keeps its record usable after the pool that made it is destroyed.
 */
#include "Stores/Commands/CommandOriginPool.h"

#include <QTest>

#include <memory>

namespace CommandOriginPoolTests {

namespace {

// One full origin with all ten fields non-empty; the aggregate order matches the fields array in
// anyFieldDifferingMakesAnotherRecord.
CommandOrigin laptop()
{
    return {QStringLiteral("zsh"),      QStringLiteral("Zsh"),  QStringLiteral("maya-mbp.local"),
            QStringLiteral("MacBook"),  QStringLiteral("maya"), QStringLiteral("darwin"),
            QStringLiteral("26.1"),     QStringLiteral("DE"),   QStringLiteral("ghostty"),
            QStringLiteral("tmux")};
}

} // namespace

class tst_CommandOriginPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalOriginsShareOneRecord();
    void anyFieldDifferingMakesAnotherRecord_data();
    void anyFieldDifferingMakesAnotherRecord();
    void recordsOutliveTheirPool();
};

void tst_CommandOriginPool::equalOriginsShareOneRecord()
{
    CommandOriginPool pool;
    const CommandOriginRef first = pool.shared(laptop());
    const CommandOriginRef second = pool.shared(laptop());
    QVERIFY(first);
    // Same address, not just equal values: the second call found the first record instead of
    // creating one.
    QCOMPARE(second.data(), first.data());
    QCOMPARE(first->value, laptop());
}

void tst_CommandOriginPool::anyFieldDifferingMakesAnotherRecord_data()
{
    QTest::addColumn<int>("field");
    const char *names[] = {"shellName", "shellDisplayName", "hostname", "hostAlias", "username",
                           "os",        "osVersion",        "country",  "terminal",  "multiplexer"};
    // Row i names the field at index i of the pointer array below, so the two lists must stay in
    // the same order.
    for (int i = 0; i < 10; ++i)
        QTest::newRow(names[i]) << i;
}

void tst_CommandOriginPool::anyFieldDifferingMakesAnotherRecord()
{
    QFETCH(int, field);
    CommandOrigin other = laptop();
    QString *fields[] = {&other.shellName, &other.shellDisplayName, &other.hostname, &other.hostAlias,
                         &other.username,  &other.os,               &other.osVersion, &other.country,
                         &other.terminal,  &other.multiplexer};
    // Appending one character gives a value that differs from laptop() in that field alone.
    fields[field]->append(QLatin1Char('x'));

    CommandOriginPool pool;
    const CommandOriginRef base = pool.shared(laptop());
    const CommandOriginRef differing = pool.shared(other);
    QVERIFY(differing.data() != base.data());
    QCOMPARE(differing->value, other);
    QVERIFY(!(differing->value == base->value));
    // A second lookup of the changed value returns its existing record rather than adding a third.
    QCOMPARE(pool.shared(other).data(), differing.data());
}

void tst_CommandOriginPool::recordsOutliveTheirPool()
{
    CommandOriginRef record;
    {
        auto pool = std::make_unique<CommandOriginPool>();
        // The pool is destroyed at the closing brace. The read below depends on the reference
        // alone keeping the record alive.
        record = pool->shared(laptop());
    }
    QCOMPARE(record->value.hostname, QStringLiteral("maya-mbp.local"));
}

} // namespace CommandOriginPoolTests

using CommandOriginPoolTests::tst_CommandOriginPool;

QTEST_GUILESS_MAIN(tst_CommandOriginPool)
#include "tst_CommandOriginPool.moc"
