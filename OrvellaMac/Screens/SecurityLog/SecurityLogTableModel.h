#pragma once

#include "Stores/SecurityLog/AuditLogEntry.h"

#include "UI/VectorTableModel.h"

#include <QColor>
#include <QStringList>

#include <vector>

// The security log's rows: one per loaded event, in the service's order, in eight columns.
// A next page is appended (the selection survives); any other change of the list replaces it.
// Owned by the security log's content.
class SecurityLogTableModel : public VectorTableModel<AuditLogEntry>
{
    Q_OBJECT

public:
    enum Column { Time, Action, Type, Status, IpAddress, Location, Method, Device, ColumnCount };
    enum Role { EntryIdRole = Qt::UserRole + 1, SymbolRole };

    explicit SecurityLogTableModel(QObject *parent = nullptr);

    // "time", "action", "type", "status", "ip", "location", "method", "device".
    static QStringList columnIds();
    static QColor tintColor(AuditLogTint tint);

    void setEntries(std::vector<AuditLogEntry> entries);
    const std::vector<AuditLogEntry> &entries() const { return items(); }
    const AuditLogEntry &entryAt(int row) const { return items().at(std::size_t(row)); }
    // -1 when the entry is not loaded.
    int rowOfId(qint64 id) const;

private:
    static std::vector<TableColumn<AuditLogEntry>> columns();
};
