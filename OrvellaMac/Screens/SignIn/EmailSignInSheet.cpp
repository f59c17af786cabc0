/*
 * Shows a fixed-width, window-modal sheet with e-mail and password fields, a password-reset link,
 * Cancel and Sign In. Each edit re-evaluates whether Sign In is enabled. submit() trims the
 * e-mail, starts the AuthService sign-in and, through captureOutcome, receives any failure as an
 * exception_ptr in finishSignIn. While m_isSigningIn is set, the fields and button are disabled,
 * the busy indicator shows, and Escape and window closing are refused, though Cancel still closes
 * the sheet. Success accepts the sheet, a cancellation ends quietly, and any other failure is kept
 * in m_error while an alert shows it.
 */
#include "EmailSignInSheet.h"

#include "ActionOutcome.h"
#include "Core/ServiceConfiguration.h"
#include "Platform/UrlOpener.h"
#include "Services/AuthService.h"
#include "Stores/StoreError.h"
#include "UI/BusyIndicator.h"
#include "UI/ErrorAlert.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LinkButton.h"
#include "UI/SharedVocabulary.h"

#include <QCloseEvent>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EmailSignInSheet::EmailSignInSheet(AuthService &auth, UrlOpener &browser, QWidget *parent)
    : SheetDialog(parent), m_auth(auth), m_browser(browser)
{
    setObjectName(QStringLiteral("emailSignInSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(420);

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("emailSheetTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(18);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    // The domain is read once; each language change rebuilds the subtitle around the same value.
    const QString domain = ServiceConfiguration::webBaseUrl().host();
    auto *subtitle = new QLabel(this);
    subtitle->setObjectName(QStringLiteral("emailSheetSubtitle"));
    // Plain text, so the domain is never read as markup.
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setWordWrap(true);
    subtitle->setForegroundRole(QPalette::PlaceholderText);

    m_email = new QLineEdit(this);
    m_email->setObjectName(QStringLiteral("emailField"));
    m_email->setPlaceholderText(QStringLiteral("you@example.com"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordField"));
    m_password->setEchoMode(QLineEdit::Password);
    auto *forgot = new LinkButton(QString(), this);
    forgot->setObjectName(QStringLiteral("forgotPasswordLink"));

    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // With autoDefault off, Return in a field is left to the returnPressed connections below
    // rather than pressing a button.
    cancel->setAutoDefault(false);
    m_signIn = new QPushButton(this);
    m_signIn->setObjectName(QStringLiteral("signInButton"));
    m_signIn->setAutoDefault(false);
    m_progress = new BusyIndicator(16, this);
    m_progress->setObjectName(QStringLiteral("signInProgress"));

    auto *header = Layouts::column(nullptr, 4, QMargins(24, 24, 24, 8));
    header->addWidget(title);
    header->addWidget(subtitle);

    auto *passwordCaption = new QHBoxLayout;
    QLabel *passwordTitle = Labels::weighted(Labels::secondary(Labels::plain({}, this)), QFont::DemiBold);
    passwordCaption->addWidget(passwordTitle);
    passwordCaption->addSpacing(8);
    passwordCaption->addStretch();
    passwordCaption->addWidget(forgot);
    auto *fields = Layouts::column(nullptr, 14, QMargins(24, 14, 24, 24));
    auto *emailField = new QVBoxLayout;
    emailField->setSpacing(6);
    QLabel *emailTitle = Labels::weighted(Labels::secondary(Labels::plain({}, this)), QFont::DemiBold);
    emailField->addWidget(emailTitle);
    emailField->addWidget(m_email);
    auto *passwordField = new QVBoxLayout;
    passwordField->setSpacing(6);
    passwordField->addLayout(passwordCaption);
    passwordField->addWidget(m_password);
    fields->addLayout(emailField);
    fields->addLayout(passwordField);

    auto *buttons = Layouts::row(nullptr, -1, QMargins(24, 0, 24, 20));
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->setSpacing(8);
    buttons->addWidget(m_progress);
    buttons->addWidget(m_signIn);

    auto *layout = Layouts::column(this, 0);
    layout->addLayout(header);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_email, &QLineEdit::textChanged, this, &EmailSignInSheet::updateControls);
    connect(m_password, &QLineEdit::textChanged, this, &EmailSignInSheet::updateControls);
    // Return in the e-mail field only moves on; Return in the password field signs in.
    connect(m_email, &QLineEdit::returnPressed, m_password, [this] { m_password->setFocus(); });
    connect(m_password, &QLineEdit::returnPressed, this, &EmailSignInSheet::submit);
    connect(m_signIn, &QPushButton::clicked, this, &EmailSignInSheet::submit);
    // "Cancel" closes the sheet even while a sign-in runs; the sign-in goes on in AuthService.
    connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Opens the password-reset page under the service's web base URL in the external browser.
    connect(forgot, &QPushButton::clicked, this, [this] {
        m_browser.openUrl(ServiceConfiguration::appendingPath(ServiceConfiguration::webBaseUrl(), u"auth/password-reset"));
    });

    // Re-run on each language change; it captures the label pointers by value, and those widgets
    // live as long as the sheet.
    keepTranslated([=, this] {
        setWindowTitle(tr("Sign In with Email"));
        title->setText(windowTitle());
        subtitle->setText(tr("Use the email and password you set on %1.").arg(domain));
        emailTitle->setText(tr("Email"));
        m_email->setAccessibleName(tr("Email"));
        passwordTitle->setText(tr("Password"));
        m_password->setAccessibleName(tr("Password"));
        forgot->setText(tr("Forgot password?"));
        cancel->setText(SharedVocabulary::cancel());
        m_signIn->setText(tr("Sign In"));
    });
    // Both fields start empty, so Sign In starts disabled.
    updateControls();
    m_email->setFocus();
}

// The e-mail is trimmed but the password is not. An e-mail of "  " fails, while a password of " "
// passes.
bool EmailSignInSheet::canSubmit() const
{
    return !m_email->text().trimmed().isEmpty() && !m_password->text().isEmpty();
}

void EmailSignInSheet::submit()
{
    // Return and a click can both arrive during one sign-in; the flag lets only the first start
    // it.
    if (!canSubmit() || m_isSigningIn)
        return;
    setSigningIn(true);
    // The same trimmed e-mail that canSubmit checked is sent, with the password untouched.
    QCoro::connect(captureOutcome(m_auth.signInWithPassword(m_email->text().trimmed(), m_password->text())), this,
                   [this](const ActionOutcome &outcome) { finishSignIn(outcome.error); });
}

void EmailSignInSheet::finishSignIn(const std::exception_ptr &error)
{
    if (!error) {
        // Closes the sheet as accepted first, then clears the busy state.
        accept();
        setSigningIn(false);
        return;
    }
    // A cancelled sign-in is not a failure to report: the sheet simply becomes editable again.
    if (isCancellationError(error)) {
        setSigningIn(false);
        return;
    }
    // m_error is set before the alert and cleared by its dismissal callback, so presentedError()
    // is non-null exactly while the alert is up.
    m_error = PresentedError::fromFailure(tr("Couldn't Sign In"), error);
    setSigningIn(false);
    QMessageBox *alert = showErrorAlert(this, *m_error, [this] { m_error.reset(); });
    alert->setObjectName(QStringLiteral("signInErrorAlert"));
}

void EmailSignInSheet::reject()
{
    // Escape does not close the sheet while a sign-in runs.
    if (m_isSigningIn)
        return;
    // When idle, Escape closes the sheet as rejected.
    QDialog::reject();
}

void EmailSignInSheet::closeEvent(QCloseEvent *event)
{
    if (m_isSigningIn) {
        // Ignoring the event keeps the window open during a sign-in.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void EmailSignInSheet::setSigningIn(bool signingIn)
{
    // Every change of the busy flag goes through here so the controls always follow it.
    m_isSigningIn = signingIn;
    updateControls();
}

void EmailSignInSheet::updateControls()
{
    m_email->setEnabled(!m_isSigningIn);
    m_password->setEnabled(!m_isSigningIn);
    // Sign In needs both an idle sheet and fields that pass canSubmit.
    m_signIn->setEnabled(!m_isSigningIn && canSubmit());
    m_progress->setVisible(m_isSigningIn);
}

#include "moc_EmailSignInSheet.cpp"
