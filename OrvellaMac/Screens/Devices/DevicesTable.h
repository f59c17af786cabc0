#pragma once

#include "DevicesTableModel.h"

#include <QList>
#include <QTableView>

#include <vector>

class QMenu;
class SceneStorage;

// The devices table: the Active and Inactive sections, the Device cell (status dot and name,
// the host name as tooltip, faded while its deletion runs) and the Tags cell, a context menu
// for the rows it is opened on, and the Copy and Delete commands. It deletes nothing itself:
// every delete path asks the screen through deleteRequested. The screen owns the selection,
// the sort order and the rows.
class DevicesTable : public QTableView
{
    Q_OBJECT

public:
    // The window's `storage` keeps the column layout under "devices.columns" (none: not kept).
    explicit DevicesTable(const SceneStorage *storage, QWidget *parent = nullptr);

    DevicesTableModel *devicesModel() const { return m_model; }

    // The shown rows whose id is in the set, in table order (Active first).
    std::vector<DeviceListItem> selectedItems(const QList<qint64> &ids) const;
    // The selected ids (selected rows only).
    QList<qint64> selectedIds() const;
    // The menu for the rows with these ids; no items when none is shown.
    QMenu *contextMenu(const QList<qint64> &ids);
    // The ids a menu opened at a viewport point acts on: the selection when the point is on a
    // selected row, else that row, else none.
    QList<qint64> menuIds(const QPoint &position) const;
    // The Copy command's text: the host names of the selected rows, one line each.
    QString copyText() const;

Q_SIGNALS:
    void deleteRequested(const QList<qint64> &ids);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showContextMenu(const QPoint &position);

    DevicesTableModel *m_model;
};
