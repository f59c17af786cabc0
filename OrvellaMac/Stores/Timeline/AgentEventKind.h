#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The kind of one coding-agent telemetry event, from its snake_case event name. Other is the
// catch-all for names outside the table; it is last.
enum class AgentEventKind : std::uint8_t {
    UserPrompt,
    ToolResult,
    ApiRequest,
    ApiError,
    ToolDecision,
    FeedbackSurvey,
    McpServerConnection,
    InternalError,
    PermissionModeChanged,
    SkillActivated,
    HookExecutionStart,
    HookExecutionComplete,
    PluginInstalled,
    ApiRetriesExhausted,
    AtMention,
    AssistantResponse,
    ApiRefusal,
    Auth,
    PluginLoaded,
    HookRegistered,
    HookPluginMetrics,
    Compaction,
    SubagentCompleted,
    RetentionSweep,
    ManagedSettingsResolved,
    ConversationStarts,
    SseEvent,
    WebsocketRequest,
    WebsocketEvent,
    WebsocketConnect,
    ExecCommand,
    AuthRecovery,
    SandboxOutcome,
    StartupPhase,
    TurnTtft,
    TurnCost,
    PluginInstallElicitationSent,
    PluginInstallSuggestion,
    AgentResponse,
    GuardianAssessment,
    SkillInvocation,
    InjectedPrompt,
    Other,
};

inline constexpr std::size_t agentEventKindCount = static_cast<std::size_t>(AgentEventKind::Other) + 1;

// Every kind in declaration order, Other last.
std::array<AgentEventKind, agentEventKindCount> allAgentEventKinds();

// The event name as the telemetry writes it ("tool_result"); Other gives "other".
QString rawValue(AgentEventKind kind);
// The kind whose raw value is exactly this text: no trimming, no case folding, no aliases.
std::optional<AgentEventKind> agentEventKindFromRawValue(QStringView text);
