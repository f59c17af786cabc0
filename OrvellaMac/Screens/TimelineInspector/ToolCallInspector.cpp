/*
 * Shows one tool call as a header plus sections. The constructor creates the sections in display
 * order. setCall fills every section from the call and its result event, then scrolls back to the
 * top.
 */
#include "ToolCallInspector.h"

#include "InspectorHeaderView.h"

#include "Stores/Timeline/ToolCall.h"
#include "UI/SharedVocabulary.h"

namespace {

InspectorHeaderView::Fields headerFields(const ToolCall &call, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    // The subtitle is always "Tool call"; the capsule comes from the call's outcome.
    return {call.displayName(), ToolCallInspector::tr("Tool call"), call.timestamp(), sessionStart,
            toolCallCapsule(call.outcome()), toolCallSymbol(call)};
}

} // namespace

ToolCallInspector::ToolCallInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("toolCallInspector"));
    m_status = gridSection(SharedVocabulary::status());
    m_details = gridSection(SharedVocabulary::details());
    m_input = codeSection(tr("Input"), QStringLiteral("inputCode"));
    m_error = textSection(tr("Error"), InspectorTexts::Tone::Failure);
    m_output = codeSection(tr("Output"), QStringLiteral("outputCode"));
    m_attributes = attributeSections();
}

void ToolCallInspector::setCall(const ToolCall &call, const std::optional<QDateTime> &sessionStart)
{
    showHeader(headerFields(call, sessionStart));
    showRows(m_status, InspectorTexts::toolCallStatusRows(call, locale()));
    showRows(m_details, call.detailRows(locale()));
    showCode(m_input, call.input());
    // The error, output and attributes all come from the result event; a call with no result
    // passes none to all three.
    const TimelineEvent *result = call.result ? &*call.result : nullptr;
    showText(m_error, result ? result->extras->error : std::nullopt);
    showCode(m_output, result ? result->extras->toolOutput : std::nullopt);
    showAttributes(m_attributes, result);
    // Runs after every section is filled, so a newly selected call opens at its top.
    scrollToTop();
}

#include "moc_ToolCallInspector.cpp"
