#include "AnsweringResource.h"

#include "Stores/LoadableResource.h"
#include "UI/FirstShowLoad.h"

#include <QTest>
#include <QWidget>

#include <memory>

using StringResource = LoadableResource<QString>;

class tst_FirstShowLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsOnTheFirstShowOnly();
    void builtButNeverShownLoadsNothing();
    void resourceLoadsOnlyWhenNeeded();
    void resourceGoneBeforeTheShowIsLeftAlone();
};

void tst_FirstShowLoad::loadsOnTheFirstShowOnly()
{
    QWidget screen;
    int loads = 0;
    new FirstShowLoad(&screen, [&loads]() -> QCoro::Task<> {
        ++loads;
        co_return;
    });
    QCOMPARE(loads, 0);

    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_COMPARE(loads, 1);

    // Hidden and shown again (a tab switched away and back): the screen's own refresh rules
    // take over from here, the first load is not repeated.
    screen.hide();
    screen.show();
    QCoreApplication::processEvents();
    QCOMPARE(loads, 1);
}

void tst_FirstShowLoad::builtButNeverShownLoadsNothing()
{
    int loads = 0;
    {
        QWidget screen;
        QWidget child(&screen);
        new FirstShowLoad(&screen, [&loads]() -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        // A child's show is not the screen's.
        child.show();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(loads, 0);
}

void tst_FirstShowLoad::resourceLoadsOnlyWhenNeeded()
{
    TestSupport::AnsweringResource counted;
    StringResource *resource = &counted.resource;
    const int &fetches = *counted.fetches;
    QWidget screen;
    new FirstShowLoad(&screen, resource);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_VERIFY(resource->state().value());
    QCOMPARE(fetches, 1);

    // A second screen over a resource that is already shown does not fetch it again.
    QWidget other;
    new FirstShowLoad(&other, resource);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    QCOMPARE(fetches, 1);
}

void tst_FirstShowLoad::resourceGoneBeforeTheShowIsLeftAlone()
{
    auto counted = std::make_unique<TestSupport::AnsweringResource>();
    const std::shared_ptr<int> fetches = counted->fetches;
    QWidget screen;
    new FirstShowLoad(&screen, &counted->resource);
    counted.reset();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCoreApplication::processEvents();
    QCOMPARE(*fetches, 0);
}

QTEST_MAIN(tst_FirstShowLoad)
#include "tst_FirstShowLoad.moc"
