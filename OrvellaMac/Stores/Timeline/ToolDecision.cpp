/*
 * Classifies free-form tool decision text into a fixed class, and tells which of those classes
 * mean the call was refused. Each match is an exact word or a prefix, checked after trimming and
 * lower-casing.
 */
#include "ToolDecision.h"

ToolDecisionClass classifyToolDecision(const std::optional<QString> &decision, const std::optional<QString> &source)
{
    if (!decision)
        return ToolDecisionClass::None;
    // Trimming comes first, so " Allow " matches "allow", and text of only spaces becomes empty
    // and counts as None.
    const QString d = decision->trimmed().toLower();
    if (d.isEmpty())
        return ToolDecisionClass::None;
    // The prefix matches let longer forms such as "approved_for_session" approve. No approve word
    // overlaps a deny word, so the order of the checks does not decide any case.
    if (d == QLatin1StringView("accept") || d == QLatin1StringView("allow") || d.startsWith(QLatin1StringView("approved")))
        return ToolDecisionClass::Approved;
    if (d == QLatin1StringView("abort") || d == QLatin1StringView("aborted"))
        return ToolDecisionClass::Aborted;
    if (d == QLatin1StringView("timed_out") || d == QLatin1StringView("timeout") || d == QLatin1StringView("timedout"))
        return ToolDecisionClass::TimedOut;
    if (d == QLatin1StringView("reject") || d == QLatin1StringView("deny") || d.startsWith(QLatin1StringView("denied"))) {
        // The source is compared as sent, only lower-cased.
        if (source && source->toLower() == QLatin1StringView("user_abort"))
            return ToolDecisionClass::Aborted;
        // A missing source, or any source other than user_abort, leaves a plain denial.
        return ToolDecisionClass::Denied;
    }
    // Non-empty text that matches none of the words above, such as "pending".
    return ToolDecisionClass::Other;
}

bool isRefusedDecision(ToolDecisionClass decisionClass)
{
    // Approved, Other and None are not refused.
    return decisionClass == ToolDecisionClass::Denied || decisionClass == ToolDecisionClass::Aborted
        || decisionClass == ToolDecisionClass::TimedOut;
}
