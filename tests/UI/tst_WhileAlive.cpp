/*
 * Checks whileAlive. It wraps a coroutine that takes a QObject, and the returned action runs the
 * coroutine only if the object still exists when the action is called. One data row destroys the
 * object before the call and the other keeps it. TestSupport::runTask runs the resulting task in
 * both cases.
 */
#include "UI/WhileAlive.h"

#include "TaskRunner.h"

#include <QTest>

#include <memory>

class tst_WhileAlive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnlyWhileTheObjectLives_data();
    void runsOnlyWhileTheObjectLives();
};

void tst_WhileAlive::runsOnlyWhileTheObjectLives_data()
{
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("alive") << false << QStringList{QStringLiteral("target")};
    QTest::newRow("gone") << true << QStringList{};
}

void tst_WhileAlive::runsOnlyWhileTheObjectLives()
{
    QFETCH(bool, gone);
    QFETCH(QStringList, calls);
    auto target = std::make_unique<QObject>();
    target->setObjectName(QStringLiteral("target"));
    QStringList called;
    // The coroutine records the object's name, so an empty list means it never ran.
    const auto action = whileAlive(target.get(), [&called](QObject &object) -> QCoro::Task<> {
        called.append(object.objectName());
        co_return;
    });
    // Destroyed after wrapping but before the action runs.
    if (gone)
        target.reset();

    const auto outcome = TestSupport::runTask(action());
    // In both rows the task finishes without error. A destroyed object only means the coroutine is
    // skipped.
    QVERIFY(outcome.finished && !outcome.error);
    QCOMPARE(called, calls);
}

QTEST_MAIN(tst_WhileAlive)
#include "tst_WhileAlive.moc"
