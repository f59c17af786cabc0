/*
 * Tests TimelineEventInspector, which keeps one page per kind (turn, event, tool call), reuses the
 * page when the next row is of the same kind, and hides the other pages. The checks cover the
 * empty placeholder, updating in place while keeping a code block's wrap choice, making no new
 * widgets beyond extra grid rows and never-shown sections, keeping the column width when a kind
 * first shows, header texts, section order, copy texts, and how SelectableTextBlock sizes, paints
 * and copies. Helpers build rows from the TimelineTestEvents factories with a fixed US English
 * locale and read sections back in their on-screen order.
 */
#include "Screens/TimelineInspector/InspectorHeaderView.h"
#include "Screens/TimelineInspector/SelectableTextBlock.h"
#include "Screens/TimelineInspector/TimelineEventInspector.h"

#include "Stores/Timeline/TimelineRow.h"
#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"

#include "Stores/Timeline/TimelineTestEvents.h"
#include "OnePassPainting.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace TimelineEventInspectorTests {

using namespace TimelineTestEvents;

namespace {

// One fixed locale for every inspector here, so dates and numbers format the same on any machine.
const QLocale kUS(QLocale::English, QLocale::UnitedStates);

// A failed tool result, hence the "Failed" capsule, at the given seconds (5 by default), in turn
// "turn-1". headerOffsetAndCapsule passes -1 and expects the offset "-0s".
TimelineRow eventRow(const QString &id, const QString &input, qint64 seconds = 5)
{
    TimelineEvent e = makeEvent(id, AgentEventKind::ToolResult, seconds);
    e.extras.edit().toolInput = input;
    e.success = false;
    return TimelineRow::item(TimelineItem::event(e), QStringLiteral("turn-1"));
}

// Turn 1 with two errors and no prompt: its page shows only the Totals section and a "2 errors"
// capsule.
TimelineRow turnRow()
{
    TimelineTurn turn;
    turn.id = QStringLiteral("turn-1");
    turn.number = 1;
    turn.startedAt = origin();
    turn.stats.errors = 2;
    return TimelineRow::turn({turn, {}, false});
}

// The page shown: the inspector keeps the pages of kinds shown before, hidden.
QWidget *shownPage(QWidget *root)
{
    // Only an inspector is unwrapped to its current page; any other widget is searched as it is.
    if (auto *inspector = qobject_cast<TimelineEventInspector *>(root))
        return inspector->current();
    return root;
}

// The titles of the sections shown, in their order on screen (a page keeps the sections an item
// lacks, hidden, and places a section made later among the others).
QStringList sectionTitles(QWidget *root)
{
    root = shownPage(root);
    QStringList titles;
    // Walks the pane body's layout items rather than findChildren, because findChildren lists
    // sections in the order they were made, while a section made later sits among the others in
    // the layout.
    const QLayout *sections = root->findChild<InspectorPane *>()->body()->widget()->layout();
    for (int i = 0; i < sections->count(); ++i) {
        QWidget *section = sections->itemAt(i)->widget();
        // Skips layout items that hold no widget, such as stretches, and sections hidden for this
        // item.
        if (!section || !section->isVisibleTo(root))
            continue;
        if (auto *title = section->findChild<QLabel *>(QStringLiteral("inspectorSectionTitle")))
            titles << title->text();
    }
    return titles;
}

// The sections made on the page, shown or not.
qsizetype sectionsMade(QWidget *root)
{
    // Counts hidden sections too, so a test can tell that a section was never made from one made
    // and hidden.
    return shownPage(root)->findChildren<InspectorSection *>().size();
}

// Every text the inspector shows: labels, text blocks and code blocks that are not hidden.
QStringList shownTexts(QWidget *root)
{
    // Searches the whole inspector; labels on hidden pages or in hidden sections are left out
    // because they are not visible to root.
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root))
            texts << label->text();
    for (CodeBlock *block : root->findChildren<CodeBlock *>())
        if (block->isVisibleTo(root))
            texts << block->code();
    return texts;
}

// A tool result at 4 seconds with the given tool name, its attributes parsed from the JSON text by
// withAttributes.
TimelineEvent toolResult(const QString &id, const QString &tool, const char *attributes)
{
    TimelineEvent e = makeEvent(id, AgentEventKind::ToolResult, 4);
    e.extras.edit().toolName = tool;
    return withAttributes(e, attributes);
}

// Three turns, events or tool calls of one kind: the first, one with fewer sections and rows,
// and one with more rows than the first.
TimelineRow sameKindItem(TimelineEventInspector::Kind kind, int step)
{
    // The three steps carry 2, 1 and 5 attributes, so step 2 has 3 more attribute rows than step 0
    // made. That is the rowsAdded of 3 in the event and tool call data.
    const char *attributes[] = {R"({"alpha": "a1", "beta": "b1"})", R"({"gamma": "g2"})",
                                R"({"delta": "d3", "epsilon": "e3", "zeta": "z3", "eta": "h3", "theta": "t3"})"};
    switch (kind) {
    case TimelineEventInspector::Kind::turn: {
        TimelineTurn turn;
        turn.id = QStringLiteral("turn-%1").arg(step);
        // Steps 0, 1 and 2 get numbers 1, 0 and 3, which the data expects to show as "Prompt #1",
        // "Session Start" and "Prompt #3".
        turn.number = step == 1 ? 0 : step + 1;
        turn.startedAt = origin().addSecs(step * 60);
        // Only the first turn has errors, so later turns must drop its error capsule.
        turn.stats.errors = step == 0 ? 2 : 0;
        // Step 1 gets no prompt, so its page shows Totals alone and the Prompt section has to
        // hide.
        if (step != 1) {
            TimelineEvent prompt = makeEvent(QStringLiteral("prompt-%1").arg(step), AgentEventKind::UserPrompt, step * 60);
            prompt.prompt = QStringLiteral("prompt text %1").arg(step);
            prompt.model = QStringLiteral("model-%1").arg(step);
            turn.prompt = prompt;
        }
        return TimelineRow::turn({turn, {}, false});
    }
    case TimelineEventInspector::Kind::event: {
        TimelineEvent e = toolResult(QStringLiteral("event-%1").arg(step), QStringLiteral("Bash"), attributes[step]);
        e.extras.edit().toolInput = QStringLiteral("input %1").arg(step);
        // Step 0 alone has an error and step 2 alone a response, so each of them shows one section
        // the other lacks.
        if (step == 0)
            e.extras.edit().error = QStringLiteral("error %1").arg(step);
        if (step == 2)
            e.extras.edit().response = QStringLiteral("response %1").arg(step);
        return TimelineRow::item(TimelineItem::event(e), QStringLiteral("turn-1"));
    }
    // Both toolCall and none leave the switch and build the tool call below.
    case TimelineEventInspector::Kind::toolCall:
    case TimelineEventInspector::Kind::none: break;
    }
    TimelineEvent decision = makeEvent(QStringLiteral("decision-%1").arg(step), AgentEventKind::ToolDecision, 2);
    // Step 1 is a denied Read decision with no result, so it shows only Status and Details. Steps
    // 0 and 2 are accepted Bash calls with a result.
    decision.extras.edit().toolName = step == 1 ? QStringLiteral("Read") : QStringLiteral("Bash");
    decision.extras.edit().decision = step == 1 ? QStringLiteral("deny") : QStringLiteral("accept");
    SharedTimelineEvent result;
    if (step != 1) {
        TimelineEvent e = toolResult(QStringLiteral("result-%1").arg(step), QStringLiteral("Bash"), attributes[step]);
        e.extras.edit().toolInput = QStringLiteral("input %1").arg(step);
        e.extras.edit().toolOutput = QStringLiteral("output %1").arg(step);
        if (step == 0)
            e.extras.edit().error = QStringLiteral("error %1").arg(step);
        result = e;
    }
    // Step 1 passes an empty result, so that call has only a decision.
    const ToolCall call{QStringLiteral("call-decision-%1").arg(step), QStringLiteral("call_%1").arg(step), decision,
                        std::nullopt, result};
    return TimelineRow::item(TimelineItem::toolCall(call), QStringLiteral("turn-1"));
}

// Counts the resize events a widget gets.
class ResizeCount : public QObject
{
public:
    // Installed as the widget's event filter in the constructor, so counting starts from the
    // moment it is made.
    explicit ResizeCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        // Returns false, so each resize still reaches the widget after being counted.
        return false;
    }
};

// Matches labels whether or not they are visible, so it tells whether the text was set anywhere in
// the inspector.
bool showsText(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->text() == text)
            return true;
    return false;
}

} // namespace

class tst_TimelineEventInspector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingSelectedShowsThePlaceholder()
    {
        TimelineEventInspector inspector(kUS);
        QCOMPARE(inspector.kind(), TimelineEventInspector::Kind::none);
        QVERIFY(showsText(&inspector, QStringLiteral("No Selection")));
        QVERIFY(showsText(&inspector, QStringLiteral("Select a prompt, event or tool call to see its details.")));
    }

    void sameKindUpdatesInPlaceAndKeepsTheWrapChoice()
    {
        TimelineEventInspector inspector(kUS);
        inspector.resize(320, 700);
        inspector.setRow(eventRow(QStringLiteral("event-1"), QStringLiteral("first input")), origin());
        // A QPointer becomes null if the page is deleted, so the checks below can tell a page kept
        // and hidden from a page replaced.
        QPointer<QWidget> first = inspector.current();
        auto *block = first->findChild<CodeBlock *>(QStringLiteral("inputCode"));
        QVERIFY(block);
        QVERIFY(block->wraps());
        // Turns wrapping off by hand; the next same-kind item must keep this choice rather than
        // reset it.
        block->findChild<QToolButton *>(QStringLiteral("wrapToggle"))->click();
        QVERIFY(!block->wraps());

        inspector.setRow(eventRow(QStringLiteral("event-2"), QStringLiteral("second input")), origin());
        // Same kind, same page: the block is updated with the new input and no second input block
        // is made.
        QCOMPARE(inspector.current(), first.data());
        const QList<CodeBlock *> blocks = inspector.findChildren<CodeBlock *>(QStringLiteral("inputCode"));
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.front()->code(), QStringLiteral("second input"));
        QVERIFY(!blocks.front()->wraps());

        inspector.setRow(turnRow(), origin());
        QCOMPARE(inspector.kind(), TimelineEventInspector::Kind::turn);
        QVERIFY(inspector.current() != first.data());
        // Switching to a turn hides the event page but keeps it alive.
        QVERIFY(first && first->isHidden());
        // No row selects the none kind.
        inspector.setRow(std::nullopt, origin());
        QCOMPARE(inspector.kind(), TimelineEventInspector::Kind::none);

        // Back to an event: the event inspector made first shows again, its wrap choice kept.
        inspector.setRow(eventRow(QStringLiteral("event-3"), QStringLiteral("third input")), origin());
        // The kept event page comes back with its block, now holding the third input and still not
        // wrapping.
        QCOMPARE(inspector.current(), first.data());
        QVERIFY(!first->isHidden());
        QCOMPARE(block->code(), QStringLiteral("third input"));
        QVERIFY(!block->wraps());
        QCOMPARE(inspector.findChildren<CodeBlock *>(QStringLiteral("inputCode")).size(), 1);
    }

    void sameKindMakesNoWidget_data()
    {
        using Kind = TimelineEventInspector::Kind;
        QTest::addColumn<Kind>("kind");
        // One list of section titles per step, in on-screen order.
        QTest::addColumn<QList<QStringList>>("sections"); // shown for each of the three items
        QTest::addColumn<QList<QStringList>>("texts");    // some texts each item shows
        QTest::addColumn<int>("rowsAdded");               // grid rows the third item adds
        // Turns show no grid rows beyond the ones made, so rowsAdded is 0.
        QTest::newRow("turn") << Kind::turn
                              << QList<QStringList>{{"Prompt", "Totals"}, {"Totals"}, {"Prompt", "Totals"}}
                              << QList<QStringList>{{"Prompt #1", "prompt text 0"}, {"Session Start"},
                                                    {"Prompt #3", "prompt text 2"}}
                              << 0;
        QTest::newRow("event") << Kind::event
                               << QList<QStringList>{{"Details", "Error", "Input", "More Details"},
                                                     {"Details", "Input", "More Details"},
                                                     {"Details", "Response", "Input", "More Details"}}
                               << QList<QStringList>{{"input 0", "error 0", "a1", "b1"}, {"input 1", "g2"},
                                                     {"input 2", "response 2", "d3", "t3"}}
                               << 3;
        // For a tool call, step 2 shows only titles step 0 showed, so it makes no section; only
        // its three extra grid rows are new.
        QTest::newRow("tool call") << Kind::toolCall
                                   << QList<QStringList>{{"Status", "Details", "Input", "Error", "Output", "More Details"},
                                                         {"Status", "Details"},
                                                         {"Status", "Details", "Input", "Output", "More Details"}}
                                   << QList<QStringList>{{"input 0", "error 0", "output 0", "a1"}, {"Read", "Denied"},
                                                         {"input 2", "output 2", "d3", "t3"}}
                                   << 3;
    }

    // The first item of a kind makes only the sections it shows. A next item of that kind makes
    // no widget but the grid rows it has beyond the ones made (a caption and a value each) and
    // the sections no item before it showed, keeps every widget made, shows only its own texts,
    // and draws as an inspector made for it does.
    void sameKindMakesNoWidget()
    {
        QFETCH(TimelineEventInspector::Kind, kind);
        QFETCH(QList<QStringList>, sections);
        QFETCH(QList<QStringList>, texts);
        QFETCH(int, rowsAdded);
        TimelineEventInspector inspector(kUS);
        inspector.resize(320, 900);
        inspector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inspector));
        inspector.setRow(sameKindItem(kind, 0), origin());
        // The page is added while the inspector is shown; processing events lets it show before
        // sections are read by visibility.
        QCoreApplication::processEvents(); // the page added to the shown inspector is shown
        QCOMPARE(inspector.kind(), kind);
        QCOMPARE(sectionTitles(&inspector), sections[0]);
        // The first item makes only the sections it shows, with none made and hidden.
        QCOMPARE(sectionsMade(&inspector), sections[0].size());
        QWidget *page = inspector.current();
        QStringList seen = sections[0];
        for (int step = 1; step < 3; ++step) {
            const QList<QWidget *> before = inspector.findChildren<QWidget *>();
            // QPointers to every widget that exists now; one that becomes null shows that setRow
            // deleted a widget.
            std::vector<QPointer<QWidget>> kept(before.begin(), before.end());
            inspector.setRow(sameKindItem(kind, step), origin());
            QCOMPARE(inspector.current(), page);
            QVERIFY(std::all_of(kept.begin(), kept.end(), [](const QPointer<QWidget> &widget) { return !widget.isNull(); }));
            // Titles this step shows that no earlier step showed; for the event kind, step 2 adds
            // Response and nothing else.
            QStringList firstShown = sections[step];
            firstShown.removeIf([&seen](const QString &title) { return seen.contains(title); });
            seen << firstShown;
            QList<QWidget *> made = inspector.findChildren<QWidget *>();
            // What remains is every widget this setRow made.
            made.removeIf([&before](QWidget *widget) { return before.contains(widget); });
            QList<InspectorSection *> madeSections;
            for (QWidget *widget : std::as_const(made))
                if (auto *section = qobject_cast<InspectorSection *>(widget))
                    madeSections << section;
            QCOMPARE(madeSections.size(), firstShown.size());
            for (InspectorSection *section : std::as_const(madeSections))
                QVERIFY(firstShown.contains(section->findChild<QLabel *>(QStringLiteral("inspectorSectionTitle"))->text()));
            const auto inMadeSection = [&madeSections](QWidget *widget) {
                return std::any_of(madeSections.begin(), madeSections.end(),
                                   [widget](InspectorSection *section) { return section->isAncestorOf(widget); });
            };
            // Drops the new sections and everything inside them; the remaining widgets must be
            // grid rows.
            made.removeIf([&](QWidget *widget) {
                return madeSections.contains(widget) || inMadeSection(widget);
            });
            // Step 1 has fewer rows than step 0, so it makes none; step 2 makes a caption and a
            // value for each of its 3 extra rows, 6 widgets in all.
            QCOMPARE(made.size(), step == 1 ? 0 : 2 * rowsAdded);
            for (QWidget *widget : std::as_const(made))
                QVERIFY2(widget->objectName() == QLatin1StringView("detailValue")
                             || widget->objectName() == QLatin1StringView("propertyLabel"),
                         qPrintable(widget->objectName()));
            QCOMPARE(sectionTitles(&inspector), sections[step]);
            const QStringList shown = shownTexts(&inspector);
            for (const QString &text : texts[step])
                QVERIFY2(shown.contains(text), qPrintable(text));
            // A text the step before showed must be hidden now unless this step shows it too.
            for (const QString &text : texts[step - 1])
                QVERIFY2(texts[step].contains(text) || !shown.contains(text), qPrintable(text));
        }

        // An inspector given only the third item, at the same size; the reused page must match it
        // pixel for pixel.
        TimelineEventInspector fresh(kUS);
        fresh.resize(inspector.size());
        fresh.setRow(sameKindItem(kind, 2), origin());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCoreApplication::processEvents();
        const QImage reused = inspector.grab().toImage();
        QCOMPARE(reused, fresh.grab().toImage());
        QVERIFY(Screenshots::save(reused, QStringLiteral("timeline-inspector-reused-%1").arg(QTest::currentDataTag())));
    }

    void firstOfAKindKeepsTheColumnWidth_data()
    {
        QTest::addColumn<TimelineEventInspector::Kind>("kind");
        QTest::newRow("turn") << TimelineEventInspector::Kind::turn;
        QTest::newRow("event") << TimelineEventInspector::Kind::event;
        QTest::newRow("tool call") << TimelineEventInspector::Kind::toolCall;
    }

    // A kind's first page is shown with its item in it: shown empty, it narrowed the column for
    // one layout pass, and the content beside it was resized (and repainted) twice.
    void firstOfAKindKeepsTheColumnWidth()
    {
        QFETCH(TimelineEventInspector::Kind, kind);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *content = new QWidget;
        auto *inspector = new TimelineEventInspector(kUS);
        row->addWidget(content, 1);
        row->addWidget(inspector);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // The width the layout gives the inspector while it shows the placeholder.
        const int width = inspector->width();
        // Counts only resizes of the content beside the inspector from here on.
        const ResizeCount resizes(content);
        inspector->setRow(sameKindItem(kind, 0), origin());
        QCoreApplication::processEvents();
        QCOMPARE(inspector->kind(), kind);
        QCOMPARE(inspector->width(), width);
        // No resize of the content: the column kept its width while the kind's first page was set
        // up.
        QCOMPARE(resizes.count, 0);
    }

    void headerOffsetAndCapsule()
    {
        TimelineEventInspector inspector(kUS);
        // Built with -1 seconds, the event's offset from the start shows as "-0s".
        inspector.setRow(eventRow(QStringLiteral("event-1"), QStringLiteral("x"), -1), origin());
        auto *header = inspector.findChild<InspectorHeaderView *>();
        QVERIFY(header);
        QVERIFY(header->offsetLabel());
        QCOMPARE(header->offsetLabel()->text(), QStringLiteral("-0s"));
        // The meta line starts with "Tools" followed by a middle dot, the separator the turn
        // header lacks below.
        QVERIFY(header->metaText().startsWith(QStringLiteral("Tools \u00B7 ")));
        QVERIFY(header->metaLabel()->toolTip().contains(QLatin1StringView("2026")));
        QCOMPARE(header->capsule()->capsule().title, QStringLiteral("Failed"));

        // No start time: the turn header has no offset label and no middle dot in its meta text.
        inspector.setRow(turnRow(), std::nullopt);
        header = inspector.current()->findChild<InspectorHeaderView *>();
        QVERIFY(!header->offsetLabel()); // no start: the time alone
        QVERIFY(!header->metaText().contains(QChar(0x00B7)));
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("Prompt #1"));
        QCOMPARE(header->capsule()->capsule().title, QStringLiteral("2 errors"));
        QCOMPARE(sectionTitles(&inspector), QStringList{QStringLiteral("Totals")});
    }

    void titleKeepsToTwoLines()
    {
        QFont font;
        const QString shortTitle = QStringLiteral("Read");
        // A title that fits two lines at 200 points comes back unchanged.
        QCOMPARE(InspectorHeaderView::elidedToLines(shortTitle, font, 200, 2), shortTitle);
        const QString longTitle = QStringLiteral("mcp server › a tool with a name long enough to need three lines "
                                                 "or more in a narrow column of the inspector");
        // At 120 points the long title is cut to two lines: it ends with an ellipsis, is shorter,
        // and keeps its opening characters.
        const QString shown = InspectorHeaderView::elidedToLines(longTitle, font, 120, 2);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(shown.size() < longTitle.size());
        QVERIFY(longTitle.startsWith(shown.left(10)));
    }

    void eventSectionsInOrder()
    {
        TimelineEvent e = makeEvent(QStringLiteral("event-9"), AgentEventKind::ToolResult, 3);
        e.extras.edit().toolName = QStringLiteral("Bash");
        e.extras.edit().error = QStringLiteral("exit 1");
        e.prompt = QStringLiteral("prompt");
        e.extras.edit().response = QStringLiteral("response");
        e.extras.edit().toolInput = QStringLiteral("{\"a\": 1}");
        e.extras.edit().toolOutput = QStringLiteral("out");
        // The fields are set in an order unlike the expected section order, so the test shows the
        // order comes from the inspector.
        e = withAttributes(e, R"({"zeta": "z"})");
        TimelineEventInspector inspector(kUS);
        inspector.setRow(TimelineRow::item(TimelineItem::event(e), QStringLiteral("turn-1")), origin());
        const QStringList titles = sectionTitles(&inspector);
        QCOMPARE(titles, (QStringList{"Details", "Error", "Prompt", "Response", "Input", "Output", "More Details"}));
    }

    void toolCallDecisionRowHasNoCopy()
    {
        TimelineEvent decision = makeEvent(QStringLiteral("event-d"), AgentEventKind::ToolDecision, 2);
        decision.extras.edit().toolName = QStringLiteral("Bash");
        decision.extras.edit().decision = QStringLiteral("deny");
        // A denied decision with no result: the header capsule reads "Denied" and only Status and
        // Details show.
        const ToolCall call{QStringLiteral("call-event-d"), QStringLiteral("call_9"), decision, std::nullopt, std::nullopt};
        TimelineEventInspector inspector(kUS);
        inspector.setRow(TimelineRow::item(TimelineItem::toolCall(call), QStringLiteral("turn-1")), origin());
        QCOMPARE(inspector.kind(), TimelineEventInspector::Kind::toolCall);
        QCOMPARE(sectionTitles(&inspector), (QStringList{"Status", "Details"}));
        auto *header = inspector.findChild<InspectorHeaderView *>();
        QCOMPARE(header->capsule()->capsule().title, QStringLiteral("Denied"));
        QVERIFY(header->metaText().startsWith(QStringLiteral("Tool call")));
        // The status value "Denied" carries no copyText property, while the call id carries its
        // own text as copyText.
        for (QLabel *value : inspector.findChildren<QLabel *>(QStringLiteral("detailValue"))) {
            if (value->text() == QLatin1StringView("Denied"))
                QVERIFY(!value->property("copyText").isValid());
            if (value->text() == QLatin1StringView("call_9"))
                QCOMPARE(value->property("copyText").toString(), QStringLiteral("call_9"));
        }
    }

    // Its rounded well is painted a few rows at a time, so that Qt fills it on this thread
    // instead of handing it to its fill threads: the pixels are those of one pass.
    void textBlockPaintedInBandsAsInOnePass()
    {
        SelectableTextBlock block(QStringLiteral("first line\nsecond line\nthird line"), InspectorTexts::Tone::Primary);
        block.resize(300, 160);
        const auto render = [&block] { return block.grab().toImage(); };
        const QImage banded = render();
        // The image grabbed normally must equal the one renderedInOnePass gives, so painting the
        // well in bands leaves no seams.
        QCOMPARE(banded, TestSupport::renderedInOnePass(render));
    }

    void textBlockCopiesTheWholeText()
    {
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QStringLiteral("line %1").arg(i);
        const QString text = lines.join(QLatin1Char('\n'));
        SelectableTextBlock block(text, InspectorTexts::Tone::Primary);
        // The block is only 100 high, so most of the 100 lines are outside its view, and Copy must
        // still take them all.
        block.resize(300, 100);
        block.show();
        QVERIFY(QTest::qWaitForWindowExposed(&block));
        // Preset clipboard text, so a Copy that did nothing would fail the comparison below.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // A right click on the text reaches the block's own menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), block.label()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(block.label(), &event);
        QMenu *menu = block.findChild<QMenu *>();
        QVERIFY(menu);
        // The block's own menu has the single Copy action.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Copy"));
        menu->actions().front()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        menu->close();
    }

    void promptBlockTakesTheHeightItNeeds_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("a few lines") << 6;
        QTest::newRow("a paragraph") << 1;
        // Sixty long lines need more than the block's maximum height.
        QTest::newRow("longer than the cap") << 60;
    }

    // The turn inspector's prompt in a column of the inspector's width: the whole text up to
    // 280 points, and a scroll bar only beyond that.
    void promptBlockTakesTheHeightItNeeds()
    {
        QFETCH(int, lines);
        QStringList text;
        for (int line = 0; line < lines; ++line)
            text << QStringLiteral("Line %1 of the prompt, long enough to wrap once or twice in a narrow "
                                   "inspector column of about three hundred points.").arg(line + 1);
        TimelineTurn turn;
        turn.id = QStringLiteral("turn-1");
        turn.number = 1;
        turn.startedAt = origin();
        TimelineEvent prompt = makeEvent(QStringLiteral("prompt-1"), AgentEventKind::UserPrompt);
        prompt.prompt = text.join(QLatin1Char('\n'));
        turn.prompt = prompt;
        TimelineEventInspector inspector(kUS);
        inspector.resize(320, 900);
        inspector.setRow(TimelineRow::turn({turn, {}, false}), origin());
        inspector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inspector));
        auto *block = inspector.findChild<SelectableTextBlock *>();
        QVERIFY(block);
        QTRY_VERIFY(block->label()->width() > 0);
        // Two more than the label's height for the viewport's width; the block is expected to be
        // exactly this high when that is under the cap.
        const int needed = block->label()->heightForWidth(block->scrollArea()->viewport()->width()) + 2;
        // Under the cap: the block grows to fit and the scroll bar has no range. Over the cap: the
        // block stops at maximumHeight and scrolls.
        if (needed <= SelectableTextBlock::maximumHeight) {
            QTRY_COMPARE(block->height(), needed);
            QCOMPARE(block->scrollArea()->verticalScrollBar()->maximum(), 0);
        } else {
            QTRY_COMPARE(block->height(), SelectableTextBlock::maximumHeight);
            QVERIFY(block->scrollArea()->verticalScrollBar()->maximum() > 0);
        }
    }

    void textBlockHeight()
    {
        // In a column as the inspector places them: the column's layout gives each its height.
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        auto *shortBlock = new SelectableTextBlock(QStringLiteral("one\ntwo\nthree"), InspectorTexts::Tone::Primary);
        layout->addWidget(shortBlock);
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        auto *longBlock = new SelectableTextBlock(lines.join(QLatin1Char('\n')), InspectorTexts::Tone::Failure);
        layout->addWidget(longBlock);
        layout->addStretch(1);
        column.resize(300, 900);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QTRY_VERIFY(shortBlock->height() < SelectableTextBlock::maximumHeight);
        // Three lines need at least three line spacings plus 20 points, so the short block shows
        // them all while staying under the cap.
        QVERIFY(shortBlock->height() >= shortBlock->fontMetrics().lineSpacing() * 3 + 20);
        // Two hundred lines reach the cap, and the label shows them as plain text.
        QCOMPARE(longBlock->height(), SelectableTextBlock::maximumHeight);
        QCOMPARE(longBlock->label()->textFormat(), Qt::PlainText);
    }
};

} // namespace TimelineEventInspectorTests

using TimelineEventInspectorTests::tst_TimelineEventInspector;

QTEST_MAIN(tst_TimelineEventInspector)
#include "tst_TimelineEventInspector.moc"
