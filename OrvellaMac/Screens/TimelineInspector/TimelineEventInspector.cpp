/*
 * Keeps one page per Kind in m_pages, indexed by the enum's value. page() makes each page on first
 * use and adds it to the column layout, and showPage switches which page is visible. setRow picks
 * the kind from the selected row, fills that page, then shows it.
 */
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
    // Starting on the placeholder makes current() non-null from construction on.
    setRow(std::nullopt, std::nullopt);
}

template<typename Page, typename Make>
Page *TimelineEventInspector::page(Kind kind, Make make)
{
    // A QPointer reads as null once its widget is deleted, and that page is then made again.
    QPointer<QWidget> &page = m_pages[std::size_t(kind)];
    if (!page) {
        page = make();
        page->hide();
        m_layout->addWidget(page);
    }
    return static_cast<Page *>(page.data());
}

void TimelineEventInspector::showPage(Kind kind)
{
    // The old page is hidden only when the kind changes; for the same kind, the page just stays
    // shown.
    if (kind != m_kind) {
        if (QWidget *shown = current())
            shown->hide();
        m_kind = kind;
    }
    current()->show();
}

void TimelineEventInspector::setRow(const std::optional<TimelineRow> &row, const std::optional<QDateTime> &sessionStart)
{
    if (!row) {
        page<InspectorPlaceholder>(Kind::none, [] {
            return new InspectorPlaceholder(tr("No Selection"), QStringLiteral("sidebar.trailing"),
                                            tr("Select a prompt, event or tool call to see its details."));
        });
        showPage(Kind::none);
        return;
    }
    // A row that matches none of the three kinds changes nothing, and the previous page stays
    // shown.
    if (const TimelineFilter::VisibleTurn *turn = row->asTurn()) {
        page<TurnInspector>(Kind::turn, [this] { return new TurnInspector(m_locale); })->setTurn(turn->turn, sessionStart);
        showPage(Kind::turn);
    } else if (const ToolCall *call = row->asToolCall()) {
        page<ToolCallInspector>(Kind::toolCall, [this] { return new ToolCallInspector(m_locale); })
            ->setCall(*call, sessionStart);
        showPage(Kind::toolCall);
    } else if (const TimelineEvent *event = row->asEvent()) {
        page<EventInspector>(Kind::event, [this] { return new EventInspector(m_locale); })->setEvent(*event, sessionStart);
        showPage(Kind::event);
    }
}

#include "moc_TimelineEventInspector.cpp"
