/*
 * Builds the Summary page as a fresh widget tree on each rebuild and switches its column
 * arrangement by width. rebuild() makes the page, a width-capped block and the main and side
 * columns, installs the page with setWidget (which deletes the previous page), applies the stored
 * width and restores the scroll position. resizeEvent passes the view's width to applyWidth, so
 * the page flips between one and two columns at the breakpoint without a rebuild.
 */
#include "SessionSummaryView.h"

#include "SessionAISummaryCard.h"
#include "SessionFilesEditedCard.h"
#include "SessionInfoGrid.h"
#include "SessionMetricsCard.h"
#include "SessionPullRequestsCard.h"
#include "SessionSummaryText.h"

#include "UI/AlgorithmLayout.h"
#include "UI/DashboardCard.h"
#include "UI/InsightsCardPair.h"
#include "UI/Layouts.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

constexpr int maximumPageWidth = 1240;
constexpr int sideColumnWidth = 340;

// The search is recursive, so the cards inside the insights pair are listed as well.
QStringList cardNames(const QWidget *column)
{
    QStringList names;
    for (const QWidget *card : column->findChildren<DashboardCard *>())
        names << card->objectName();
    return names;
}

} // namespace

SessionSummaryView::SessionSummaryView(const SessionDetailData &session, bool timelineShown,
                                       SessionSummaryContext context, QWidget *parent)
    : QScrollArea(parent)
    , m_session(session)
    , m_timelineShown(timelineShown)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("sessionSummaryView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // With no horizontal scrolling, the width-capped block and its columns must fit the viewport.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always-on vertical bar keeps the viewport's width from changing when the content grows
    // taller than the view.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rebuild();
}

void SessionSummaryView::setSession(const SessionDetailData &session)
{
    // An equal session skips the rebuild and keeps the existing widgets.
    if (session == m_session)
        return;
    m_session = session;
    rebuild();
}

bool SessionSummaryView::isTwoColumn() const
{
    return SessionSummaryText::isTwoColumnSummary(m_width);
}

QStringList SessionSummaryView::mainColumnCards() const
{
    return cardNames(m_main);
}

QStringList SessionSummaryView::sideColumnCards() const
{
    return cardNames(m_side);
}

void SessionSummaryView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The event carries the viewport's size; the page is measured with its scroll bar.
    applyWidth(width());
}

void SessionSummaryView::rebuild()
{
    // Read before setWidget replaces the page and resets the scroll range; it is restored at the
    // end.
    const int scroll = verticalScrollBar()->value();
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("summaryPage"));
    auto *centring = Layouts::row(page);
    auto *block = new QWidget(page);
    block->setMaximumWidth(maximumPageWidth);
    // At the top, as tall as its cards: extra page height stays below them.
    centring->addWidget(block, 0, Qt::AlignTop);
    // m_columns, m_main and m_side are replaced on each rebuild, and applyWidth depends on them
    // pointing into the current page.
    m_columns = new QBoxLayout(QBoxLayout::TopToBottom, block);
    m_columns->setContentsMargins(20, 12, 20, 24);
    m_columns->setSpacing(12);

    m_main = new QWidget(block);
    m_main->setObjectName(QStringLiteral("mainColumn"));
    auto *main = Layouts::column(m_main, 12);
    main->addWidget(new SessionAISummaryCard(m_session, m_context, m_main));
    // A session without prompts has no prompts card at all.
    if (!m_session.prompts.empty()) {
        auto *prompts = new SessionPromptsCard(m_session.prompts, m_timelineShown, m_main);
        connect(prompts, &SessionPromptsCard::showInTimelineRequested, this,
                &SessionSummaryView::showInTimelineRequested);
        main->addWidget(prompts);
    }
    // The pair block exists only when at least one of its cards does; with one card, it holds only
    // that card.
    if (!m_session.pullRequests.empty() || !m_session.filesEdited.isEmpty()) {
        auto *pair = new QWidget(m_main);
        pair->setObjectName(QStringLiteral("insightsPair"));
        auto *pairLayout = new AlgorithmLayout(std::make_unique<InsightsCardPair>(200, 12, std::vector<double>{1, 2}), pair);
        if (!m_session.pullRequests.empty())
            pairLayout->addWidget(new SessionPullRequestsCard(m_session.pullRequests, m_context, pair));
        if (!m_session.filesEdited.isEmpty())
            pairLayout->addWidget(new SessionFilesEditedCard(m_session, m_context, pair));
        main->addWidget(pair);
    }

    m_side = new QWidget(block);
    m_side->setObjectName(QStringLiteral("sideColumn"));
    auto *side = Layouts::column(m_side, 12);
    side->addWidget(new SessionMetricsCard(m_session, m_side));
    auto *info = new DashboardCard(DashboardCard::Header{tr("Session Info"), std::nullopt, std::nullopt},
                                   new SessionInfoGrid(m_session, m_context), false, m_side);
    info->setObjectName(QStringLiteral("sessionInfoCard"));
    side->addWidget(info);

    m_columns->addWidget(m_main);
    m_columns->addWidget(m_side);
    setWidget(page);
    // The new box is built top to bottom. Without this call, a rebuilt page in a wide view would
    // stay in one column until the next resize.
    applyWidth(m_width);
    verticalScrollBar()->setValue(scroll);
}

void SessionSummaryView::applyWidth(double width)
{
    // Taken before m_width changes, so updateGeometry runs only on a real switch between one and
    // two columns.
    const bool wasTwoColumn = isTwoColumn();
    m_width = width;
    // For example, a width of 900 gives two columns and a width of 879 gives one.
    if (isTwoColumn()) {
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_columns->setAlignment(m_side, Qt::AlignTop);
        m_columns->setAlignment(m_main, Qt::AlignTop);
        m_columns->setStretchFactor(m_main, 1);
        m_side->setFixedWidth(sideColumnWidth);
    } else {
        m_columns->setDirection(QBoxLayout::TopToBottom);
        m_columns->setAlignment(m_side, {});
        m_columns->setAlignment(m_main, {});
        m_columns->setStretchFactor(m_main, 0);
        // Undoes the fixed width of two-column mode, so the side column spans the whole block.
        m_side->setMinimumWidth(0);
        m_side->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Asks for the new page's layout again after the direction change; there is no widget before
    // the first setWidget.
    if (wasTwoColumn != isTwoColumn() && widget())
        widget()->updateGeometry();
}

#include "moc_SessionSummaryView.cpp"
