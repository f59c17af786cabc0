#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The class of a tool-use decision; the codes are fixed.
enum class ToolDecisionClass : std::uint8_t { Approved = 0, Denied = 1, Aborted = 2, TimedOut = 3, Other = 4, None = 5 };

// Maps the free decision text of a tool decision (and its source, when the caller has one) to
// its class: trimmed and lower-cased, "accept"/"allow"/"approved…" approve, "abort(ed)" aborts,
// "timed_out"/"timeout"/"timedout" time out, "reject"/"deny"/"denied…" deny (or abort when the
// source is "user_abort"), any other text is Other, and no or blank text is None.
ToolDecisionClass classifyToolDecision(const std::optional<QString> &decision, const std::optional<QString> &source);

// Denied, aborted or timed out: the call never ran, so its failed result is no error.
bool isRefusedDecision(ToolDecisionClass decisionClass);
