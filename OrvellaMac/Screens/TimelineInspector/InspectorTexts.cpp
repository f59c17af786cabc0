/*
 * Turns a timeline turn, event or tool call into the titles, capsules, symbols and rows that the
 * inspector pages draw. Each function only reads the model and returns values. Translatable words
 * go through the local TimelineInspectorTr struct, so they share the "TimelineInspector"
 * translation context. Row builders push rows in a fixed order, and the grids show them in that
 * order.
 */
#include "InspectorTexts.h"

#include "Core/DateTimeFormat.h"
#include "Core/Formatters.h"
#include "Core/Narrowing.h"
#include "Screens/Timeline/TimelineCategoryChips.h"
#include "Stores/Timeline/AgentEventSpec.h"
#include "Stores/Timeline/TimelineEvent.h"
#include "Stores/Timeline/TimelineEventSummaries.h"
#include "Stores/Timeline/TimelineText.h"
#include "Stores/Timeline/TimelineTurn.h"
#include "Stores/Timeline/ToolCall.h"
#include "Stores/Timeline/ToolDecision.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>

namespace InspectorTexts {

namespace {

// Texts in the "TimelineInspector" context.
struct TimelineInspectorTr
{
    // Gives the struct a static tr() bound to the TimelineInspector context; the functions below
    // call TimelineInspectorTr::tr because none of them belongs to a class with its own tr().
    Q_DECLARE_TR_FUNCTIONS(TimelineInspector)
};

} // namespace

// An empty optional stops the check before the string is read, and an empty string also counts as
// no text.
bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

QString offsetText(const QDateTime &date, const QDateTime &sessionStart)
{
    // Truncated toward zero, so only a whole second before the start reads as negative.
    if (sessionStart.msecsTo(date) / 1000 < 0)
        return QStringLiteral("-0s");
    // Example: 500 ms before the start gives -500 / 1000 = 0, which is not negative, so it is
    // formatted here. 1500 ms before gives -1 and returns "-0s" above.
    return timelineOffsetText(date, sessionStart);
}

QString timeOfDayText(const QDateTime &date, const QLocale &locale)
{
    // Converted to local time first, so the clock time shown is the user's, whatever zone the
    // stored timestamp carries.
    return DateTimeFormat::formatTime(date.toLocalTime(), DateTimeFormat::Time::seconds, locale);
}

QString fullDateText(const QDateTime &date, const QLocale &locale)
{
    return DateTimeFormat::format(date.toLocalTime(), DateTimeFormat::Kind::mediumDateTimeSeconds, locale);
}

QString turnTitle(const TimelineTurn &turn)
{
    // The checks run in order, so a session-start turn keeps that title even if it also has a
    // system message; only a turn with neither gets its number.
    if (turn.isSessionStart())
        return TimelineInspectorTr::tr("Session Start");
    if (turn.hasSystemMessage())
        return TimelineInspectorTr::tr("System Message");
    return TimelineInspectorTr::tr("Prompt #%1").arg(turn.number);
}

QDateTime turnDate(const TimelineTurn &turn)
{
    return turn.prompt ? turn.prompt->timestamp : turn.startedAt;
}

std::optional<Capsule> turnCapsule(const TimelineTurn &turn)
{
    // A count of zero, or one below zero, gives no capsule at all.
    if (turn.stats.errors <= 0)
        return std::nullopt;
    // A count of one uses its own literal; any other count goes through %n plural translation,
    // with the number passed through countShown.
    const QString title = turn.stats.errors == 1 ? TimelineInspectorTr::tr("1 error")
                                                 : TimelineInspectorTr::tr("%n errors", nullptr, countShown(turn.stats.errors));
    return Capsule{title, Tone::Failure};
}

Symbol turnSymbol(const TimelineTurn &turn)
{
    if (turn.isSessionStart())
        return {QStringLiteral("gearshape"), Tone::Muted};
    if (turn.hasSystemMessage())
        return {QStringLiteral("text.bubble"), Tone::Muted};
    return {QStringLiteral("text.bubble.fill"), Tone::Info};
}

std::optional<QString> turnPromptText(const TimelineTurn &turn)
{
    // Needs both a prompt record and non-empty prompt text; a prompt whose text is empty returns
    // none, just as a missing prompt does.
    if (turn.prompt && hasText(turn.prompt->prompt))
        return turn.prompt->prompt;
    return std::nullopt;
}

std::optional<QString> turnMessageText(const TimelineTurn &turn)
{
    if (turn.systemMessage && hasText(turn.systemMessage->prompt))
        return turn.systemMessage->prompt;
    return std::nullopt;
}

std::vector<Property> turnTotals(const TimelineTurn &turn, const QLocale &locale)
{
    std::vector<Property> rows;
    // Every totals row gets the Primary tone and its own value as copy text, so each row offers
    // Copy. The label arrives untranslated and is translated here; QT_TRANSLATE_NOOP below only
    // marks each literal for extraction under the same context.
    auto add = [&rows](const char *label, const QString &value, bool monospaced = false) {
        rows.push_back({TimelineInspectorTr::tr(label), value, Tone::Primary, monospaced, value});
    };
    // Model is the one optional row and, when present, comes first in a fixed-width font; the six
    // rows after it are always added.
    if (turn.prompt && hasText(turn.prompt->model))
        add(QT_TRANSLATE_NOOP("TimelineInspector", "Model"), modelDisplayName(*turn.prompt->model), true);
    // Events counts every item of the turn, widened to qint64 for the grouping formatter.
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Events"), formatGroupedInteger(qint64(turn.items.size()), locale));
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Tool Calls"), formatGroupedInteger(turn.stats.toolCalls, locale));
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Errors"), formatGroupedInteger(turn.stats.errors, locale));
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Tokens"), formatGroupedInteger(turn.stats.tokens, locale));
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Cost"), formatCostUSD(turn.stats.costUsd));
    add(QT_TRANSLATE_NOOP("TimelineInspector", "Duration"), formatCompactDuration(turn.stats.durationSeconds));
    return rows;
}

QString categoryWord(TimelineCategory category)
{
    return timelineCategoryTitle(category);
}

Tone categoryTone(TimelineCategory category)
{
    // Each listed category maps to one tone; a value outside the listed ones falls through to
    // Muted below.
    switch (category) {
    case TimelineCategory::Prompts: return Tone::Info;
    case TimelineCategory::Tools: return Tone::Success;
    case TimelineCategory::Api: return Tone::Violet;
    case TimelineCategory::Errors: return Tone::Failure;
    case TimelineCategory::System: return Tone::Muted;
    }
    return Tone::Muted;
}

Symbol eventSymbol(const TimelineEvent &event)
{
    const AgentEventSpec &spec = agentEventSpec(event.kind);
    // The symbol name comes from the kind's spec and the colour from the kind's category, so every
    // event of one category shares a tone.
    return {QString(spec.symbol), categoryTone(agentEventCategory(event.kind))};
}

std::optional<Capsule> eventCapsule(const TimelineEvent &event)
{
    // The failure checks come first, so an event marked successful still reads Failed if it has an
    // error text or a status from 400. When success is unset, it matches neither comparison.
    // Example: status 404 with success unset gives Failed; status 200 with success unset gives
    // none.
    if (event.success == false || hasText(event.extras->error) || (event.statusCode && *event.statusCode >= 400))
        return Capsule{SharedVocabulary::failed(), Tone::Failure};
    if (event.success == true)
        return Capsule{TimelineInspectorTr::tr("Succeeded"), Tone::Success};
    return std::nullopt;
}

std::vector<TimelineDetailRow> eventDetailRows(const TimelineEvent &event, const QLocale &locale)
{
    std::vector<TimelineDetailRow> rows;
    // The order of these calls is the order of the rows in the Details grid.
    appendEventDetailRows(event, rows);
    appendStatusDetailRows(event, locale, rows);
    appendTokenDetailRows(event, rows);
    appendIdentifierDetailRows(event, rows);
    appendConfigurationDetailRows(event, rows);
    return rows;
}

std::vector<TimelineDetailRow> moreDetailRows(const TimelineEvent &event, const QLocale &locale)
{
    std::vector<TimelineDetailRow> rows;
    // Each extra attribute becomes one fixed-width row. The key is translated in the "Timeline"
    // context through its UTF-8 bytes, and a key with no translation shows as written.
    for (const TimelineAttributeEntry &entry : extraAttributeEntries(event)) {
        const QByteArray key = entry.key.toUtf8();
        rows.push_back({QCoreApplication::translate("Timeline", key.constData()),
                        formatTimelineAttributeValue(entry.key, entry.value, locale), TimelineDetailRow::Tone::Normal,
                        true});
    }
    return rows;
}

QString codeText(const QString &text)
{
    return prettyPrintedJSONText(text).value_or(text);
}

Capsule toolCallCapsule(ToolCallOutcome outcome)
{
    // Denied, Aborted and TimedOut share Warning, while Complete and NoResult share Muted. The
    // label always comes from toolCallOutcomeLabel, and any value not listed falls to Muted below.
    switch (outcome) {
    case ToolCallOutcome::Succeeded: return {toolCallOutcomeLabel(outcome), Tone::Success};
    case ToolCallOutcome::Failed: return {toolCallOutcomeLabel(outcome), Tone::Failure};
    case ToolCallOutcome::Denied:
    case ToolCallOutcome::Aborted:
    case ToolCallOutcome::TimedOut: return {toolCallOutcomeLabel(outcome), Tone::Warning};
    case ToolCallOutcome::Complete:
    case ToolCallOutcome::NoResult: return {toolCallOutcomeLabel(outcome), Tone::Muted};
    }
    return {toolCallOutcomeLabel(outcome), Tone::Muted};
}

Symbol toolCallSymbol(const ToolCall &call)
{
    // Every tool call uses the Success tone, the same tone categoryTone gives the Tools category.
    return {toolSymbolName(call.toolName()), Tone::Success};
}

std::vector<Property> toolCallStatusRows(const ToolCall &call, const QLocale &locale)
{
    std::vector<Property> rows;
    // Without a decision event, both values are none; classifyToolDecision then sorts the pair,
    // and the None class adds no row.
    const std::optional<QString> decision = call.decision ? call.decision->extras->decision : std::nullopt;
    const std::optional<QString> source = call.decision ? call.decision->extras->source : std::nullopt;
    switch (classifyToolDecision(decision, source)) {
    // The Decision rows pass no copy text, unlike the rows after them.
    case ToolDecisionClass::Approved: rows.push_back({TimelineInspectorTr::tr("Decision"), TimelineInspectorTr::tr("Approved"), Tone::Primary}); break;
    case ToolDecisionClass::Denied: rows.push_back({TimelineInspectorTr::tr("Decision"), TimelineInspectorTr::tr("Denied"), Tone::Failure}); break;
    case ToolDecisionClass::Aborted: rows.push_back({TimelineInspectorTr::tr("Decision"), TimelineInspectorTr::tr("Aborted"), Tone::Warning}); break;
    case ToolDecisionClass::TimedOut: rows.push_back({TimelineInspectorTr::tr("Decision"), TimelineInspectorTr::tr("Timed out"), Tone::Warning}); break;
    case ToolDecisionClass::Other: rows.push_back({TimelineInspectorTr::tr("Decision"), SharedVocabulary::unknown(), Tone::Muted}); break;
    case ToolDecisionClass::None: break;
    }
    // Skips a missing or empty source, and also a source that is the literal text "null".
    if (const std::optional<QString> decidedBy = call.decisionSource(); hasText(decidedBy)
        && *decidedBy != QLatin1StringView("null")) {
        const QString label = decisionSourceLabel(*decidedBy);
        rows.push_back({TimelineInspectorTr::tr("Decided By"), label, Tone::Primary, false, label});
    }
    if (call.sandbox) {
        const QString summary = call.sandbox->summary(locale);
        rows.push_back({TimelineInspectorTr::tr("Sandbox"), summary, Tone::Primary, false, summary});
    }
    // Needs both a result event and a duration on it; either one missing leaves out the row.
    if (call.result && call.result->durationMs) {
        const QString duration = formatDurationMilliseconds(*call.result->durationMs);
        rows.push_back({TimelineInspectorTr::tr("Duration"), duration, Tone::Primary, false, duration});
    }
    return rows;
}

} // namespace InspectorTexts
