#include "ToolCallInspector.h"

#include "EventInspector.h"
#include "InspectorHeaderView.h"
#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/ToolCall.h"
#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"

ToolCallInspector::ToolCallInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("toolCallInspector"));
}

void ToolCallInspector::setCall(const ToolCall &call, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    auto *header = new InspectorHeaderView({call.displayName(), tr("Tool call"), call.timestamp(), sessionStart,
                                            toolCallCapsule(call.outcome()), toolCallSymbol(call)},
                                           locale());
    InspectorPane *pane = newPane(header);
    if (const auto rows = toolCallStatusRows(call, locale()); !rows.empty())
        pane->addSection(new InspectorSection(tr("Status"), new TimelineDetailGrid(rows)));
    if (const auto rows = call.detailRows(locale()); !rows.empty())
        pane->addSection(new InspectorSection(tr("Details"), new TimelineDetailGrid(rows)));
    if (const std::optional<QString> input = call.input(); input && !input->isEmpty())
        pane->addSection(new InspectorSection(tr("Input"), makeCodeBlock(QStringLiteral("inputCode"), *input)));
    if (call.result && call.result->extras->error && !call.result->extras->error->isEmpty())
        pane->addSection(
            new InspectorSection(tr("Error"), new SelectableTextBlock(*call.result->extras->error, Tone::Failure)));
    if (call.result && call.result->extras->toolOutput && !call.result->extras->toolOutput->isEmpty())
        pane->addSection(new InspectorSection(
            tr("Output"), makeCodeBlock(QStringLiteral("outputCode"), *call.result->extras->toolOutput)));
    if (call.result)
        TimelineAttributesSection::addTo(*pane, *call.result, locale());
    setPane(pane);
}

#include "moc_ToolCallInspector.cpp"
