/*
 * Checks that TeamInvitationStatus::isOpen is true only for a status equal to pending, ignoring
 * letter case, whose expiry lies strictly after now. Each row gives the expiry as seconds from a
 * fixed UTC instant, so results never depend on the clock.
 */
#include "API/TeamInvitationStatus.h"

#include <QTest>
#include <QTimeZone>

class tst_TeamInvitationStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isOpen_data();
    void isOpen();
};

void tst_TeamInvitationStatus::isOpen_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("secondsFromNow");
    QTest::addColumn<bool>("expected");

    QTest::newRow("pending, expires tomorrow") << QStringLiteral("pending") << 86400.0 << true;
    QTest::newRow("upper-case pending") << QStringLiteral("PENDING") << 86400.0 << true;
    QTest::newRow("mixed-case pending") << QStringLiteral("Pending") << 60.0 << true;
    QTest::newRow("accepted") << QStringLiteral("accepted") << 86400.0 << false;
    // Status text is not trimmed.
    QTest::newRow("pending with a trailing blank") << QStringLiteral("pending ") << 86400.0 << false;
    QTest::newRow("pending, expired a second ago") << QStringLiteral("pending") << -1.0 << false;
    // An expiry equal to now counts as closed.
    QTest::newRow("pending, expiring this instant") << QStringLiteral("pending") << 0.0 << false;
}

void tst_TeamInvitationStatus::isOpen()
{
    QFETCH(QString, status);
    QFETCH(double, secondsFromNow);
    QFETCH(bool, expected);

    const QDateTime now = QDateTime::fromSecsSinceEpoch(1797240600, QTimeZone::utc());
    // For example, the tomorrow rows give 1797240600 + 86400 = 1797327000 seconds since the epoch.
    const double expiresAt = double(now.toSecsSinceEpoch()) + secondsFromNow;
    QCOMPARE(OrvellaAPI::TeamInvitationStatus::isOpen(status, expiresAt, now), expected);
}

QTEST_GUILESS_MAIN(tst_TeamInvitationStatus)
#include "tst_TeamInvitationStatus.moc"
