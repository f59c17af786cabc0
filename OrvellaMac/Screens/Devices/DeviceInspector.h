#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include <QWidget>

#include <functional>

class QPushButton;

// The devices screen's inspector for one machine: its details, "Copy Hostname" and a
// destructive "Delete Device…", disabled while its deletion runs.
class DeviceInspector : public QWidget
{
    Q_OBJECT

public:
    DeviceInspector(const DeviceListItem &row, bool isDeleting, std::function<void()> deleteDevice,
                    QWidget *parent = nullptr);

    QPushButton *copyHostnameButton() const { return m_copyHostname; }
    QPushButton *deleteButton() const { return m_delete; }
    const DeviceListItem &row() const { return m_row; }

private:
    DeviceListItem m_row;
    QPushButton *m_copyHostname;
    QPushButton *m_delete;
};
