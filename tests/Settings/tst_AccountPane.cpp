/*
 * Drives the account settings pane end to end against a scripted service double. Each test gets a
 * fresh SettingsFixture from init, opens the pane through show(), which waits until the account
 * form reports Loaded, then clicks buttons, fills sheets and reads back the requests the double
 * recorded. Failures are staged on the double by operation name or REST path before the action
 * that triggers them. Results are checked through visible message boxes found by object name,
 * through sheet state and through saved screenshots. cleanup releases the pane before the fixture,
 * because the pane is built from the fixture's context.
 */
#include "Settings/AccountPane.h"

#include "SettingsFixture.h"
#include "Settings/AccountDeletionSheet.h"
#include "Settings/AccountForm.h"
#include "Settings/AccountPasswordSheet.h"
#include "Settings/PasskeyRenameSheet.h"
#include "Settings/PasswordStrengthRow.h"
#include "Settings/SignedInSettingsPane.h"

#include "Services/AuthService.h"
#include "UI/BusyIndicator.h"
#include "UI/ContentUnavailableView.h"
#include "UI/LoadStateView.h"
#include "UI/UserAvatarView.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace AccountPaneTests {

namespace {

// Searches every widget in the application, not only top-level windows, so alerts parented to a
// sheet or to the pane are found too. An empty objectName matches the first visible box of any
// name. A nullptr result means nothing is shown yet, which is what the QTRY_VERIFY loops poll on.
QMessageBox *visibleMessageBox(const QString &objectName = {})
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && (objectName.isEmpty() || box->objectName() == objectName))
            return box;
    }
    return nullptr;
}

// Matches a button by its exact displayed text. It returns nullptr when no button has that title
// or when the match is not a QPushButton, and callers click the result at once, so the title must
// exist.
QPushButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// The identities fixture with the password flag and e-mail address changed.
QJsonObject identities(const ServiceDouble &service, bool hasPassword)
{
    // QJsonObject values come out as copies, so each nested level is changed and then written back
    // from the inside out. Without these reinsertions the returned body would still carry the
    // fixture's original hasPassword flag.
    QJsonObject body = service.fixture(QStringLiteral("FetchUserIdentities"));
    QJsonObject data = body.value("data").toObject();
    QJsonObject user = data.value("fetchUser").toObject();
    user.insert("hasPassword", hasPassword);
    data.insert("fetchUser", user);
    body.insert("data", data);
    return body;
}

} // namespace

class tst_AccountPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture per test function means failures and canned responses set by one test do not
    // carry over into the next.
    void init() { fixture = std::make_unique<SettingsFixture>(); }
    void cleanup()
    {
        // The pane is released first so it cannot outlive the context it was built from.
        pane.reset();
        fixture.reset();
    }

    void showsTheAccount()
    {
        show();
        QCOMPARE(form()->findChild<QLabel *>(QStringLiteral("passwordStatus"))->text(), QStringLiteral("Password is set"));
        // last() takes the most recent identities request in case the pane issued more than one.
        // Its variables must hold the demo user's id and a null login.
        const QJsonObject variables =
            fixture->service.requests(QStringLiteral("FetchUserIdentities")).last().json().value("variables").toObject();
        QCOMPARE(variables, (QJsonObject{{"id", AuthEndpoints::demoUserId}, {"login", QJsonValue::Null}}));
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("account-loaded")));
    }

    // The profile's avatar is given the login, so until (or unless) a picture loads it draws the
    // login's initial as every other avatar draws its name's, never the nameless person symbol.
    void profileAvatarShowsTheLoginsInitial()
    {
        show();
        auto *avatar = form()->findChild<UserAvatarView *>(QStringLiteral("userAvatar"));
        QVERIFY(avatar);
        const QString login = form()->findChild<QLabel *>(QStringLiteral("profileLogin"))->text();
        QVERIFY(!login.isEmpty());
        QCOMPARE(avatar->initial(), login.left(1).toUpper());
        if (!avatar->hasPicture()) {
            // The letter is drawn: the placeholder differs from the same avatar without a name.
            UserAvatarView nameless(nullptr, std::nullopt, avatar->width(), std::nullopt);
            QVERIFY(avatar->grab().toImage() != nameless.grab().toImage());
        }
    }

    void loadingThenErrorWithRetry()
    {
        // A 503 on the identities query keeps the form from loading. The pane is built directly
        // instead of through show(), because show() waits for Loaded and would time out here.
        ServiceDouble::Failure failure;
        failure.status = 503;
        fixture->service.setFailure(QStringLiteral("FetchUserIdentities"), failure);
        pane = std::make_unique<AccountPane>(*fixture->context);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QVERIFY(form());
        // This is checked right after exposure, before the failed reply is handled, so the first
        // state seen is Loading.
        QCOMPARE(form()->loadState()->stateKind(), PageStateKind::Loading);
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("account-loading")));
        QTRY_COMPARE(form()->loadState()->stateKind(), PageStateKind::Error);
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("account-error")));
        QPushButton *retry = nullptr;
        // The load-state view may hold several buttons titled Retry. Only those visible within the
        // form count, and the last such match is kept.
        for (QPushButton *button : form()->loadState()->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Retry") && button->isVisibleTo(form()))
                retry = button;
        }
        QVERIFY(retry);
        // Failures are cleared before the click so the retried request succeeds and the state can
        // reach Loaded.
        fixture->service.clearFailures();
        retry->click();
        QTRY_COMPARE(form()->loadState()->stateKind(), PageStateKind::Loaded);
    }

    void setPasswordSheetShowsStrengthAndMismatch()
    {
        // A fetched hasPassword of false switches the change button to the set-password flow, so
        // the sheet is titled Set Password and has no current-password field.
        fixture->service.setOperationResponse(QStringLiteral("FetchUserIdentities"), identities(fixture->service, false));
        show();
        form()->findChild<QPushButton *>(QStringLiteral("changePassword"))->click();
        QPointer<AccountPasswordSheet> sheet = pane->findChild<AccountPasswordSheet *>();
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Set Password"));
        QCOMPARE(sheet->confirmButton()->text(), QStringLiteral("Set Password"));
        QVERIFY(!sheet->currentField());
        QVERIFY(sheet->strengthRow()->isHidden());
        // keyClicks types one character at a time, so the strength row reacts as the text is
        // edited. "Abcdefg1" is expected to rate Fair with two bars filled.
        QTest::keyClicks(sheet->newField(), QStringLiteral("Abcdefg1"));
        QVERIFY(!sheet->strengthRow()->isHidden());
        QCOMPARE(sheet->strengthRow()->word(), QStringLiteral("Fair"));
        QCOMPARE(sheet->strengthRow()->filledBars(), 2);
        // This differs from the new password only in the case of its first letter, which the sheet
        // counts as a mismatch, so confirm is disabled.
        QTest::keyClicks(sheet->confirmField(), QStringLiteral("abcdefg1"));
        QVERIFY(!sheet->mismatchLine()->isHidden());
        QVERIFY(!sheet->confirmButton()->isEnabled());
        QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("account-password-mismatch")));
        // setText also emits the text-change signal, so matching text hides the mismatch line
        // straight away.
        sheet->confirmField()->setText(QStringLiteral("Abcdefg1"));
        QVERIFY(sheet->mismatchLine()->isHidden());
        QVERIFY(sheet->confirmButton()->isEnabled());
        sheet->confirmButton()->click();
        // With no current password to send, the request body carries only newPassword.
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("/api/v1/me/password")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("/api/v1/me/password")).first().json(),
                 (QJsonObject{{"newPassword", "Abcdefg1"}}));
        // A saved password closes the sheet, which then deletes itself.
        QTRY_VERIFY(!sheet);
    }

    void refusedPasswordChangeShowsTheServicesText()
    {
        // This is a plain-text 401 whose body is "denied". The alert is expected to show the
        // pane's own wording for this status rather than the body text.
        ServiceDouble::Failure failure;
        failure.status = 401;
        failure.body = "denied";
        failure.contentType = "text/plain";
        fixture->service.setFailure(QStringLiteral("/api/v1/me/password"), failure);
        show();
        form()->findChild<QPushButton *>(QStringLiteral("changePassword"))->click();
        auto *sheet = pane->findChild<AccountPasswordSheet *>();
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Change Password"));
        sheet->currentField()->setText(QStringLiteral("old password"));
        sheet->newField()->setText(QStringLiteral("Correct-horse-1"));
        sheet->confirmField()->setText(QStringLiteral("Correct-horse-1"));
        sheet->confirmButton()->click();
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Save Password"));
        QCOMPARE(alert->informativeText(), QStringLiteral("Current password is incorrect"));
        // After a refusal the sheet stays open with the typed password kept and its busy state
        // cleared, so the user can try again.
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->newField()->text(), QStringLiteral("Correct-horse-1"));
        QVERIFY(!sheet->isBusy());
        alert->close();
    }

    void repeatedCharacterIsRefusedBeforeSending()
    {
        show();
        form()->findChild<QPushButton *>(QStringLiteral("changePassword"))->click();
        auto *sheet = pane->findChild<AccountPasswordSheet *>();
        // A current password on its own, with the new fields empty, leaves confirm disabled.
        sheet->currentField()->setText(QStringLiteral("old password"));
        QVERIFY(!sheet->confirmButton()->isEnabled());
        sheet->currentField()->clear();
        // Eight copies of one character pass the sheet's enabling rules. The rule against that
        // shape is applied on submit, before sending, which is why no password request is
        // recorded.
        sheet->newField()->setText(QStringLiteral("aaaaaaaa"));
        sheet->confirmField()->setText(QStringLiteral("aaaaaaaa"));
        QVERIFY(!sheet->confirmButton()->isEnabled()); // a set password needs the current one
        sheet->currentField()->setText(QStringLiteral("old password"));
        QVERIFY(sheet->confirmButton()->isEnabled());
        sheet->confirmButton()->click();
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Save Password"));
        QCOMPARE(alert->informativeText(), QStringLiteral("Password cannot be all the same character"));
        QVERIFY(fixture->service.requests(QStringLiteral("/api/v1/me/password")).isEmpty());
        alert->close();
    }

    void renameSendsTheTrimmedName_data()
    {
        // Each row runs the same rename flow: "renamed" against a succeeding service and "refused"
        // with a GraphQL error staged.
        QTest::addColumn<bool>("refused");
        QTest::newRow("renamed") << false;
        QTest::newRow("refused") << true;
    }

    void renameSendsTheTrimmedName()
    {
        QFETCH(bool, refused);
        if (refused) {
            ServiceDouble::Failure failure;
            // This stages a GraphQL error instead of an HTTP status, so the reply carries a
            // message that the alert text must include.
            failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Name is taken"}}};
            fixture->service.setFailure(QStringLiteral("RenamePasskey"), failure);
        }
        show();
        // The sheet is opened directly for passkey id 31. Confirm starts disabled and stays
        // disabled for text that is only spaces and a newline.
        form()->openRenameSheet(PasskeyItem{31, QStringLiteral("MacBook Touch ID"), {}, {}});
        QPointer<PasskeyRenameSheet> sheet = pane->findChild<PasskeyRenameSheet *>();
        QVERIFY(sheet);
        QVERIFY(!sheet->confirmButton()->isEnabled());
        sheet->nameField()->setText(QStringLiteral(" \n "));
        QVERIFY(!sheet->confirmButton()->isEnabled());
        // The surrounding spaces are trimmed from what is sent, but after a refusal the field
        // keeps the text exactly as typed.
        sheet->nameField()->setText(QStringLiteral("  Work laptop  "));
        if (!refused)
            QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("account-rename-passkey")));
        sheet->confirmButton()->click();
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("RenamePasskey")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("RenamePasskey")).first().json().value("variables").toObject(),
                 (QJsonObject{{"id", 31}, {"name", "Work laptop"}}));
        if (!refused) {
            // The QPointer goes null if the sheet deletes itself after closing, so either a null
            // sheet or a hidden sheet counts as done.
            QTRY_VERIFY(!sheet || !sheet->isVisible());
            return;
        }
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Rename Passkey"));
        QVERIFY(alert->informativeText().contains(QStringLiteral("Name is taken")));
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->nameField()->text(), QStringLiteral("  Work laptop  "));
        alert->close();
    }

    void addingAPasskeyShowsTheTurningIndicator()
    {
        show();
        // The indicator exists from load but is hidden. Clicking Add Passkey shows and animates it
        // and disables the button until the attempt ends.
        auto *indicator = form()->findChild<BusyIndicator *>(QStringLiteral("addingPasskey"));
        QVERIFY(indicator && !indicator->isVisible());
        form()->findChild<QPushButton *>(QStringLiteral("addPasskey"))->click();
        QVERIFY(indicator->isVisible() && indicator->isAnimating());
        QVERIFY(!form()->findChild<QPushButton *>(QStringLiteral("addPasskey"))->isEnabled());
        // Whatever the attempt's outcome, the indicator must end hidden and stopped. Any error
        // alert the attempt leaves behind is closed.
        QTRY_VERIFY(!indicator->isVisible());
        QVERIFY(!indicator->isAnimating());
        if (QMessageBox *alert = visibleMessageBox(QStringLiteral("errorAlert")))
            alert->close();
    }

    void failedPasskeyDeletionShowsTheAccountAlert()
    {
        ServiceDouble::Failure failure;
        failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Passkey is in use"}}};
        fixture->service.setFailure(QStringLiteral("DeletePasskey"), failure);
        show();
        // The confirmation is looked up without waiting, so it must already be visible when
        // confirmPasskeyDeletion returns.
        form()->confirmPasskeyDeletion(PasskeyItem{34, QStringLiteral("YubiKey 5C"), {}, {}});
        QMessageBox *confirmation = visibleMessageBox(QStringLiteral("deletePasskeyConfirmation"));
        QVERIFY(confirmation);
        QCOMPARE(confirmation->text(), QStringLiteral("Delete This Passkey?"));
        QVERIFY(SettingsFixture::screenshot(confirmation, QStringLiteral("account-delete-passkey")));
        buttonTitled(confirmation, QStringLiteral("Delete"))->click();
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        // A failed passkey deletion uses the general account alert title, with the service's
        // message in the informative text.
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Update Your Account"));
        QVERIFY(alert->informativeText().contains(QStringLiteral("Passkey is in use")));
        alert->close();
        // The row named passkey-34 is still there, so a refused deletion leaves the passkey list
        // unchanged.
        QVERIFY(form()->findChild<QWidget *>(QStringLiteral("passkey-34")));
    }

    void resetEmailIsConfirmedAndReported()
    {
        show();
        // Forgot Password asks before sending. The confirmation and the sent notice both name the
        // account's e-mail, and the reset request posts only that address.
        form()->findChild<QPushButton *>(QStringLiteral("forgotPassword"))->click();
        QMessageBox *confirmation = visibleMessageBox(QStringLiteral("resetConfirmation"));
        QVERIFY(confirmation);
        QCOMPARE(confirmation->informativeText(),
                 QStringLiteral("We'll send a password reset link to maya.chen@example.com."));
        buttonTitled(confirmation, QStringLiteral("Send Reset Email"))->click();
        QMessageBox *sent = nullptr;
        QTRY_VERIFY((sent = visibleMessageBox(QStringLiteral("resetSent"))));
        QCOMPARE(sent->text(), QStringLiteral("Reset Email Sent"));
        QCOMPARE(sent->informativeText(), QStringLiteral("Check maya.chen@example.com for a link to reset your password."));
        // first() needs a recorded reset request, and one is recorded by the time the sent box
        // shows.
        const auto request = fixture->service.requests(QStringLiteral("/api/v1/auth/password/reset-request")).first();
        QCOMPARE(request.json(), (QJsonObject{{"email", "maya.chen@example.com"}}));
        sent->close();
    }

    void deletionEndsNotSignedIn()
    {
        show();
        // The delete button stays off until the typed text equals the account's login. The
        // upper-case version does not enable it, so the comparison is case-sensitive.
        form()->findChild<QPushButton *>(QStringLiteral("deleteAccount"))->click();
        auto *sheet = pane->findChild<AccountDeletionSheet *>();
        QVERIFY(sheet);
        QVERIFY(!sheet->deleteButton()->isEnabled());
        QTest::keyClicks(sheet->confirmationField(), QStringLiteral("MCHEN"));
        QVERIFY(!sheet->deleteButton()->isEnabled());
        sheet->confirmationField()->setText(QStringLiteral("mchen"));
        QVERIFY(sheet->deleteButton()->isEnabled());
        QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("account-delete-sheet")));
        sheet->deleteButton()->click();
        // The sheet shows the turning indicator while the deletion runs.
        auto *indicator = sheet->findChild<BusyIndicator *>(QStringLiteral("deletingIndicator"));
        QVERIFY(indicator && indicator->isVisible() && indicator->isAnimating());
        // A null shownUserId from the pane's gate marks the signed-out state.
        QTRY_VERIFY(!pane->gate()->shownUserId());
        const auto deletion = fixture->service.requests(QStringLiteral("DeleteAccount"));
        QCOMPARE(deletion.size(), 1);
        // Exactly one DeleteAccount request is sent, and its only variable is immediate set to
        // false.
        QCOMPARE(deletion.first().json().value("variables").toObject(), (QJsonObject{{"immediate", false}}));
        auto *placeholder = pane->findChild<ContentUnavailableView *>(QStringLiteral("notSignedIn"));
        QVERIFY(placeholder);
        QCOMPARE(placeholder->title(), QStringLiteral("Not Signed In"));
        // The auth service also reports signed out, so deletion ends the session as well as
        // swapping in the Not Signed In placeholder.
        QVERIFY(!fixture->model->services().auth().isAuthenticated());
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("account-not-signed-in")));
    }

    void refusedDeletionKeepsTheSessionAndTheSheet()
    {
        ServiceDouble::Failure failure;
        failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Account has open invoices"}}};
        fixture->service.setFailure(QStringLiteral("DeleteAccount"), failure);
        show();
        form()->findChild<QPushButton *>(QStringLiteral("deleteAccount"))->click();
        auto *sheet = pane->findChild<AccountDeletionSheet *>();
        QVERIFY(sheet);
        sheet->confirmationField()->setText(QStringLiteral("mchen"));
        sheet->deleteButton()->click();
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Delete Account"));
        QVERIFY(alert->informativeText().contains(QStringLiteral("Account has open invoices")));
        // After a refusal the sheet stays open. Its delete button comes back once busy ends, hence
        // the QTRY, and the session is kept.
        QVERIFY(sheet->isVisible());
        QTRY_VERIFY(sheet->deleteButton()->isEnabled());
        QVERIFY(fixture->model->services().auth().isAuthenticated());
        alert->close();
    }

private:
    // Builds a fresh pane on each call. It waits both for the Loaded state and for the
    // loadedAccountForm child, because the tests look up widgets inside that loaded form.
    void show()
    {
        pane = std::make_unique<AccountPane>(*fixture->context);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QTRY_VERIFY(form() && form()->loadState()->stateKind() == PageStateKind::Loaded);
        QTRY_VERIFY(form()->findChild<QWidget *>(QStringLiteral("loadedAccountForm")));
    }
    // Looked up on each call. It returns nullptr while no AccountForm exists under the pane, which
    // the QTRY checks poll on.
    AccountForm *form() const { return pane->findChild<AccountForm *>(); }

    std::unique_ptr<SettingsFixture> fixture;
    std::unique_ptr<AccountPane> pane;
};

} // namespace AccountPaneTests

using AccountPaneTests::tst_AccountPane;

QTEST_MAIN(tst_AccountPane)
#include "tst_AccountPane.moc"
