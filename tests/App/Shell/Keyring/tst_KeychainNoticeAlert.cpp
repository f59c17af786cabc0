/*
 * Drives the alert that KeychainNoticeAlert shows over a window when AuthService reports a keyring
 * notice, and the texts it picks for each notice. A sign-out against an in-memory keychain whose
 * token removal is made to stay locked raises the notice, and the alert's OK button clears it
 * again. The notice texts and the desktop-specific advice are also checked as plain functions of a
 * notice and a desktop list.
 */
#include "App/Shell/KeychainNoticeAlert.h"
#include "Services/AuthService.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "KeyringDoubles.h"
#include "TaskRunner.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>

// A sign-out that could not clear the keyring is told once, in words, over the window; closing
// the alert ends the notice. The advice for a missing keyring uses the desktop's own names.
using namespace KeyringDoubles;

class tst_KeychainNoticeAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedSignOutIsToldOnce()
    {
        MemoryKeychainBackend backend;
        KeychainService keychain(backend);
        QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 7)).finished);
        // Removing the stored token now reports StayedLocked, so the sign-out cannot clear the
        // keyring and raises the notice under test.
        backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), KeychainBackend::StayedLocked);
        QNetworkAccessManager network;
        NoBrowser browser;
        AuthService auth(keychain, network, browser, nullptr);
        QWidget window;
        KeychainNoticeAlert notice(auth, &window);
        window.show();
        // No alert exists until a notice arrives.
        QCOMPARE(notice.alert(), nullptr);

        auth.signOut();
        // The alert may come only after events are processed, so QTRY_VERIFY polls for it instead
        // of checking at once.
        QTRY_VERIFY(notice.alert());
        QMessageBox *alert = notice.alert();
        QCOMPARE(alert->text(), QStringLiteral("The keyring could not be cleared."));
        QCOMPARE(alert->informativeText(),
                 QStringLiteral("Your sign-in is still stored in the keyring, but it will not be used. Orvella removes it "
                                "the next time it starts."));
        QCOMPARE(alert->parentWidget(), &window);
        // Plain text keeps markup-like characters in the message from being rendered.
        QCOMPARE(alert->textFormat(), Qt::PlainText);

        // Pressing OK must both drop the alert and reset the service's notice to None, so the
        // notice is told only once.
        alert->findChild<QPushButton *>(QStringLiteral("keychainNoticeOK"))->click();
        QCOMPARE(notice.alert(), nullptr);
        QCOMPARE(auth.keychainNotice(), AuthService::KeychainNotice::None);
    }

    // Cancelling the keyring's own "Choose password for new keyring" prompt is not the absence of
    // a keyring: the alert says the keyring was not created and how to create it.
    void memoryOnlyNoticeSaysWhy_data()
    {
        QTest::addColumn<int>("notice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        QTest::newRow("no keyring") << int(AuthService::KeychainNotice::SessionNotSaved)
                                    << "Your sign-in can't be saved: no keyring is available"
                                    << "You stay signed in until you quit Orvella. To keep it, open Passwords and Keys "
                                       "and create a default keyring, then sign in again.";
        QTest::newRow("creation dismissed")
            << int(AuthService::KeychainNotice::KeyringNotCreated) << "Your sign-in can't be saved: the keyring was not created"
            << "You stay signed in until you quit Orvella. To create the keyring, sign out and sign in again, then "
               "choose a password for the new keyring when you are asked.";
    }

    void memoryOnlyNoticeSaysWhy()
    {
        QFETCH(int, notice);
        QFETCH(QString, text);
        QFETCH(QString, details);
        // The desktop is given as GNOME, so both rows end their details with the GNOME advice.
        const auto shown = KeychainNoticeAlert::texts(AuthService::KeychainNotice(notice), QStringLiteral("GNOME"));
        QCOMPARE(shown.first, text);
        QCOMPARE(shown.second, details);
    }

    void keyringAdviceNamesTheDesktopsTool_data()
    {
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<QString>("advice");
        const QString gnome = QStringLiteral("To keep it, open Passwords and Keys and create a default keyring, then sign in again.");
        const QString kde = QStringLiteral("To keep it, turn on KDE Wallet in System Settings, then sign in again.");
        const QString other = QStringLiteral(
            "To keep it, install and start a keyring such as GNOME Keyring or KDE Wallet, then sign in again.");
        QTest::newRow("GNOME") << "GNOME" << gnome;
        // A colon-separated list such as ubuntu:GNOME still picks the GNOME advice, and X-Cinnamon
        // does too.
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << gnome;
        QTest::newRow("Cinnamon") << "X-Cinnamon" << gnome;
        QTest::newRow("KDE") << "KDE" << kde;
        QTest::newRow("unknown") << "sway" << other;
        // An empty desktop list falls back to the general advice that names both keyrings.
        QTest::newRow("none") << "" << other;
    }

    void keyringAdviceNamesTheDesktopsTool()
    {
        QFETCH(QString, desktops);
        QFETCH(QString, advice);
        QCOMPARE(KeychainNoticeAlert::keyringAdvice(desktops), advice);
    }
};

QTEST_MAIN(tst_KeychainNoticeAlert)
#include "tst_KeychainNoticeAlert.moc"
