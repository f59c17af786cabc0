#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineTurnAccumulator.h"

#include <QTest>

using namespace TimelineTestEvents;

namespace {

// "id kind seconds [p=promptId] [c=callId]", kind one of user, injected, api, error, decision,
// result, hook.
TimelineEventPtr parseEvent(const QString &spec)
{
    const QStringList parts = spec.split(QLatin1Char(' '));
    static const QHash<QString, AgentEventKind> kinds{
        {"user", AgentEventKind::UserPrompt},       {"injected", AgentEventKind::InjectedPrompt},
        {"api", AgentEventKind::ApiRequest},        {"error", AgentEventKind::ApiError},
        {"decision", AgentEventKind::ToolDecision}, {"result", AgentEventKind::ToolResult},
        {"hook", AgentEventKind::HookExecutionStart}};
    TimelineEvent event = makeEvent(parts.at(0), kinds.value(parts.at(1)), parts.at(2).toLongLong());
    for (const QString &part : parts.mid(3)) {
        if (part.startsWith(QLatin1String("p=")))
            event = withPrompt(std::move(event), part.mid(2));
        else if (part.startsWith(QLatin1String("c=")))
            event = withCall(std::move(event), part.mid(2));
    }
    return std::make_shared<TimelineEvent>(std::move(event));
}

} // namespace

class tst_TimelineTurnAccumulator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesGiveTheTurnsOfOneBuild_data();
    void pagesGiveTheTurnsOfOneBuild();
    void aShorterListStartsOver();
    void pagesAfterAGroupingFromTheStartMoveNoTurn();
};

void tst_TimelineTurnAccumulator::pagesGiveTheTurnsOfOneBuild_data()
{
    QTest::addColumn<QStringList>("events");
    // How many events each page adds, in order.
    QTest::addColumn<QList<int>>("pages");
    // The first changed turn each page reports.
    QTest::addColumn<QList<int>>("firstChanged");

    const QStringList session{"h1 hook 0",          "u1 user 10 p=a",      "a1 api 11 p=a",
                              "d1 decision 12 p=a c=x", "u2 user 20 p=b",  "r1 result 21 p=a c=x",
                              "a2 api 22",          "u3 user 30 p=c",      "e1 error 31 p=c"};
    QTest::newRow("one page") << session << QList<int>{9} << QList<int>{0};
    // The result of a call of the first turn arrives after the second turn opened: that turn
    // changes again, and the turns after it keep their values.
    QTest::newRow("page by page") << session << QList<int>{2, 3, 1, 3} << QList<int>{0, 1, 1, 2};
    QTest::newRow("event by event") << session << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1}
                                    << QList<int>{0, 1, 1, 1, 2, 1, 2, 3, 3};
    QTest::newRow("a page adding nothing") << session << QList<int>{9, 0} << QList<int>{0, 4};
    // A system message's turn takes a number once its prompt arrives; the later turns are
    // numbered again.
    QTest::newRow("a system message gains its prompt")
        << QStringList{"i1 injected 5 p=s", "u1 user 10 p=a", "u0 user 12 p=s", "a1 api 13 p=a"}
        << QList<int>{2, 1, 1} << QList<int>{0, 0, 1};
    // A page of events older than those taken: everything is grouped again, in time order.
    QTest::newRow("a page out of order")
        << QStringList{"u2 user 20 p=b", "a2 api 21 p=b", "u1 user 10 p=a", "a1 api 11 p=a"} << QList<int>{2, 2}
        << QList<int>{0, 0};
}

void tst_TimelineTurnAccumulator::pagesGiveTheTurnsOfOneBuild()
{
    QFETCH(QStringList, events);
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, firstChanged);
    std::vector<TimelineEventPtr> all;
    for (const QString &spec : events)
        all.push_back(parseEvent(spec));

    TimelineTurnAccumulator accumulator;
    std::vector<TimelineEventPtr> loaded;
    std::vector<TimelineTurn> turns;
    QList<int> reported;
    for (int page : pages) {
        const std::vector<TimelineTurn> before = turns;
        loaded.insert(loaded.end(), all.begin() + qsizetype(loaded.size()),
                      all.begin() + qsizetype(loaded.size()) + page);
        const std::size_t first = accumulator.extend(loaded, turns);
        reported.append(int(first));
        QCOMPARE(accumulator.taken(), loaded.size());
        QCOMPARE(turns, TimelineTurnBuilder::buildSharedTimelineTurns(loaded));
        // The turns before the first one reported changed are the ones there before.
        for (std::size_t i = 0; i < first && i < before.size(); ++i)
            QCOMPARE(turns[i], before[i]);
    }
    QCOMPARE(reported, firstChanged);
}

void tst_TimelineTurnAccumulator::aShorterListStartsOver()
{
    // A list replaced by a shorter one (a refresh) is grouped from the start.
    std::vector<TimelineEventPtr> events{parseEvent("u1 user 10 p=a"), parseEvent("u2 user 20 p=b")};
    TimelineTurnAccumulator accumulator;
    std::vector<TimelineTurn> turns;
    accumulator.extend(events, turns);
    QCOMPARE(turns.size(), std::size_t(2));
    const std::vector<TimelineEventPtr> replaced{parseEvent("v1 user 30 p=c")};
    QCOMPARE(accumulator.extend(replaced, turns), std::size_t(0));
    QCOMPARE(turns, TimelineTurnBuilder::buildSharedTimelineTurns(replaced));
}

void tst_TimelineTurnAccumulator::pagesAfterAGroupingFromTheStartMoveNoTurn()
{
    // A long session is grouped from the start on a worker, then grows by pages on the GUI
    // thread: a list made to its size moved every turn on the first page that added one.
    std::vector<TimelineEventPtr> events;
    int second = 0;
    const auto addTurn = [&events, &second](const QString &key) {
        events.push_back(parseEvent(QStringLiteral("u%1 user %2 p=%1").arg(key).arg(++second)));
        events.push_back(parseEvent(QStringLiteral("a%1 api %2 p=%1").arg(key).arg(++second)));
    };
    for (int turn = 0; turn < 64; ++turn)
        addTurn(QString::number(turn));
    TimelineTurnAccumulator accumulator;
    std::vector<TimelineTurn> turns;
    accumulator.extend(events, turns);
    QCOMPARE(turns.size(), std::size_t(64));
    const TimelineTurn *first = turns.data();
    for (int page = 0; page < 4; ++page) {
        for (int turn = 0; turn < 8; ++turn)
            addTurn(QStringLiteral("p%1-%2").arg(page).arg(turn));
        QCOMPARE(accumulator.extend(events, turns), std::size_t(64 + 8 * page));
        QCOMPARE(turns.data(), first);
    }
    QCOMPARE(turns, TimelineTurnBuilder::buildSharedTimelineTurns(events));
}

QTEST_GUILESS_MAIN(tst_TimelineTurnAccumulator)
#include "tst_TimelineTurnAccumulator.moc"
