#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

struct ToolCall;

// One tool call: the tool's name, time and outcome, its decision, decider, sandbox and
// duration, its identifiers and parameters, the input, error and output, and the result's
// attributes. Its header is made with the first call and each section with the first call that
// shows it; later calls give them their values.
class ToolCallInspector : public InspectorPage
{
    Q_OBJECT

public:
    ToolCallInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setCall(const ToolCall &call, const std::optional<QDateTime> &sessionStart);

private:
    GridSection m_status{};
    GridSection m_details{};
    CodeSection m_input{};
    TextSection m_error{};
    CodeSection m_output{};
    AttributeSections m_attributes{};
};
