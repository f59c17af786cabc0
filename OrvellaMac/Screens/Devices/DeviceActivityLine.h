#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include <QDateTime>
#include <QWidget>

class QLabel;

// The line under a device inspector's title: a dot, "Active" or "Inactive", "·" and the last
// use relative to now in words ("yesterday", "3 weeks ago"), all in the success colour for an
// active device and the secondary style otherwise.
class DeviceActivityLine : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceActivityLine(const DeviceListItem &row, const QDateTime &now = QDateTime::currentDateTime(),
                                QWidget *parent = nullptr);

    // "Active · yesterday".
    QString text() const;
    bool isActive() const { return m_isActive; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    bool m_isActive;
    QLabel *m_dot;
    QLabel *m_status;
    QLabel *m_separator;
    QLabel *m_relative;
};
