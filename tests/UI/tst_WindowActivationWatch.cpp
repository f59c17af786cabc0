/*
 * Tests WindowActivationWatch, which is attached to a widget and reports on whichever top-level
 * window that widget is shown in. It emits windowChanged when the widget shows in a window other
 * than the one it last reported. It emits windowActivated or windowDeactivated when that window
 * receives the matching event. activate sends a WindowActivate event straight to a window, so no
 * real window focus is involved.
 */
#include "UI/WindowActivationWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class tst_WindowActivationWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheWindowTheWidgetShowsIn();
    void aWidgetThatIsItsOwnWindow();
    void aWidgetAlreadyShownIsWatchedAtOnce();

private:
    static void activate(QWidget *window)
    {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &event);
    }
};

void tst_WindowActivationWatch::followsTheWindowTheWidgetShowsIn()
{
    QWidget first;
    QWidget second;
    auto *widget = new QWidget(&first);
    // The watch is a child of the widget, so it is deleted along with first.
    auto *watch = new WindowActivationWatch(widget);
    QSignalSpy changed(watch, &WindowActivationWatch::windowChanged);
    QSignalSpy activated(watch, &WindowActivationWatch::windowActivated);

    // Nothing is watched before the widget first shows.
    activate(&first);
    QCOMPARE(activated.size(), 0);

    first.show();
    // Showing first also shows its child widget, which reports first as its window.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QWidget *>(), &first);
    activate(&first);
    QCOMPARE(activated.size(), 1);
    // Shown again in the same window: no change.
    widget->hide();
    widget->show();
    QCOMPARE(changed.size(), 1);

    // Moved into another window: that window's activation counts from its next showing on, the
    // old window's no longer.
    widget->setParent(&second);
    second.show();
    // A widget is hidden after setParent, so it must be shown again before the new window is
    // reported.
    widget->show();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).value<QWidget *>(), &second);
    // first's activations no longer count.
    activate(&first);
    QCOMPARE(activated.size(), 1);
    activate(&second);
    QCOMPARE(activated.size(), 2);

    // Other events of the window are not activations.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&second, &deactivate);
    QCOMPARE(activated.size(), 2);
}

void tst_WindowActivationWatch::aWidgetThatIsItsOwnWindow()
{
    QWidget window;
    // On a top-level widget, the window watched is the widget itself.
    auto *watch = new WindowActivationWatch(&window);
    QSignalSpy activated(watch, &WindowActivationWatch::windowActivated);
    window.show();
    activate(&window);
    QCOMPARE(activated.size(), 1);
}

void tst_WindowActivationWatch::aWidgetAlreadyShownIsWatchedAtOnce()
{
    QWidget window;
    window.show();
    auto *widget = new QWidget(&window);
    widget->show();
    // The watch is created after the widget is already visible, so it has to find the window at
    // once, without waiting for a show event.
    auto *watch = new WindowActivationWatch(widget);
    QSignalSpy activated(watch, &WindowActivationWatch::windowActivated);
    QSignalSpy deactivated(watch, &WindowActivationWatch::windowDeactivated);
    activate(&window);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 0);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    QCOMPARE(activated.size(), 1);
    // Deactivation emits only windowDeactivated, and the activation count stays at 1.
    QCOMPARE(deactivated.size(), 1);
}

QTEST_MAIN(tst_WindowActivationWatch)
#include "tst_WindowActivationWatch.moc"
