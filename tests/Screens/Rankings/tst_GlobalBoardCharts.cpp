#include "Screens/Rankings/GlobalBoardCharts.h"

#include <QTest>

using Points = QList<QPair<QString, double>>;

class tst_GlobalBoardCharts : public QObject
{
    Q_OBJECT

private:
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

        QTest::newRow("agents: shared and own days, in calendar order")
            << "claude_code" << Points{{"2026-12-01", 5}, {"2026-12-02", 3}} << "codex"
            << Points{{"2026-12-02", 7}, {"2026-11-30", 1}} << QStringList{"Claude Code", "Codex"}
            << QStringList{"2026-11-30 Codex=1", "2026-12-01 Claude Code=5", "2026-12-02 Claude Code=3 Codex=7"};
        QTest::newRow("timestamps count by their day, dates naming none are left out")
            << "git" << Points{{"2026-12-01T00:00:00Z", 4}, {"yesterday", 9}, {"", 2}, {"2026-02-30", 1}} << "npm"
            << Points{{"2026-12-01T23:59:59Z", 6}} << QStringList{"git", "npm"}
            << QStringList{"2026-12-01 git=4 npm=6"};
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

        const DailyBarChartModel model =
            GlobalBoardCharts::dailyModel(QStringLiteral("Top Commands"), {series(firstKey, first), series(secondKey, second)});
        QStringList names;
        for (const ChartSeries &each : model.series)
            names << each.name;
        QCOMPARE(names, legend);
        QCOMPARE(describe(model), days);
        QVERIFY(model.series.at(0).color != model.series.at(1).color);
    }
};

QTEST_MAIN(tst_GlobalBoardCharts)
#include "tst_GlobalBoardCharts.moc"
