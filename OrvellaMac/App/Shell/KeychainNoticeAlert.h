#pragma once

#include "Services/AuthService.h"

#include <QObject>
#include <QPointer>

#include <utility>

class QMessageBox;
class QWidget;

// Tells the user, once, what the keychain could not do for the session: a sign-out that left it
// stored (it will not be used), or a sign-in that lives in memory only because no keyring is
// available or the user dismissed its creation. A window-modal alert over the host's window shows while the auth service holds
// the notice; closing it dismisses the notice. Owned by the main window's root.
class KeychainNoticeAlert : public QObject
{
    Q_OBJECT

public:
    KeychainNoticeAlert(AuthService &auth, QWidget *host);

    // The alert while it shows, else null.
    QMessageBox *alert() const { return m_alert; }

    // The desktop's words for turning a keyring on, for the desktops XDG_CURRENT_DESKTOP lists.
    static QString keyringAdvice(const QString &currentDesktops);
    // The alert's text and details for a notice other than None.
    static std::pair<QString, QString> texts(AuthService::KeychainNotice notice, const QString &currentDesktops);

private:
    void sync();
    void show(const QString &text, const QString &details);

    AuthService &m_auth;
    QWidget *m_host;
    QPointer<QMessageBox> m_alert;
};
