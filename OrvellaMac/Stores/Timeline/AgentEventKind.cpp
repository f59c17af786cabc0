/*
 * Converts between AgentEventKind and its event name through one string table indexed by the
 * enum's underlying value, so the table must list the names in exactly the enum's declaration
 * order.
 */
#include "AgentEventKind.h"

namespace {

// Each name's position is its kind's value: entry 1 is ToolResult's.
constexpr std::array<const char *, agentEventKindCount> kindRawValues{
    "user_prompt",
    "tool_result",
    "api_request",
    "api_error",
    "tool_decision",
    "feedback_survey",
    "mcp_server_connection",
    "internal_error",
    "permission_mode_changed",
    "skill_activated",
    "hook_execution_start",
    "hook_execution_complete",
    "plugin_installed",
    "api_retries_exhausted",
    "at_mention",
    "assistant_response",
    "api_refusal",
    "auth",
    "plugin_loaded",
    "hook_registered",
    "hook_plugin_metrics",
    "compaction",
    "subagent_completed",
    "retention_sweep",
    "managed_settings_resolved",
    "conversation_starts",
    "sse_event",
    "websocket_request",
    "websocket_event",
    "websocket_connect",
    "exec_command",
    "auth_recovery",
    "sandbox_outcome",
    "startup_phase",
    "turn_ttft",
    "turn_cost",
    "plugin_install_elicitation_sent",
    "plugin_install_suggestion",
    "agent_response",
    "guardian_assessment",
    "skill_invocation",
    "injected_prompt",
    "other",
};

} // namespace

std::array<AgentEventKind, agentEventKindCount> allAgentEventKinds()
{
    std::array<AgentEventKind, agentEventKindCount> kinds{};
    // This works because the enum's values run from 0 up to Other without gaps.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = static_cast<AgentEventKind>(i);
    return kinds;
}

QString rawValue(AgentEventKind kind)
{
    // This is a direct index into the table, with no search.
    return QString::fromLatin1(kindRawValues[static_cast<std::size_t>(kind)]);
}

std::optional<AgentEventKind> agentEventKindFromRawValue(QStringView text)
{
    // This is a linear scan. Text that matches no entry yields none rather than Other, while
    // "other" itself yields Other.
    for (std::size_t i = 0; i < kindRawValues.size(); ++i) {
        if (text == QLatin1StringView(kindRawValues[i]))
            return static_cast<AgentEventKind>(i);
    }
    return std::nullopt;
}
