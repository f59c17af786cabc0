#pragma once

#include "Stores/AiHistory/AiQueryHistoryStore.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class AiQueryHistoryTableModel;
class ErrorBanner;
class PagedFailureBanner;
class QMenu;
class QTableView;
class TableStatusBar;
class UrlOpener;

// "12 queries" ("1 query").
QString aiQueryCountText(qint64 count);
// "50 of 120 queries loaded" while rows are missing, else the count of the loaded rows.
QString aiQuerySummaryText(qint64 loaded, std::optional<qint64> totalCount);

// The AI query history page: the user's queries in one table loaded page by page, an inspector
// for the selected query, a context menu, copy actions and web links, and the empty state that
// explains how to make a first query. Built by the screen's store host for "aiQueryHistory".
class AiQueryHistoryScreen : public QWidget
{
    Q_OBJECT

public:
    // Its scene keeps "aiQueryHistory.columns" and "aiQueryHistory.inspector".
    struct Context : ListScreenContext
    {
        UrlOpener *opener = nullptr;
        QString siteHost;                                   // "Open on <host>"
        std::function<QString()> login;                     // the signed-in login, or empty
    };

    AiQueryHistoryScreen(AiQueryHistoryStore &store, Context context, QWidget *parent = nullptr);
    ~AiQueryHistoryScreen() override;

    // The loaded rows whose ids are selected, in table order.
    std::vector<AiQueryHistoryRow> selectedRows() const;
    void selectRows(const QList<qint64> &ids);
    // The menu for these rows; nullptr for none. The caller owns it.
    QMenu *contextMenu(const std::vector<AiQueryHistoryRow> &rows, QWidget *parent);
    // The Copy command's text: the queries of the selected rows, one per line.
    QString copyText() const;
    std::optional<QUrl> webURL(qint64 id) const;
    // The answer of a query, fetched first when it is not loaded; nothing when it is empty.
    QCoro::Task<> copyAnswer(qint64 id);

    const ScreenFrame &frame() const { return m_frame; }
    QTableView *tableView() const { return m_view; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    QWidget *emptyView() const { return m_emptyView; }
    bool showsEmptyView() const;
    QWidget *inspectorContent() const;
    ErrorBanner *banner() const;

Q_SIGNALS:
    // A query's detail page (a double click, the inspector's "Open Details", the row's menu).
    void openDetailRequested(qint64 id);
    // The empty state's "Open Preferences…": Settings on its Preferences pane.
    void openPreferencesRequested();

private:
    void bindFrame();
    void syncRows();
    void syncFooter();
    void syncInspector();
    void publishCopyLink();

    AiQueryHistoryStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    AiQueryHistoryTableModel *m_model;
    QTableView *m_view;
    QWidget *m_emptyView;
    PagedFailureBanner *m_failureBanner;
    TableStatusBar *m_statusBar;
};
