/*
 * Fills the event inspector page from one timeline event. The constructor reserves the summary's
 * place and then declares each section in display order, so the page's place counter orders them.
 * setEvent passes the event's header fields, summary, detail rows, texts, code and attributes to
 * the page's show helpers. Those helpers make a section the first time it has content and hide it
 * when an event has none. setEvent then scrolls back to the top.
 */
#include "EventInspector.h"

#include "InspectorHeaderView.h"
#include "UI/Labels.h"
#include "UI/WrappingText.h"
#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/AgentEventSpec.h"
#include "Stores/Timeline/TimelineEvent.h"
#include "UI/SharedVocabulary.h"

#include <QLabel>

namespace {

InspectorHeaderView::Fields headerFields(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    // The kind word is the category word of the event's kind.
    return {event.label(), categoryWord(agentEventCategory(event.kind)), event.timestamp, sessionStart,
            eventCapsule(event), eventSymbol(event)};
}

} // namespace

EventInspector::EventInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("eventInspector"));
    using InspectorTexts::Tone;
    // The summary takes the first place, so it sits above every section even when it is made after
    // them.
    m_summaryPlace = nextPlace();
    m_details = gridSection(SharedVocabulary::details());
    m_error = textSection(tr("Error"), Tone::Failure);
    m_prompt = textSection(tr("Prompt"), Tone::Primary);
    m_response = textSection(tr("Response"), Tone::Primary);
    m_input = codeSection(tr("Input"), QStringLiteral("inputCode"));
    m_output = codeSection(tr("Output"), QStringLiteral("outputCode"));
    m_attributes = attributeSections();
}

void EventInspector::showSummary(const QString &summary)
{
    // The label is made only once a non-empty summary arrives. After that, an empty summary hides
    // the label but keeps it.
    if (!m_summary) {
        if (summary.isEmpty())
            return;
        m_summary = new WrappingText(summary);
        m_summary->setObjectName(QStringLiteral("eventSummary"));
        Labels::selectable(m_summary);
        placeSection(m_summaryPlace, m_summary);
    } else {
        m_summary->setText(summary);
    }
    m_summary->setVisible(!summary.isEmpty());
}

void EventInspector::setEvent(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart)
{
    showHeader(headerFields(event, sessionStart));
    showSummary(event.summary(locale()));
    showRows(m_details, InspectorTexts::eventDetailRows(event, locale()));
    // setEvent requires the event to carry extras, since they are read through the pointer here.
    const TimelineEventExtras &extras = *event.extras;
    showText(m_error, extras.error);
    showText(m_prompt, event.prompt);
    showText(m_response, extras.response);
    showCode(m_input, extras.toolInput);
    showCode(m_output, extras.toolOutput);
    showAttributes(m_attributes, &event);
    scrollToTop();
}

#include "moc_EventInspector.cpp"
