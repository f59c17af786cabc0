#include "TimelineEventInspector.h"

#include "EventInspector.h"
#include "ToolCallInspector.h"
#include "TurnInspector.h"

#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/Layouts.h"

#include <QVBoxLayout>

TimelineEventInspector::TimelineEventInspector(const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale), m_layout(Layouts::column(this))
{
    setObjectName(QStringLiteral("timelineEventInspector"));
    InspectorWidth::apply(this);
    setRow(std::nullopt, std::nullopt);
}

template<typename Page, typename Make>
Page *TimelineEventInspector::showPage(Kind kind, Make make)
{
    QPointer<QWidget> &page = m_pages[std::size_t(kind)];
    if (!page) {
        page = make();
        m_layout->addWidget(page);
    }
    if (kind != m_kind) {
        if (QWidget *shown = current())
            shown->hide();
        m_kind = kind;
    }
    page->show();
    return static_cast<Page *>(page.data());
}

void TimelineEventInspector::setRow(const std::optional<TimelineRow> &row, const std::optional<QDateTime> &sessionStart)
{
    if (!row) {
        showPage<InspectorPlaceholder>(Kind::none, [] {
            return new InspectorPlaceholder(tr("No Selection"), QStringLiteral("sidebar.trailing"),
                                            tr("Select a prompt, event or tool call to see its details."));
        });
        return;
    }
    if (const TimelineFilter::VisibleTurn *turn = row->asTurn()) {
        showPage<TurnInspector>(Kind::turn, [this] { return new TurnInspector(m_locale); })->setTurn(turn->turn, sessionStart);
    } else if (const ToolCall *call = row->asToolCall()) {
        showPage<ToolCallInspector>(Kind::toolCall, [this] { return new ToolCallInspector(m_locale); })
            ->setCall(*call, sessionStart);
    } else if (const TimelineEvent *event = row->asEvent()) {
        showPage<EventInspector>(Kind::event, [this] { return new EventInspector(m_locale); })->setEvent(*event, sessionStart);
    }
}

#include "moc_TimelineEventInspector.cpp"
