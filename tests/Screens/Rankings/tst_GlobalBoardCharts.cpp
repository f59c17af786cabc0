/*
 * Checks how GlobalBoardCharts::dailyModel turns a board's series into a daily stacked bar model.
 * Each case builds series with the local helper, runs them through dailyModel and flattens the
 * result with describe into one text line per day for comparison. The cases cover merging days
 * across series, dropping dates that name no day, display names and colours in the legend, and
 * time zones. The zone test changes the process's TZ and restores it through a scope guard, so
 * later tests run in the zone they started in.
 */
#include "Screens/Rankings/GlobalBoardCharts.h"

#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <ctime>

using Points = QList<QPair<QString, double>>;

class tst_GlobalBoardCharts : public QObject
{
    Q_OBJECT

private:
    // Builds a series from (date, value) pairs. Its total is the sum of the values, so a case with
    // no points gets a total of zero.
    static GlobalBoard::Series series(const QString &key, const Points &points)
    {
        GlobalBoard::Series each{key, 0, {}};
        for (const auto &[date, value] : points) {
            each.points.push_back(GlobalBoard::Point{date, value});
            each.total += value;
        }
        return each;
    }

    // "yyyy-MM-dd name=value name=value" per day, as the chart stacks them.
    static QStringList describe(const DailyBarChartModel &model)
    {
        // Converts each stack's date to UTC before formatting it, so the text names the UTC day
        // whatever zone the test runs in.
        QStringList days;
        for (const DailyStack &stack : model.stacks) {
            QString day = stack.date.toUTC().toString(QStringLiteral("yyyy-MM-dd"));
            for (const DailyStack::Segment &segment : stack.segments)
                day += QStringLiteral(" %1=%2").arg(segment.series).arg(segment.value);
            days << day;
        }
        return days;
    }

private Q_SLOTS:
    void stacksTheSeriesPerUtcDay_data()
    {
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<Points>("first");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<Points>("second");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QStringList>("days");

        // The second series lists its days out of order and shares one day with the first. The
        // model must sort the days by calendar date and put both segments on the shared day, in
        // legend order.
        QTest::newRow("agents: shared and own days, in calendar order")
            << "claude_code" << Points{{"2026-12-01", 5}, {"2026-12-02", 3}} << "codex"
            << Points{{"2026-12-02", 7}, {"2026-11-30", 1}} << QStringList{"Claude Code", "Codex"}
            << QStringList{"2026-11-30 Codex=1", "2026-12-01 Claude Code=5", "2026-12-02 Claude Code=3 Codex=7"};
        // Both timestamps fall on the same UTC day, so 4 and 6 stack into one bar. A word, an
        // empty string and an impossible day of the month are each dropped rather than counted.
        QTest::newRow("timestamps count by their day, dates naming none are left out")
            << "git" << Points{{"2026-12-01T00:00:00Z", 4}, {"yesterday", 9}, {"", 2}, {"2026-02-30", 1}} << "npm"
            << Points{{"2026-12-01T23:59:59Z", 6}} << QStringList{"git", "npm"}
            << QStringList{"2026-12-01 git=4 npm=6"};
        // A series with no points still gets a legend entry but adds no segment to any day.
        QTest::newRow("a month boundary and a leap day")
            << "gpt-5" << Points{{"2028-02-29", 2}, {"2028-03-01", 8}} << "claude-opus" << Points{}
            << QStringList{"gpt-5", "claude-opus"} << QStringList{"2028-02-29 gpt-5=2", "2028-03-01 gpt-5=8"};
    }

    void stacksTheSeriesPerUtcDay()
    {
        QFETCH(QString, firstKey);
        QFETCH(Points, first);
        QFETCH(QString, secondKey);
        QFETCH(Points, second);
        QFETCH(QStringList, legend);
        QFETCH(QStringList, days);

        // The first argument is the card's title; only the series and days are compared here.
        const DailyBarChartModel model =
            GlobalBoardCharts::dailyModel(QStringLiteral("Top Commands"), {series(firstKey, first), series(secondKey, second)});
        QStringList names;
        for (const ChartSeries &each : model.series)
            names << each.name;
        QCOMPARE(names, legend);
        QCOMPARE(describe(model), days);
        // Even when one series has no points, the two legend entries must not share a colour.
        QVERIFY(model.series.at(0).color != model.series.at(1).color);
    }

    // A card holds up to eight commands; two of them sharing a colour read as one series.
    void everySeriesOfAFullCardHasItsOwnColour()
    {
        // Eight one-point series stand for a full card.
        std::vector<GlobalBoard::Series> commands;
        for (const char *key : {"git", "ls", "cd", "docker", "kubectl", "npm", "python", "make"})
            commands.push_back(series(QString::fromLatin1(key), {{"2026-12-01", 1}}));
        const DailyBarChartModel model = GlobalBoardCharts::dailyModel(QStringLiteral("Top Commands"), commands);
        QCOMPARE(model.series.size(), 8);
        // Colours are resolved for both light and dark appearance, and each must give eight
        // distinct RGB values.
        for (const bool dark : {false, true}) {
            QSet<QRgb> colours;
            for (const ChartSeries &each : model.series)
                colours.insert(each.color.resolved(dark).rgb());
            QCOMPARE(colours.size(), 8);
        }
    }

    void daysKeepTheirUtcDateInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("west of UTC") << QByteArray("America/Los_Angeles");
        QTest::newRow("east of UTC") << QByteArray("Asia/Tokyo");
        QTest::newRow("fourteen hours east") << QByteArray("Pacific/Kiritimati");
    }

    // The chart lays out, labels and hovers its bars by local calendar day; a UTC day must stay
    // that day there, not the day before west of UTC nor after east of it.
    void daysKeepTheirUtcDateInEveryZone()
    {
        QFETCH(QByteArray, zone);
        // An unset TZ and an empty one behave differently, so the guard checks isNull to decide
        // between unsetting the variable and restoring the old value. tzset makes the C library
        // read the variable again.
        const QByteArray saved = qgetenv("TZ");
        const auto restore = qScopeGuard([saved] {
            if (saved.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", saved);
            tzset();
        });
        // tzset is needed after the change as well; without it the C library could keep using the
        // previous zone.
        qputenv("TZ", zone);
        tzset();

        const DailyBarChartModel model = GlobalBoardCharts::dailyModel(
            QStringLiteral("Coding Agents"), {series("claude_code", {{"2026-11-30", 4}, {"2026-12-01", 6}})});
        QCOMPARE(describe(model).size(), 2);
        // date() gives the calendar day in local time, so this fails if the day's start was moved
        // across midnight by the zone offset.
        QCOMPARE(model.stacks.at(0).date.date(), QDate(2026, 11, 30));
        QCOMPARE(model.dayScale().first, QDate(2026, 11, 30));
        QCOMPARE(model.dayScale().dayCount, 2);
        // Maps a local time to a stack index. 23 hours into the first day must still be index 0,
        // and the start of the second day must be index 1.
        QCOMPARE(model.hoveredStack(QDate(2026, 12, 1).startOfDay()), 1);
        QCOMPARE(model.hoveredStack(QDate(2026, 11, 30).startOfDay().addSecs(23 * 3600)), 0);
    }
};

QTEST_MAIN(tst_GlobalBoardCharts)
#include "tst_GlobalBoardCharts.moc"
