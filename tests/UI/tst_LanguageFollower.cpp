#include "UI/LanguageFollower.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

class tst_LanguageFollower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOncePerSwapFromTheEventLoop_data();
    void runsOncePerSwapFromTheEventLoop();
    void ignoresOtherChangesAndOtherWidgets();
    void endsWithItsWidget();
};

void tst_LanguageFollower::runsOncePerSwapFromTheEventLoop_data()
{
    QTest::addColumn<int>("announcements");
    QTest::newRow("one") << 1;
    // A translator swap sends the change twice: the retranslation still runs once.
    QTest::newRow("a swap's two") << 2;
    QTest::newRow("many") << 5;
}

void tst_LanguageFollower::runsOncePerSwapFromTheEventLoop()
{
    QFETCH(int, announcements);
    QWidget widget;
    int runs = 0;
    new LanguageFollower(&widget, [&runs] { ++runs; });

    for (int i = 0; i < announcements; ++i) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&widget, &change);
    }
    // Never inside the handler that announced the change.
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);

    // A later switch runs it again.
    QEvent again(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &again);
    QTRY_COMPARE(runs, 2);
}

void tst_LanguageFollower::ignoresOtherChangesAndOtherWidgets()
{
    QWidget widget;
    QWidget other;
    int runs = 0;
    auto *follower = new LanguageFollower(&widget, [&runs] { ++runs; });
    other.installEventFilter(follower);

    QEvent font(QEvent::FontChange);
    QCoreApplication::sendEvent(&widget, &font);
    QEvent foreign(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&other, &foreign);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
}

void tst_LanguageFollower::endsWithItsWidget()
{
    int runs = 0;
    {
        QWidget widget;
        new LanguageFollower(&widget, [&runs] { ++runs; });
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&widget, &change);
    }
    // The queued run went with the widget: nothing is called on a widget that is gone.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
}

QTEST_MAIN(tst_LanguageFollower)
#include "tst_LanguageFollower.moc"
