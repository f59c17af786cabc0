/*
 * Drives the email sign-in sheet through its widgets, found by object name, against a fake
 * authentication backend. init builds a fresh fixture, auth service, host window and open sheet
 * for every test function and data row, and cleanup tears them down again. Tests type into the
 * fields, click buttons or send keys, then read back widget state, the sheet's own accessors and
 * the requests the fake service recorded. QTRY_ checks wait on the event loop wherever the sign-in
 * finishes asynchronously.
 */
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Services/Auth/AuthFixture.h"
#include "UI/BusyIndicator.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

class tst_EmailSignInSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsItsTexts();
    void canSubmit_data();
    void canSubmit();
    void returnInEmailMovesToPassword();
    void successClosesSheet();
    void failureShowsAlertAndKeepsValues();
    void signingInBlocksInteractiveDismissal();

private:
    // Looks a widget up by object name anywhere under the sheet. Q_ASSERT is compiled out in
    // release builds, where a missing name returns null and the caller crashes instead of failing
    // cleanly.
    template<typename T>
    T *child(const char *name) const
    {
        auto *widget = m_sheet->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    // Sets both fields without key events, so the tests rely on the sheet reacting to text set
    // this way.
    void type(const QString &email, const QString &password)
    {
        child<QLineEdit>("emailField")->setText(email);
        child<QLineEdit>("passwordField")->setText(password);
    }

    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<AuthService> m_auth;
    // Guarded pointer: the window owns the sheet, so this turns null once the window deletes it.
    QPointer<EmailSignInSheet> m_sheet;
    std::unique_ptr<QWidget> m_window;
};

void tst_EmailSignInSheet::init()
{
    m_fixture = std::make_unique<AuthFixture>();
    m_auth = m_fixture->makeAuth();
    m_window = std::make_unique<QWidget>();
    m_window->show();
    // Parented to the shown window, so open() shows it window-modal over it and returns at once,
    // leaving the test free to drive it.
    m_sheet = new EmailSignInSheet(*m_auth, m_fixture->browser, m_window.get());
    m_sheet->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet));
}

void tst_EmailSignInSheet::cleanup()
{
    // The window goes first and deletes the sheet with it, so the sheet never outlives the auth
    // service and fixture it was built from; the auth service then goes before the fixture that
    // made it.
    m_window.reset();
    m_auth.reset();
    m_fixture.reset();
}

void tst_EmailSignInSheet::showsItsTexts()
{
    QCOMPARE(child<QLabel>("emailSheetTitle")->text(), QStringLiteral("Sign In with Email"));
    QCOMPARE(child<QLabel>("emailSheetSubtitle")->text(), QStringLiteral("Use the email and password you set on 127.0.0.1."));
    QCOMPARE(child<QPushButton>("forgotPasswordLink")->text(), QStringLiteral("Forgot password?"));
    QCOMPARE(child<QPushButton>("signInButton")->text(), QStringLiteral("Sign In"));
    QCOMPARE(child<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QLineEdit>("emailField")->accessibleName(), QStringLiteral("Email"));
    QCOMPARE(child<QLineEdit>("passwordField")->accessibleName(), QStringLiteral("Password"));
    QVERIFY(child<QLineEdit>("emailField")->placeholderText().endsWith(QStringLiteral("@example.com")));
    QCOMPARE(m_sheet->width(), 420);

    child<QPushButton>("forgotPasswordLink")->click();
    // value(0) yields an empty URL when nothing was opened, so a link that opens nothing fails the
    // comparison instead of indexing out of range.
    QCOMPARE(m_fixture->browser.opened.value(0).path(), QStringLiteral("/auth/password-reset"));
}

void tst_EmailSignInSheet::canSubmit_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both filled") << "a@b.c" << "pw" << true;
    // The email is judged after trimming whitespace but the password is not: an email of a space,
    // newline and tab disables Sign In, while three spaces count as a password.
    QTest::newRow("blank email") << " \n\t" << "pw" << false;
    QTest::newRow("empty password") << "a@b.c" << "" << false;
    QTest::newRow("password of spaces") << "a@b.c" << "   " << true;
}

void tst_EmailSignInSheet::canSubmit()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    type(email, password);
    QCOMPARE(child<QPushButton>("signInButton")->isEnabled(), enabled);
    QCOMPARE(m_sheet->canSubmit(), enabled);
}

void tst_EmailSignInSheet::returnInEmailMovesToPassword()
{
    type(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo"));
    // Both fields are filled, yet Return in the email field must only move focus; the empty
    // request list shows nothing was submitted.
    QTest::keyClick(child<QLineEdit>("emailField"), Qt::Key_Return);
    QTRY_VERIFY(child<QLineEdit>("passwordField")->hasFocus());
    QVERIFY(m_fixture->service.requests(QStringLiteral("/api/v1/auth/password/login")).isEmpty());
    QVERIFY(m_sheet->isVisible());
}

void tst_EmailSignInSheet::successClosesSheet()
{
    // The spaces and newline around the email are trimmed before sending, as the request body
    // checked below shows.
    type(QStringLiteral("  demo@orvella.dev\n"), QStringLiteral("orvella-demo"));
    child<QPushButton>("signInButton")->click();
    // These are read straight after the click with no waiting, so the sheet enters its signing-in
    // state before the fake service answers.
    QVERIFY(m_sheet->isSigningIn());
    QVERIFY(!child<QLineEdit>("emailField")->isEnabled());
    QVERIFY(child<BusyIndicator>("signInProgress")->isVisible());
    QVERIFY(child<BusyIndicator>("signInProgress")->isAnimating());
    child<QPushButton>("signInButton")->click(); // a second press does nothing
    QTRY_VERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    QVERIFY(m_auth->isAuthenticated());
    const auto requests = m_fixture->service.requests(QStringLiteral("/api/v1/auth/password/login"));
    // Exactly one request shows that the second press during signing-in was ignored.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).json().value(QStringLiteral("email")).toString(), QStringLiteral("demo@orvella.dev"));
}

void tst_EmailSignInSheet::failureShowsAlertAndKeepsValues()
{
    type(QStringLiteral("demo@orvella.dev"), QStringLiteral("wrong"));
    child<QPushButton>("signInButton")->click();
    // presentedError holds a value while the alert is up, and the alert is found as a child of the
    // sheet by object name.
    QTRY_VERIFY(m_sheet->presentedError().has_value());
    auto *alert = m_sheet->findChild<QMessageBox *>(QStringLiteral("signInErrorAlert"));
    QVERIFY(alert);
    QCOMPARE(alert->windowTitle(), QStringLiteral("Couldn't Sign In"));
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Sign In"));
    QCOMPARE(alert->informativeText(), QStringLiteral("Invalid email or password"));
    QVERIFY(!m_sheet->isSigningIn());
    QCOMPARE(child<QLineEdit>("passwordField")->text(), QStringLiteral("wrong"));
    QVERIFY(child<QPushButton>("signInButton")->isEnabled());
    // Dismissing the alert through its first button clears presentedError but leaves the sheet
    // open with its values kept for a retry.
    alert->buttons().constFirst()->click();
    QTRY_VERIFY(!m_sheet->presentedError().has_value());
    QVERIFY(m_sheet->isVisible());
}

void tst_EmailSignInSheet::signingInBlocksInteractiveDismissal()
{
    // A failure entry that sets only a delay slows the login request; the test still expects it to
    // succeed.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(400);
    m_fixture->service.setFailure(QStringLiteral("/api/v1/auth/password/login"), slow);
    type(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo"));
    child<QPushButton>("signInButton")->click();
    QTest::keyClick(m_sheet, Qt::Key_Escape);
    QVERIFY(m_sheet->isVisible());
    // "Cancel" still closes it, and the sign-in completes all the same.
    child<QPushButton>("cancelButton")->click();
    QVERIFY(!m_sheet->isVisible());
    QTRY_VERIFY(m_auth->isAuthenticated());
}

QTEST_MAIN(tst_EmailSignInSheet)
#include "tst_EmailSignInSheet.moc"
