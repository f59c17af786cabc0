#pragma once

#include "InspectorPage.h"

#include <QDateTime>

#include <optional>

struct ToolCall;

// One tool call: the tool's name, time and outcome, its decision, decider, sandbox and
// duration, its identifiers and parameters, the input, error and output, and the result's
// attributes.
class ToolCallInspector : public InspectorPage
{
    Q_OBJECT

public:
    ToolCallInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setCall(const ToolCall &call, const std::optional<QDateTime> &sessionStart);
};
