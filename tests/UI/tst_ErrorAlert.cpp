/*
 * Tests the alert helpers. StoreErrorAlert shows a store's error in a QMessageBox named errorAlert
 * and clears that store when OK is pressed. DestructiveConfirmation asks before a destructive
 * action, runs it only from its destructive button, and retranslates while open. alertOnFailure
 * awaits a task and reports only real failures. init gives each test a fresh shown window, which
 * cleanup destroys, and boxes are found as its children by object name.
 */
#include "UI/DestructiveConfirmation.h"
#include "UI/ErrorAlert.h"

#include "PseudoTranslator.h"
#include "TaskRunner.h"

#include "Core/Cancellation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

class tst_ErrorAlert : public QObject
{
    Q_OBJECT

private:
    // Owns the parent window; resetting it in cleanup also destroys any boxes parented to it.
    std::unique_ptr<QWidget> m_window;

    // Returns the first visible box with that object name, or null; hidden boxes with the same
    // name are skipped.
    QMessageBox *openBox(const char *name) const
    {
        const auto boxes = m_window->findChildren<QMessageBox *>(QString::fromLatin1(name));
        for (QMessageBox *box : boxes) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void storeErrorShowsUntilClosed()
    {
        std::optional<StoreError> storeError = StoreError(QStringLiteral("webhooks.error.title"));
        // The getter returns a copy of the optional, and the clear callback resets it; pressing OK
        // is what calls clear.
        StoreErrorAlert alert(m_window.get(), QStringLiteral("Couldn't Update Webhook"), [&] { return storeError; },
                              [&] { storeError.reset(); });
        // Two reads of one store error share its identity.
        QCOMPARE(alert.presentedError()->id(), alert.presentedError()->id());
        // The id equals the store error's own id, so the presented error carries the store error's
        // identity.
        QCOMPARE(alert.presentedError()->id(), storeError->id());
        // Writing a value is ignored.
        alert.setPresentedError(PresentedError(QUuid::createUuid(), QStringLiteral("t"), QStringLiteral("m")));
        QVERIFY(storeError);

        alert.sync();
        QMessageBox *box = openBox("errorAlert");
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Couldn't Update Webhook"));
        // Shown as written, never looked up as a key.
        QCOMPARE(box->informativeText(), QStringLiteral("webhooks.error.title"));
        // The box has only the OK button.
        QCOMPARE(box->buttons().size(), 1);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        QVERIFY(!storeError);
    }

    void twoAlertsClearOnlyTheirOwnStore()
    {
        std::optional<StoreError> tokens = StoreError(QStringLiteral("a"));
        std::optional<StoreError> hooks = StoreError(QStringLiteral("b"));
        StoreErrorAlert first(m_window.get(), QStringLiteral("Couldn't Revoke Token"), [&] { return tokens; }, [&] { tokens.reset(); });
        StoreErrorAlert second(m_window.get(), QStringLiteral("Couldn't Update Webhook"), [&] { return hooks; }, [&] { hooks.reset(); });
        // Only first is synced; second never shows a box.
        first.sync();
        QVERIFY(first.alert());
        // Pressing first's OK clears tokens alone, and hooks keeps its error.
        first.alert()->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QVERIFY(!tokens);
        QVERIFY(hooks);
    }

    void destructiveConfirmation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("actions");
        // The destructive button runs the action once and Cancel runs nothing; either way closed
        // fires exactly once.
        QTest::newRow("destructive") << "destructiveButton" << 1;
        QTest::newRow("cancel") << "cancelButton" << 0;
    }

    void destructiveConfirmation()
    {
        QFETCH(QString, button);
        QFETCH(int, actions);

        DestructiveConfirmation confirmation(m_window.get());
        int closed = 0;
        connect(&confirmation, &DestructiveConfirmation::closed, this, [&closed] { ++closed; });
        QStringList ran;
        // pending is captured by value, so the action appends "token-7" when it runs.
        const QString pending = QStringLiteral("token-7");
        confirmation.present([] { return QStringLiteral("Revoke This Token?"); }, [] { return QStringLiteral("Revoke"); },
                             [] { return QStringLiteral("Anything using this token stops working right away. This can't be undone."); },
                             [&ran, pending] { ran.append(pending); });
        QMessageBox *box = openBox("destructiveConfirmation");
        QVERIFY(box);
        // A question before an action warns; the error icon is for what already failed. The box
        // was once as narrow as its title, its sentence broken into many short lines.
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QVERIFY(box->width() >= DestructiveConfirmation::minimumTextWidth);
        QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->text(), QStringLiteral("Revoke"));
        box->findChild<QPushButton *>(button)->click();
        QCOMPARE(ran.size(), actions);
        if (actions)
            QCOMPARE(ran.front(), pending);
        QCOMPARE(closed, 1);
    }

    void pendingItemGoneElsewhereClosesWithoutAction()
    {
        DestructiveConfirmation confirmation(m_window.get());
        int ran = 0;
        // Passing an empty message callback leaves the informative text empty.
        confirmation.present([] { return QStringLiteral("Delete This Passkey?"); }, [] { return QStringLiteral("Delete"); }, {},
                             [&ran] { ++ran; });
        QVERIFY(confirmation.isPresented());
        QVERIFY(confirmation.dialog()->informativeText().isEmpty());
        // Dismissing closes the box without running the action.
        confirmation.dismiss();
        QVERIFY(!confirmation.isPresented());
        QVERIFY(!openBox("destructiveConfirmation"));
        QCOMPARE(ran, 0);
    }

    // An open confirmation takes its texts anew in the new language and stays open.
    void confirmationFollowsTheLanguage()
    {
        DestructiveConfirmation confirmation(m_window.get());
        int ran = 0;
        confirmation.present([] { return QCoreApplication::translate("Confirmations", "Delete This Passkey?"); },
                             [] { return QCoreApplication::translate("Confirmations", "Delete"); },
                             [] { return QCoreApplication::translate("Confirmations", "This can't be undone."); },
                             [&ran] { ++ran; });
        // The translator is installed only after present, so the open box must pick up new texts
        // from its callbacks. QTRY waits for that to happen after installTranslator.
        PseudoTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QMessageBox *box = confirmation.dialog();
        QTRY_VERIFY(PseudoTranslator::isWrapped(box->text()));

        QVERIFY(confirmation.isPresented());
        QVERIFY(box->isVisible());
        QVERIFY(PseudoTranslator::isWrapped(box->windowTitle()));
        QVERIFY(PseudoTranslator::isWrapped(box->informativeText()));
        QVERIFY(PseudoTranslator::isWrapped(box->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->text()));
        QVERIFY(PseudoTranslator::isWrapped(box->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text()));
        // Still as wide as its sentences need once the new texts are laid out.
        QTRY_VERIFY(box->width() >= DestructiveConfirmation::minimumTextWidth);
        box->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        QCOMPARE(ran, 1);
    }

    void alertOnFailure_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("alerted");
        // An empty failure succeeds with no box. A StoreError returns false and shows a box. A
        // CancellationError returns false and shows nothing.
        QTest::newRow("accepted") << QString() << true << false;
        QTest::newRow("refused") << QStringLiteral("refused") << false << true;
        QTest::newRow("cancelled") << QStringLiteral("cancelled") << false << false;
    }

    // Only a real failure is shown, under the caller's title with the failure's message.
    void alertOnFailure()
    {
        QFETCH(QString, failure);
        QFETCH(bool, succeeded);
        QFETCH(bool, alerted);
        auto action = [](QString failure) -> QCoro::Task<> {
            if (failure == QLatin1String("refused"))
                throw StoreError(QStringLiteral("Not a member"));
            if (failure == QLatin1String("cancelled"))
                throw CancellationError();
            co_return;
        };
        // runTask runs the task to completion; value holds true on success and false on failure.
        const auto outcome = TestSupport::runTask(
            ::alertOnFailure(action(failure), m_window.get(), QStringLiteral("Couldn't Leave the Team")));
        QCOMPARE(outcome.value, std::optional<bool>(succeeded));
        QMessageBox *box = openBox("errorAlert");
        QCOMPARE(box != nullptr, alerted);
        if (box) {
            QCOMPARE(box->text(), QStringLiteral("Couldn't Leave the Team"));
            QCOMPARE(box->informativeText(), QStringLiteral("Not a member"));
        }
    }

    // The screen went away while the action ran: the failure is dropped, nothing is shown.
    void alertOnFailureWithoutItsScreenShowsNothing()
    {
        // The screen is a child of the window and is destroyed before the action's sleep ends.
        auto screen = std::make_unique<QWidget>(m_window.get());
        // Fails only after a turn of the event loop, once the screen is gone.
        auto action = []() -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            throw StoreError(QStringLiteral("Not a member"));
        };
        // startTask returns a handle whose finished flag and value are filled in later, when the
        // task ends.
        const auto outcome = TestSupport::startTask(
            ::alertOnFailure(action(), screen.get(), QStringLiteral("Couldn't Leave the Team")));
        screen.reset();
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value, std::optional<bool>(false));
        // The check covers every top-level window, since a box could no longer be found as a child
        // of the destroyed screen.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(window) || !window->isVisible());
    }
};

QTEST_MAIN(tst_ErrorAlert)
#include "tst_ErrorAlert.moc"
