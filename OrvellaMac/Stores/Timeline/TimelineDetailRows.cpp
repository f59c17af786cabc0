/*
 * Builds the translated label/value rows that the inspector's grids show for one event. Each
 * append function adds rows to the caller's vector through addRow, which skips an empty value, so
 * a blank field leaves no row; addText and addGrouped also skip an absent optional.
 * attributeDetailRows walks only the attributes the kind's spec declares, and
 * extraAttributeEntries takes the non-null ones the spec leaves out, so the two lists never share
 * a key. decisionSourceLabel and modelDetailText give the readable text for a decision's source
 * and a model id.
 */
#include "TimelineDetailRows.h"

#include "AgentEventSpec.h"
#include "TimelineEvent.h"
#include "TimelineText.h"
#include "ToolDecision.h"

#include "Core/Formatters.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace {

using Tone = TimelineDetailRow::Tone;

// The label is a source string marked with QT_TRANSLATE_NOOP and translated only here. An empty
// value adds nothing, and callers rely on that to drop blank fields.
void addRow(std::vector<TimelineDetailRow> &rows, const char *label, const QString &value, Tone tone = Tone::Normal,
            bool monospaced = false)
{
    if (value.isEmpty())
        return;
    rows.push_back({TimelineText::tr(label), value, tone, monospaced});
}

void addText(std::vector<TimelineDetailRow> &rows, const char *label, const std::optional<QString> &text,
             bool monospaced = false)
{
    if (text)
        addRow(rows, label, *text, Tone::Normal, monospaced);
}

QString grouped(qint64 value)
{
    return formatGroupedInteger(value);
}

void addGrouped(std::vector<TimelineDetailRow> &rows, const char *label, const std::optional<qint64> &value)
{
    if (value)
        addRow(rows, label, grouped(*value));
}

// The label depends on the decision and its source together. Every case but Approved is tinted as
// a warning, and None adds no row.
void addDecisionRow(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    switch (classifyToolDecision(event.extras->decision, event.extras->source)) {
    case ToolDecisionClass::Approved:
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision"), TimelineText::tr("Approved"), Tone::Success);
        break;
    case ToolDecisionClass::Denied:
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision"), TimelineText::tr("Denied"), Tone::Warning);
        break;
    case ToolDecisionClass::Aborted:
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision"), TimelineText::tr("Aborted"), Tone::Warning);
        break;
    case ToolDecisionClass::TimedOut:
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision"), TimelineText::tr("Timed out"), Tone::Warning);
        break;
    case ToolDecisionClass::Other:
        // A decision that is absent becomes an empty string, which addRow then drops.
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision"), event.extras->decision.value_or(QString()), Tone::Warning);
        break;
    case ToolDecisionClass::None:
        break;
    }
}

} // namespace

// When modelDisplayName gives back the id unchanged, the id is shown once instead of as "id (id)".
QString modelDetailText(const QString &modelId)
{
    const QString display = modelDisplayName(modelId);
    if (display == modelId)
        return modelId;
    return display + QStringLiteral(" (") + modelId + QLatin1Char(')');
}

// The table's labels are stored untranslated and looked up in the "Timeline" context only when one
// matches.
QString decisionSourceLabel(const QString &source)
{
    static constexpr struct
    {
        const char *source;
        const char *label;
    } known[]{
        {"config", QT_TRANSLATE_NOOP("Timeline", "Settings rule")},
        {"hook", QT_TRANSLATE_NOOP("Timeline", "Hook")},
        {"user_permanent", QT_TRANSLATE_NOOP("Timeline", "Always allowed")},
        {"user_temporary", QT_TRANSLATE_NOOP("Timeline", "Allowed once")},
        {"user_abort", QT_TRANSLATE_NOOP("Timeline", "Dismissed")},
        {"user_reject", QT_TRANSLATE_NOOP("Timeline", "Rejected by user")},
        {"user", QT_TRANSLATE_NOOP("Timeline", "User")},
        {"automatedreviewer", QT_TRANSLATE_NOOP("Timeline", "Automated reviewer")},
        {"automated_reviewer", QT_TRANSLATE_NOOP("Timeline", "Automated reviewer")},
    };
    // Matching is on the lowered source, so "User_Reject" and "user_reject" give the same label.
    // Both spellings of the automated reviewer map to one label.
    const QString lowered = source.toLower();
    for (const auto &entry : known) {
        if (lowered == QLatin1StringView(entry.source))
            return TimelineText::tr(entry.label);
    }
    // An unknown source is passed to the string table as its own key in UTF-8; when there is no
    // translation for it, Qt gives the text back as sent.
    return QCoreApplication::translate("Timeline", source.toUtf8().constData());
}

void appendEventDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    // Only events of the Other kind get an Event row, showing their raw name in monospace.
    if (event.kind == AgentEventKind::Other)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Event"), event.eventName, Tone::Normal, true);
    if (event.model && !event.model->isEmpty())
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Model"), modelDetailText(*event.model));
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Provider"), event.extras->provider);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Tool"), event.extras->toolName, true);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Language"), event.extras->language);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Event kind"), event.extras->eventKind, true);
}

void appendStatusDetailRows(const TimelineEvent &event, const QLocale &, std::vector<TimelineDetailRow> &rows)
{
    if (event.success)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Status"), *event.success ? TimelineText::tr("Succeeded") : TimelineText::tr("Failed"),
               *event.success ? Tone::Success : Tone::Failure);
    if (event.durationMs)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Duration"), formatDurationMilliseconds(*event.durationMs));
    // Codes from 400 up are tinted as failures, the same threshold eventFailed uses.
    if (event.statusCode)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Status code"), QString::number(*event.statusCode),
               *event.statusCode >= 400 ? Tone::Failure : Tone::Normal);
    addDecisionRow(event, rows);
    if (event.extras->source)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Decision source"), decisionSourceLabel(*event.extras->source));
    if (event.extras->attempt)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Attempt"), QString::number(*event.extras->attempt));
}

void appendTokenDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    // The total leaves out reasoning, which is counted within output. A total of 0 adds no token
    // rows at all. Otherwise Input and Output always show, and the cache rows show only above 0.
    // Example: input 1200, cache read 3000 and output 300 give Tokens 4500 and no Cache Creation
    // row.
    if (const std::optional<TimelineTokenBreakdown> b = event.tokenBreakdown()) {
        const qint64 total = b->input + b->cacheRead + b->cacheWrite + b->output;
        if (total >= 1) {
            addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Tokens"), grouped(total));
            addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Input"), grouped(b->input));
            if (b->cacheRead >= 1)
                addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Cache Read"), grouped(b->cacheRead));
            if (b->cacheWrite >= 1)
                addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Cache Creation"), grouped(b->cacheWrite));
            addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Output"), grouped(b->output));
            if (b->reasoning >= 1)
                addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Reasoning (in output)"), grouped(b->reasoning), Tone::Muted);
        }
    }
    // Tool tokens and cost sit outside the breakdown check, so they show even for an event with no
    // token counts. A cost of 0 or below adds no row.
    if (event.extras->toolTokens && *event.extras->toolTokens >= 1)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Tool tokens"), grouped(*event.extras->toolTokens));
    if (event.costUsd && *event.costUsd > 0)
        addRow(rows, QT_TRANSLATE_NOOP("Timeline", "Cost"), formatCostUSD(*event.costUsd));
}

void appendIdentifierDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Request ID"), event.extras->requestId, true);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Call ID"), event.extras->callId, true);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Speed"), event.extras->speed);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Effort"), event.extras->reasoningEffort);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Query source"), event.extras->querySource);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Entrypoint"), event.extras->entrypoint);
    addGrouped(rows, QT_TRANSLATE_NOOP("Timeline", "Prompt length"), event.promptLength);
    addGrouped(rows, QT_TRANSLATE_NOOP("Timeline", "Response length"), event.extras->responseLength);
}

void appendConfigurationDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Approval policy"), event.extras->approvalPolicy);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Sandbox policy"), event.extras->sandboxPolicy);
    // An empty server list joins to an empty string and so adds no row.
    addRow(rows, QT_TRANSLATE_NOOP("Timeline", "MCP servers"), event.extras->mcpServers.join(QStringLiteral(", ")));
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Profile"), event.extras->profile);
    addText(rows, QT_TRANSLATE_NOOP("Timeline", "Auth mode"), event.extras->authMode);
    addGrouped(rows, QT_TRANSLATE_NOOP("Timeline", "Context window"), event.extras->contextWindow);
}

// Follows the spec's declared order, not the event's map. A null value is skipped, and so is one
// whose formatted text is empty.
std::vector<TimelineDetailRow> attributeDetailRows(const TimelineEvent &event, const QLocale &locale)
{
    std::vector<TimelineDetailRow> rows;
    for (const AttributeLabel &row : agentEventSpec(event.kind).attributes) {
        const QString key(row.key);
        const auto found = event.extras->attributes.find(key);
        if (found == event.extras->attributes.end() || found->second.isNull())
            continue;
        const QString text = formatTimelineAttributeValue(key, found->second, locale);
        if (!text.isEmpty())
            rows.push_back({row.localizedLabel(), text, Tone::Normal, false});
    }
    return rows;
}

std::vector<TimelineAttributeEntry> extraAttributeEntries(const TimelineEvent &event)
{
    // The declared keys are gathered first so the walk below can leave them out.
    std::set<QString> declared;
    for (const AttributeLabel &row : agentEventSpec(event.kind).attributes)
        declared.insert(QString(row.key));
    std::vector<TimelineAttributeEntry> entries;
    // The map is ordered by key already.
    for (const auto &[key, value] : event.extras->attributes) {
        if (!declared.contains(key) && !value.isNull())
            entries.push_back({key, value});
    }
    return entries;
}
