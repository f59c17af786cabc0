#pragma once

#include "UI/PresentedError.h"
#include "UI/SheetDialog.h"

#include <exception>
#include <optional>

class AuthService;
class QLineEdit;
class BusyIndicator;
class QPushButton;
class UrlOpener;

// The sheet in which a user signs in with e-mail and password. The welcome screen presents it
// and owns it while it is shown; a successful sign-in closes it.
class EmailSignInSheet : public SheetDialog
{
    Q_OBJECT

public:
    EmailSignInSheet(AuthService &auth, UrlOpener &browser, QWidget *parent = nullptr);

    bool isSigningIn() const { return m_isSigningIn; }
    bool canSubmit() const;
    const std::optional<PresentedError> &presentedError() const { return m_error; }

    void submit();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setSigningIn(bool signingIn);
    void updateControls();
    void finishSignIn(const std::exception_ptr &error);

    AuthService &m_auth;
    UrlOpener &m_browser;
    QLineEdit *m_email;
    QLineEdit *m_password;
    QPushButton *m_signIn;
    BusyIndicator *m_progress;
    bool m_isSigningIn = false;
    std::optional<PresentedError> m_error;
};
