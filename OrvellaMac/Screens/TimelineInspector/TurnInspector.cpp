#include "TurnInspector.h"

#include "InspectorHeaderView.h"
#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/TimelineTurn.h"
#include "UI/InspectorPane.h"

TurnInspector::TurnInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("turnInspector"));
}

void TurnInspector::setTurn(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    auto *header = new InspectorHeaderView({turnTitle(turn), std::nullopt, turnDate(turn), sessionStart,
                                            turnCapsule(turn), turnSymbol(turn)},
                                           locale());
    InspectorPane *pane = newPane(header);
    if (const std::optional<QString> prompt = turnPromptText(turn))
        pane->addSection(new InspectorSection(tr("Prompt"), new SelectableTextBlock(*prompt, Tone::Primary)));
    if (const std::optional<QString> message = turnMessageText(turn))
        pane->addSection(new InspectorSection(tr("Message"), new SelectableTextBlock(*message, Tone::Primary)));
    // Counts in the system's locale, as every other count of the inspector.
    pane->addSection(new InspectorSection(tr("Totals"), new TimelineDetailGrid(turnTotals(turn, QLocale::system()))));
    setPane(pane);
}

#include "moc_TurnInspector.cpp"
