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

void addRow(std::vector<TimelineDetailRow> &rows, const char *label, const QString &value, Tone tone = Tone::Normal,
            bool monospaced = false)
{
    if (value.isEmpty())
        return;
    rows.push_back({timelineTr(label), value, tone, monospaced});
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

void addDecisionRow(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    switch (classifyToolDecision(event.extras->decision, event.extras->source)) {
    case ToolDecisionClass::Approved:
        addRow(rows, "Decision", timelineTr("Approved"), Tone::Success);
        break;
    case ToolDecisionClass::Denied:
        addRow(rows, "Decision", timelineTr("Denied"), Tone::Warning);
        break;
    case ToolDecisionClass::Aborted:
        addRow(rows, "Decision", timelineTr("Aborted"), Tone::Warning);
        break;
    case ToolDecisionClass::TimedOut:
        addRow(rows, "Decision", timelineTr("Timed out"), Tone::Warning);
        break;
    case ToolDecisionClass::Other:
        addRow(rows, "Decision", event.extras->decision.value_or(QString()), Tone::Warning);
        break;
    case ToolDecisionClass::None:
        break;
    }
}

} // namespace

QString modelDetailText(const QString &modelId)
{
    const QString display = modelDisplayName(modelId);
    if (display == modelId)
        return modelId;
    return display + QStringLiteral(" (") + modelId + QLatin1Char(')');
}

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
    const QString lowered = source.toLower();
    for (const auto &entry : known) {
        if (lowered == QLatin1StringView(entry.source))
            return timelineTr(entry.label);
    }
    return QCoreApplication::translate("Timeline", source.toUtf8().constData());
}

void appendEventDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    if (event.kind == AgentEventKind::Other)
        addRow(rows, "Event", event.eventName, Tone::Normal, true);
    if (event.model && !event.model->isEmpty())
        addRow(rows, "Model", modelDetailText(*event.model));
    addText(rows, "Provider", event.extras->provider);
    addText(rows, "Tool", event.extras->toolName, true);
    addText(rows, "Language", event.extras->language);
    addText(rows, "Event kind", event.extras->eventKind, true);
}

void appendStatusDetailRows(const TimelineEvent &event, const QLocale &, std::vector<TimelineDetailRow> &rows)
{
    if (event.success)
        addRow(rows, "Status", *event.success ? timelineTr("Succeeded") : timelineTr("Failed"),
               *event.success ? Tone::Success : Tone::Failure);
    if (event.durationMs)
        addRow(rows, "Duration", formatDurationMilliseconds(*event.durationMs));
    if (event.statusCode)
        addRow(rows, "Status code", QString::number(*event.statusCode),
               *event.statusCode >= 400 ? Tone::Failure : Tone::Normal);
    addDecisionRow(event, rows);
    if (event.extras->source)
        addRow(rows, "Decision source", decisionSourceLabel(*event.extras->source));
    if (event.extras->attempt)
        addRow(rows, "Attempt", QString::number(*event.extras->attempt));
}

void appendTokenDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    if (const std::optional<TimelineTokenBreakdown> b = event.tokenBreakdown()) {
        const qint64 total = b->input + b->cacheRead + b->cacheWrite + b->output;
        if (total >= 1) {
            addRow(rows, "Tokens", grouped(total));
            addRow(rows, "Input", grouped(b->input));
            if (b->cacheRead >= 1)
                addRow(rows, "Cache Read", grouped(b->cacheRead));
            if (b->cacheWrite >= 1)
                addRow(rows, "Cache Creation", grouped(b->cacheWrite));
            addRow(rows, "Output", grouped(b->output));
            if (b->reasoning >= 1)
                addRow(rows, "Reasoning (in output)", grouped(b->reasoning), Tone::Muted);
        }
    }
    if (event.extras->toolTokens && *event.extras->toolTokens >= 1)
        addRow(rows, "Tool tokens", grouped(*event.extras->toolTokens));
    if (event.costUsd && *event.costUsd > 0)
        addRow(rows, "Cost", formatCostUSD(*event.costUsd));
}

void appendIdentifierDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    addText(rows, "Request ID", event.extras->requestId, true);
    addText(rows, "Call ID", event.extras->callId, true);
    addText(rows, "Speed", event.extras->speed);
    addText(rows, "Effort", event.extras->reasoningEffort);
    addText(rows, "Query source", event.extras->querySource);
    addText(rows, "Entrypoint", event.extras->entrypoint);
    addGrouped(rows, "Prompt length", event.promptLength);
    addGrouped(rows, "Response length", event.extras->responseLength);
}

void appendConfigurationDetailRows(const TimelineEvent &event, std::vector<TimelineDetailRow> &rows)
{
    addText(rows, "Approval policy", event.extras->approvalPolicy);
    addText(rows, "Sandbox policy", event.extras->sandboxPolicy);
    addRow(rows, "MCP servers", event.extras->mcpServers.join(QStringLiteral(", ")));
    addText(rows, "Profile", event.extras->profile);
    addText(rows, "Auth mode", event.extras->authMode);
    addGrouped(rows, "Context window", event.extras->contextWindow);
}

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
