#pragma once

#include "DeviceRows.h"

#include "Stores/Devices/HostsStore.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class DestructiveConfirmation;
class DevicesTable;
class DeviceLocationMap;
class QTableView;
class StoreErrorAlert;
class TablePlatter;
class TableStatusBar;

// The devices page: the user's machines in an "Active" and an "Inactive" section, the map of
// the countries they were last used in (a pin filters the table to its country), an inspector
// for the selected machine, and deletion after a confirmation. Built by the screen's store host
// for the "devices" store; the selection, sort order, filter and pending deletion live here.
class DevicesScreen : public QWidget
{
    Q_OBJECT

public:
    // Its scene keeps "devices.inspector" and "devices.columns".
    using Context = ListScreenContext;

    DevicesScreen(HostsStore &store, Context context, QWidget *parent = nullptr);
    ~DevicesScreen() override;

    // The selected device ids.
    QList<qint64> selection() const;
    void setSelection(const QList<qint64> &ids);
    const std::optional<QString> &countryFilter() const { return m_countryFilter; }
    void setCountryFilter(const std::optional<QString> &code);
    const std::vector<DeviceSortKey> &sortOrder() const { return m_sortOrder; }
    void setSortOrder(std::vector<DeviceSortKey> order);

    // Asks to delete the devices with these ids that are not being deleted already; nothing
    // when none is left.
    void requestDelete(const QList<qint64> &ids);
    const std::optional<std::vector<DeviceListItem>> &pendingDelete() const { return m_pendingDelete; }
    // Deletes the devices that were presented, taking them out of the selection at once.
    void confirmDelete(const std::vector<DeviceListItem> &devices);
    // "Delete “MacBook Pro”?" or "Delete 3 Devices?".
    static QString deleteTitle(const std::vector<DeviceListItem> &devices);

    const ScreenFrame &frame() const { return m_frame; }
    QTableView *tableView() const;
    DevicesTable *table() const { return m_view; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    DeviceLocationMap *map() const { return m_map; }
    QWidget *mapBlock() const { return m_mapBlock; }
    QWidget *capsule() const { return m_capsule; }
    QWidget *inspectorContent() const;
    DestructiveConfirmation *confirmation() const { return m_confirmation; }
    StoreErrorAlert *errorAlert() const { return m_errorAlert; }
    TablePlatter *platter() const { return m_platter; }

private:
    QWidget *buildContentPage();
    void syncRows();
    void syncInspector();
    void syncMap();
    void syncCapsule();
    const DeviceListData *loaded() const;

    HostsStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    std::vector<DeviceSortKey> m_sortOrder{DeviceSortKey{}};
    std::optional<QString> m_countryFilter;
    std::optional<std::vector<DeviceListItem>> m_pendingDelete;
    // Selected ids whose rows are not shown (filtered out or gone after a refresh).
    QList<qint64> m_missingSelection;

    class DevicesTableModel *m_model;
    DevicesTable *m_view;
    TablePlatter *m_platter = nullptr;
    QWidget *m_mapBlock = nullptr;
    DeviceLocationMap *m_map = nullptr;
    QPointer<QWidget> m_capsule;
    TableStatusBar *m_statusBar;
    DestructiveConfirmation *m_confirmation;
    StoreErrorAlert *m_errorAlert;
};
