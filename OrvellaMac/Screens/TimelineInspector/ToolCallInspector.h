#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

class InspectorHeaderView;
struct ToolCall;

// One tool call: the tool's name, time and outcome, its decision, decider, sandbox and
// duration, its identifiers and parameters, the input, error and output, and the result's
// attributes. Its widgets are made with the first call and given each next one's values.
class ToolCallInspector : public InspectorPage
{
    Q_OBJECT

public:
    ToolCallInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setCall(const ToolCall &call, const std::optional<QDateTime> &sessionStart);

private:
    void makeWidgets(const ToolCall &call, const std::optional<QDateTime> &sessionStart);

    InspectorHeaderView *m_header = nullptr;
    TimelineDetailGrid *m_status = nullptr;
    TimelineDetailGrid *m_details = nullptr;
    CodeBlock *m_input = nullptr;
    SelectableTextBlock *m_error = nullptr;
    CodeBlock *m_output = nullptr;
    AttributeSections m_attributes{};
};
