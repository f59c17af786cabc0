/*
 * Checks ReportPeriod arithmetic and the PeriodNavigation helpers against a fixed UTC clock. It
 * covers stepping months and ISO weeks across year ends, finding the period that contains an
 * instant, and a period's range, title and text. It also covers whether forward navigation is
 * allowed and the newest-first list of recent periods. Table-driven slots pair a _data function
 * that adds rows with a slot that fetches each row and compares one result.
 */
#include "UI/PeriodNavigation.h"

#include <QTest>

// Registers ReportPeriod with Qt's meta-type system, which addColumn and QFETCH need in order to
// store it in test rows.
Q_DECLARE_METATYPE(ReportPeriod)

namespace PeriodNavigationTests {

namespace {
// Every instant and range is taken in UTC, so results never depend on the machine's local zone or
// its daylight-saving shifts.
const QTimeZone kUtc = QTimeZone::utc();

// The default hour of noon keeps each instant well away from both midnights, so only the day
// decides which period it falls in.
QDateTime at(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), kUtc);
}
} // namespace

class tst_PeriodNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void advanced_data()
    {
        QTest::addColumn<ReportPeriod>("period");
        QTest::addColumn<int>("steps");
        QTest::addColumn<ReportPeriod>("expected");

        QTest::newRow("January back to December") << ReportPeriod::month(2026, 1) << -1 << ReportPeriod::month(2025, 12);
        QTest::newRow("December forward to January") << ReportPeriod::month(2025, 12) << 1 << ReportPeriod::month(2026, 1);
        // Twenty-seven months back from March 2026 is two years, to March 2024, and three more
        // months, which lands on December 2023.
        QTest::newRow("many months back") << ReportPeriod::month(2026, 3) << -27 << ReportPeriod::month(2023, 12);
        // ISO 2020 has 53 weeks, so one step back from week 1 of 2021 must land on 53 and not on
        // 52.
        QTest::newRow("week 1 back to the last week of a 53-week year") << ReportPeriod::week(2021, 1) << -1 << ReportPeriod::week(2020, 53);
        // 2025 has only 52 ISO weeks, so week 52 steps straight to week 1 of the next year.
        QTest::newRow("last week forward to week 1") << ReportPeriod::week(2025, 52) << 1 << ReportPeriod::week(2026, 1);
        QTest::newRow("week stays in its year") << ReportPeriod::week(2026, 10) << 2 << ReportPeriod::week(2026, 12);
    }

    void advanced()
    {
        QFETCH(ReportPeriod, period);
        QFETCH(int, steps);
        QFETCH(ReportPeriod, expected);
        QCOMPARE(period.advanced(steps), expected);
    }

    void containingAndRange()
    {
        // 1 January 2021 is a Friday of ISO week 53 of 2020.
        QCOMPARE(ReportPeriod::containing(ReportPeriod::Kind::Week, at(2021, 1, 1), kUtc), ReportPeriod::week(2020, 53));
        const ReportPeriod week = ReportPeriod::week(2026, 11);
        // A week's range starts at midnight on its Monday and ends on its Sunday as a plain date,
        // so week 11 spans the 9th to the 15th of March.
        QCOMPARE(week.range(kUtc).start, QDateTime(QDate(2026, 3, 9), QTime(0, 0), kUtc));
        QCOMPARE(week.range(kUtc).end, QDate(2026, 3, 15));
        QCOMPARE(ReportPeriod::month(2024, 2).lastDay(), QDate(2024, 2, 29));
        QCOMPARE(week.dateRangeText(), QStringLiteral("Mar 9, 2026 - Mar 15, 2026"));
        QCOMPARE(week.title(QLocale(QLocale::English)), QStringLiteral("Week 11, 2026"));
        QCOMPARE(ReportPeriod::month(2026, 3).title(QLocale(QLocale::English)), QStringLiteral("March 2026"));
    }

    void forwardStopsAtTheCurrentPeriod_data()
    {
        QTest::addColumn<ReportPeriod>("shown");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("canGoForward");

        QTest::newRow("current month") << ReportPeriod::month(2026, 3) << at(2026, 3, 14) << false;
        QTest::newRow("last month") << ReportPeriod::month(2026, 2) << at(2026, 3, 14) << true;
        // Boundary rows: at the first instant of March, February is over and forward is allowed;
        // one second earlier, February is still current.
        QTest::newRow("next month has just begun") << ReportPeriod::month(2026, 2) << QDateTime(QDate(2026, 3, 1), QTime(0, 0), kUtc) << true;
        QTest::newRow("a second before the next month") << ReportPeriod::month(2026, 2) << QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59), kUtc) << false;
        QTest::newRow("current week") << ReportPeriod::week(2026, 11) << at(2026, 3, 15) << false;
        QTest::newRow("last week") << ReportPeriod::week(2026, 10) << at(2026, 3, 9) << true;
    }

    void forwardStopsAtTheCurrentPeriod()
    {
        QFETCH(ReportPeriod, shown);
        QFETCH(QDateTime, now);
        QFETCH(bool, canGoForward);
        QCOMPARE(PeriodNavigation::canGoForward(shown, now, kUtc), canGoForward);
    }

    void recentPeriods()
    {
        using PeriodNavigation::recentPeriods;
        const auto months = recentPeriods(ReportPeriod::Kind::Month, 4, at(2026, 3, 14), kUtc);
        QCOMPARE(months, (std::vector<ReportPeriod>{ReportPeriod::month(2026, 3), ReportPeriod::month(2026, 2),
                                                    ReportPeriod::month(2026, 1), ReportPeriod::month(2025, 12)}));
        // Midweek early in 2026 already falls in ISO week 2, because week 1 began on the Monday
        // before New Year; three weeks back reach week 52 of 2025.
        const auto weeks = recentPeriods(ReportPeriod::Kind::Week, 3, at(2026, 1, 7), kUtc);
        QCOMPARE(weeks, (std::vector<ReportPeriod>{ReportPeriod::week(2026, 2), ReportPeriod::week(2026, 1),
                                                   ReportPeriod::week(2025, 52)}));
        QVERIFY(recentPeriods(ReportPeriod::Kind::Week, 0, at(2026, 1, 7), kUtc).empty());
    }
};

} // namespace PeriodNavigationTests

using PeriodNavigationTests::tst_PeriodNavigation;

QTEST_GUILESS_MAIN(tst_PeriodNavigation)
#include "tst_PeriodNavigation.moc"
