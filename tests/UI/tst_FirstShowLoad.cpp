#include "UI/FirstShowLoad.h"

#include <QTest>
#include <QWidget>

class tst_FirstShowLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsOnTheFirstShowOnly();
    void builtButNeverShownLoadsNothing();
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

QTEST_MAIN(tst_FirstShowLoad)
#include "tst_FirstShowLoad.moc"
