/*
 * Shows a timeline turn as a header, its prompt, its system message and a totals grid. setTurn
 * fills each of these from InspectorTexts functions, then scrolls to the top.
 */
#include "TurnInspector.h"

#include "InspectorHeaderView.h"

#include "Stores/Timeline/TimelineTurn.h"

namespace {

InspectorHeaderView::Fields headerFields(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    // Turns have no subtitle, unlike tool calls.
    return {turnTitle(turn), std::nullopt, turnDate(turn), sessionStart, turnCapsule(turn), turnSymbol(turn)};
}

} // namespace

TurnInspector::TurnInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("turnInspector"));
    m_prompt = textSection(tr("Prompt"), InspectorTexts::Tone::Primary);
    m_message = textSection(tr("Message"), InspectorTexts::Tone::Primary);
    m_totals = gridSection(tr("Totals"));
}

void TurnInspector::setTurn(const TimelineTurn &turn, const std::optional<QDateTime> &sessionStart)
{
    showHeader(headerFields(turn, sessionStart));
    showText(m_prompt, InspectorTexts::turnPromptText(turn));
    showText(m_message, InspectorTexts::turnMessageText(turn));
    // Counts in the system's locale, as every other count of the inspector.
    showRows(m_totals, InspectorTexts::turnTotals(turn, QLocale::system()));
    scrollToTop();
}

#include "moc_TurnInspector.cpp"
