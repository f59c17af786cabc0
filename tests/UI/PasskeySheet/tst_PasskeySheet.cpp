/*
 * UI tests for the passkey sheet, driven against a SoftwareSecurityKey through a
 * SecurityKeyAuthenticator, with SettingsFixture supplying the model, the service double and the
 * defaults. Each test opens AccountPane to add a passkey or WelcomeView to sign in and clicks the
 * passkey button. It then waits through sheetAt until the presenter's sheet is visible at the
 * expected authenticator step, and works the sheet's widgets by object name. The checks cover the
 * texts, requests recorded by the service double, the key's credential count, and any alert or
 * banner. init builds every object fresh for each test, and cleanup destroys them in reverse
 * order.
 */
#include "UI/PasskeySheet.h"

#include "Platform/SecurityKeyAuthenticator.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Settings/AccountForm.h"
#include "Settings/AccountPane.h"
#include "Settings/SettingsFixture.h"
#include "SoftwareSecurityKey.h"
#include "UI/LoadStateView.h"
#include "UI/PasskeySheetPresenter.h"

#include "PseudoTranslator.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using Step = SecurityKeyPrompt::Step;

namespace {

// Scans every widget for a visible QMessageBox named errorAlert and returns the first one found,
// or null.
QMessageBox *visibleAlert()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // A hidden box left over from an earlier step is skipped.
        if (box && box->isVisible() && box->objectName() == QLatin1String("errorAlert"))
            return box;
    }
    return nullptr;
}

// A begin answer whose ceremony may last only timeoutMs.
ServiceDouble::RestHandler loginBeginWithTimeout(int timeoutMs)
{
    // Replaces the double's login/begin reply with a fixed challenge, a timeout of timeoutMs and
    // the endpoints' passkey session id, answered with status 200 as compact JSON.
    return [timeoutMs](const ServiceDouble::RecordedRequest &) {
        const QJsonObject publicKey{{QStringLiteral("challenge"), QStringLiteral("ZGVtby1sb2dpbi1jaGFsbGVuZ2U")},
                                    {QStringLiteral("timeout"), timeoutMs}};
        const QJsonObject body{{QStringLiteral("publicKey"), publicKey},
                               {QStringLiteral("sessionId"), QLatin1String(AuthEndpoints::passkeySessionId)}};
        return ServiceDouble::Reply{200, QJsonDocument(body).toJson(QJsonDocument::Compact)};
    };
}

} // namespace

class tst_PasskeySheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void addedPasskeySignsInAfterSignOut();
    void wrongPin_data();
    void wrongPin();
    void insertKeyThenCancel();
    void followsTheLanguage();
    void cancelWhileWaitingForTouch_data();
    void cancelWhileWaitingForTouch();
    void silentKeyEndsAtTheTimeLimit();
    void noAuthenticatorNoPasskeyButtons();

private:
    // The auth service comes from the fixture's model, so it is only valid between init and
    // cleanup.
    AuthService &auth() { return m_fixture->model->services().auth(); }
    void showAccountPane();
    void showWelcome();
    PasskeySheet *sheetAt(Step step);
    template<typename T>
    T *inSheet(const char *name) { return m_presenter->sheet()->findChild<T *>(QLatin1String(name)); }
    void enterPin(const QString &pin);

    // Fields are built in this order in init, and each later one depends on an earlier one.
    std::unique_ptr<SoftwareSecurityKey> m_key;
    std::unique_ptr<SecurityKeyAuthenticator> m_authenticator;
    std::unique_ptr<SettingsFixture> m_fixture;
    std::unique_ptr<PasskeySheetPresenter> m_presenter;
    std::unique_ptr<AccountPane> m_pane;
    std::unique_ptr<WelcomeView> m_welcome;
};

void tst_PasskeySheet::init()
{
    m_key = std::make_unique<SoftwareSecurityKey>();
    // The authenticator sees the software key through its devices list.
    m_authenticator = std::make_unique<SecurityKeyAuthenticator>(m_key->devices());
    m_fixture = std::make_unique<SettingsFixture>(true, m_authenticator.get());
    // The presenter holds the authenticator by reference, so the authenticator must outlive it.
    m_presenter = std::make_unique<PasskeySheetPresenter>(*m_authenticator);
}

void tst_PasskeySheet::cleanup()
{
    // Destroys the views first and the key last, the reverse of how they depend on one another.
    m_welcome.reset();
    m_pane.reset();
    m_presenter.reset();
    m_fixture.reset();
    m_authenticator.reset();
    m_key.reset();
}

void tst_PasskeySheet::showAccountPane()
{
    m_pane = std::make_unique<AccountPane>(*m_fixture->context);
    m_pane->show();
    // Waits until the pane is exposed and its account form has loaded before any button is used.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    QTRY_VERIFY(m_pane->findChild<QWidget *>(QStringLiteral("loadedAccountForm")));
}

void tst_PasskeySheet::showWelcome()
{
    auth().signOut();
    // Sign-out completes asynchronously, so the test waits for it before building the welcome
    // view.
    QTRY_VERIFY(!auth().isAuthenticated());
    m_welcome = std::make_unique<WelcomeView>(auth(), m_fixture->defaults.defaults(), m_fixture->model->services().browser());
    m_welcome->resize(900, 1400);
    m_welcome->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_welcome.get()));
}

PasskeySheet *tst_PasskeySheet::sheetAt(Step step)
{
    // qWaitFor polls the event loop up to its default timeout; on timeout this returns null so the
    // caller's QVERIFY fails.
    if (!QTest::qWaitFor([&] { return m_presenter->sheet() && m_presenter->sheet()->isVisible() && m_authenticator->step() == step; }))
        return nullptr;
    return m_presenter->sheet();
}

void tst_PasskeySheet::enterPin(const QString &pin)
{
    // Types the PIN into the field and submits it with Continue.
    QTest::keyClicks(inSheet<QLineEdit>("passkeyPin"), pin);
    inSheet<QPushButton>("passkeyContinue")->click();
}

void tst_PasskeySheet::addedPasskeySignsInAfterSignOut()
{
    m_key->setPin(QStringLiteral("4821"));
    showAccountPane();
    auto *add = m_pane->findChild<QPushButton *>(QStringLiteral("addPasskey"));
    QVERIFY(add->isVisible());
    add->click();
    PasskeySheet *sheet = sheetAt(Step::EnterPin);
    QVERIFY(sheet);
    // Over the window the user is in, like any sheet.
    QCOMPARE(sheet->parentWidget(), m_pane.get());
    QVERIFY(sheet->isModal());
    QCOMPARE(inSheet<QLabel>("passkeyTitle")->text(), QStringLiteral("Add a Passkey"));
    QCOMPARE(inSheet<QLabel>("passkeyMessage")->text(), QStringLiteral("Enter your security key's PIN."));
    QVERIFY(!inSheet<QLabel>("passkeyPinIssue")->isVisible());
    // screenshot reports success as a bool, so a failed capture fails the test.
    QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("passkey-sheet-pin")));
    enterPin(QStringLiteral("4821"));
    QTRY_VERIFY(!m_presenter->sheet());
    // The finish request is recorded asynchronously, so the check retries until exactly one has
    // arrived.
    QTRY_COMPARE(m_fixture->service.requests(QStringLiteral("/api/v1/passkey/register/finish")).size(), 1);
    QCOMPARE(m_key->credentialCount(), 1);
    QVERIFY(!visibleAlert());

    // The credential added above must now sign in after a sign-out, ending as the demo user with
    // the sheet closed.
    showWelcome();
    m_welcome->findChild<QPushButton *>(QStringLiteral("provider.passkey"))->click();
    QVERIFY(sheetAt(Step::EnterPin));
    QCOMPARE(inSheet<QLabel>("passkeyTitle")->text(), QStringLiteral("Sign In with a Passkey"));
    enterPin(QStringLiteral("4821"));
    QTRY_VERIFY(auth().isAuthenticated());
    QCOMPARE(auth().currentUser()->id, AuthEndpoints::demoUserId);
    QVERIFY(!m_presenter->sheet());
}

void tst_PasskeySheet::wrongPin_data()
{
    QTest::addColumn<int>("retries");
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QString>("alert");
    // With 8 retries one wrong PIN leaves 7; with 1 retry the wrong PIN blocks the key and ends
    // with an alert instead.
    QTest::newRow("attempts left") << 8 << "Wrong PIN. Attempts left: 7." << QString();
    QTest::newRow("blocked") << 1 << QString()
                             << "Passkey operation failed: Your security key's PIN is blocked. Reset the key to use it again.";
}

// A wrong PIN keeps the sheet open with the attempts left, and the right one then goes through;
// the last wrong attempt ends the ceremony with the blocked key's text.
void tst_PasskeySheet::wrongPin()
{
    QFETCH(int, retries);
    QFETCH(QString, issue);
    QFETCH(QString, alert);
    // The second argument is the number of retries the key allows.
    m_key->setPin(QStringLiteral("4821"), retries);
    showAccountPane();
    m_pane->findChild<QPushButton *>(QStringLiteral("addPasskey"))->click();
    QVERIFY(sheetAt(Step::EnterPin));
    enterPin(QStringLiteral("0000"));
    if (alert.isEmpty()) {
        QTRY_VERIFY(m_authenticator->pinWasWrong());
        QCOMPARE(inSheet<QLabel>("passkeyPinIssue")->text(), issue);
        QVERIFY(inSheet<QLabel>("passkeyPinIssue")->isVisible());
        // The field is cleared after a wrong PIN so the next attempt starts empty.
        QVERIFY(inSheet<QLineEdit>("passkeyPin")->text().isEmpty());
        QVERIFY(SettingsFixture::screenshot(m_presenter->sheet(), QStringLiteral("passkey-sheet-wrong-pin")));
        enterPin(QStringLiteral("4821"));
        QTRY_COMPARE(m_key->credentialCount(), 1);
        QTRY_VERIFY(!m_presenter->sheet());
    } else {
        QTRY_VERIFY(visibleAlert());
        QCOMPARE(visibleAlert()->informativeText(), alert);
        QVERIFY(!m_presenter->sheet());
        QCOMPARE(m_key->credentialCount(), 0);
        // Closing the alert keeps it from being found by visibleAlert later.
        visibleAlert()->close();
    }
}

// The language changes while the sheet asks for the PIN: it stays open with the digits typed
// so far, and its texts are in the new language.
void tst_PasskeySheet::followsTheLanguage()
{
    m_key->setPin(QStringLiteral("4821"));
    showAccountPane();
    m_pane->findChild<QPushButton *>(QStringLiteral("addPasskey"))->click();
    PasskeySheet *sheet = sheetAt(Step::EnterPin);
    QVERIFY(sheet);
    QTest::keyClicks(inSheet<QLineEdit>("passkeyPin"), QStringLiteral("48"));

    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The guard removes the translator even when a check fails and returns early.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Installing a translator triggers a language change, so the test waits until the title is
    // retranslated.
    QTRY_VERIFY(PseudoTranslator::isWrapped(inSheet<QLabel>("passkeyTitle")->text()));

    // The same sheet pointer shows the sheet was retranslated in place rather than rebuilt.
    QCOMPARE(m_presenter->sheet(), sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(inSheet<QLineEdit>("passkeyPin")->text(), QStringLiteral("48"));
    QVERIFY(PseudoTranslator::isWrapped(sheet->windowTitle()));
    QVERIFY(PseudoTranslator::isWrapped(inSheet<QLabel>("passkeyMessage")->text()));
    QVERIFY(PseudoTranslator::isWrapped(inSheet<QLineEdit>("passkeyPin")->placeholderText()));
    QVERIFY(PseudoTranslator::isWrapped(inSheet<QPushButton>("passkeyCancel")->text()));
    QVERIFY(PseudoTranslator::isWrapped(inSheet<QPushButton>("passkeyContinue")->text()));
    inSheet<QPushButton>("passkeyCancel")->click();
    QTRY_VERIFY(!m_presenter->sheet());
}

// With no key plugged in the sheet asks for one; Cancel brings back the welcome screen.
void tst_PasskeySheet::insertKeyThenCancel()
{
    // With the key absent the ceremony stops at the InsertKey step.
    m_key->setPresent(false);
    showWelcome();
    auto *passkey = m_welcome->findChild<QPushButton *>(QStringLiteral("provider.passkey"));
    passkey->click();
    PasskeySheet *sheet = sheetAt(Step::InsertKey);
    QVERIFY(sheet);
    QCOMPARE(inSheet<QLabel>("passkeyMessage")->text(), QStringLiteral("Insert your security key. It must be a FIDO2 key."));
    QVERIFY(!inSheet<QLineEdit>("passkeyPin")->isVisible());
    QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("passkey-sheet-insert-key")));
    inSheet<QPushButton>("passkeyCancel")->click();
    QTRY_VERIFY(!m_presenter->sheet());
    // After Cancel the welcome button gets its normal text back, and no error banner is shown.
    QTRY_COMPARE(passkey->text(), QStringLiteral("Continue with Passkey"));
    QVERIFY(!m_welcome->findChild<QWidget *>(QStringLiteral("errorBanner")));
    QVERIFY(!auth().isAuthenticated());
}

void tst_PasskeySheet::cancelWhileWaitingForTouch_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void tst_PasskeySheet::cancelWhileWaitingForTouch()
{
    QFETCH(bool, escape);
    // The key holds its answer until it is touched, which keeps the ceremony at the Touch step.
    m_key->setTouch(SoftwareSecurityKey::Touch::WhenTouched);
    showWelcome();
    m_welcome->findChild<QPushButton *>(QStringLiteral("provider.passkey"))->click();
    QVERIFY(sheetAt(Step::Touch));
    QCOMPARE(inSheet<QLabel>("passkeyMessage")->text(), QStringLiteral("Touch your security key"));
    // Cancelling only after the key is actually waiting tests that the cancel reaches the key
    // itself.
    QTRY_VERIFY(m_key->isWaitingForTouch());
    if (escape)
        QTest::keyClick(m_presenter->sheet(), Qt::Key_Escape);
    else
        inSheet<QPushButton>("passkeyCancel")->click();
    QTRY_VERIFY(!m_presenter->sheet());
    QTRY_VERIFY(!m_key->isWaitingForTouch());
    QVERIFY(!m_welcome->findChild<QWidget *>(QStringLiteral("errorBanner")));
    // A cancelled sign-in must never reach login/finish.
    QVERIFY(m_fixture->service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).isEmpty());
}

// A key that answers nothing ends the sign-in at the options' time limit, with a sentence.
void tst_PasskeySheet::silentKeyEndsAtTheTimeLimit()
{
    m_key->setTouch(SoftwareSecurityKey::Touch::Silent);
    // The begin reply limits the ceremony to 300 ms, and the silent key never answers within it.
    m_fixture->service.setRestHandler("POST", QStringLiteral("/api/v1/auth/passkey/login/begin"), loginBeginWithTimeout(300));
    showWelcome();
    m_welcome->findChild<QPushButton *>(QStringLiteral("provider.passkey"))->click();
    QVERIFY(sheetAt(Step::Touch));
    // The 5000 ms wait leaves room for the 300 ms limit and for the banner to appear.
    QTRY_VERIFY_WITH_TIMEOUT(m_welcome->findChild<QWidget *>(QStringLiteral("errorBanner")), 5000);
    QCOMPARE(m_welcome->findChild<QLabel *>(QStringLiteral("bannerMessage"))->text(),
             QStringLiteral("Passkey operation failed: The security key request timed out."));
    QVERIFY(!m_presenter->sheet());
}

// Without an authenticator (a build without libfido2) no button offers what can only fail.
void tst_PasskeySheet::noAuthenticatorNoPasskeyButtons()
{
    // Runs with no presenter and with a fixture that is given no authenticator.
    m_presenter.reset();
    m_fixture = std::make_unique<SettingsFixture>(true, nullptr);
    showAccountPane();
    QVERIFY(m_pane->findChild<QPushButton *>(QStringLiteral("addPasskey"))->isHidden());
    showWelcome();
    QVERIFY(m_welcome->findChild<QPushButton *>(QStringLiteral("provider.passkey"))->isHidden());
    // Only the passkey provider is hidden; other providers such as Google stay visible.
    QVERIFY(!m_welcome->findChild<QPushButton *>(QStringLiteral("provider.google"))->isHidden());
}

QTEST_MAIN(tst_PasskeySheet)
#include "tst_PasskeySheet.moc"
