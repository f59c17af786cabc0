#include "EventInspector.h"

#include "InspectorHeaderView.h"
#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/AgentEventSpec.h"
#include "Stores/Timeline/TimelineEvent.h"
#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"

#include <QLabel>

namespace {

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

EventInspector::EventInspector(const QLocale &locale, QWidget *parent) : InspectorPage(locale, parent)
{
    setObjectName(QStringLiteral("eventInspector"));
}

void EventInspector::setEvent(const TimelineEvent &event, const std::optional<QDateTime> &sessionStart)
{
    using namespace InspectorTexts;
    const TimelineCategory category = agentEventCategory(event.kind);
    auto *header = new InspectorHeaderView({event.label(), categoryWord(category), event.timestamp, sessionStart,
                                            eventCapsule(event), eventSymbol(event)},
                                           locale());
    InspectorPane *pane = newPane(header);
    if (const QString summary = event.summary(locale()); !summary.isEmpty()) {
        auto *line = new QLabel(summary);
        line->setObjectName(QStringLiteral("eventSummary"));
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pane->addSection(line);
    }
    if (const auto rows = eventDetailRows(event, locale()); !rows.empty())
        pane->addSection(new InspectorSection(tr("Details"), new TimelineDetailGrid(rows)));
    const TimelineEventExtras &extras = *event.extras;
    if (hasText(extras.error))
        pane->addSection(new InspectorSection(tr("Error"), new SelectableTextBlock(*extras.error, Tone::Failure)));
    if (hasText(event.prompt))
        pane->addSection(new InspectorSection(tr("Prompt"), new SelectableTextBlock(*event.prompt, Tone::Primary)));
    if (hasText(extras.response))
        pane->addSection(new InspectorSection(tr("Response"), new SelectableTextBlock(*extras.response, Tone::Primary)));
    if (hasText(extras.toolInput))
        pane->addSection(new InspectorSection(tr("Input"), makeCodeBlock(QStringLiteral("inputCode"), *extras.toolInput)));
    if (hasText(extras.toolOutput))
        pane->addSection(
            new InspectorSection(tr("Output"), makeCodeBlock(QStringLiteral("outputCode"), *extras.toolOutput)));
    TimelineAttributesSection::addTo(*pane, event, locale());
    setPane(pane);
}

namespace TimelineAttributesSection {

void addTo(InspectorPane &pane, const TimelineEvent &event, const QLocale &locale)
{
    if (const auto rows = attributeDetailRows(event, locale); !rows.empty()) {
        auto *section = new InspectorSection(QObject::tr("Attributes"), new TimelineDetailGrid(rows));
        section->setObjectName(QStringLiteral("attributesSection"));
        pane.addSection(section);
    }
    if (const auto rows = InspectorTexts::moreDetailRows(event, locale); !rows.empty()) {
        auto *section = new InspectorSection(QObject::tr("More Details"), new TimelineDetailGrid(rows));
        section->setObjectName(QStringLiteral("moreDetailsSection"));
        pane.addSection(section);
    }
}

} // namespace TimelineAttributesSection

#include "moc_EventInspector.cpp"
