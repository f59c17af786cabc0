#include "App/Shell/MainWindow.h"
#include "App/Shell/MainWindowRoot.h"

#include "ShellFixture.h"

#include <QScreen>
#include <QTest>

// A main window reopens where the last one with its identifier was left.
class tst_MainWindowGeometry : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;

    // Deleted on close, as in the application; held by a QPointer meanwhile.
    QPointer<MainWindow> open(const QString &identifier)
    {
        auto *window = new MainWindow(*m_shell->environment, identifier, m_shell->windows);
        // The offscreen screen (800×600) is smaller than the window's minimum; what is tested
        // here is where the window goes, not how small its content can be.
        window->root()->setMinimumSize(0, 0);
        return window;
    }

private Q_SLOTS:
    void init() { m_shell = std::make_unique<ShellFixture>(true); }
    void cleanup() { m_shell.reset(); }

    void reopensWhereItWasLeft_data()
    {
        QTest::addColumn<QRect>("left");      // the geometry it was left at
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QRect>("expected");  // empty: anywhere wholly on the screen
        QTest::newRow("moved and resized") << QRect(60, 50, 500, 400) << false << QRect(60, 50, 500, 400);
        QTest::newRow("maximized") << QRect(60, 50, 500, 400) << true << QRect();
        // Left on a screen that is gone: brought back onto this one.
        QTest::newRow("off every screen") << QRect(4000, 3000, 500, 400) << false << QRect();
    }
    void reopensWhereItWasLeft()
    {
        QFETCH(QRect, left);
        QFETCH(bool, maximized);
        QFETCH(QRect, expected);
        QPointer<MainWindow> first = open(QStringLiteral("main"));
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        first->setGeometry(left);
        if (maximized)
            first->showMaximized();
        QTRY_COMPARE(first->isMaximized(), maximized);
        first->close();
        QTRY_VERIFY(!first);

        QPointer<MainWindow> second = open(QStringLiteral("main"));
        QVERIFY(!second->isVisible()); // restored before it is shown, so it never jumps
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->isMaximized(), maximized);
        if (!expected.isEmpty())
            QCOMPARE(second->geometry(), expected);
        else
            QVERIFY(second->screen()->geometry().contains(second->geometry()));
        // Another window keeps a place of its own: where a window that was never left opens.
        QPointer<MainWindow> other = open(QStringLiteral("main-2"));
        std::unique_ptr<MainWindow> unknown(open(QStringLiteral("main-never-shown")));
        QCOMPARE(other->geometry(), unknown->geometry());
        delete other;
        delete second;
    }
};

QTEST_MAIN(tst_MainWindowGeometry)
#include "tst_MainWindowGeometry.moc"
