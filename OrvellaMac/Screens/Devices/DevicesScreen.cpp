/*
 * The devices screen: a location map and a table split into active and inactive devices, with an
 * inspector beside them. Each change of the devices resource, the country filter or the sort order
 * runs syncRows. syncRows filters and sorts the rows, loads them into the model, restores the
 * selection by id, and refreshes the map, filter capsule, status bar and inspector. The selection
 * is kept as device ids, and ids whose rows are not shown are held in m_missingSelection. Deleting
 * goes through requestDelete, a confirmation, then confirmDelete, which starts the store's
 * deletion detached; the store's busy ids feed back into the model and the inspector.
 */
#include "DevicesScreen.h"

#include "CountryFilterCapsule.h"
#include "DeviceInspector.h"
#include "DeviceLocationMap.h"
#include "DevicesTable.h"
#include "DevicesTableModel.h"

#include "UI/CopyButton.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

DevicesScreen::DevicesScreen(HostsStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context)), m_frame(this, m_context, QStringLiteral("devices"), tr("Devices"))
{
    HostsStore::Devices &devices = m_store.devices();
    // The table receives the context's scene when there is one, otherwise null.
    m_view = new DevicesTable(m_context.scene ? &*m_context.scene : nullptr);
    m_model = m_view->devicesModel();
    connect(m_view, &DevicesTable::deleteRequested, this, &DevicesScreen::requestDelete);
    QHeaderView *header = m_view->horizontalHeader();

    auto *loadState = new LoadStateView(
        EmptyStatePreset::setupNeeded(tr("No Devices"), tr("Machines appear here once the Orvella CLI sends their first commands.")),
        buildContentPage());
    loadState->setResource(&devices);
    m_frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
    // Escape clears the country filter before it closes the inspector.
    auto *keys = new InspectorKeys(m_view, m_frame.splitView());
    // Returning true tells the keys that Escape was used up by clearing the filter; false lets it
    // close the inspector.
    keys->closeOnEscape([this] {
        if (!m_countryFilter)
            return false;
        setCountryFilter(std::nullopt);
        return true;
    });

    // The header counts all loaded devices regardless of the filter, unlike the status bar; before
    // loading it shows no text.
    m_frame.bind(devices, {.leading = [this]() -> std::optional<QString> {
        if (const DeviceListData *data = loaded())
            return deviceCountSummary(data->deviceCount(), qsizetype(data->active.size()));
        return std::nullopt;
    }});

    m_confirmation = new DestructiveConfirmation(this);
    // The pending deletion is forgotten however the confirmation closes, whether it was confirmed
    // or cancelled.
    connect(m_confirmation, &DestructiveConfirmation::closed, this, [this] { m_pendingDelete.reset(); });
    m_errorAlert = new StoreErrorAlert(this, tr("Couldn't Delete Device"), m_store.deletions());

    connect(&devices, &LoadableResourceBase::stateChanged, this, &DevicesScreen::syncRows);
    // Busy ids refresh both the rows and the inspector, so the inspector's delete button disables
    // while its device is being deleted.
    connect(&m_store.deletions(), &StoreMutations::busyIdsChanged, this, [this] {
        m_model->setDeletingIds(m_store.deletions().busyIds());
        syncInspector();
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        const auto column = DevicesTableModel::column(section);
        // Dates start with the newest, texts with A.
        const bool isDate = column == DevicesTableModel::Column::lastUsed || column == DevicesTableModel::Column::added;
        // Clicking the primary column again flips its direction. A new column starts with the
        // newest dates or A-first text. front() is valid because setSortOrder never stores an
        // empty order.
        const bool ascending = m_sortOrder.front().column == column ? !m_sortOrder.front().ascending : !isDate;
        // The whole sort order is replaced by this single key.
        setSortOrder({DeviceSortKey{column, ascending}});
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // A user change of the view's selection drops ids that were kept although not shown.
        m_missingSelection.clear();
        syncInspector();
    });
    // Fills the view from whatever state the resource already holds.
    syncRows();
}

DevicesScreen::~DevicesScreen() = default;

QWidget *DevicesScreen::inspectorContent() const
{
    return m_frame.splitView()->inspector();
}

QTableView *DevicesScreen::tableView() const
{
    return m_view;
}

QWidget *DevicesScreen::buildContentPage()
{
    auto *page = new QWidget;
    auto *pageLayout = Layouts::column(page, 12);

    m_mapBlock = new QWidget;
    m_mapBlock->setObjectName(QStringLiteral("devicesMapBlock"));
    auto *mapLayout = Layouts::column(m_mapBlock, -1, QMargins(20, 12, 20, 0));
    m_map = new DeviceLocationMap;
    m_map->setFixedHeight(220);
    mapLayout->addWidget(m_map);
    connect(m_map, &DeviceLocationMap::selectedCountryRequested, this,
            [this](const std::optional<QString> &code) { setCountryFilter(code); });

    m_platter = new TablePlatter(m_view, TablePlatter::Leading | TablePlatter::Trailing | TablePlatter::Bottom);
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("devicesStatusBar"));
    // The summary is set on every syncRows; the detail line stays fixed.
    m_statusBar->setDetail(tr("Active means used in the last 30 days"));

    pageLayout->addWidget(m_mapBlock);
    pageLayout->addWidget(m_platter, 1);
    pageLayout->addWidget(m_statusBar);
    return page;
}

const DeviceListData *DevicesScreen::loaded() const
{
    return m_store.devices().state().value();
}

void DevicesScreen::syncRows()
{
    // Read before setRows, whose reset clears the view's selection.
    const QList<qint64> selected = selection();
    const DeviceListData *data = loaded();
    std::vector<DeviceListItem> active;
    std::vector<DeviceListItem> inactive;
    if (data) {
        active = visibleDeviceRows(data->active, m_countryFilter, m_sortOrder);
        inactive = visibleDeviceRows(data->inactive, m_countryFilter, m_sortOrder);
    }
    // Unlike the header, this counts only the rows the filter leaves.
    m_statusBar->setSummary(deviceCountSummary(qsizetype(active.size() + inactive.size()), qsizetype(active.size())));
    m_model->setDeletingIds(m_store.deletions().busyIds());
    m_model->setRows(std::move(active), std::move(inactive));
    // The reset drops the view's selection; the ids stay selected across it.
    setSelection(selected);
    syncMap();
    m_frame.header()->syncRefreshStatus();
    syncInspector();
}

void DevicesScreen::syncMap()
{
    const DeviceListData *data = loaded();
    // The map is shown only when the loaded data carries a region.
    const bool showsMap = data && data->region.has_value();
    m_mapBlock->setVisible(showsMap);
    if (showsMap)
        m_map->setAnnotations(data->annotations, data->region);
    m_map->setSelectedCountry(m_countryFilter);
    // Without a map the table's card takes the top edge as well.
    const int edges = showsMap ? (TablePlatter::Leading | TablePlatter::Trailing | TablePlatter::Bottom)
                               : TablePlatter::AllEdges;
    // The table's card margins follow whether the map sits above it; the edges are also stored as
    // a widget property.
    m_platter->setContentsMargins(TablePlatter::outerPadding(edges));
    m_platter->setProperty("edges", edges);
    syncCapsule();
}

void DevicesScreen::syncCapsule()
{
    // The old capsule is removed on every sync. A new one is placed only while a filter is set and
    // the map is visible.
    delete m_capsule;
    if (!m_countryFilter || !m_mapBlock->isVisible())
        return;
    auto *capsule = new CountryFilterCapsule(*m_countryFilter, m_map);
    connect(capsule, &CountryFilterCapsule::clearRequested, this, [this] { setCountryFilter(std::nullopt); });
    capsule->adjustSize();
    // Pinned 12 pixels in from the map's bottom-left corner.
    capsule->move(12, m_map->height() - capsule->height() - 12);
    capsule->show();
    m_capsule = capsule;
}

QList<qint64> DevicesScreen::selection() const
{
    QList<qint64> ids;
    // Without a selection model there is nothing to read, so the selection is empty.
    if (!m_view->selectionModel())
        return ids;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows()) {
        if (const DeviceListItem *device = m_model->device(index.row()))
            ids.append(device->id);
    }
    // Held ids are appended after the shown rows, and ids already listed are skipped.
    for (const qint64 id : m_missingSelection) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

void DevicesScreen::setSelection(const QList<qint64> &ids)
{
    QItemSelection rows;
    m_missingSelection.clear();
    for (const qint64 id : ids) {
        // rowOf finds no row for an id that is filtered out or no longer in the data.
        if (const auto row = m_model->rowOf(id))
            rows.select(m_model->index(*row, 0), m_model->index(*row, m_model->columnCount() - 1));
        else
            m_missingSelection.append(id); // still selected: the inspector says it is gone
    }
    {
        // Blocked so the selectionChanged handler does not clear the m_missingSelection just
        // rebuilt; the viewport repaint and syncInspector below stand in for it.
        const QSignalBlocker blocker(m_view->selectionModel());
        m_view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }
    m_view->viewport()->update();
    syncInspector();
}

void DevicesScreen::setCountryFilter(const std::optional<QString> &code)
{
    // Choosing the same filter again keeps the selection as it is.
    if (m_countryFilter == code)
        return;
    m_countryFilter = code;
    // A new filter clears the selection before the rows are rebuilt.
    setSelection({});
    syncRows();
}

void DevicesScreen::setSortOrder(std::vector<DeviceSortKey> order)
{
    if (order.empty() || order == m_sortOrder)
        return;
    m_sortOrder = std::move(order);
    const DeviceSortKey &key = m_sortOrder.front();
    // The header's indicator follows the primary key only.
    m_view->horizontalHeader()->setSortIndicator(int(key.column), key.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    syncRows();
}

void DevicesScreen::syncInspector()
{
    const QList<qint64> ids = selection();
    const DeviceListData *data = loaded();
    // An inspector is shown only for exactly one selected id found in the loaded data. A held id
    // that is gone, or a multiple selection, gets the placeholder, whose first argument tells the
    // two cases apart.
    const DeviceListItem *device = (ids.size() == 1 && data) ? data->find(ids.front()) : nullptr;
    if (!device)
        return m_frame.splitView()->showPlaceholder(ids.size() > 1, tr("Select a device to see its details."));
    const qint64 id = device->id;
    // A new inspector replaces the old one on every sync, taking its device's current busy state.
    auto *inspector = new DeviceInspector(*device, m_store.deletions().isBusy(id));
    connect(inspector, &DeviceInspector::deleteRequested, this, [this, id] { requestDelete({id}); });
    m_frame.splitView()->setInspector(inspector);
}

void DevicesScreen::requestDelete(const QList<qint64> &ids)
{
    const DeviceListData *data = loaded();
    if (!data)
        return;
    std::vector<DeviceListItem> devices;
    // Both lists are searched; ids with no device and devices already being deleted are skipped,
    // so a repeated request does nothing.
    for (const auto *list : {&data->active, &data->inactive}) {
        for (const DeviceListItem &device : *list) {
            if (ids.contains(device.id) && !m_store.deletions().isBusy(device.id))
                devices.push_back(device);
        }
    }
    if (devices.empty())
        return;
    m_pendingDelete = devices;
    // If the screen is destroyed before the user confirms, the accept callback does nothing.
    QPointer<DevicesScreen> self(this);
    m_confirmation->present([devices] { return deleteTitle(devices); }, [] { return tr("Delete"); },
                            [] { return tr("The device is removed from Orvella. This action cannot be undone."); },
                            [self, devices] {
                                if (self)
                                    self->confirmDelete(devices);
                            });
}

QString DevicesScreen::deleteTitle(const std::vector<DeviceListItem> &devices)
{
    // For several devices the count is used, for example "Delete 3 Devices?".
    if (devices.size() == 1)
        return tr("Delete “%1”?").arg(devices.front().displayName());
    return tr("Delete %1 Devices?").arg(devices.size());
}

void DevicesScreen::confirmDelete(const std::vector<DeviceListItem> &devices)
{
    QList<qint64> ids;
    for (const DeviceListItem &device : devices)
        ids.append(device.id);
    // The deleted ids leave the selection first, so the inspector moves on before the store
    // removes them.
    QList<qint64> remaining = selection();
    remaining.removeIf([&ids](qint64 id) { return ids.contains(id); });
    setSelection(remaining);
    // Not tied to the page: the deletion runs on when the page goes.
    startDetached(whileAlive(&m_store, [ids](HostsStore &store) { return store.deleteHosts(ids); }));
}

#include "moc_DevicesScreen.cpp"
