/*
 * Tests RefreshCommandModifier, which attaches a refresh action to a screen widget and publishes
 * it through FocusedValues. A running refresh disables the action until it ends, and a refresh
 * flagged from outside blocks the command. A refresh that throws is logged and shown in an alert,
 * and the published action follows the screen's visibility. Gate holds each refresh open until the
 * test calls open(), so the busy state can be inspected midway.
 */
#include "Gate.h"
#include "LogCapture.h"

#include "Core/LocalizedError.h"

#include "UI/FocusedValues.h"
#include "UI/RefreshCommandModifier.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

// A failure whose description is the text the error alert is expected to show.
class RefreshFault : public LocalizedError
{
public:
    QString errorDescription() const override { return QStringLiteral("The refresh broke."); }
};

// Returns the top-level message box named errorAlert, or null if none is up; the throwing test
// then deletes it through a unique_ptr.
QMessageBox *shownAlert()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->objectName() == QLatin1String("errorAlert"))
            return box;
    }
    return nullptr;
}

} // namespace

class tst_RefreshCommandModifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondPressWhileRunningDoesNothing()
    {
        QWidget window;
        auto *screen = new QWidget(&window);
        Gate gate;
        auto *modifier = new RefreshCommandModifier(screen, [&gate] { return gate.run(); });
        window.show();

        modifier->action()->trigger();
        QCOMPARE(gate.calls, 1);
        QVERIFY(!modifier->action()->isEnabled());
        // The View menu's command shares the guard.
        const auto published = FocusedValues::of(screen)->refreshAction();
        QVERIFY(published);
        QVERIFY(published->isRefreshing);
        // Neither the published perform nor a second trigger starts another run while the first is
        // still held.
        published->perform();
        modifier->action()->trigger();
        QCOMPARE(gate.calls, 1);

        gate.open();
        // The run ends through the event loop, so re-enabling is awaited with retries.
        QTRY_VERIFY(modifier->action()->isEnabled());
        QVERIFY(!FocusedValues::of(screen)->refreshAction()->isRefreshing);
    }

    void resourceRefreshDisablesCommand()
    {
        QWidget window;
        auto *screen = new QWidget(&window);
        Gate gate;
        auto *modifier = new RefreshCommandModifier(screen, [&gate] { return gate.run(); });
        window.show();
        // Flagging a refresh from outside disables the command without starting one, so gate.calls
        // stays zero.
        modifier->setIsRefreshing(true);
        QVERIFY(!modifier->action()->isEnabled());
        QVERIFY(FocusedValues::of(screen)->refreshAction()->isRefreshing);
        modifier->action()->trigger();
        QCOMPARE(gate.calls, 0);
        QVERIFY(modifier->action()->toolTip().startsWith(QStringLiteral("Refresh (")));
    }

    // A refresh should report through its resource; one that throws all the same must neither
    // vanish nor leave the command disabled for good.
    void throwingRefreshIsShownAndReleasesTheCommand()
    {
        LogCapture log;
        QWidget window;
        auto *screen = new QWidget(&window);
        Gate gate;
        auto *modifier = new RefreshCommandModifier(screen, [&gate]() -> QCoro::Task<> {
            co_await gate.run();
            throw RefreshFault();
        });
        window.show();

        modifier->action()->trigger();
        QVERIFY(!modifier->action()->isEnabled());
        gate.open();
        QTRY_VERIFY(modifier->action()->isEnabled());
        std::unique_ptr<QMessageBox> alert(shownAlert());
        QVERIFY(alert);
        QCOMPARE(alert->informativeText(), QStringLiteral("The refresh broke."));
        // The thrown error is logged exactly once under the DetachedTask category.
        QCOMPARE(log.messages(QStringLiteral("DetachedTask")).size(), 1);
    }

    void hiddenScreenWithdrawsItsAction()
    {
        QWidget window;
        auto *screen = new QWidget(&window);
        new RefreshCommandModifier(screen, [] { return QCoro::Task<>([]() -> QCoro::Task<> { co_return; }()); });
        window.show();
        QVERIFY(FocusedValues::of(screen)->refreshAction());
        screen->hide();
        // Hiding the screen withdraws its action even when asked from the parent window; showing
        // restores it, and deleting the screen withdraws it for good.
        QVERIFY(!FocusedValues::of(&window)->refreshAction());
        screen->show();
        QVERIFY(FocusedValues::of(&window)->refreshAction());
        delete screen;
        QVERIFY(!FocusedValues::of(&window)->refreshAction());
    }
};

QTEST_MAIN(tst_RefreshCommandModifier)
#include "tst_RefreshCommandModifier.moc"
