/*
 * Describes how the timeline shows each agent event kind: its category, a dotted name string, a
 * tint, a label marked for translation, the attribute rows the inspector lists and an optional
 * summary function. The specs sit in one constexpr array grouped by theme rather than by enum
 * order. A compile-time index maps each kind to its entry, so agentEventSpec is a single array
 * read. Labels are kept untranslated as QT_TRANSLATE_NOOP marks in the "Timeline" context and are
 * translated only when localizedLabel or TimelineEvent::label runs, so they follow whatever
 * translator is installed at that moment.
 */
#include "AgentEventSpec.h"

#include "TimelineEvent.h"
#include "TimelineEventSummaries.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace {

using K = AgentEventKind;
using C = TimelineCategory;
using T = TimelineTint;

// The attribute rows of the kinds that declare any, in the order the inspector lists them.
constexpr AttributeLabel userPromptRows[]{
    {"command_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Command")},
    {"command_source"_L1, QT_TRANSLATE_NOOP("Timeline", "Command source")},
    {"image_input_count"_L1, QT_TRANSLATE_NOOP("Timeline", "Images")},
};
// Keys are taken verbatim per kind: this table uses agent.type, while subagentRows uses
// agent_type.
constexpr AttributeLabel agentResponseRows[]{
    {"agent.type"_L1, QT_TRANSLATE_NOOP("Timeline", "Agent")},
    {"response_truncated"_L1, QT_TRANSLATE_NOOP("Timeline", "Truncated")},
};
// Only ToolResult uses this table; ExecCommand shares its summary function but lists no rows.
constexpr AttributeLabel toolResultRows[]{
    {"error_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Error type")},
    {"decision_source"_L1, QT_TRANSLATE_NOOP("Timeline", "Decision source")},
    {"tool_namespace"_L1, QT_TRANSLATE_NOOP("Timeline", "Namespace")},
    {"mcp_server"_L1, QT_TRANSLATE_NOOP("Timeline", "MCP server")},
    {"output_truncated"_L1, QT_TRANSLATE_NOOP("Timeline", "Output truncated")},
    {"tool_result_size_bytes"_L1, QT_TRANSLATE_NOOP("Timeline", "Result size (bytes)")},
};
// tool_namespace also appears in toolResultRows, with the same label.
constexpr AttributeLabel toolDecisionRows[]{
    {"tool_source"_L1, QT_TRANSLATE_NOOP("Timeline", "Tool source")},
    {"tool_namespace"_L1, QT_TRANSLATE_NOOP("Timeline", "Namespace")},
};
// The outcome key recurs in guardianRows. The tables are separate, so a shared key can sit at a
// different position for each kind.
constexpr AttributeLabel sandboxOutcomeRows[]{
    {"outcome"_L1, QT_TRANSLATE_NOOP("Timeline", "Outcome")},
    {"initial_duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Initial duration")},
    {"escalated_duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Escalated duration")},
};
// Both skill tables start with skill.name under the same label, and both kinds share the name
// string, tint and label; only their second and third rows differ.
constexpr AttributeLabel skillActivatedRows[]{
    {"skill.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Skill")},
    {"invocation_trigger"_L1, QT_TRANSLATE_NOOP("Timeline", "Trigger")},
    {"skill.source"_L1, QT_TRANSLATE_NOOP("Timeline", "Source")},
};
constexpr AttributeLabel skillInvocationRows[]{
    {"skill.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Skill")},
    {"skill.scope"_L1, QT_TRANSLATE_NOOP("Timeline", "Scope")},
    {"skill.invocation_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Invocation")},
};
// A one-row table; AtMention also has no summary function.
constexpr AttributeLabel atMentionRows[]{
    {"mention_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Type")},
};
// duration_ms also appears in compactionRows, labelled Duration in both.
constexpr AttributeLabel subagentRows[]{
    {"agent_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Agent")},
    {"total_tool_uses"_L1, QT_TRANSLATE_NOOP("Timeline", "Tool uses")},
    {"total_tokens"_L1, QT_TRANSLATE_NOOP("Timeline", "Tokens")},
    {"duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Duration")},
    {"is_async"_L1, QT_TRANSLATE_NOOP("Timeline", "Background")},
    {"final_model"_L1, QT_TRANSLATE_NOOP("Timeline", "Final model")},
};
// GuardianAssessment lists these four rows and has no summary function.
constexpr AttributeLabel guardianRows[]{
    {"status"_L1, QT_TRANSLATE_NOOP("Timeline", "Status")},
    {"risk_level"_L1, QT_TRANSLATE_NOOP("Timeline", "Risk")},
    {"outcome"_L1, QT_TRANSLATE_NOOP("Timeline", "Outcome")},
    {"rationale"_L1, QT_TRANSLATE_NOOP("Timeline", "Rationale")},
};
// These are ApiRequest's rows. SseEvent has its own table but shares summarizeApiRequest.
constexpr AttributeLabel apiRequestRows[]{
    {"agent.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Agent")},
    {"skill.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Skill")},
    {"mcp_server.name"_L1, QT_TRANSLATE_NOOP("Timeline", "MCP server")},
};
// ttft_ms is a row of SseEvent, while the TurnTtft kind lists no rows and has its own summary
// function.
constexpr AttributeLabel sseEventRows[]{
    {"ttft_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Time to first token")},
    {"service_tier"_L1, QT_TRANSLATE_NOOP("Timeline", "Service tier")},
};
// Only WebsocketConnect lists rows; WebsocketRequest and WebsocketEvent pass {} and share its
// summary function.
constexpr AttributeLabel websocketConnectRows[]{
    {"endpoint"_L1, QT_TRANSLATE_NOOP("Timeline", "Endpoint")},
};
// Both keys are dotted, under usage. and turn.; TurnTtft, in the same group, lists none.
constexpr AttributeLabel turnCostRows[]{
    {"usage.estimated_usd"_L1, QT_TRANSLATE_NOOP("Timeline", "Estimated cost")},
    {"turn.interrupted"_L1, QT_TRANSLATE_NOOP("Timeline", "Interrupted")},
};
// trigger is also a permissionModeRows key, while managedSettingsRows uses
// managed_settings.trigger instead.
constexpr AttributeLabel compactionRows[]{
    {"trigger"_L1, QT_TRANSLATE_NOOP("Timeline", "Trigger")},
    {"pre_tokens"_L1, QT_TRANSLATE_NOOP("Timeline", "Tokens before")},
    {"post_tokens"_L1, QT_TRANSLATE_NOOP("Timeline", "Tokens after")},
    {"duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Duration")},
};
constexpr AttributeLabel refusalRows[]{
    {"category"_L1, QT_TRANSLATE_NOOP("Timeline", "Category")},
    {"server_fallback_hop"_L1, QT_TRANSLATE_NOOP("Timeline", "Retried on fallback")},
};
// ApiError, in the same group, lists no rows and has only its summary function.
constexpr AttributeLabel retriesExhaustedRows[]{
    {"total_attempts"_L1, QT_TRANSLATE_NOOP("Timeline", "Attempts")},
    {"total_retry_duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Retry time")},
};
// InternalError lists these rows but has no summary function.
constexpr AttributeLabel internalErrorRows[]{
    {"error_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Error")},
    {"error_code"_L1, QT_TRANSLATE_NOOP("Timeline", "Error code")},
};
// The event_type attribute is shown under the label Stage.
constexpr AttributeLabel feedbackSurveyRows[]{
    {"survey_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Survey")},
    {"event_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Stage")},
};
// error_code is shared with internalErrorRows and labelled Error code in both.
constexpr AttributeLabel mcpServerRows[]{
    {"server_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Server")},
    {"status"_L1, QT_TRANSLATE_NOOP("Timeline", "Status")},
    {"transport_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Transport")},
    {"server_scope"_L1, QT_TRANSLATE_NOOP("Timeline", "Scope")},
    {"error_code"_L1, QT_TRANSLATE_NOOP("Timeline", "Error code")},
};
constexpr AttributeLabel permissionModeRows[]{
    {"from_mode"_L1, QT_TRANSLATE_NOOP("Timeline", "From")},
    {"to_mode"_L1, QT_TRANSLATE_NOOP("Timeline", "To")},
    {"trigger"_L1, QT_TRANSLATE_NOOP("Timeline", "Trigger")},
};
// hookCompleteRows repeats these three rows in the same order and adds three more.
constexpr AttributeLabel hookStartRows[]{
    {"hook_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook")},
    {"hook_event"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook event")},
    {"num_hooks"_L1, QT_TRANSLATE_NOOP("Timeline", "Hooks")},
};
constexpr AttributeLabel hookCompleteRows[]{
    {"hook_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook")},
    {"hook_event"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook event")},
    {"num_hooks"_L1, QT_TRANSLATE_NOOP("Timeline", "Hooks")},
    {"num_success"_L1, QT_TRANSLATE_NOOP("Timeline", "Succeeded")},
    {"num_blocking"_L1, QT_TRANSLATE_NOOP("Timeline", "Blocking")},
    {"total_duration_ms"_L1, QT_TRANSLATE_NOOP("Timeline", "Duration")},
};
// hook_event is the one key common to all four hook tables.
constexpr AttributeLabel hookRegisteredRows[]{
    {"hook_event"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook event")},
    {"hook_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Type")},
    {"hook_source"_L1, QT_TRANSLATE_NOOP("Timeline", "Source")},
    {"hook_matcher"_L1, QT_TRANSLATE_NOOP("Timeline", "Matcher")},
};
constexpr AttributeLabel hookPluginMetricsRows[]{
    {"plugin_id"_L1, QT_TRANSLATE_NOOP("Timeline", "Plugin")},
    {"hook_event"_L1, QT_TRANSLATE_NOOP("Timeline", "Hook event")},
};
// pluginLoadedRows is this table with plugin.scope inserted before marketplace.name.
constexpr AttributeLabel pluginInstalledRows[]{
    {"plugin.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Plugin")},
    {"plugin.version"_L1, QT_TRANSLATE_NOOP("Timeline", "Version")},
    {"marketplace.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Marketplace")},
};
constexpr AttributeLabel pluginLoadedRows[]{
    {"plugin.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Plugin")},
    {"plugin.version"_L1, QT_TRANSLATE_NOOP("Timeline", "Version")},
    {"plugin.scope"_L1, QT_TRANSLATE_NOOP("Timeline", "Scope")},
    {"marketplace.name"_L1, QT_TRANSLATE_NOOP("Timeline", "Marketplace")},
};
constexpr AttributeLabel authRows[]{
    {"action"_L1, QT_TRANSLATE_NOOP("Timeline", "Action")},
    {"auth_method"_L1, QT_TRANSLATE_NOOP("Timeline", "Method")},
    {"error_category"_L1, QT_TRANSLATE_NOOP("Timeline", "Error")},
};
// RetentionSweep has these rows but no summary function.
constexpr AttributeLabel retentionSweepRows[]{
    {"result"_L1, QT_TRANSLATE_NOOP("Timeline", "Result")},
    {"transcripts_deleted"_L1, QT_TRANSLATE_NOOP("Timeline", "Transcripts deleted")},
    {"period_days"_L1, QT_TRANSLATE_NOOP("Timeline", "Retention (days)")},
    {"skip_reason"_L1, QT_TRANSLATE_NOOP("Timeline", "Skip reason")},
};
constexpr AttributeLabel managedSettingsRows[]{
    {"managed_settings.trigger"_L1, QT_TRANSLATE_NOOP("Timeline", "Trigger")},
    {"error.type"_L1, QT_TRANSLATE_NOOP("Timeline", "Error")},
};
// ConversationStarts is the one kind in the last group, besides Other, with a summary function.
constexpr AttributeLabel conversationStartRows[]{
    {"reasoning_summary"_L1, QT_TRANSLATE_NOOP("Timeline", "Reasoning summary")},
    {"auto_compact_token_limit"_L1, QT_TRANSLATE_NOOP("Timeline", "Auto-compact limit")},
};
constexpr AttributeLabel authRecoveryRows[]{
    {"auth.mode"_L1, QT_TRANSLATE_NOOP("Timeline", "Mode")},
    {"auth.step"_L1, QT_TRANSLATE_NOOP("Timeline", "Step")},
    {"auth.outcome"_L1, QT_TRANSLATE_NOOP("Timeline", "Outcome")},
};
constexpr AttributeLabel startupPhaseRows[]{
    {"startup.phase"_L1, QT_TRANSLATE_NOOP("Timeline", "Phase")},
    {"startup.status"_L1, QT_TRANSLATE_NOOP("Timeline", "Status")},
};
// Both plugin-install tables start with plugin_install.tool_name labelled Tool.
constexpr AttributeLabel pluginElicitationRows[]{
    {"plugin_install.tool_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Tool")},
    {"plugin_install.tool_type"_L1, QT_TRANSLATE_NOOP("Timeline", "Type")},
};
constexpr AttributeLabel pluginSuggestionRows[]{
    {"plugin_install.tool_name"_L1, QT_TRANSLATE_NOOP("Timeline", "Tool")},
    {"plugin_install.response_action"_L1, QT_TRANSLATE_NOOP("Timeline", "Response")},
    {"plugin_install.completed"_L1, QT_TRANSLATE_NOOP("Timeline", "Completed")},
};

// Pairs a kind with its spec so the catalogue can be listed in theme groups; catalogueIndex
// restores lookup by kind.
struct CatalogueEntry
{
    // This field is read only to build catalogueIndex; lookups reach spec through that index.
    AgentEventKind kind;
    // Entries that stop after the rows leave the summary function value-initialized, like
    // fallbackSpec's explicit nullptr. A {} in place of rows means the kind lists none.
    AgentEventSpec spec;
};

// The partial tables in merge order: prompts, tools, API, errors, system, more system. On a
// kind listed twice the first entry would win; each kind is listed once.
constexpr CatalogueEntry catalogueEntries[]{
    // Prompts.
    {K::UserPrompt, {C::Prompts, "text.bubble.fill"_L1, T::Blue, QT_TRANSLATE_NOOP("Timeline", "Prompt"), userPromptRows, summarizePrompt}},
    {K::InjectedPrompt, {C::System, "text.bubble"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "System message"), {}, summarizeInjectedPrompt}},
    {K::AssistantResponse, {C::Prompts, "sparkles"_L1, T::Purple, QT_TRANSLATE_NOOP("Timeline", "Response"), {}, summarizeResponse}},
    {K::AgentResponse, {C::Prompts, "sparkles"_L1, T::Purple, QT_TRANSLATE_NOOP("Timeline", "Agent response"), agentResponseRows, summarizeResponse}},
    // Tools.
    {K::ToolResult, {C::Tools, "wrench.and.screwdriver.fill"_L1, T::Green, QT_TRANSLATE_NOOP("Timeline", "Tool result"), toolResultRows, summarizeToolResult}},
    {K::ToolDecision, {C::Tools, "checkmark.shield.fill"_L1, T::Orange, QT_TRANSLATE_NOOP("Timeline", "Tool decision"), toolDecisionRows, summarizeToolDecision}},
    {K::SandboxOutcome, {C::Tools, "shield.lefthalf.filled"_L1, T::Teal, QT_TRANSLATE_NOOP("Timeline", "Sandbox"), sandboxOutcomeRows, summarizeSandboxOutcome}},
    {K::ExecCommand, {C::Tools, "terminal.fill"_L1, T::Orange, QT_TRANSLATE_NOOP("Timeline", "Command"), {}, summarizeToolResult}},
    {K::SkillActivated, {C::Tools, "wand.and.stars"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Skill"), skillActivatedRows}},
    {K::SkillInvocation, {C::Tools, "wand.and.stars"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Skill"), skillInvocationRows}},
    {K::AtMention, {C::Tools, "at"_L1, T::Cyan, QT_TRANSLATE_NOOP("Timeline", "Mention"), atMentionRows}},
    {K::SubagentCompleted, {C::Tools, "person.2.fill"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Subagent"), subagentRows, summarizeSubagent}},
    {K::GuardianAssessment, {C::Tools, "checkmark.seal.fill"_L1, T::Orange, QT_TRANSLATE_NOOP("Timeline", "Guardian review"), guardianRows}},
    // API.
    {K::ApiRequest, {C::Api, "bolt.fill"_L1, T::Purple, QT_TRANSLATE_NOOP("Timeline", "API request"), apiRequestRows, summarizeApiRequest}},
    {K::SseEvent, {C::Api, "antenna.radiowaves.left.and.right"_L1, T::Purple, QT_TRANSLATE_NOOP("Timeline", "Model response"), sseEventRows, summarizeApiRequest}},
    {K::WebsocketRequest, {C::Api, "bolt.horizontal.fill"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "WebSocket request"), {}, summarizeWebSocketEvent}},
    {K::WebsocketEvent, {C::Api, "arrow.down.circle"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "WebSocket event"), {}, summarizeWebSocketEvent}},
    {K::WebsocketConnect, {C::Api, "link"_L1, T::Cyan, QT_TRANSLATE_NOOP("Timeline", "WebSocket connect"), websocketConnectRows, summarizeWebSocketEvent}},
    {K::TurnTtft, {C::Api, "timer"_L1, T::Teal, QT_TRANSLATE_NOOP("Timeline", "Time to first token"), {}, summarizeTurnTtft}},
    {K::TurnCost, {C::Api, "dollarsign.circle.fill"_L1, T::Mint, QT_TRANSLATE_NOOP("Timeline", "Turn cost"), turnCostRows, summarizeTurnCost}},
    {K::Compaction, {C::Api, "arrow.down.right.and.arrow.up.left"_L1, T::Teal, QT_TRANSLATE_NOOP("Timeline", "Compaction"), compactionRows, summarizeCompaction}},
    // Errors.
    {K::ApiError, {C::Errors, "exclamationmark.triangle.fill"_L1, T::Red, QT_TRANSLATE_NOOP("Timeline", "API error"), {}, summarizeApiError}},
    {K::ApiRefusal, {C::Errors, "hand.raised.fill"_L1, T::Red, QT_TRANSLATE_NOOP("Timeline", "Refusal"), refusalRows, summarizeRefusal}},
    {K::ApiRetriesExhausted, {C::Errors, "arrow.triangle.2.circlepath"_L1, T::Red, QT_TRANSLATE_NOOP("Timeline", "Retries exhausted"), retriesExhaustedRows, summarizeRetriesExhausted}},
    {K::InternalError, {C::Errors, "xmark.octagon.fill"_L1, T::Red, QT_TRANSLATE_NOOP("Timeline", "Internal error"), internalErrorRows}},
    // System.
    {K::FeedbackSurvey, {C::System, "star.bubble.fill"_L1, T::Pink, QT_TRANSLATE_NOOP("Timeline", "Feedback survey"), feedbackSurveyRows}},
    {K::McpServerConnection, {C::System, "server.rack"_L1, T::Teal, QT_TRANSLATE_NOOP("Timeline", "MCP server"), mcpServerRows}},
    {K::PermissionModeChanged, {C::System, "lock.shield.fill"_L1, T::Orange, QT_TRANSLATE_NOOP("Timeline", "Permission mode"), permissionModeRows, summarizePermissionModeChange}},
    {K::HookExecutionStart, {C::System, "play.circle"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Hook started"), hookStartRows}},
    {K::HookExecutionComplete, {C::System, "checkmark.circle"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Hook finished"), hookCompleteRows, summarizeHookCompletion}},
    {K::HookRegistered, {C::System, "plus.circle"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Hook registered"), hookRegisteredRows}},
    {K::HookPluginMetrics, {C::System, "chart.bar.fill"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Hook plugin metrics"), hookPluginMetricsRows}},
    {K::PluginInstalled, {C::System, "puzzlepiece.extension.fill"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Plugin installed"), pluginInstalledRows}},
    {K::PluginLoaded, {C::System, "puzzlepiece.extension.fill"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Plugin loaded"), pluginLoadedRows}},
    {K::Auth, {C::System, "person.badge.key.fill"_L1, T::Blue, QT_TRANSLATE_NOOP("Timeline", "Sign-in"), authRows}},
    {K::RetentionSweep, {C::System, "trash.fill"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Retention sweep"), retentionSweepRows}},
    {K::ManagedSettingsResolved, {C::System, "gearshape.2.fill"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Managed settings"), managedSettingsRows}},
    // More system.
    {K::ConversationStarts, {C::System, "play.circle.fill"_L1, T::Cyan, QT_TRANSLATE_NOOP("Timeline", "Conversation started"), conversationStartRows, summarizeConversationStart}},
    {K::AuthRecovery, {C::System, "key.fill"_L1, T::Orange, QT_TRANSLATE_NOOP("Timeline", "Auth recovery"), authRecoveryRows}},
    {K::StartupPhase, {C::System, "power"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Startup"), startupPhaseRows}},
    {K::PluginInstallElicitationSent, {C::System, "puzzlepiece.fill"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Plugin suggestion sent"), pluginElicitationRows}},
    {K::PluginInstallSuggestion, {C::System, "puzzlepiece.fill"_L1, T::Indigo, QT_TRANSLATE_NOOP("Timeline", "Plugin suggestion"), pluginSuggestionRows}},
    {K::Other, {C::System, "circle.dashed"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Event"), {}, summarizeOtherEvent}},
};

// Has Other's category, name string, tint and label but no summary function. agentEventSpec
// returns it for a kind without an entry, and AgentEventSpec::fallback always returns it.
constexpr AgentEventSpec fallbackSpec{C::System, "circle.dashed"_L1, T::Gray, QT_TRANSLATE_NOOP("Timeline", "Event"), {}, nullptr};

// The position of each kind's first entry in catalogueEntries, or -1.
constexpr std::array<int, agentEventKindCount> catalogueIndex = [] {
    // Every slot starts at -1, so a kind without an entry is told apart from position 0, which
    // belongs to UserPrompt.
    std::array<int, agentEventKindCount> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(catalogueEntries); ++i) {
        // Example: ToolResult has underlying value 1 and is entry 4, so index[1] becomes 4;
        // InjectedPrompt, value 41, is entry 1, so index[41] becomes 1.
        const auto kind = static_cast<std::size_t>(catalogueEntries[i].kind);
        // Only a kind's first entry is recorded, so any later entries for the same kind are never
        // read.
        if (index[kind] < 0)
            index[kind] = static_cast<int>(i);
    }
    return index;
}();

// The check counts entries only. A duplicated kind together with a missing one still compiles, and
// the missing kind then falls back to fallbackSpec.
static_assert(std::size(catalogueEntries) == agentEventKindCount);

} // namespace

QString AttributeLabel::localizedLabel() const
{
    // The context must be "Timeline" to match the QT_TRANSLATE_NOOP marks; without a translation,
    // the source label is returned.
    return QCoreApplication::translate("Timeline", label);
}

QString AgentEventSpec::localizedLabel() const
{
    // This is the same lookup as AttributeLabel::localizedLabel, applied to the event's own label.
    return QCoreApplication::translate("Timeline", label);
}

const AgentEventSpec &AgentEventSpec::fallback()
{
    // Returns a reference to a namespace-scope constexpr object, so it stays valid for the
    // program's lifetime.
    return fallbackSpec;
}

const AgentEventSpec &agentEventSpec(AgentEventKind kind)
{
    // One array read: for ToolResult, catalogueIndex[1] is 4, so catalogueEntries[4].spec is
    // returned.
    const int position = catalogueIndex[static_cast<std::size_t>(kind)];
    // A negative position, meaning a kind with no entry, yields fallbackSpec.
    return position < 0 ? fallbackSpec : catalogueEntries[position].spec;
}

TimelineCategory agentEventCategory(AgentEventKind kind)
{
    // The category comes from the same spec, so a kind without an entry counts as System.
    return agentEventSpec(kind).category;
}

QString TimelineEvent::label() const
{
    // Every kind except Other has a fixed, catalogued label.
    if (kind != AgentEventKind::Other)
        return agentEventSpec(kind).localizedLabel();
    // Other keeps the name the event arrived with; only an empty name falls back to "other".
    const QString name = eventName.isEmpty() ? rawValue(kind) : eventName;
    // The name itself is looked up as source text, so it shows translated only if a translation
    // exists for that exact name. The UTF-8 temporary lives until translate returns.
    return QCoreApplication::translate("Timeline", name.toUtf8().constData());
}
