#pragma once

#include "Stores/SecurityLog/AuditLogEntry.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <vector>

// The security log's rows: one per loaded event, in the service's order, in eight columns.
// A next page is appended (the selection survives); any other change of the list replaces it.
class SecurityLogTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Time, Action, Type, Status, IpAddress, Location, Method, Device, ColumnCount };
    enum Role { EntryIdRole = Qt::UserRole + 1, SymbolRole };

    explicit SecurityLogTableModel(QObject *parent = nullptr);

    static QStringList columnIds();
    static QColor tintColor(AuditLogTint tint);

    void setEntries(std::vector<AuditLogEntry> entries);
    const std::vector<AuditLogEntry> &entries() const { return m_entries; }
    const AuditLogEntry &entryAt(int row) const { return m_entries.at(std::size_t(row)); }
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(const AuditLogEntry &entry, int column) const;

    std::vector<AuditLogEntry> m_entries;
};
