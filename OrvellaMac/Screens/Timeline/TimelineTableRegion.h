#pragma once

#include "SessionTimelineView.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ErrorBanner;
class LoadMoreSentinel;
class QGridLayout;
class QVBoxLayout;
class TableStatusBar;
class TimelineTree;
class TimelineTreeModel;

// The Timeline tab's table region, owned by its view: the tree of turns with its columns, the
// stack that lays a notice over it when no row shows, and the footer (a failed page's banner
// over the status bar with the loaded count and Load More). It pages the store's events by
// itself: the sentinel at the last row, the footer's button and the banner's Retry.
class TimelineTableRegion : public QWidget
{
    Q_OBJECT

public:
    TimelineTableRegion(SessionTimelineStore &store, TimelineTreeModel *model,
                        const SessionTimelineView::Context &context, QWidget *parent = nullptr);

    // "100 of 340 events loaded", "1 event", "340 events".
    static QString loadedCountText(qint64 loaded, std::optional<qint64> total);

    TimelineTree *tree() const { return m_tree; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    LoadMoreSentinel *sentinel() const { return m_sentinel; }
    ErrorBanner *loadMoreBanner() const;
    QWidget *notice() const { return m_notice.data(); }

    // Shows `notice` centred over the rows in place of the one shown (none: no notice). The one
    // replaced is deleted later: it may be inside one of its own buttons' signals.
    void setNotice(QWidget *notice);
    // The width the table needs for its shown columns at their own widths, with the summary (which
    // takes whatever is left) at its least.
    int columnsWidth() const;
    void syncFooter();

private:
    void buildTree(const SessionTimelineView::Context &context);
    void buildFooter();
    void syncLoadMoreBanner();

    SessionTimelineStore &m_store;
    TimelineTree *m_tree = nullptr;
    QGridLayout *m_stack = nullptr;
    QPointer<QWidget> m_notice;
    QVBoxLayout *m_footer = nullptr;
    TableStatusBar *m_statusBar = nullptr;
    QPointer<ErrorBanner> m_loadMoreBanner;
    LoadMoreSentinel *m_sentinel = nullptr;
};
