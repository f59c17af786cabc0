#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include <QDateTime>
#include <QWidget>


class CopyButton;
class DeviceActivityLine;
class InspectorHeader;
class QPushButton;

// The devices screen's inspector for one machine: its title and activity line, its details
// (with "Copy" on the host name, alias, address, country and version), its tags, "Copy
// Hostname" and a destructive "Delete Device…" (which asks the screen), disabled while its
// deletion runs. Holds no
// state: the screen builds it again for every change.
class DeviceInspector : public QWidget
{
    Q_OBJECT

public:
    DeviceInspector(const DeviceListItem &row, bool isDeleting, QWidget *parent = nullptr,
                    const QDateTime &now = QDateTime::currentDateTime());

    CopyButton *copyHostnameButton() const { return m_copyHostname; }
    QPushButton *deleteButton() const { return m_delete; }
    InspectorHeader *header() const { return m_header; }
    DeviceActivityLine *activityLine() const { return m_activity; }
    const DeviceListItem &row() const { return m_row; }
    // The labels of the detail rows, in order.
    QStringList detailLabels() const { return m_detailLabels; }

    // "Dec 14, 2026, 9:27 AM": the year always shown.
    static QString lastUseText(const QDateTime &date);
    // "Dec 14, 2026".
    static QString addedText(const QDateTime &date);

Q_SIGNALS:
    // "Delete Device…": the screen confirms, then deletes this device.
    void deleteRequested();

private:
    DeviceListItem m_row;
    InspectorHeader *m_header;
    DeviceActivityLine *m_activity;
    CopyButton *m_copyHostname;
    QPushButton *m_delete;
    QStringList m_detailLabels;
};
