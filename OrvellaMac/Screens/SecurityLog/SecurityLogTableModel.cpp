/*
 * Defines the eight columns of the security log table as functions from an entry to display text,
 * tooltip and extra roles, and passes them to VectorTableModel. The time, the IP address and the
 * status icon are drawn from TableCellRole values or decorations. Display text is kept for the
 * cases the delegate cannot draw. Rows are identified by entry id, which setEntries uses to match
 * loaded rows and rowOfId uses to find one.
 */
#include "SecurityLogTableModel.h"

#include "UI/Formatters.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <QIcon>

namespace {

using Entry = AuditLogEntry;

const QString emptyCellText = QStringLiteral("\u2014");

// True only for exactly two letters, so a missing, empty or longer country gets no flag.
bool isTwoLetterCode(const std::optional<QString> &country)
{
    return country && country->size() == 2 && country->at(0).isLetter() && country->at(1).isLetter();
}

QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

QVariant locationText(const Entry &entry)
{
    const auto location = entry.locationText();
    // With no location text the cell shows the dash, even when a country is known.
    if (!location)
        return emptyCellText;
    // With a two-letter country, the cell reads as that country's flag emoji, a space, then the
    // location text.
    return isTwoLetterCode(entry.country) ? countryFlagEmoji(*entry.country) + QLatin1Char(' ') + *location : *location;
}

// The time as the delegate draws it; a time that does not parse is shown as the service wrote it.
QVariant timeRole(const Entry &entry, int role)
{
    if (role != TableCells::TableCellRole)
        return {};
    const auto date = parseISO8601Date(entry.createdAt);
    return date ? cell(TimestampCell{date, TimestampCell::Style::DateTime}) : QVariant();
}

QVariant actionRole(const Entry &entry, int role)
{
    if (role == Qt::DecorationRole)
        return SymbolIcon::icon(entry.symbolName(), SecurityLogTableModel::tintColor(entry.tint()));
    if (role == SecurityLogTableModel::SymbolRole)
        return entry.symbolName();
    return {};
}

QVariant statusRole(const Entry &entry, int role)
{
    if (role == Qt::AccessibleTextRole)
        return entry.statusText();
    if (role != Qt::DecorationRole)
        return {};
    return entry.isFailure()
               ? SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), SecurityLogTableModel::tintColor(AuditLogTint::Red))
               : SymbolIcon::icon(QStringLiteral("checkmark.circle.fill"),
                                  SecurityLogTableModel::tintColor(AuditLogTint::Green));
}

} // namespace

// Tooltips that carry the service's text are escaped: the view shows tooltips as rich text.
std::vector<TableColumn<AuditLogEntry>> SecurityLogTableModel::columns()
{
    return {
        {QStringLiteral("time"), QT_TRANSLATE_NOOP("SecurityLogTableModel", "Time"),
         [](const Entry &entry) {
             // Display text is given only when the time does not parse. A parsed time returns a
             // null display and is drawn from the TimestampCell that timeRole supplies instead.
             return parseISO8601Date(entry.createdAt) ? QVariant() : QVariant(entry.createdAt);
         },
         {}, {}, {}, timeRole},
        {QStringLiteral("action"), QT_TRANSLATE_NOOP("SecurityLogTableModel", "Action"),
         [](const Entry &entry) { return QVariant(entry.title()); }, {}, {},
         [](const Entry &entry) { return QVariant(entry.title().toHtmlEscaped()); }, actionRole},
        {QStringLiteral("type"), QT_TRANSLATE_NOOP("SharedVocabulary", "Type"),
         [](const Entry &entry) { return QVariant(auditLogCategoryText(entry.actionType)); }},
        {QStringLiteral("status"), QT_TRANSLATE_NOOP("SharedVocabulary", "Status"),
         [](const Entry &) { return QVariant(QString()); }, {}, {},
         [](const Entry &entry) { return QVariant(entry.statusText()); }, statusRole},
        {QStringLiteral("ip"), QT_TRANSLATE_NOOP("SecurityLogTableModel", "IP Address"), {}, {},
         [](const Entry &entry) { return QVariant(entry.ipAddress); }, {},
         [](const Entry &entry, int role) {
             // An empty IP address is drawn as the dash, in monospaced text.
             return role == TableCells::TableCellRole
                        ? cell(MonoTextCell{entry.ipAddress.isEmpty() ? emptyCellText : entry.ipAddress})
                        : QVariant();
         }},
        {QStringLiteral("location"), QT_TRANSLATE_NOOP("SecurityLogTableModel", "Location"), locationText},
        {QStringLiteral("method"), QT_TRANSLATE_NOOP("SecurityLogTableModel", "Method"),
         [](const Entry &entry) { return QVariant(auditLogMethodText(entry.method)); }},
        {QStringLiteral("device"), QT_TRANSLATE_NOOP("SharedVocabulary", "Device"),
         [](const Entry &entry) { return QVariant(entry.deviceText().value_or(emptyCellText)); }, {}, {},
         [](const Entry &entry) { return QVariant(entry.userAgent.value_or(QString()).toHtmlEscaped()); }},
    };
}

SecurityLogTableModel::SecurityLogTableModel(QObject *parent)
    : VectorTableModel("SecurityLogTableModel", columns(), parent)
{
    // Every cell of a row answers EntryIdRole with the entry's id, whatever its column.
    setRowRole([](const Entry &entry, int role) { return role == EntryIdRole ? QVariant(entry.id) : QVariant(); });
}

QStringList SecurityLogTableModel::columnIds()
{
    // Must list the ids of columns() in the same order, which is also the order of the Column
    // enum.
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
    // Reached only for a value outside the enumerators; the default QColor is invalid.
    return {};
}

void SecurityLogTableModel::setEntries(std::vector<AuditLogEntry> entries)
{
    // Entries with equal ids count as the same row for setOrAppendItems.
    setOrAppendItems(std::move(entries), [](const Entry &shown, const Entry &next) { return shown.id == next.id; });
}

int SecurityLogTableModel::rowOfId(qint64 id) const
{
    return rowWhere([id](const Entry &entry) { return entry.id == id; }).value_or(-1);
}

#include "moc_SecurityLogTableModel.cpp"
