/*
 * Checks TimelineFilter: which turns and items stay visible for a set of enabled categories, how
 * items are counted per category, and how a text query narrows the visible turns. Helpers build a
 * turn with an optional user prompt and an optional injected system message, a tool call whose
 * result failed after a given decision, and the list of a turn's item ids. visibleTurn filters one
 * turn into an optional VisibleTurn, and visibleTurns filters a list while keeping order and each
 * turn's index. applySearch then narrows VisibleTurns by text, and visibleMatchingTurns must give
 * the same result in one call. TimelineTurnItems is also checked for shared storage and comparison
 * by value.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineFilter.h"
#include "Stores/Timeline/TimelineTurnBuilder.h"

#include <QTest>

namespace TimelineFilterTests {

using namespace TimelineTestEvents;
using TimelineFilter::VisibleTurn;
using C = TimelineCategory;

namespace {

// Passed to every search, because summaries are among the texts searched.
const QLocale english(QLocale::English, QLocale::UnitedStates);

ToolCall failedCall(const QString &decision)
{
    // The call id is always "call-event-20", whatever the decision, so id checks can name it.
    ToolCall call;
    call.id = QStringLiteral("call-event-20");
    call.decision = makeEvent(QStringLiteral("event-20"), AgentEventKind::ToolDecision, 2);
    call.decision->extras.edit().decision = decision;
    call.result = makeEvent(QStringLiteral("event-21"), AgentEventKind::ToolResult, 3);
    call.result->success = false;
    return call;
}

TimelineTurn turnWith(std::vector<TimelineItem> items, bool prompt = true, bool system = false)
{
    // Every turn built here has the id "turn-P" until a test sets its own.
    TimelineTurn turn;
    turn.id = QStringLiteral("turn-P");
    // A system turn gets number 0 and any other turn gets number 1.
    turn.number = system ? 0 : 1;
    if (prompt) {
        // The prompt text "cafe menu" is what the searches for "CAFÉ" and "menu" find.
        turn.prompt = makeEvent(QStringLiteral("event-1"), AgentEventKind::UserPrompt, 1);
        turn.prompt->prompt = QStringLiteral("Please make the cafe menu load faster");
    }
    if (system)
        turn.systemMessage = makeEvent(QStringLiteral("event-2"), AgentEventKind::InjectedPrompt, 1);
    turn.items = std::move(items);
    return turn;
}

QStringList ids(const TimelineTurnItems &items)
{
    // Reduces a list of items to their ids, so comparisons read as plain strings.
    QStringList list;
    for (const TimelineItem &item : items)
        list.append(item.id());
    return list;
}

} // namespace

class tst_TimelineFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamEvents_data()
    {
        // Streaming events are shown only when they have something to say: a completed sub-kind, a
        // failure, or error text.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("eventKind");
        QTest::addColumn<int>("success"); // -1 absent
        QTest::addColumn<QString>("error"); // "-" absent
        QTest::addColumn<bool>("shown");
        const int websocket = int(AgentEventKind::WebsocketEvent);
        const int sse = int(AgentEventKind::SseEvent);
        QTest::newRow("completed websocket") << websocket << "response.completed" << 1 << "-" << true;
        QTest::newRow("quiet websocket delta") << websocket << "response.delta" << 1 << "-" << false;
        // An empty error string counts as no error, so this delta stays quiet.
        QTest::newRow("quiet without success") << sse << "response.delta" << -1 << "" << false;
        QTest::newRow("failed delta") << websocket << "response.delta" << 0 << "-" << true;
        // Error text makes a delta visible even when it succeeded.
        QTest::newRow("delta with an error") << sse << "response.delta" << 1 << "reset by peer" << true;
        // Without a sub-kind, a successful stream event stays quiet.
        QTest::newRow("no sub-kind is quiet") << sse << "-" << 1 << "-" << false;
    }

    void streamEvents()
    {
        QFETCH(int, kind);
        QFETCH(QString, eventKind);
        QFETCH(int, success);
        QFETCH(QString, error);
        QFETCH(bool, shown);
        TimelineEvent e = makeEvent(QStringLiteral("event-5"), AgentEventKind(kind), 5);
        if (eventKind != QLatin1String("-"))
            e.extras.edit().eventKind = eventKind;
        if (success >= 0)
            e.success = success == 1;
        if (error != QLatin1String("-"))
            e.extras.edit().error = error;
        // The turn has no prompt, so the stream item alone decides whether the turn is visible.
        const TimelineTurn turn = turnWith({TimelineItem::event(e)}, false);
        const TimelineCategorySet everything{C::Prompts, C::Tools, C::Api, C::Errors, C::System};
        QCOMPARE(TimelineFilter::visibleTurn(turn, everything).has_value(), shown);
        const TimelineFilter::CategoryCounts counts = TimelineFilter::categoryCounts({turn});
        // The Api count appears exactly when the event is shown.
        QCOMPARE(counts.contains(C::Api), shown);
    }

    void failedCallsShowUnderErrors_data()
    {
        // A failed call appears under Errors only after an accepted decision; denied or aborted
        // failures do not.
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("shownWithErrorsOnly");
        QTest::newRow("accepted") << "accept" << true;
        QTest::newRow("denied") << "reject" << false;
        QTest::newRow("aborted") << "abort" << false;
    }

    void failedCallsShowUnderErrors()
    {
        QFETCH(QString, decision);
        QFETCH(bool, shownWithErrorsOnly);
        const TimelineTurn turn = turnWith({TimelineItem::toolCall(failedCall(decision))}, false);
        QCOMPARE(TimelineFilter::visibleTurn(turn, {C::Errors}).has_value(), shownWithErrorsOnly);
        // It is always visible under Tools, whatever the decision.
        QVERIFY(TimelineFilter::visibleTurn(turn, {C::Tools}).has_value());
        // Counted under tools only.
        const TimelineFilter::CategoryCounts counts = TimelineFilter::categoryCounts({turn});
        // The map holds no Errors key, even in the accepted case that shows under Errors alone.
        QCOMPARE(counts, (TimelineFilter::CategoryCounts{{C::Tools, 1}}));
    }

    void promptsAndSystemMessagesKeepTheirTurns()
    {
        const TimelineEvent hook = makeEvent(QStringLiteral("event-9"), AgentEventKind::HookExecutionStart, 2);
        const TimelineTurn system = turnWith({}, false, true);
        // A system turn with no items is hidden under the default set.
        QVERIFY(!TimelineFilter::visibleTurn(system, TimelineCategorySet::defaultEnabled()));
        // With System enabled, the message alone keeps the turn, but there is no prompt to show
        // and no items.
        const std::optional<VisibleTurn> withSystem = TimelineFilter::visibleTurn(system, {C::System});
        QVERIFY(withSystem);
        QVERIFY(!withSystem->showPrompt);
        QVERIFY(withSystem->items.empty());

        const TimelineTurn prompted = turnWith({TimelineItem::event(hook)});
        // The hook event passes neither Tools nor Api, and the turn has nothing else.
        QVERIFY(!TimelineFilter::visibleTurn(prompted, {C::Tools, C::Api}));
        // With Prompts enabled, the prompt alone keeps the turn, with its items empty.
        const std::optional<VisibleTurn> shown = TimelineFilter::visibleTurn(prompted, {C::Prompts});
        QVERIFY(shown && shown->showPrompt && shown->items.empty());
    }

    // A visible turn whose items all pass holds the turn's own list instead of a copy of it;
    // one that drops some holds only the ones that pass, and the turn keeps all of its own.
    void visibleItemsShareTheTurnsListWhenAllPass()
    {
        const TimelineTurn turn = turnWith({TimelineItem::event(makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiRequest, 3)),
                                            TimelineItem::toolCall(failedCall(QStringLiteral("accept")))});
        const std::optional<VisibleTurn> all = TimelineFilter::visibleTurn(turn, {C::Api, C::Tools});
        QVERIFY(all);
        // Both the visible list and the VisibleTurn's own copy of the turn point at the turn's
        // storage.
        QVERIFY(all->items.isSharedWith(turn.items));
        QVERIFY(all->turn.items.isSharedWith(turn.items));

        const std::optional<VisibleTurn> some = TimelineFilter::visibleTurn(turn, {C::Tools});
        QVERIFY(some);
        // The filtered list is new storage, and the turn's own list still holds both items.
        QVERIFY(!some->items.isSharedWith(turn.items));
        QCOMPARE(ids(some->items), QStringList{"call-event-20"});
        QCOMPARE(ids(turn.items), (QStringList{"event-9", "call-event-20"}));
    }

    // Lists compare by their entries, and appending to a copy leaves the list it was copied from.
    void itemListsCompareByValue()
    {
        const TimelineItem request = TimelineItem::event(makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiRequest, 3));
        const TimelineTurnItems one{request};
        TimelineTurnItems copy = one;
        // A copy shares storage until it is changed.
        QVERIFY(copy.isSharedWith(one));
        // Equality compares entries, so a list built separately with the same event equals it.
        QCOMPARE(copy, (TimelineTurnItems{TimelineItem::event(makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiRequest, 3))}));
        // Appending gives the copy its own storage, and the original keeps its single entry.
        copy.push_back(TimelineItem::event(makeEvent(QStringLiteral("event-10"), AgentEventKind::ApiError, 4)));
        QCOMPARE(ids(copy), (QStringList{"event-9", "event-10"}));
        QCOMPARE(ids(one), QStringList{"event-9"});
        QVERIFY(copy != one);
        // A list made from an empty vector equals a default-constructed one.
        QCOMPARE(TimelineTurnItems(std::vector<TimelineItem>{}), TimelineTurnItems());
    }

    void visibleTurnsKeepOrderAndDropEmptyOnes()
    {
        TimelineTurn first = turnWith({TimelineItem::event(makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiError, 3))}, false);
        first.id = QStringLiteral("turn-A");
        // The Auth event does not pass the default set, so turn-B disappears.
        TimelineTurn hidden = turnWith({TimelineItem::event(makeEvent(QStringLiteral("event-8"), AgentEventKind::Auth, 3))}, false);
        hidden.id = QStringLiteral("turn-B");
        // turn-C has no items but keeps its prompt, so it stays.
        TimelineTurn last = turnWith({});
        last.id = QStringLiteral("turn-C");
        const std::vector<TimelineTurn> turns{first, hidden, last};
        const std::vector<VisibleTurn> visible = TimelineFilter::visibleTurns(turns, TimelineCategorySet::defaultEnabled());
        QCOMPARE(visible.size(), std::size_t(2));
        QCOMPARE(visible[0].turn.id, QStringLiteral("turn-A"));
        QCOMPARE(visible[1].turn.id, QStringLiteral("turn-C"));
        // Each knows its place among the turns, and filtering from a later turn gives the tail.
        QCOMPARE(visible[0].index, std::size_t(0));
        QCOMPARE(visible[1].index, std::size_t(2));
        // Starting from 1 or 2 both give turn-C only, still with its index of 2 among all turns.
        for (std::size_t from : {1, 2})
            QCOMPARE(TimelineFilter::visibleTurns(turns, TimelineCategorySet::defaultEnabled(), from),
                     std::vector<VisibleTurn>{visible[1]});
        // A start of 3, the list size, or of 9 gives an empty result rather than an out-of-range
        // access.
        QVERIFY(TimelineFilter::visibleTurns(turns, TimelineCategorySet::defaultEnabled(), 3).empty());
        QVERIFY(TimelineFilter::visibleTurns(turns, TimelineCategorySet::defaultEnabled(), 9).empty());
    }

    void countsCoverEveryTurn()
    {
        ToolCall ok;
        ok.id = QStringLiteral("call-event-30");
        ok.result = makeEvent(QStringLiteral("event-30"), AgentEventKind::ToolResult, 4);
        TimelineTurn turn = turnWith({TimelineItem::toolCall(ok), TimelineItem::toolCall(failedCall(QStringLiteral("allow"))),
                                      TimelineItem::event(makeEvent(QStringLiteral("event-31"), AgentEventKind::InternalError, 5))},
                                     true, true);
        // The second turn is empty and has no prompt, so it adds nothing to the counts.
        const TimelineFilter::CategoryCounts counts = TimelineFilter::categoryCounts({turn, turnWith({}, false)});
        // Both calls count under Tools whatever their outcome, the internal error counts under
        // Errors, and the prompt and the system message count once each.
        QCOMPARE(counts, (TimelineFilter::CategoryCounts{{C::Prompts, 1}, {C::Tools, 2}, {C::Errors, 1}, {C::System, 1}}));
    }

    void search()
    {
        ToolCall grep;
        grep.id = QStringLiteral("call-event-40");
        grep.result = makeEvent(QStringLiteral("event-40"), AgentEventKind::ToolResult, 4);
        grep.result->extras.edit().toolName = QStringLiteral("Grep");
        grep.result->extras.edit().toolOutput = QStringLiteral("src/Menu.cpp:12: slowQuery()");
        ToolCall read;
        read.id = QStringLiteral("call-event-41");
        read.result = makeEvent(QStringLiteral("event-41"), AgentEventKind::ToolResult, 5);
        read.result->extras.edit().toolName = QStringLiteral("Read");
        read.result->extras.edit().toolParameters = decodeTimelineAttributes(QStringLiteral(R"({"file_path": "/src/Caf\u00e9.swift"})"));
        TimelineEvent response = makeEvent(QStringLiteral("event-42"), AgentEventKind::AssistantResponse, 6);
        response.extras.edit().response = QStringLiteral("Done: the menu now loads lazily.");
        const TimelineTurn turn = turnWith({TimelineItem::toolCall(grep), TimelineItem::toolCall(read), TimelineItem::event(response)});
        const std::vector<VisibleTurn> visible = TimelineFilter::visibleTurns({turn}, TimelineCategorySet::defaultEnabled());

        // A query of only whitespace leaves the visible turns unchanged.
        QCOMPARE(TimelineFilter::applySearch(visible, QStringLiteral("  \n "), english), visible);
        // Matching ignores case: "slowquery" finds "slowQuery()" in the Grep output, and only that
        // item stays.
        QCOMPARE(ids(TimelineFilter::applySearch(visible, QStringLiteral("slowquery"), english).at(0).items),
                 QStringList{"call-event-40"});
        // "CAFÉ" finds the prompt's "cafe": the whole turn stays.
        const std::vector<VisibleTurn> byPrompt = TimelineFilter::applySearch(visible, QStringLiteral("CAF\u00c9"), english);
        QCOMPARE(byPrompt, visible);
        // The input summary of the Read call holds "Café"; "cafe.swift" finds it.
        QCOMPARE(ids(TimelineFilter::applySearch(visible, QStringLiteral("cafe.swift"), english).at(0).items),
                 QStringList{"call-event-41"});
        // The response text is searched as well, ignoring case.
        QCOMPARE(ids(TimelineFilter::applySearch(visible, QStringLiteral("LAZILY"), english).at(0).items),
                 QStringList{"event-42"});
        // Labels and summaries are searched too.
        QCOMPARE(ids(TimelineFilter::applySearch(visible, QStringLiteral("tool result"), english).at(0).items),
                 (QStringList{"call-event-40", "call-event-41"}));
        // A turn with no match is dropped entirely.
        QVERIFY(TimelineFilter::applySearch(visible, QStringLiteral("nowhere"), english).empty());
    }

    // The one-pass search the view runs gives what filtering and then searching gives.
    void oneScanMatchesFilterThenSearch_data()
    {
        QTest::addColumn<QList<int>>("categories");
        QTest::addColumn<QString>("query");
        // Categories travel as ints and are turned back into a set in the body.
        const QList<int> defaults{int(C::Prompts), int(C::Tools), int(C::Api), int(C::Errors)};
        const QList<int> all{int(C::Prompts), int(C::Tools), int(C::Api), int(C::Errors), int(C::System)};
        QTest::newRow("entries") << defaults << "slowquery";
        QTest::newRow("prompt keeps the turn") << defaults << QStringLiteral("CAF\u00c9");
        QTest::newRow("label") << all << "tool result";
        // "injected" can match only the system message's text or labels.
        QTest::newRow("system message") << all << "injected";
        // With prompts off, "menu" can match only through the prompt text.
        QTest::newRow("prompts off") << QList<int>{int(C::Errors)} << "menu";
        QTest::newRow("nothing") << defaults << "nowhere";
        QTest::newRow("blank") << defaults << "   ";
    }

    void oneScanMatchesFilterThenSearch()
    {
        QFETCH(QList<int>, categories);
        QFETCH(QString, query);
        TimelineCategorySet enabled;
        for (int category : categories)
            enabled.insert(TimelineCategory(category));
        ToolCall grep;
        grep.id = QStringLiteral("call-event-40");
        grep.result = makeEvent(QStringLiteral("event-40"), AgentEventKind::ToolResult, 4);
        grep.result->extras.edit().toolOutput = QStringLiteral("src/Menu.cpp:12: slowQuery()");
        TimelineEvent injected = makeEvent(QStringLiteral("event-50"), AgentEventKind::InjectedPrompt, 7);
        injected.prompt = QStringLiteral("Injected reminder");
        // A system turn without a prompt, whose message is replaced below by one with searchable
        // text.
        TimelineTurn system = turnWith({TimelineItem::event(makeEvent(QStringLiteral("event-51"), AgentEventKind::ApiRequest, 8))},
                                       false, true);
        system.systemMessage = injected;
        // Three turns: a prompted one with a Grep call, a denied failed call and an error; the
        // system turn; and an unprompted one with a single API request.
        const std::vector<TimelineTurn> turns{
            turnWith({TimelineItem::toolCall(grep), TimelineItem::toolCall(failedCall(QStringLiteral("deny"))),
                      TimelineItem::event(makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiError, 3))}),
            system, turnWith({TimelineItem::event(makeEvent(QStringLiteral("event-60"), AgentEventKind::ApiRequest, 9))}, false)};

        const std::vector<VisibleTurn> visible = TimelineFilter::visibleTurns(turns, enabled);
        const std::vector<VisibleTurn> expected = TimelineFilter::applySearch(visible, query, english);
        // The one-pass call must match filtering and then searching, item for item and index for
        // index.
        QCOMPARE(TimelineFilter::visibleMatchingTurns(turns, enabled, query, english), expected);
    }

    void searchLooksAtThePromptEvenWithPromptsOff()
    {
        const TimelineEvent error = makeEvent(QStringLiteral("event-9"), AgentEventKind::ApiError, 3);
        const TimelineTurn turn = turnWith({TimelineItem::event(error)});
        const std::vector<VisibleTurn> visible = TimelineFilter::visibleTurns({turn}, {C::Errors});
        // The prompt is hidden because Prompts is off.
        QVERIFY(!visible.at(0).showPrompt);
        // "menu" matches the hidden prompt, so the turn stays with its visible items, and
        // showPrompt stays false.
        const std::vector<VisibleTurn> found = TimelineFilter::applySearch(visible, QStringLiteral("menu"), english);
        QCOMPARE(found.size(), std::size_t(1));
        QVERIFY(!found[0].showPrompt);
        QCOMPARE(ids(found[0].items), QStringList{"event-9"});
    }
};

} // namespace TimelineFilterTests

using TimelineFilterTests::tst_TimelineFilter;

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(tst_TimelineFilter)
#include "tst_TimelineFilter.moc"
