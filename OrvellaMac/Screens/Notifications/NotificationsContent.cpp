/*
 * Builds the inbox widget around a NotificationsStore: a header with an All/Unread picker, a kind
 * menu and a mark-all button, then a list panel wrapped in a load-state view, and a reading pane
 * beside it. Controls do not change the view directly. They write the filter and selection into
 * the store, and the store's resourceChanged, filterChanged and selectionChanged signals drive the
 * sync methods that push state back into the picker, menu, list model and pane. The
 * m_syncingSelection flag stops the two-way selection sync from echoing back into the store. Mark
 * and open requests run as detached tasks. Commands for the focused window are published only
 * while the widget is visible and are withdrawn when it hides.
 */
#include "NotificationsContent.h"

#include "NotificationKindStyle.h"
#include "NotificationLinks.h"
#include "NotificationListModel.h"
#include "NotificationReadingPane.h"
#include "NotificationRowDelegate.h"
#include "NotificationsSkeleton.h"

#include "App/Model/MacAppModel.h"
#include "Core/DetachedTask.h"
#include "Core/Narrowing.h"
#include "Stores/Notifications/NotificationsStore.h"
#include "UI/CardSurface.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/PagedFailureBanner.h"
#include "UI/FocusedValues.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/MenuToolButton.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentedPicker.h"
#include "UI/SymbolIcon.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Turns a portable key-sequence string into the platform's own notation, so the tooltip shows the
// shortcut the way the platform writes it.
QString shortcutText(const char *sequence)
{
    return QKeySequence(QString::fromLatin1(sequence)).toString(QKeySequence::NativeText);
}

// Either active filter (unread only, or a kind) gets the "no matching" text, so an empty list says
// a filter hides rows. With no filter it says there is nothing at all.
EmptyStatePreset emptyPreset(const NotificationsFilter &filter)
{
    if (filter.unreadOnly || filter.kind) {
        return EmptyStatePreset::custom(NotificationsContent::tr("No Matching Notifications"), QStringLiteral("bell.slash"),
                                        NotificationsContent::tr("Nothing matches the current filter."));
    }
    return EmptyStatePreset::custom(NotificationsContent::tr("No Notifications"), QStringLiteral("bell"),
                                    NotificationsContent::tr("Reports and account news will appear here."));
}

// The inbox's load as an action that does nothing once the store is gone.
std::function<QCoro::Task<>()> storeLoad(NotificationsStore &store)
{
    // The same guarded function serves as the frame's load action, the load state's retry and
    // load(), so all three stop acting once the store is destroyed.
    return whileAlive(&store, [](NotificationsStore &loaded) { return loaded.load(); });
}

} // namespace

// m_frame is declared after m_context, so its initializer reads the moved-in context. Putting
// m_frame first in the class would make it read a moved-from Context.
NotificationsContent::NotificationsContent(NotificationsStore &store, Context context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.defaults, m_context.resourceUsage, std::nullopt},
              QStringLiteral("notifications"), tr("Notifications"), QStringLiteral("notificationsContent"))
{
    // Checked only in debug builds; in release a null pointer goes straight into the frame's
    // ListScreenContext.
    Q_ASSERT(m_context.defaults);
    // The application-wide unread count leads the refresh status; the rows shown do not count.
    m_frame.bind({[this]() -> LoadableResourceBase * { return &m_store.resource(); }, &m_store,
                  &NotificationsStore::resourceChanged},
                 {.leading = [this]() -> std::optional<QString> {
                      // With unread at 3, tr's %n plural form gives "3 unread". With 0 the result
                      // is nullopt and no leading text is shown.
                      const qint64 unread = m_store.unreadCount();
                      return unread >= 1 ? std::optional(tr("%n unread", nullptr, countShown(unread))) : std::nullopt;
                  },
                  .loadAction = storeLoad(m_store)});

    // The pane's requests go through the same markRead and open paths as the toolbar and the row
    // menu.
    m_pane = new NotificationReadingPane(m_context.webSite);
    connect(m_pane, &NotificationReadingPane::markReadRequested, this, &NotificationsContent::markRead);
    connect(m_pane, &NotificationReadingPane::openRequested, this, &NotificationsContent::open);

    auto *page = new QWidget;
    // Row layout with 12 points between the list card and the pane.
    auto *body = Layouts::row(page, 12, QMargins(20, 10, 20, 16));
    CardSurface *listCard = CardSurface::framing(buildListPanel());
    // The list card stays between 300 and 400 wide with stretch 0, while the pane's stretch of 1
    // takes all remaining width.
    listCard->setMinimumWidth(300);
    listCard->setMaximumWidth(400);
    body->addWidget(listCard, 0);
    body->addWidget(CardSurface::framing(m_pane), 1);

    // Must follow buildListPanel, because place below needs m_loadState, which only buildListPanel
    // sets.
    buildHeader();
    m_frame.place(page, m_loadState);

    // Moves the timer out of m_context and leaves that member empty; nothing else in this class
    // reads it afterwards.
    m_dwell = new NotificationDwell(m_store, std::move(m_context.dwellTimer), this);
    // The alert follows the store's mark operations and is synced once at the end of construction,
    // so it starts from the store's current state.
    m_errorAlert = new StoreErrorAlert(this, tr("Couldn't Mark as Read"), m_store.marks());

    // When the store swaps its resource, bindResource moves every per-resource connection, the
    // banner and the load state to the new object.
    connect(&m_store, &NotificationsStore::resourceChanged, this, &NotificationsContent::bindResource);
    // Controls are updated before the reload so the picker, menu title and empty text already
    // match the filter that is loading.
    connect(&m_store, &NotificationsStore::filterChanged, this, [this] {
        syncFilterControls();
        load();
    });
    // The view's highlight is updated first, then the pane and published actions follow the
    // store's new selection.
    connect(&m_store, &NotificationsStore::selectionChanged, this, [this] {
        syncSelectionToView();
        syncSelected();
    });
    // Without a model, the subtitle and the mark-all button refresh only through the store's own
    // signals.
    if (m_context.model) {
        connect(m_context.model, &MacAppModel::sidebarBadgesChanged, this, [this] {
            syncRefreshStatus();
            publishActions();
        });
    }
    // Wires up the current resource and renders its rows, then makes the header controls show the
    // store's filter.
    bindResource();
    syncFilterControls();
    m_errorAlert->sync();
}

NotificationsContent::~NotificationsContent() = default;

// The filter controls are added before the mark-all button, so they come first among the header's
// tool widgets.
void NotificationsContent::buildHeader()
{
    addFilterControls();
    m_markAll = new QPushButton(tr("Mark All as Read"), m_frame.header());
    m_markAll->setObjectName(QStringLiteral("markAllRead"));
    m_markAll->setToolTip(tr("Mark All as Read (%1)").arg(shortcutText("Alt+Shift+Ctrl+U")));
    connect(m_markAll, &QPushButton::clicked, this, &NotificationsContent::markAllRead);
    m_frame.header()->addToolWidget(m_markAll);
}

// "Show": All or Unread; then the menu of kinds.
void NotificationsContent::addFilterControls()
{
    // Segment 0 is All and segment 1 is Unread. The picker's index and filter.unreadOnly are kept
    // in step through these indices.
    m_show = new SegmentedPicker(tr("Show"), {tr("All"), tr("Unread")}, m_frame.header());
    m_show->setObjectName(QStringLiteral("showPicker"));
    m_show->segment(0)->setObjectName(QStringLiteral("showAll"));
    m_show->segment(1)->setObjectName(QStringLiteral("showUnread"));
    // Copies the whole filter and changes only unreadOnly, so a chosen kind survives switching
    // between All and Unread.
    connect(m_show, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        NotificationsFilter filter = m_store.filter();
        filter.unreadOnly = index == 1;
        m_store.setFilter(filter);
    });
    m_frame.header()->addToolWidget(m_show);

    m_kindMenu = new MenuToolButton(m_frame.header());
    m_kindMenu->setObjectName(QStringLiteral("kindFilter"));
    m_kindMenu->setToolTip(tr("Filter by Type"));
    // The menu is parented to its button. The action group makes the checkable kind entries
    // exclusive, so only one is checked at a time.
    auto *menu = new QMenu(m_kindMenu);
    auto *kinds = new QActionGroup(menu);
    auto addKind = [this, menu, kinds](const QString &text, std::optional<NotificationItem::Kind> kind) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        // Data -1 marks "All Types" and any other value is the kind's int. syncFilterControls
        // compares checked state against this same encoding.
        action->setData(kind ? int(*kind) : -1);
        // The icon's tint is resolved against the palette at build time only.
        if (kind)
            action->setIcon(SymbolIcon::icon(NotificationKindStyle::systemImage(*kind),
                                             NotificationKindStyle::tint(*kind).resolved(palette())));
        kinds->addAction(action);
        // Sets only filter.kind and keeps unreadOnly. A nullopt kind clears the kind filter.
        connect(action, &QAction::triggered, this, [this, kind] {
            NotificationsFilter filter = m_store.filter();
            filter.kind = kind;
            m_store.setFilter(filter);
        });
    };
    // "All Types" comes first, then a separator, then one entry per kind in the order of allKinds.
    addKind(tr("All Types"), std::nullopt);
    menu->addSeparator();
    for (const auto kind : NotificationItem::allKinds)
        addKind(NotificationKindStyle::title(kind), kind);
    m_kindMenu->setMenu(menu);
    m_frame.header()->addToolWidget(m_kindMenu);
}

QLabel *NotificationsContent::subtitleLabel() const
{
    return m_frame.header()->subtitleLabel();
}

QToolButton *NotificationsContent::allButton() const
{
    return m_show->segment(0);
}

QToolButton *NotificationsContent::unreadButton() const
{
    return m_show->segment(1);
}

ErrorBanner *NotificationsContent::loadMoreBanner() const
{
    return m_loadMoreBanner->banner();
}

// Returns the load-state view that wraps the panel, not the panel itself. The caller frames that
// view.
QWidget *NotificationsContent::buildListPanel()
{
    auto *panel = new QWidget;
    auto *layout = Layouts::column(panel, 0);
    m_model = new NotificationListModel(this);
    if (m_context.now)
        m_model->setClock(m_context.now, m_context.zone.value_or(QTimeZone::systemTimeZone()));
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("notificationsList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new NotificationRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    // Non-uniform sizes let rows differ in height.
    m_list->setUniformItemSizes(false);
    // Right clicks reach showContextMenu instead of a default menu.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_list, 1);
    // The load state shows a failed refresh; the banner shows a failed next page.
    m_loadMoreBanner = new PagedFailureBanner(&m_store.resource());
    m_loadMoreBanner->setBannerStyle(QStringLiteral("loadMoreError"), QMargins(8, 8, 8, 8));
    m_loadMoreBanner->setShowsRefreshFailure(false);
    layout->addWidget(m_loadMoreBanner);

    // The lambda asks the store for its resource on every call, so the sentinel follows a replaced
    // resource without being rebound.
    m_sentinel = new LoadMoreSentinel(m_list, m_context.resourceUsage, [this](std::stop_token stop) {
        return m_store.resource().loadMore(std::move(stop));
    });
    connect(m_list, &QListView::customContextMenuRequested, this, &NotificationsContent::showContextMenu);
    // setModel was called once above, so this selection model stays the list's for the widget's
    // lifetime.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NotificationsContent::syncSelectionFromView);

    // The skeleton stands in while loading. The empty text is taken from the current filter and
    // refreshed in syncFilterControls.
    m_loadState = new LoadStateView(emptyPreset(m_store.filter()), panel, new NotificationsSkeleton);
    m_loadState->setObjectName(QStringLiteral("notificationsLoadState"));
    return m_loadState;
}

void NotificationsContent::bindResource()
{
    NotificationsStore::Resource &resource = m_store.resource();
    // replace drops the connections to the previous resource, so a swapped-out resource can no
    // longer drive the list.
    m_resourceConnections.replace({
        connect(&resource, &LoadableResourceBase::stateChanged, this, &NotificationsContent::syncRows),
        connect(&resource, &PagedResourceBase::nextCursorChanged, this, &NotificationsContent::syncPaging),
        connect(&resource, &PagedResourceBase::isLoadingMoreChanged, this, &NotificationsContent::syncPaging),
        connect(&resource, &PagedResourceBase::loadMoreErrorChanged, this, &NotificationsContent::syncPaging),
    });
    m_loadMoreBanner->setResource(&resource);
    m_loadState->followState(&resource);
    // followState retries with the resource's refresh; the inbox retries with the store's load.
    m_loadState->setRetry(storeLoad(m_store));
    // Renders the new resource at once instead of waiting for its next state change.
    syncRows();
}

void NotificationsContent::load()
{
    // Starts the store's load without waiting for it; detachWithAlert ties the task to this
    // widget.
    detachWithAlert(storeLoad(m_store)(), this);
}

void NotificationsContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Published into the values of the window the inbox is shown in now.
    publishActions();
}

void NotificationsContent::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Together with publishActions returning early while hidden, this keeps a hidden inbox's
    // commands out of the window's values until it is shown again.
    FocusedValues::of(this)->withdrawNotificationActions(this);
}

void NotificationsContent::markRead(qint64 id)
{
    // Shared by the pane, the row menu and the published command; the task is not awaited.
    detachWithAlert(m_store.markRead(id), this);
}

void NotificationsContent::markAllRead()
{
    // Shared by the header button and the published command; the task is not awaited.
    detachWithAlert(m_store.markAllRead(), this);
}

void NotificationsContent::open(const NotificationItem &item)
{
    // Opening does not wait for the mark; the store ignores a notification already read.
    detach(m_store.markRead(item.id), this, {});
    // A DeepLinkDestination becomes an in-app request and a QUrl a browser request. Any other
    // alternative of the target emits nothing.
    const NotificationLinks::Target target = NotificationLinks::openTarget(item, m_context.webSite);
    if (const auto *destination = std::get_if<DeepLinkDestination>(&target))
        Q_EMIT openDestinationRequested(*destination);
    else if (const auto *url = std::get_if<QUrl>(&target))
        Q_EMIT openUrlRequested(*url);
}

bool NotificationsContent::canMarkAllRead() const
{
    // The badge count is checked first. Loaded rows are scanned only when it is 0, so a stale 0
    // still enables the action when a loaded row is unread. For example, a count of 0 with rows
    // [read, unread] gives true; no loaded value gives false.
    if (m_store.unreadCount() > 0)
        return true;
    const auto *items = m_store.resource().state().value();
    return items && std::any_of(items->begin(), items->end(), [](const NotificationItem &item) { return !item.isRead; });
}

void NotificationsContent::syncFilterControls()
{
    const NotificationsFilter &filter = m_store.filter();
    m_show->setCurrentIndex(filter.unreadOnly ? 1 : 0);
    m_kindMenu->setText(filter.kind ? NotificationKindStyle::title(*filter.kind) : tr("All Types"));
    // Only checkable actions are touched, so the separator is skipped. Exactly the entry whose
    // data matches the filter's kind, or -1 for none, ends up checked.
    for (QAction *action : m_kindMenu->menu()->actions()) {
        if (action->isCheckable())
            action->setChecked(action->data().toInt() == (filter.kind ? int(*filter.kind) : -1));
    }
    m_loadState->setEmptyPreset(emptyPreset(filter));
}

void NotificationsContent::syncRows()
{
    const NotificationsStore::Resource &resource = m_store.resource();
    const auto *items = resource.state().value();
    // With no loaded value the model gets an empty list and no load-more row. Items must be set
    // before the selection sync, which looks rows up by id in the new model.
    m_model->setItems(items ? *items : std::vector<NotificationItem>(), items && resource.nextCursor().has_value());
    syncSelectionToView();
    syncSelected();
    syncPaging();
    syncRefreshStatus();
}

void NotificationsContent::syncPaging()
{
    NotificationsStore::Resource &resource = m_store.resource();
    const auto *items = resource.state().value();
    const bool hasMore = items && resource.nextCursor().has_value();
    // Rebuilds the rows when the model's trailing load-more row disagrees with hasMore, for
    // example when the next cursor clears while the last row is still load-more. syncRows gives
    // the model the same hasMore and calls back here, where the two then agree.
    if ((m_model->rowCount() > 0 && m_model->rowKind(m_model->rowCount() - 1) == NotificationListModel::RowKind::loadMore)
        != hasMore) {
        syncRows();
        return;
    }
    // The sentinel loads only when there is a next page, no page error and no load in progress, so
    // a failed page is not requested again by scrolling.
    m_sentinel->setLoadingEnabled(hasMore && !resource.loadMoreError() && !resource.isLoadingMore());
}

void NotificationsContent::syncRefreshStatus()
{
    m_frame.header()->syncRefreshStatus();
    m_markAll->setEnabled(canMarkAllRead());
}

void NotificationsContent::syncSelectionToView()
{
    // Programmatic select and clear emit selectionChanged. The flag makes syncSelectionFromView
    // ignore that echo instead of writing it back to the store.
    m_syncingSelection = true;
    const std::optional<qint64> id = m_store.selection();
    // Row is -1 when nothing is selected or the selected notification is not in the current rows,
    // and then the view's selection is cleared.
    const int row = id ? m_model->rowOfId(*id) : -1;
    if (row >= 0)
        m_list->selectionModel()->select(m_model->index(row), QItemSelectionModel::ClearAndSelect);
    else
        m_list->selectionModel()->clearSelection();
    m_syncingSelection = false;
}

void NotificationsContent::syncSelectionFromView()
{
    if (m_syncingSelection)
        return;
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        // A selection that is not shown (another filter) stays until the user picks a row.
        if (m_store.selection() && m_model->rowOfId(*m_store.selection()) >= 0)
            m_store.setSelection(std::nullopt);
        return;
    }
    // Single selection mode means the first selected row is the only one; its id becomes the
    // store's selection.
    m_store.setSelection(m_model->data(rows.first(), NotificationListModel::ItemIdRole).toLongLong());
}

void NotificationsContent::syncSelected()
{
    // The read state of the selected item decides both the published command and, through
    // canMarkAllRead, the button.
    m_pane->setItem(m_store.selectedItem());
    publishActions();
    m_markAll->setEnabled(canMarkAllRead());
}

void NotificationsContent::publishActions()
{
    // The focused values belong to the window the widget is shown in, so nothing is published
    // while hidden.
    if (!isVisible())
        return;
    NotificationCommandActions actions;
    // A mark-selected command is offered only for an unread selected item; its id is copied so the
    // command keeps naming that notification.
    if (const auto selected = m_store.selectedItem(); selected && !selected->isRead) {
        const qint64 id = selected->id;
        // QPointer turns the command into a no-op if the widget is destroyed while the window
        // still holds it.
        actions.markSelectedRead = [self = QPointer(this), id] {
            if (self)
                self->markRead(id);
        };
    }
    if (canMarkAllRead()) {
        actions.markAllRead = [self = QPointer(this)] {
            if (self)
                self->markAllRead();
        };
    }
    FocusedValues::of(this)->publishNotificationActions(this, std::move(actions));
}

QMenu *NotificationsContent::contextMenu(const NotificationItem &item)
{
    // Parented to this widget; showContextMenu sets it to delete itself on close.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("notificationMenu"));
    QAction *markRead = menu->addAction(SymbolIcon::icon(QStringLiteral("envelope.open")), tr("Mark as Read"));
    // Stays in the menu for a read notification, but disabled.
    markRead->setEnabled(!item.isRead);
    const qint64 id = item.id;
    connect(markRead, &QAction::triggered, this, [this, id] { this->markRead(id); });
    // The action entry appears only when the item has an action URL for the web site, titled for
    // its kind.
    if (item.actionURL(m_context.webSite)) {
        QAction *action = menu->addAction(SymbolIcon::icon(QStringLiteral("arrow.forward.circle")),
                                          NotificationKindStyle::actionTitle(item));
        // The item is captured by value, so the action still opens it after the model's rows
        // change.
        connect(action, &QAction::triggered, this, [this, item] { open(item); });
    }
    menu->addSeparator();
    QAction *copy = menu->addAction(SymbolIcon::icon(QStringLiteral("doc.on.doc")), tr("Copy"));
    // Copies the title and the content separated by a blank line.
    const QString text = item.title + QStringLiteral("\n\n") + item.content;
    connect(copy, &QAction::triggered, this, [text] { copyStringToPasteboard(text); });
    // A desktop list has no swipe actions: an open menu pauses the dwell instead.
    connect(menu, &QMenu::aboutToShow, this, [this] { m_dwell->setPaused(true); });
    // Unpauses when the menu closes, whether or not an action was chosen.
    connect(menu, &QMenu::aboutToHide, this, [this] { m_dwell->setPaused(false); });
    return menu;
}

void NotificationsContent::showContextMenu(const QPoint &position)
{
    // An empty area gives an invalid index and row -1. The null-item and kind checks below then
    // show no menu, and load-more rows never get one.
    const NotificationListModel::RowKind kind = m_model->rowKind(m_list->indexAt(position).row());
    const NotificationItem *item = m_model->item(m_list->indexAt(position).row());
    if (!item || kind != NotificationListModel::RowKind::notification)
        return;
    QMenu *menu = contextMenu(*item);
    // Without this, each right click would leave a hidden menu parented to the widget.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the list.
    menu->popup(m_list->viewport()->mapToGlobal(position));
}

#include "moc_NotificationsContent.cpp"
