#include "TimelineEventInspector.h"

#include "EventInspector.h"
#include "ToolCallInspector.h"
#include "TurnInspector.h"

#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"

#include <QVBoxLayout>

TimelineEventInspector::TimelineEventInspector(const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("timelineEventInspector"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    InspectorWidth::apply(this);
    setRow(std::nullopt, std::nullopt);
}

void TimelineEventInspector::setRow(const std::optional<TimelineRow> &row, const std::optional<QDateTime> &sessionStart)
{
    if (!row) {
        if (m_kind != Kind::none || !m_current)
            replace(new InspectorPlaceholder(tr("No Selection"), QStringLiteral("sidebar.trailing"),
                                             tr("Select a prompt, event or tool call to see its details.")),
                    Kind::none);
        return;
    }
    if (const TimelineFilter::VisibleTurn *turn = row->asTurn()) {
        if (m_kind != Kind::turn)
            replace(new TurnInspector(m_locale), Kind::turn);
        static_cast<TurnInspector *>(m_current.data())->setTurn(turn->turn, sessionStart);
    } else if (const ToolCall *call = row->asToolCall()) {
        if (m_kind != Kind::toolCall)
            replace(new ToolCallInspector(m_locale), Kind::toolCall);
        static_cast<ToolCallInspector *>(m_current.data())->setCall(*call, sessionStart);
    } else if (const TimelineEvent *event = row->asEvent()) {
        if (m_kind != Kind::event)
            replace(new EventInspector(m_locale), Kind::event);
        static_cast<EventInspector *>(m_current.data())->setEvent(*event, sessionStart);
    }
}

void TimelineEventInspector::replace(QWidget *widget, Kind kind)
{
    if (m_current) {
        m_current->hide();
        m_current->setParent(nullptr);
        m_current->deleteLater();
    }
    m_current = widget;
    m_kind = kind;
    m_layout->addWidget(widget);
}

#include "moc_TimelineEventInspector.cpp"
