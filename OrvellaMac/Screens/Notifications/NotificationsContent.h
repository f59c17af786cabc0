#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"
#include "Stores/Notifications/NotificationItem.h"
#include "Stores/Notifications/NotificationDwell.h"
#include "UI/ScreenFrame.h"
#include "UI/ScopedConnections.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ErrorBanner;
class PagedFailureBanner;
class LoadMoreSentinel;
class LoadStateView;
class MacAppModel;
class NotificationListModel;
class NotificationReadingPane;
class NotificationsStore;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QToolButton;
class ResourceUsagePreference;
class ScreenHeader;
class SegmentedPicker;
class StoreErrorAlert;
class UserDefaults;

// The notifications inbox: the list of notifications in day sections with its filters, the
// reading pane of the selected one, marking read (a row's menu, the toolbar, the Edit menu's
// commands and one second's dwell on an unread notification) and asking to open a
// notification's action inside the application or in the browser. Built for the "notifications"
// store.
class NotificationsContent : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        UserDefaults *defaults = nullptr; // required: the activation refresh's setting
        ResourceUsagePreference *resourceUsage = nullptr;
        MacAppModel *model = nullptr;    // its badge counts change the subtitle and "Mark All as Read"
        QUrl webSite;
        // The moment rows are dated against and its zone (now and the system zone when unset).
        std::function<QDateTime()> now;
        std::optional<QTimeZone> zone;
        std::unique_ptr<DwellTimer> dwellTimer; // a precise QTimer when none
    };

    NotificationsContent(NotificationsStore &store, Context context, QWidget *parent = nullptr);
    ~NotificationsContent() override;

    NotificationsStore &store() const { return m_store; }

    // Marks the notification read (not awaited) and asks for its action.
    void open(const NotificationItem &item);
    // True when something is unread: the badge, or a loaded notification.
    bool canMarkAllRead() const;
    // The menu of a row; shown by a right click, which pauses the dwell while it is open.
    QMenu *contextMenu(const NotificationItem &item);

    ScreenHeader *header() const { return m_frame.header(); }
    QLabel *subtitleLabel() const;
    QListView *listView() const { return m_list; }
    NotificationListModel *listModel() const { return m_model; }
    LoadStateView *loadState() const { return m_loadState; }
    NotificationReadingPane *readingPane() const { return m_pane; }
    SegmentedPicker *showPicker() const { return m_show; }
    QToolButton *allButton() const;
    QToolButton *unreadButton() const;
    QToolButton *kindMenuButton() const { return m_kindMenu; }
    QPushButton *markAllButton() const { return m_markAll; }
    // The failed next page's banner; none while no next page has failed.
    ErrorBanner *loadMoreBanner() const;
    StoreErrorAlert *errorAlert() const { return m_errorAlert; }
    NotificationDwell *dwell() const { return m_dwell; }

Q_SIGNALS:
    // A notification's action inside the application.
    void openDestinationRequested(const DeepLinkDestination &destination);
    // A notification's action in the browser.
    void openUrlRequested(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildHeader();
    void addFilterControls();
    QWidget *buildListPanel();
    void bindResource();
    void load();
    void markRead(qint64 id);
    void markAllRead();
    void syncFilterControls();
    void syncRows();
    void syncPaging();
    void syncRefreshStatus();
    void syncSelectionToView();
    void syncSelectionFromView();
    void syncSelected();
    void publishActions();
    void showContextMenu(const QPoint &position);

    NotificationsStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    SegmentedPicker *m_show = nullptr;
    QToolButton *m_kindMenu = nullptr;
    QPushButton *m_markAll = nullptr;
    QListView *m_list = nullptr;
    NotificationListModel *m_model = nullptr;
    LoadStateView *m_loadState = nullptr;
    PagedFailureBanner *m_loadMoreBanner = nullptr;
    NotificationReadingPane *m_pane = nullptr;
    LoadMoreSentinel *m_sentinel = nullptr;
    StoreErrorAlert *m_errorAlert = nullptr;
    NotificationDwell *m_dwell = nullptr;
    ScopedConnections m_resourceConnections;
    bool m_syncingSelection = false;
};
