/*
 * Tests a sheet dialog whose confirm action runs as a cancellable coroutine task. Before each
 * test, init shows a fresh window and opens a sheet on it. The sheet's action counts confirms,
 * sets the sheet busy, then polls its stop token every 5 ms, and records once it has seen the
 * stop. The tests check how the busy and can-confirm flags drive the buttons, form and indicator,
 * and that a busy sheet refuses Escape and close. They also check that Cancel or destroying the
 * sheet stops the running action, and that the heading shows user text as plain text.
 */
#include "UI/BusyIndicator.h"
#include "UI/MacSheetForm.h"

#include <QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_MacSheetForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    // Raw pointer: the sheet is created with m_window as its parent, so resetting m_window deletes
    // it and nothing deletes it separately.
    MacSheetForm *m_sheet = nullptr;
    // Counts how often the action started; cleanup treats zero as nothing left to wait for.
    int m_confirms = 0;
    // Set by the action only after its loop ends, that is, once its stop token reported a stop.
    bool m_stopSeen = false;

private Q_SLOTS:
    void init()
    {
        m_confirms = 0;
        m_stopSeen = false;
        m_window = std::make_unique<QWidget>();
        m_window->show();
        // The first two lambdas supply the title and confirm text, and the line edit is the form.
        // The action captures this to reach m_sheet, which is assigned before any confirm click
        // can start it.
        m_sheet = new MacSheetForm([] { return QStringLiteral("Create Team"); }, [] { return QStringLiteral("Create Team"); },
                                   new QLineEdit,
                                   [this](std::stop_token stop) -> QCoro::Task<> {
                                       ++m_confirms;
                                       m_sheet->setBusy(true);
                                       // Runs until "Cancel" stops it.
                                       while (!stop.stop_requested())
                                           co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                                       m_stopSeen = true;
                                   },
                                   m_window.get());
        m_sheet->open();
    }

    void cleanup()
    {
        // Destroying the sheet stops a running action; wait for it, so no test's action runs on
        // into the next test.
        m_window.reset();
        // If nothing was confirmed, the action never ran. Otherwise destroying the sheet must have
        // stopped it, which the action records only after its next wake-up, so the check is
        // retried.
        QTRY_VERIFY(m_confirms == 0 || m_stopSeen);
    }

    void controlsFollowBusyAndValidity_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("canConfirm");
        QTest::addColumn<bool>("confirmEnabled");
        QTest::addColumn<bool>("indicatorShown");
        QTest::addColumn<bool>("formEnabled");

        // Columns are busy and canConfirm, then the expected confirm-enabled, indicator-visible
        // and form-enabled. Confirm needs both idle and valid, while busy alone disables the form
        // and shows the indicator.
        QTest::newRow("idle, valid") << false << true << true << false << true;
        QTest::newRow("idle, invalid") << false << false << false << false << true;
        QTest::newRow("busy, valid") << true << true << false << true << false;
    }

    void controlsFollowBusyAndValidity()
    {
        QFETCH(bool, busy);
        QFETCH(bool, canConfirm);
        QFETCH(bool, confirmEnabled);
        QFETCH(bool, indicatorShown);
        QFETCH(bool, formEnabled);

        m_sheet->setBusy(busy);
        m_sheet->setCanConfirm(canConfirm);
        QCOMPARE(m_sheet->confirmButton()->isEnabled(), confirmEnabled);
        QCOMPARE(m_sheet->busyIndicator()->isVisible(), indicatorShown);
        QCOMPARE(m_sheet->form()->isEnabled(), formEnabled);
        // Cancel stays enabled in every row, so a busy action can always be stopped.
        QVERIFY(m_sheet->cancelButton()->isEnabled());
    }

    void confirmDoesNotCloseAndEscapeIsBlockedWhileBusy()
    {
        // The click starts the action, which sets the sheet busy; the sheet stays open instead of
        // closing on confirm.
        QTest::mouseClick(m_sheet->confirmButton(), Qt::LeftButton);
        QCOMPARE(m_confirms, 1);
        QVERIFY(m_sheet->isVisible());
        QTest::keyClick(m_sheet, Qt::Key_Escape);
        QVERIFY(m_sheet->isVisible());
        // close() returns false because the busy sheet rejects the close.
        QVERIFY(!m_sheet->close());
        QVERIFY(m_sheet->isVisible());
    }

    // A heading made from user text (a team's name) showed markup as formatting.
    void headingIsPlainText()
    {
        const QString title = QStringLiteral("Rename <b>Platform</b> & <a href=\"https://example.com\">Team</a>");
        // Built without a parent and with an empty action, since only the heading label is
        // inspected.
        MacSheetForm sheet([title] { return title; }, [] { return QStringLiteral("Rename"); }, new QLineEdit, {});
        auto *heading = sheet.findChild<QLabel *>(QStringLiteral("sheetTitle"));
        QVERIFY(heading);
        // Plain text format keeps the tags and the ampersand from being interpreted, so text()
        // equals the input exactly.
        QCOMPARE(heading->textFormat(), Qt::PlainText);
        QCOMPARE(heading->text(), title);
    }

    void busyIndicatorTurnsOnlyWhileBusy()
    {
        QVERIFY(!m_sheet->busyIndicator()->isAnimating());
        m_sheet->setBusy(true);
        QVERIFY(m_sheet->busyIndicator()->isAnimating());
        // Left of the confirm button.
        QVERIFY(m_sheet->busyIndicator()->geometry().right() < m_sheet->confirmButton()->geometry().left());
        m_sheet->setBusy(false);
        QVERIFY(!m_sheet->busyIndicator()->isAnimating());
    }

    void cancelWhileBusyStopsTheActionAndCloses()
    {
        QTest::mouseClick(m_sheet->confirmButton(), Qt::LeftButton);
        // Cancel comes right after confirm, while the action is still polling its stop token.
        QTest::mouseClick(m_sheet->cancelButton(), Qt::LeftButton);
        QVERIFY(!m_sheet->isVisible());
        // The sheet hides at once, but the action notices the stop only on its next 5 ms wake-up,
        // so the flag is awaited.
        QTRY_VERIFY(m_stopSeen);
    }

    // The window closing under a busy sheet destroys it; the action it ran must stop, not run on
    // with nothing left to stop it (LeakSanitizer found its task still suspended at exit).
    void destroyingTheSheetStopsItsAction()
    {
        QTest::mouseClick(m_sheet->confirmButton(), Qt::LeftButton);
        QCOMPARE(m_confirms, 1);
        // Resetting the window deletes the sheet with it while the action is suspended in its
        // sleep loop.
        m_window.reset();
        QTRY_VERIFY(m_stopSeen);
    }
};

QTEST_MAIN(tst_MacSheetForm)
#include "tst_MacSheetForm.moc"
