/*
 * Checks the pure text and decision functions of RefreshStatus. These are the subtitle joining
 * leading text with an Updated time or Updating…, the refresh tooltip, and whether activation
 * should trigger a refresh. No widgets are made, so it runs under a GUI-less main.
 */
#include "UI/RefreshStatus.h"

#include <QTest>
#include <QTimeZone>

class tst_RefreshStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subtitle_data()
    {
        QTest::addColumn<QString>("leading");
        QTest::addColumn<bool>("hasDate");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<QString>("expected");

        // A null leading string stands for no leading text; parts are joined by " · ", and
        // Updating… takes the time's place while refreshing, even when a date is known.
        QTest::newRow("nothing") << QString() << false << false << "";
        QTest::newRow("leading only") << "12 items" << false << false << "12 items";
        QTest::newRow("refreshing without date") << QString() << false << true << "Updating…";
        QTest::newRow("leading while refreshing") << "12 items" << true << true << "12 items · Updating…";
        QTest::newRow("updated") << QString() << true << false << "Updated 3:45 PM";
        QTest::newRow("leading and updated") << "12 items" << true << false << "12 items · Updated 3:45 PM";
    }

    void subtitle()
    {
        QFETCH(QString, leading);
        QFETCH(bool, hasDate);
        QFETCH(bool, refreshing);
        QFETCH(QString, expected);

        // Seconds are set so the rows also show they are dropped: 15:45:30 prints as 3:45 PM.
        const QDateTime date(QDate(2026, 3, 14), QTime(15, 45, 30), Qt::LocalTime);
        const std::optional<QString> leadingText = leading.isNull() ? std::nullopt : std::optional(leading);
        const std::optional<QDateTime> lastUpdated = hasDate ? std::optional(date) : std::nullopt;
        QCOMPARE(RefreshStatus::subtitle(leadingText, lastUpdated, refreshing, QLocale(QLocale::English, QLocale::UnitedStates)),
                 expected);
    }

    void twentyFourHourLocale()
    {
        const QDateTime date(QDate(2026, 3, 14), QTime(15, 45), Qt::LocalTime);
        QCOMPARE(RefreshStatus::subtitle(std::nullopt, date, false, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("Updated 15:45"));
        // The C locale's short form carries seconds; the status never does.
        const QDateTime withSeconds(QDate(2026, 3, 14), QTime(15, 45, 30), Qt::LocalTime);
        QCOMPARE(RefreshStatus::subtitle(std::nullopt, withSeconds, false, QLocale::c()), QStringLiteral("Updated 15:45"));
    }

    void toolTip()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // The shortcut is rendered with NativeText, so the expected text matches the platform's
        // own form of Ctrl+R.
        const QString command = QStringLiteral("Refresh (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText));
        QCOMPARE(RefreshStatus::refreshToolTip(std::nullopt, false, english), command);
        // Busy without a date still shows only the command.
        QCOMPARE(RefreshStatus::refreshToolTip(std::nullopt, true, english), command);
        const QDateTime date(QDate(2026, 3, 14), QTime(15, 45), Qt::LocalTime);
        // With a date known and a refresh running, Updating… is appended after the command.
        QCOMPARE(RefreshStatus::refreshToolTip(date, true, english), command + QStringLiteral(" · Updating…"));
    }

    void activationDecision_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("ageSeconds"); // -1: nothing loaded yet
        QTest::addColumn<bool>("refreshes");

        // Age must be strictly over 300 seconds: 301 refreshes and 300 does not.
        QTest::newRow("stale") << true << true << false << 301 << true;
        QTest::newRow("exactly five minutes") << true << true << false << 300 << false;
        QTest::newRow("fresh") << true << true << false << 10 << false;
        // Being inactive, switched off or in reduced resource use each blocks a refresh, however
        // stale the data.
        QTest::newRow("became inactive") << false << true << false << 1000 << false;
        QTest::newRow("switched off") << true << false << false << 1000 << false;
        QTest::newRow("reduced resource use") << true << true << true << 1000 << false;
        QTest::newRow("nothing loaded") << true << true << false << -1 << false;
        // The clock set back leaves the last update 5000 seconds in the future, a negative age, so
        // no refresh.
        QTest::newRow("clock set back") << true << true << false << -5000 << false;
    }

    void activationDecision()
    {
        QFETCH(bool, active);
        QFETCH(bool, enabled);
        QFETCH(bool, reduced);
        QFETCH(int, ageSeconds);
        QFETCH(bool, refreshes);

        const QDateTime now(QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc());
        // Turns the age into a last-update time; a negative age puts that time after now.
        const std::optional<QDateTime> lastUpdated = ageSeconds == -1 ? std::nullopt : std::optional(now.addSecs(-ageSeconds));
        QCOMPARE(RefreshStatus::shouldRefreshOnActivation(active, enabled, reduced, lastUpdated, now), refreshes);
    }
};

QTEST_GUILESS_MAIN(tst_RefreshStatus)
#include "tst_RefreshStatus.moc"
