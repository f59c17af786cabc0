/*
 * Reads a joined tool call's decision, sandbox outcome and result events to answer what the
 * timeline shows about it: name, display name, input and its one-line summary, time, decision
 * source, outcome and inspector rows. Most answers try the result first and fall back to the
 * decision. toolParameters is the shared source that displayName, inputSummary and detailRows all
 * read. outcome ranks a denying, aborting or timing-out decision above anything the result
 * reports. Free functions map outcome codes to translated labels and tool names to symbol names.
 */
#include "ToolCall.h"

#include "PatchFileHeaders.h"
#include "TimelineText.h"
#include "ToolDecision.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// A static empty map lets toolParameters return a reference even when no slot has parameters.
const TimelineAttributeMap &emptyParameters()
{
    static const TimelineAttributeMap empty;
    return empty;
}

// Missing keys, non-scalar values and empty texts all come back as none, so callers test one
// optional.
std::optional<QString> nonEmptyScalar(const TimelineAttributeMap &map, const QString &key)
{
    const auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    std::optional<QString> text = found->second.scalarText();
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// A scalar's text, or an array's scalar elements joined with spaces; none otherwise.
std::optional<QString> inputKeyText(const TimelineAttributeValue &value)
{
    // Non-scalar array elements are skipped; an array without scalars gives an empty string, which
    // callers treat as no text.
    if (value.isScalar())
        return value.scalarText();
    if (value.type() != TimelineAttributeValue::Type::Array)
        return std::nullopt;
    QStringList texts;
    for (const TimelineAttributeValue &element : value.arrayElements()) {
        if (element.isScalar())
            texts.append(*element.scalarText());
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

const TimelineAttributeMap &ToolCall::toolParameters() const
{
    // A result with an empty map defers to the decision, and the decision's map is returned even
    // when it is empty too.
    if (result && !result->extras->toolParameters.empty())
        return result->extras->toolParameters;
    if (decision)
        return decision->extras->toolParameters;
    return emptyParameters();
}

QString ToolCall::toolName() const
{
    // The result is tried before the decision and sandbox outcome; only when none names the tool
    // does the fallback to "tool" or the result's display event name apply.
    for (const SharedTimelineEvent *slot : {&result, &decision, &sandbox}) {
        if (*slot && (*slot)->extras->toolName)
            return *(*slot)->extras->toolName;
    }
    if (!result)
        return QStringLiteral("tool");
    return result->displayEventName();
}

QString ToolCall::displayName() const
{
    const QString separator = QStringLiteral(" \u203A ");
    const TimelineAttributeMap &parameters = toolParameters();
    // Parameters naming an MCP server win; a missing or non-scalar tool name parameter falls back
    // to toolName().
    if (std::optional<QString> server = nonEmptyScalar(parameters, u"mcp_server_name"_s)) {
        std::optional<QString> tool;
        if (const auto found = parameters.find(u"mcp_tool_name"_s); found != parameters.end())
            tool = found->second.scalarText();
        return *server + separator + tool.value_or(toolName());
    }
    const QString name = toolName();
    // "mcp__github__create_issue" splits into github › create_issue; extra pieces are rejoined
    // with "__", and a name with only two pieces falls through.
    if (name.startsWith("mcp__"_L1)) {
        const QStringList pieces = name.split("__"_L1, Qt::SkipEmptyParts);
        if (pieces.size() > 2)
            return pieces[1] + separator + pieces.mid(2).join("__"_L1);
    }
    if (result) {
        // Otherwise, a result's "mcp_server" attribute, when present, prefixes the plain name.
        if (std::optional<QString> server = result->attributeText(u"mcp_server"_s))
            return *server + separator + name;
    }
    return name;
}

std::optional<QString> ToolCall::input() const
{
    // The result's input is preferred, and an empty input counts as missing so that the decision's
    // input can show.
    for (const SharedTimelineEvent *slot : {&result, &decision}) {
        if (*slot && (*slot)->extras->toolInput && !(*slot)->extras->toolInput->isEmpty())
            return (*slot)->extras->toolInput;
    }
    return std::nullopt;
}

std::optional<QString> ToolCall::inputSummary() const
{
    const TimelineAttributeMap &parameters = toolParameters();
    // Known parameter keys are tried in order, and the first non-empty one is cut to its first
    // line.
    for (const QString &key : {u"bash_command"_s, u"full_command"_s, u"file_path"_s, u"skill_name"_s}) {
        if (std::optional<QString> text = nonEmptyScalar(parameters, key))
            return firstLinePreview(*text, previewLimit);
    }
    const std::optional<QString> text = input();
    if (!text)
        return std::nullopt;
    // Input that does not decode to a non-empty attribute map is read as patch text for its file
    // headers.
    const TimelineAttributeMap object = decodeTimelineAttributes(text);
    if (object.empty())
        return parsePatchFileHeaders(*text);
    if (const auto inner = object.find(u"input"_s); inner != object.end()) {
        const std::optional<QString> innerText = inner->second.scalarText();
        // An "input" field containing "*** " is read as patch text too.
        if (innerText && innerText->contains("*** "_L1))
            return parsePatchFileHeaders(*innerText);
    }
    // Keys are tried in this order, so a command beats a path and a path beats a query; array
    // values are joined by inputKeyText.
    for (const QString &key : {u"command"_s, u"cmd"_s, u"file_path"_s, u"notebook_path"_s, u"path"_s, u"pattern"_s,
                               u"url"_s, u"query"_s, u"description"_s}) {
        const auto found = object.find(key);
        if (found == object.end())
            continue;
        const std::optional<QString> keyText = inputKeyText(found->second);
        if (keyText && !keyText->isEmpty())
            return firstLinePreview(*keyText, previewLimit);
    }
    return std::nullopt;
}

std::vector<const TimelineEvent *> ToolCall::events() const
{
    std::vector<const TimelineEvent *> present;
    for (const SharedTimelineEvent *slot : {&decision, &sandbox, &result}) {
        if (*slot)
            present.push_back(&**slot);
    }
    return present;
}

QDateTime ToolCall::timestamp() const
{
    std::optional<QDateTime> earliest;
    // Slot order does not matter: a decision at 10:02 and a result at 10:00 give 10:00.
    for (const TimelineEvent *event : events()) {
        if (!earliest || event->timestamp < *earliest)
            earliest = event->timestamp;
    }
    return earliest.value_or(distantPastDate());
}

std::optional<QString> ToolCall::decisionSource() const
{
    // A decision whose source is missing or empty falls back to the result's attribute, not
    // straight to none.
    if (decision && decision->extras->source && !decision->extras->source->isEmpty())
        return decision->extras->source;
    if (result)
        return result->attributeText(u"decision_source"_s);
    return std::nullopt;
}

ToolCallOutcome ToolCall::outcome() const
{
    // A call without a decision is classed None and falls through to the result checks.
    const ToolDecisionClass decided =
        decision ? classifyToolDecision(decision->extras->decision, decision->extras->source) : ToolDecisionClass::None;
    switch (decided) {
    case ToolDecisionClass::Denied:
        return ToolCallOutcome::Denied;
    case ToolDecisionClass::Aborted:
        return ToolCallOutcome::Aborted;
    case ToolDecisionClass::TimedOut:
        return ToolCallOutcome::TimedOut;
    default:
        break;
    }
    // A denial beats any result, a missing result gives NoResult, and a result whose success is
    // unknown gives Complete rather than succeeded or failed.
    if (!result)
        return ToolCallOutcome::NoResult;
    if (!result->success)
        return ToolCallOutcome::Complete;
    return *result->success ? ToolCallOutcome::Succeeded : ToolCallOutcome::Failed;
}

bool ToolCall::isFailed() const
{
    return outcome() == ToolCallOutcome::Failed;
}

std::vector<TimelineDetailRow> ToolCall::detailRows(const QLocale &locale) const
{
    std::vector<TimelineDetailRow> rows;
    const QString name = toolName();
    // The raw name row appears only when the display name differs, e.g. for MCP tools.
    if (displayName() != name)
        rows.push_back({QCoreApplication::translate("Timeline", "Tool"), name, TimelineDetailRow::Tone::Normal, true});
    if (callId)
        rows.push_back({QCoreApplication::translate("Timeline", "Call ID"), *callId, TimelineDetailRow::Tone::Normal, true});
    // A present but empty language on the result gives no row and no fallback.
    const std::optional<QString> language = result && result->extras->language
        ? result->extras->language
        : (decision ? decision->extras->language : std::nullopt);
    if (language && !language->isEmpty())
        rows.push_back({QCoreApplication::translate("Timeline", "Language"), *language});
    // The MCP name parameters are skipped because the display name already shows them; every other
    // key is translated as its own label, and rows whose text formats empty are dropped.
    for (const auto &[key, value] : toolParameters()) {
        if (key == "mcp_server_name"_L1 || key == "mcp_tool_name"_L1)
            continue;
        const QString text = formatTimelineAttributeValue(key, value, locale);
        if (!text.isEmpty())
            rows.push_back({QCoreApplication::translate("Timeline", key.toUtf8().constData()), text,
                            TimelineDetailRow::Tone::Normal, true});
    }
    return rows;
}

bool ToolCall::slotIsEmpty(const TimelineEvent &event) const
{
    // Mirrors fillSlot's mapping, so every other kind checks the result slot.
    switch (event.kind) {
    case AgentEventKind::SandboxOutcome:
        return !sandbox;
    case AgentEventKind::ToolDecision:
        return !decision;
    default:
        return !result;
    }
}

QString toolCallOutcomeLabel(ToolCallOutcome outcome)
{
    // The enum codes equal the label table's indices, so the int overload serves both.
    return toolCallOutcomeLabel(static_cast<int>(outcome));
}

QString toolCallOutcomeLabel(int code)
{
    // Labels are stored untranslated and translated at lookup, and their order must follow the
    // enum codes.
    static constexpr const char *labels[]{
        QT_TRANSLATE_NOOP("Timeline", "Succeeded"), QT_TRANSLATE_NOOP("Timeline", "Failed"),
        QT_TRANSLATE_NOOP("Timeline", "Denied"),    QT_TRANSLATE_NOOP("Timeline", "Aborted"),
        QT_TRANSLATE_NOOP("Timeline", "Timed out"), QT_TRANSLATE_NOOP("Timeline", "Complete"),
    };
    // NoResult (6) and every unknown code fall outside the table and get "No result".
    if (code < 0 || code >= static_cast<int>(std::size(labels)))
        return QCoreApplication::translate("Timeline", "No result");
    return QCoreApplication::translate("Timeline", labels[code]);
}

QString toolSymbolName(const QString &toolName)
{
    static constexpr struct
    {
        // Seven slots hold at most six names, so each row ends with at least one null.
        const char *names[7]; // ends at the first null
        const char *symbol;
    } rows[]{
        {{"bash", "shell", "exec_command", "local_shell", "unified_exec", "shell_command"}, "terminal.fill"},
        {{"read", "view_image"}, "doc.text"},
        {{"edit", "multiedit", "write", "notebookedit", "apply_patch"}, "pencil"},
        {{"grep", "glob", "ls", "toolsearch"}, "magnifyingglass"},
        {{"webfetch", "websearch", "web_search"}, "globe"},
        {{"task", "agent"}, "person.2.fill"},
        {{"skill"}, "wand.and.stars"},
        {{"todowrite", "update_plan"}, "checklist"},
    };
    // Matching ignores case; a name starting with "mcp" takes the server symbol before the table
    // is searched, and unmatched names get the wrench.
    const QString lowered = toolName.toLower();
    if (lowered.startsWith("mcp"_L1))
        return u"server.rack"_s;
    for (const auto &row : rows) {
        for (const char *name : row.names) {
            if (!name)
                break;
            if (lowered == QLatin1StringView(name))
                return QString::fromLatin1(row.symbol);
        }
    }
    return u"wrench.and.screwdriver.fill"_s;
}

QDateTime distantPastDate()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}
