/*
 * Shows the auth service's keychain notice as a window-modal alert and removes the alert when the
 * notice clears. sync runs on each notice change: a pending notice replaces any alert with a new
 * one, and None removes it. Closing the alert dismisses the notice in the service.
 */
#include "KeychainNoticeAlert.h"

#include "Services/AuthService.h"

#include <QMessageBox>
#include <QPushButton>

// Parented to the host, so it is deleted with it. The first sync shows a notice that is already
// pending at construction.
KeychainNoticeAlert::KeychainNoticeAlert(AuthService &auth, QWidget *host) : QObject(host), m_auth(auth), m_host(host)
{
    connect(&m_auth, &AuthService::keychainNoticeChanged, this, &KeychainNoticeAlert::sync);
    sync();
}

QString KeychainNoticeAlert::keyringAdvice(const QString &currentDesktops)
{
    // Upper-cased and split on colons, with empty parts dropped. "ubuntu:GNOME" gives UBUNTU and
    // GNOME and so the default-keyring advice.
    const QStringList desktops = currentDesktops.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // KDE is tested first, so "KDE:GNOME" gets the KDE Wallet advice.
    if (desktops.contains(QLatin1String("KDE")))
        return tr("To keep it, turn on KDE Wallet in System Settings, then sign in again.");
    if (desktops.contains(QLatin1String("GNOME")) || desktops.contains(QLatin1String("UNITY"))
        || desktops.contains(QLatin1String("X-CINNAMON")) || desktops.contains(QLatin1String("MATE"))
        || desktops.contains(QLatin1String("BUDGIE")) || desktops.contains(QLatin1String("XFCE")))
        return tr("To keep it, open Passwords and Keys and create a default keyring, then sign in again.");
    return tr("To keep it, install and start a keyring such as GNOME Keyring or KDE Wallet, then sign in again.");
}

std::pair<QString, QString> KeychainNoticeAlert::texts(AuthService::KeychainNotice notice, const QString &currentDesktops)
{
    // The trailing space separates this sentence from the advice appended to it.
    const QString staysSignedIn = tr("You stay signed in until you quit Orvella.") + QLatin1Char(' ');
    switch (notice) {
    case AuthService::KeychainNotice::None:
        break;
    case AuthService::KeychainNotice::SignOutIncomplete:
        return {tr("The keyring could not be cleared."),
                tr("Your sign-in is still stored in the keyring, but it will not be used. Orvella removes it the next "
                   "time it starts.")};
    case AuthService::KeychainNotice::SessionNotSaved:
        return {tr("Your sign-in can't be saved: no keyring is available"),
                staysSignedIn + keyringAdvice(currentDesktops)};
    case AuthService::KeychainNotice::KeyringNotCreated:
        return {tr("Your sign-in can't be saved: the keyring was not created"),
                staysSignedIn
                    + tr("To create the keyring, sign out and sign in again, then choose a password for the new "
                         "keyring when you are asked.")};
    }
    // None breaks out of the switch to two empty strings.
    return {};
}

void KeychainNoticeAlert::sync()
{
    const AuthService::KeychainNotice notice = m_auth.keychainNotice();
    if (notice != AuthService::KeychainNotice::None) {
        const auto [text, details] = texts(notice, qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
        show(text, details);
        return;
    }
    // Disconnected first, so closing the removed alert cannot dismiss a notice through the handler
    // below.
    if (m_alert) {
        m_alert->disconnect(this);
        m_alert->deleteLater();
        m_alert = nullptr;
    }
}

void KeychainNoticeAlert::show(const QString &text, const QString &details)
{
    // A replaced alert is not disconnected; the identity check in its finished handler keeps it
    // from dismissing the new notice.
    if (m_alert)
        m_alert->deleteLater();
    auto *alert = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, m_host->window());
    alert->setObjectName(QStringLiteral("keychainNoticeAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(details);
    alert->setWindowModality(Qt::WindowModal);
    QPushButton *ok = alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("keychainNoticeOK"));
    alert->setDefaultButton(ok);
    // Escape also answers with OK, so every way of closing goes through finished.
    alert->setEscapeButton(ok);
    m_alert = alert;
    connect(alert, &QMessageBox::finished, this, [this, alert] {
        if (m_alert != alert)
            return;
        m_alert = nullptr;
        alert->deleteLater();
        // Told once: closing the alert ends the notice.
        m_auth.dismissKeychainNotice();
    });
    // open() returns at once, and the result arrives through finished.
    alert->open();
}

#include "moc_KeychainNoticeAlert.cpp"
