/*
 * Lays out the timeline's tree, a footer with a status bar, and an optional load-more error
 * banner, keeping the footer in step with the store's paged events. The tree and any notice widget
 * share one grid cell, so a notice is centred over the table. syncFooter recomputes the whole
 * footer on any of four event signals, and syncLoadMoreBanner rebuilds the banner state on the
 * load-more error signal. Every deferred load captures the region through a QPointer and does
 * nothing once the region is gone.
 */
#include "TimelineTableRegion.h"

#include "TimelineItemDelegate.h"
#include "TimelineTree.h"

#include "Core/Narrowing.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "UI/ErrorBanner.h"
#include "UI/TableSupport.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Minimum and starting widths in model order; the summary takes the width the others leave. The
// time is a row's main datum: its column never narrows below a whole clock time in a child row.
std::vector<ColumnWidth> columnWidths(int timeMinimum)
{
    // Minimum and starting width per model column, in order. Time starts at 118, or at its minimum
    // when the locale's time is wider.
    return {{timeMinimum, std::max(118, timeMinimum)}, {110, 150}, {160, 280}, {80, 130}, {50, 70}, {50, 70}, {50, 70}, {40, 48}};
}

} // namespace

TimelineTableRegion::TimelineTableRegion(SessionTimelineStore &store, TimelineTreeModel *model,
                                         const SessionTimelineView::Context &context, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tree = new TimelineTree;
    m_tree->setObjectName(QStringLiteral("timelineTable"));
    // Set before buildTree, so the header already has the model's sections when they are sized and
    // hidden.
    m_tree->setModel(model);
    buildTree(context);

    auto *tableHost = new QWidget;
    // The tree goes in cell (0,0); setNotice puts notices in that same cell to lay them over the
    // table.
    m_stack = new QGridLayout(tableHost);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_tree, 0, 0);
    column->addWidget(tableHost, 1);
    buildFooter();

    SessionTimelineStore::Events &events = m_store.events();
    // The footer reads all four of these values, and any one changing redraws it whole.
    connect(&events, &PagedResourceBase::totalCountChanged, this, &TimelineTableRegion::syncFooter);
    connect(&events, &PagedResourceBase::nextCursorChanged, this, &TimelineTableRegion::syncFooter);
    connect(&events, &PagedResourceBase::isLoadingMoreChanged, this, &TimelineTableRegion::syncFooter);
    connect(&events, &LoadableResourceBase::isRefreshingChanged, this, &TimelineTableRegion::syncFooter);
    connect(&events, &PagedResourceBase::loadMoreErrorChanged, this, &TimelineTableRegion::syncLoadMoreBanner);
    // An error already present at construction gets its banner at once.
    syncLoadMoreBanner();
}

void TimelineTableRegion::buildTree(const SessionTimelineView::Context &context)
{
    m_tree->setItemDelegate(new TimelineItemDelegate(m_tree));
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Heights are not uniform, because sizeHint gives turns and child rows different heights.
    m_tree->setUniformRowHeights(false);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setWordWrap(false);
    // Sorting is off, so rows keep the model's order.
    m_tree->setSortingEnabled(false);
    QHeaderView *header = m_tree->header();
    header->setSectionsMovable(true);
    new ColumnWidths(header,
                     columnWidths(TimelineItemDelegate::timeColumnMinimum(m_tree->font(), m_tree->indentation(),
                                                                          context.locale)),
                     TimelineTreeModel::Summary);
    // Hidden only once the widths turned the stretched last section off: a header that stretches
    // a section keeps a hidden section's width in its layout, an unlabeled gap before Duration.
    header->setSectionHidden(TimelineTreeModel::Model, true);
    // With no scene, no binder is made for the column state.
    if (context.scene)
        new ColumnStateBinder(header, TimelineTreeModel::columnIds(), *context.scene,
                              QString::fromLatin1(SessionTimelineView::columnsKey));

    // The sentinel's task may run after this region is gone; the QPointer check skips the load
    // then.
    QPointer<TimelineTableRegion> self(this);
    // The stop token is passed through to loadMore, so the load can be cancelled through it.
    m_sentinel = new LoadMoreSentinel(m_tree, context.resourceUsage, [self](std::stop_token stop) -> QCoro::Task<> {
        if (self)
            co_await self->m_store.events().loadMore(std::move(stop));
    });
}

void TimelineTableRegion::buildFooter()
{
    auto *footerHost = new QWidget;
    footerHost->setObjectName(QStringLiteral("timelineFooter"));
    m_footer = new QVBoxLayout(footerHost);
    m_footer->setContentsMargins(0, 0, 0, 0);
    m_footer->setSpacing(0);
    m_statusBar = new TableStatusBar(footerHost);
    m_statusBar->setObjectName(QStringLiteral("timelineStatusBar"));
    m_footer->addWidget(m_statusBar);
    // Goes below the table host in the constructor's column layout, so it must run after that
    // layout is made.
    layout()->addWidget(footerHost);
}

int TimelineTableRegion::columnsWidth() const
{
    const QHeaderView *header = m_tree->header();
    const auto *sizing = header->findChild<ColumnWidths *>(QString(), Qt::FindDirectChildrenOnly);
    // Starts from both frame edges and a scroll bar's width, so the total still fits when the
    // scroll bar shows.
    int total = 2 * m_tree->frameWidth() + m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // Summary stretches, so only its minimum counts; columnWidths(0) is used only for that
        // entry, which the time minimum does not affect.
        if (column == TimelineTreeModel::Summary)
            total += columnWidths(0)[std::size_t(column)].minimum;
        else
            total += sizing ? sizing->preferredWidth(column) : header->sectionSize(column);
    }
    return total;
}

void TimelineTableRegion::setNotice(QWidget *notice)
{
    // The old notice is hidden at once but deleted later, so it is not destroyed while one of its
    // own signals is still being handled.
    if (m_notice) {
        m_notice->hide();
        m_notice->deleteLater();
    }
    m_notice = notice;
    // Passing null only removes the current notice.
    if (!notice)
        return;
    m_stack->addWidget(notice, 0, 0, Qt::AlignCenter);
    notice->show();
}

QString TimelineTableRegion::loadedCountText(qint64 loaded, std::optional<qint64> total)
{
    // Grouped as the category chips' counts are ("3,400 of 20,000").
    const qint64 all = total.value_or(loaded);
    // Example: 3,400 loaded of 20,000 gives "3,400 of 20,000 events loaded". With no total, all
    // equals loaded; once loaded reaches or passes the total, only the total is shown.
    if (loaded < all)
        return tr("%L1 of %Ln events loaded", nullptr, countShown(all)).arg(loaded);
    return all == 1 ? tr("1 event") : tr("%Ln events", nullptr, countShown(all));
}

void TimelineTableRegion::syncFooter()
{
    const SessionTimelineStore::Events &events = m_store.events();
    // The events the turns shown were derived from: while a worker groups a long answer, the
    // rows and the chips' counts are still those of the events before.
    const qint64 loaded = m_store.derived().key.count;
    m_statusBar->setSummary(loadedCountText(loaded, events.totalCount()));
    m_statusBar->setLoading(events.isLoadingMore() || events.isRefreshing());
    QPointer<TimelineTableRegion> self(this);
    // A next cursor means another page exists; otherwise an empty function removes the footer's
    // load-more action.
    if (events.nextCursor())
        m_statusBar->setLoadMore([self]() -> QCoro::Task<> {
            if (self)
                co_await self->m_store.events().loadMore();
        });
    else
        m_statusBar->setLoadMore({});
    // The scroll sentinel may start a load only when another page exists and none is already
    // loading; a refresh does not block it.
    m_sentinel->setLoadingEnabled(events.nextCursor().has_value() && !events.isLoadingMore());
}

void TimelineTableRegion::syncLoadMoreBanner()
{
    const std::optional<StoreError> error = m_store.events().loadMoreError();
    // With no error, the banner is removed and the pointer reset, so a later error builds a new
    // banner.
    if (!error) {
        if (m_loadMoreBanner) {
            m_loadMoreBanner->hide();
            m_loadMoreBanner->deleteLater();
            m_loadMoreBanner = nullptr;
        }
        return;
    }
    // An existing banner only takes the new message and keeps its place and callbacks.
    if (m_loadMoreBanner) {
        m_loadMoreBanner->setMessage(error->message());
        return;
    }
    QPointer<TimelineTableRegion> self(this);
    // Retry loads the next page again; dismiss clears the store's error instead of removing the
    // banner directly.
    m_loadMoreBanner = new ErrorBanner(
        error->message(),
        [self]() -> QCoro::Task<> {
            if (self)
                co_await self->m_store.events().loadMore();
        },
        [self] {
            if (self)
                self->m_store.events().setLoadMoreError(std::nullopt);
        });
    m_loadMoreBanner->setObjectName(QStringLiteral("timelineLoadMoreBanner"));
    m_loadMoreBanner->setContentsMargins(8, 8, 8, 8);
    // Index 0 puts the banner above the status bar in the footer.
    m_footer->insertWidget(0, m_loadMoreBanner);
    m_loadMoreBanner->show();
}

ErrorBanner *TimelineTableRegion::loadMoreBanner() const
{
    return m_loadMoreBanner;
}

#include "moc_TimelineTableRegion.cpp"
