/*
 * Checks the event-kind catalogue. Every AgentEventKind and TimelineCategory must convert to its
 * raw text and back with exact matching, and the default category set must behave as a value whose
 * copies change on their own. Each kind except Other must have its own AgentEventSpec entry rather
 * than the shared fallback, and the kinds must split across categories in fixed counts. Sample
 * entries are pinned down to their symbol, tint, label and attribute rows. allAgentEventKinds
 * gives the order every loop walks, and agentEventSpec and agentEventCategory are looked up once
 * per kind.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/AgentEventKind.h"
#include "Stores/Timeline/AgentEventSpec.h"
#include "Stores/Timeline/TimelineCategory.h"

#include <QTest>

#include <map>
#include <set>

namespace TimelineCatalogueTests {

using namespace TimelineTestEvents;

class tst_TimelineCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The count of 43 and the first and last kinds are pinned, so adding, removing or reordering a
    // kind means updating these checks and the category totals below. The set catches two kinds
    // sharing one raw text, which would break the reverse lookup.
    void everyKindRoundTripsThroughItsRawValue()
    {
        const auto kinds = allAgentEventKinds();
        QCOMPARE(kinds.size(), std::size_t(43));
        QCOMPARE(kinds.front(), AgentEventKind::UserPrompt);
        QCOMPARE(kinds.back(), AgentEventKind::Other);
        std::set<QString> seen;
        for (AgentEventKind kind : kinds) {
            const QString raw = rawValue(kind);
            // insert().second is false when the text is already in the set, so a duplicate fails
            // with that text as the message.
            QVERIFY2(seen.insert(raw).second, qPrintable(raw));
            QCOMPARE(agentEventKindFromRawValue(raw), std::optional(kind));
        }
    }

    void kindFromRawValue_data()
    {
        QTest::addColumn<QString>("text");
        // The column holds an int, so -1 stands for std::nullopt. This only works while no kind
        // has the underlying value -1.
        QTest::addColumn<int>("kind"); // -1: none
        QTest::newRow("exact") << "tool_result" << int(AgentEventKind::ToolResult);
        QTest::newRow("other") << "other" << int(AgentEventKind::Other);
        // Parsing accepts only the exact text. No case folding, plural stripping, trimming or
        // hyphen-to-underscore mapping is done, and the empty text finds no kind.
        QTest::newRow("capitals") << "TOOL_RESULT" << -1;
        QTest::newRow("trailing s") << "tool_results" << -1;
        QTest::newRow("trailing blank") << "tool_result " << -1;
        QTest::newRow("hyphens") << "tool-result" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void kindFromRawValue()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const std::optional<AgentEventKind> found = agentEventKindFromRawValue(text);
        // Mapping the optional to an int lets one comparison cover both the found and the
        // not-found rows.
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void categoriesConvertExactly()
    {
        QCOMPARE(allTimelineCategories.front(), TimelineCategory::Prompts);
        QCOMPARE(allTimelineCategories.back(), TimelineCategory::System);
        for (TimelineCategory category : allTimelineCategories)
            QCOMPARE(timelineCategoryFromRawValue(rawValue(category)), std::optional(category));
        // Category lookup is case-sensitive: the capitalised form finds nothing, and a null
        // QString finds nothing either.
        QCOMPARE(timelineCategoryFromRawValue(QStringLiteral("system")), std::optional(TimelineCategory::System));
        QCOMPARE(timelineCategoryFromRawValue(QStringLiteral("System")), std::nullopt);
        QCOMPARE(timelineCategoryFromRawValue(QString()), std::nullopt);
    }

    void defaultSetLeavesSystemOffAndIsCopiedByValue()
    {
        // The default set holds four categories and leaves System out.
        const TimelineCategorySet defaults = TimelineCategorySet::defaultEnabled();
        QCOMPARE(defaults.size(), 4);
        QVERIFY(!defaults.contains(TimelineCategory::System));
        // Changing a copy must leave later defaultEnabled() calls untouched, so each call has to
        // yield a fresh value rather than a shared one that a caller could change.
        TimelineCategorySet mine = defaults;
        mine.remove(TimelineCategory::Api);
        mine.insert(TimelineCategory::System);
        QVERIFY(TimelineCategorySet::defaultEnabled().contains(TimelineCategory::Api));
        QVERIFY(!TimelineCategorySet::defaultEnabled().contains(TimelineCategory::System));
        QVERIFY(mine != defaults);
    }

    void everyKindHasItsOwnEntryAndTheCategoryTotalsHold()
    {
        std::map<TimelineCategory, int> totals;
        for (AgentEventKind kind : allAgentEventKinds()) {
            const AgentEventSpec &spec = agentEventSpec(kind);
            // Only Other may resolve to the shared fallback spec. Identity is checked by address,
            // so an entry that merely equals the fallback would still pass.
            if (kind != AgentEventKind::Other)
                QVERIFY2(&spec != &AgentEventSpec::fallback(), qPrintable(rawValue(kind)));
            QVERIFY(!spec.symbol.isEmpty());
            QVERIFY(!spec.localizedLabel().isEmpty());
            // Each kind is counted under its category. The five totals (3 + 9 + 8 + 4 + 19 = 43)
            // equal the kind count checked above, so every kind falls in one of these five
            // categories.
            ++totals[agentEventCategory(kind)];
        }
        QCOMPARE(totals[TimelineCategory::Prompts], 3);
        QCOMPARE(totals[TimelineCategory::Tools], 9);
        QCOMPARE(totals[TimelineCategory::Api], 8);
        QCOMPARE(totals[TimelineCategory::Errors], 4);
        QCOMPARE(totals[TimelineCategory::System], 19);
    }

    void entriesCarryTheirTable()
    {
        // The spec is returned by reference into the catalogue, and its fields hold the table's
        // data: category, symbol text, tint, label and an ordered attribute list.
        const AgentEventSpec &decision = agentEventSpec(AgentEventKind::ToolDecision);
        QCOMPARE(decision.category, TimelineCategory::Tools);
        QCOMPARE(decision.symbol, QLatin1StringView("checkmark.shield.fill"));
        QCOMPARE(decision.tint, TimelineTint::Orange);
        QCOMPARE(decision.localizedLabel(), QStringLiteral("Tool decision"));
        QCOMPARE(decision.attributes.size(), std::size_t(2));
        QCOMPARE(decision.attributes[0].key, QLatin1StringView("tool_source"));

        const AgentEventSpec &injected = agentEventSpec(AgentEventKind::InjectedPrompt);
        QCOMPARE(injected.category, TimelineCategory::System);
        QCOMPARE(injected.localizedLabel(), QStringLiteral("System message"));
        // A kind may declare no attribute rows at all. Its label can also differ from its raw
        // name.
        QVERIFY(injected.attributes.empty());

        QCOMPARE(agentEventSpec(AgentEventKind::TurnCost).tint, TimelineTint::Mint);
        // summary is a pointer that may be null, and a kind without one is expected to have a null
        // pointer here.
        QVERIFY(agentEventSpec(AgentEventKind::Auth).summary == nullptr);

        // The fallback is a single shared spec: System category, gray tint and a generic label,
        // with no summary.
        const AgentEventSpec &fallback = AgentEventSpec::fallback();
        QCOMPARE(fallback.category, TimelineCategory::System);
        QCOMPARE(fallback.symbol, QLatin1StringView("circle.dashed"));
        QCOMPARE(fallback.tint, TimelineTint::Gray);
        QCOMPARE(fallback.localizedLabel(), QStringLiteral("Event"));
        QVERIFY(fallback.summary == nullptr);
    }

    // The two skill kinds share their label and symbol but declare different second attribute
    // rows, so attribute lists are per kind even when the look is shared. Indexing [1] needs both
    // lists to hold at least two entries.
    void bothSkillKindsShareLookButNotRows()
    {
        const AgentEventSpec &activated = agentEventSpec(AgentEventKind::SkillActivated);
        const AgentEventSpec &invoked = agentEventSpec(AgentEventKind::SkillInvocation);
        QCOMPARE(activated.localizedLabel(), QStringLiteral("Skill"));
        QCOMPARE(invoked.localizedLabel(), QStringLiteral("Skill"));
        QCOMPARE(activated.symbol, invoked.symbol);
        QCOMPARE(activated.attributes[1].key, QLatin1StringView("invocation_trigger"));
        QCOMPARE(invoked.attributes[1].key, QLatin1StringView("skill.scope"));
    }

    void labels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QString>("label");
        // Other shows the event's own name when it has one, and its raw text otherwise. A known
        // kind always shows its catalogue label and ignores the name it arrived with.
        QTest::newRow("other with a name") << int(AgentEventKind::Other) << "codex.custom_thing" << "codex.custom_thing";
        QTest::newRow("other without a name") << int(AgentEventKind::Other) << "" << "other";
        QTest::newRow("known kind ignores its name") << int(AgentEventKind::ToolResult) << "claude_code.whatever"
                                                     << "Tool result";
    }

    void labels()
    {
        QFETCH(int, kind);
        QFETCH(QString, eventName);
        QFETCH(QString, label);
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind(kind));
        e.eventName = eventName;
        QCOMPARE(e.label(), label);
    }
};

} // namespace TimelineCatalogueTests

using TimelineCatalogueTests::tst_TimelineCatalogue;

QTEST_GUILESS_MAIN(tst_TimelineCatalogue)
#include "tst_TimelineCatalogue.moc"
