#include "SecurityLogTableModel.h"

#include "UI/Formatters.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"

#include <QIcon>

namespace {

const QString dash = QStringLiteral("\u2014");

bool isTwoLetterCode(const std::optional<QString> &country)
{
    return country && country->size() == 2 && country->at(0).isLetter() && country->at(1).isLetter();
}

} // namespace

SecurityLogTableModel::SecurityLogTableModel(QObject *parent) : QAbstractTableModel(parent) {}

QStringList SecurityLogTableModel::columnIds()
{
    return {"time", "action", "type", "status", "ip", "location", "method", "device"};
}

QColor SecurityLogTableModel::tintColor(AuditLogTint tint)
{
    switch (tint) {
    case AuditLogTint::Red: return QColor(0xFF, 0x3B, 0x30);
    case AuditLogTint::Green: return QColor(0x34, 0xC7, 0x59);
    case AuditLogTint::Orange: return QColor(0xFF, 0x95, 0x00);
    case AuditLogTint::Blue: return QColor(0x00, 0x7A, 0xFF);
    case AuditLogTint::Purple: return QColor(0xAF, 0x52, 0xDE);
    case AuditLogTint::Gray: return QColor(0x8E, 0x8E, 0x93);
    }
    return {};
}

void SecurityLogTableModel::setEntries(std::vector<AuditLogEntry> entries)
{
    const std::size_t old = m_entries.size();
    bool extends = !entries.empty() && entries.size() > old;
    for (std::size_t i = 0; extends && i < old; ++i)
        extends = entries[i].id == m_entries[i].id;
    if (extends && old > 0) {
        beginInsertRows({}, int(old), int(entries.size()) - 1);
        m_entries = std::move(entries);
        endInsertRows();
        return;
    }
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int SecurityLogTableModel::rowOfId(qint64 id) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id)
            return int(i);
    }
    return -1;
}

int SecurityLogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int SecurityLogTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SecurityLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Time: return tr("Time");
    case Action: return tr("Action");
    case Type: return tr("Type");
    case Status: return tr("Status");
    case IpAddress: return tr("IP Address");
    case Location: return tr("Location");
    case Method: return tr("Method");
    case Device: return tr("Device");
    }
    return {};
}

QVariant SecurityLogTableModel::display(const AuditLogEntry &entry, int column) const
{
    switch (column) {
    case Time: return parseISO8601Date(entry.createdAt) ? QVariant() : QVariant(entry.createdAt);
    case Action: return entry.title();
    case Type: return auditLogCategoryText(entry.actionType);
    case Status: return QString();
    case IpAddress: return QVariant();
    case Location: {
        const auto location = entry.locationText();
        if (!location)
            return dash;
        return isTwoLetterCode(entry.country) ? countryFlagEmoji(*entry.country) + QLatin1Char(' ') + *location
                                              : *location;
    }
    case Method: return auditLogMethodText(entry.method);
    case Device: return entry.deviceText().value_or(dash);
    }
    return {};
}

QVariant SecurityLogTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const AuditLogEntry &entry = entryAt(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(entry, column);
    case TableCells::TableCellRole:
        if (column == Time) {
            if (const auto date = parseISO8601Date(entry.createdAt))
                return QVariant::fromValue(TableCellValue(TimestampCell{date, TimestampCell::Style::DateTime}));
        }
        if (column == IpAddress)
            return QVariant::fromValue(TableCellValue(MonoTextCell{entry.ipAddress.isEmpty() ? dash : entry.ipAddress}));
        return {};
    case Qt::DecorationRole:
        if (column == Action)
            return SymbolIcon::icon(entry.symbolName(), tintColor(entry.tint()));
        if (column == Status) {
            return entry.isFailure() ? SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), tintColor(AuditLogTint::Red))
                                     : SymbolIcon::icon(QStringLiteral("checkmark.circle.fill"),
                                                        tintColor(AuditLogTint::Green));
        }
        return {};
    case Qt::ToolTipRole:
        if (column == Action)
            return entry.title().toHtmlEscaped();
        if (column == Status)
            return entry.statusText();
        if (column == Device)
            return entry.userAgent.value_or(QString()).toHtmlEscaped();
        return {};
    case Qt::AccessibleTextRole:
        if (column == Status)
            return entry.statusText();
        return {};
    case EntryIdRole:
        return entry.id;
    case SymbolRole:
        return column == Action ? QVariant(entry.symbolName()) : QVariant();
    }
    return {};
}

#include "moc_SecurityLogTableModel.cpp"
