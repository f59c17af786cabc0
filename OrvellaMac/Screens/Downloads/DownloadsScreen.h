#pragma once

#include "DownloadsTableModel.h"

#include "Stores/Downloads/DownloadsStore.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class ContentUnavailableView;
class ErrorBanner;
class LoadMoreSentinel;
class PagedFailureBanner;
class QMenu;
class QPushButton;
class QTableView;
class StoreErrorAlert;
class TableStatusBar;
class UrlOpener;

// The data exports page: the export jobs page by page with their status, range, size and
// expiry, the download of a ready archive into the Downloads folder (revealed once saved), the
// link to request a new export on the web site and the alert of a failed download. Built by
// the screen's store host for the "downloads" store.
class DownloadsScreen : public QWidget
{
    Q_OBJECT

public:
    // Its scene keeps "downloads.columns".
    struct Context : ListScreenContext
    {
        UrlOpener *opener = nullptr;
        QUrl webSite;                                    // the service's web site
        std::function<QString()> login;                  // the signed-in user's login, empty when unknown
        std::function<void(const QString &path)> reveal; // shows a saved file in the file manager
    };

    DownloadsScreen(DownloadsStore &store, Context context, QWidget *parent = nullptr);
    ~DownloadsScreen() override;

    // base/users/<login>/settings/downloads; none without a login.
    std::optional<QUrl> requestURL() const;
    // Downloads the export when it can be downloaded now, then reveals the saved file.
    void startDownload(const DownloadListItem &row);
    QList<qint64> selection() const;
    void setSelection(const QList<qint64> &ids);
    // The menu for the rows it is opened on: items only for exactly one loaded row.
    QMenu *contextMenuFor(const QList<qint64> &ids, QWidget *parent);
    // The Copy command's text: the links of the selected rows, one line each.
    QString copyText() const;

    QTableView *tableView() const { return m_view; }
    DownloadsTableModel *model() const { return m_model; }
    const ScreenFrame &frame() const { return m_frame; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    ErrorBanner *banner() const;
    ContentUnavailableView *emptyView() const { return m_emptyView; }
    StoreErrorAlert *errorAlert() const { return m_errorAlert; }
    QPushButton *requestButton() const { return m_requestButton; }
    QWidget *header() const { return m_header; }

private:
    void buildScreenHeader();
    QWidget *buildContentPage();
    QWidget *buildEmptyView();
    void syncState();
    void syncRows();
    void syncDownloadButtons();
    // The download column's cell: Download for an export that can be saved, Cancel while it
    // is being saved.
    QWidget *downloadCell(const DownloadListItem &item);
    QWidget *cancelCell(qint64 id);
    void syncStatusBar();
    void openRequestPage();
    const DownloadListItem *loadedRow(qint64 id) const;

    DownloadsStore &m_store;
    Context m_context;
    ScreenFrame m_frame;

    QPushButton *m_requestButton = nullptr;
    QPushButton *m_emptyRequestButton = nullptr;
    QWidget *m_header = nullptr;
    DownloadsTableModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    PagedFailureBanner *m_failureBanner = nullptr;
    TableStatusBar *m_statusBar = nullptr;
    LoadMoreSentinel *m_sentinel = nullptr;
    ContentUnavailableView *m_emptyView = nullptr;
    StoreErrorAlert *m_errorAlert = nullptr;
};
