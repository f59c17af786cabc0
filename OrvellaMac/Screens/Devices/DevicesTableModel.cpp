/*
 * Builds the devices table model over a variant row list of section titles and devices, which
 * setRows flattens into an Active block followed by an Inactive block. Each column is a
 * TableColumn whose display and typed-cell lambdas answer only for device rows. The first column
 * is then wrapped so that a section row shows its title in bold and a device row reports its
 * active state for accessibility. Row-level roles give the device id, whether the row is a
 * section, and whether its deletion is under way. setDeletingIds refreshes that last role through
 * itemsChanged.
 */
#include "DevicesTableModel.h"

#include "UI/TableCells.h"

#include <QFont>

namespace {

using Row = DevicesTableRow;
using Value = std::function<QVariant(const DeviceListItem &)>;

// A device column: its text, and its typed cell where it has one. Section rows show their title
// in the first column only.
TableColumn<Row> deviceColumn(const char *id, const char *header, Value text, Value typed = {})
{
    // For section rows the display lambda returns an empty QVariant, so a title appears only in
    // the first column, which columns() patches later.
    TableColumn<Row> column{QString::fromLatin1(id), header, [text](const Row &row) {
                                const auto *device = std::get_if<DeviceListItem>(&row);
                                return device ? text(*device) : QVariant();
                            }};
    // Only lastUsed, lastIP, country and added are given a typed cell. Device, CLI Version and
    // Tags stay plain text here, because the table's delegate draws them itself.
    if (typed) {
        column.role = [typed](const Row &row, int role) {
            const auto *device = std::get_if<DeviceListItem>(&row);
            // A typed cell answers TableCellRole only; every other role is left empty.
            return device && role == TableCells::TableCellRole ? typed(*device) : QVariant();
        };
    }
    return column;
}

QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

} // namespace

std::vector<TableColumn<DevicesTableRow>> DevicesTableModel::columns()
{
    std::vector<TableColumn<Row>> columns{
        deviceColumn("device", QT_TRANSLATE_NOOP("SharedVocabulary", "Device"),
                     [](const DeviceListItem &d) { return QVariant(d.displayName()); }),
        deviceColumn("lastUsed", QT_TRANSLATE_NOOP("DevicesTableModel", "Last Use"),
                     [](const DeviceListItem &d) { return QVariant(d.lastUsed); },
                     [](const DeviceListItem &d) { return cell(TimestampCell{d.lastUsed}); }),
        deviceColumn("lastIP", QT_TRANSLATE_NOOP("DevicesTableModel", "Last IP"),
                     [](const DeviceListItem &d) { return QVariant(d.lastIP); },
                     [](const DeviceListItem &d) { return cell(MonoTextCell{d.lastIP}); }),
        deviceColumn("country", QT_TRANSLATE_NOOP("SharedVocabulary", "Country"),
                     [](const DeviceListItem &d) { return QVariant(d.country); },
                     [](const DeviceListItem &d) {
                         // An empty country code becomes nullopt, so the flag cell gets no country
                         // instead of an empty one.
                         return cell(CountryFlagCell{d.country.isEmpty() ? std::nullopt : std::optional(d.country)});
                     }),
        deviceColumn("cliVersion", QT_TRANSLATE_NOOP("SharedVocabulary", "CLI Version"),
                     [](const DeviceListItem &d) { return QVariant(d.cliVersion); }),
        deviceColumn("tags", QT_TRANSLATE_NOOP("SharedVocabulary", "Tags"),
                     [](const DeviceListItem &d) { return QVariant(d.tagsText()); }),
        deviceColumn("added", QT_TRANSLATE_NOOP("DevicesTableModel", "Added"),
                     [](const DeviceListItem &d) { return QVariant(d.createdAt); },
                     [](const DeviceListItem &d) { return cell(TimestampCell{d.createdAt}); }),
    };
    // A section's title stands in the first column, bold.
    TableColumn<Row> &first = columns.front();
    // The previous display lambda is captured by value before first.display is replaced, so device
    // rows still show displayName through it.
    first.display = [device = first.display](const Row &row) {
        if (const auto *section = std::get_if<DevicesTableSection>(&row))
            return QVariant(section->title);
        return device(row);
    };
    // This replaces the first column's role lambda outright, which loses nothing because Device
    // was built without a typed cell.
    first.role = [](const Row &row, int role) -> QVariant {
        const auto *device = std::get_if<DeviceListItem>(&row);
        // The Device cell reads as one element whose value is the device's state.
        if (device && role == Qt::AccessibleDescriptionRole)
            return device->isActive ? tr("Active") : tr("Inactive");
        if (!device && role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    };
    return columns;
}

// The order of columns() must match the Column enum and columnIds, because column(int) casts a
// section index straight to Column.
DevicesTableModel::DevicesTableModel(QObject *parent) : VectorTableModel("DevicesTableModel", columns(), parent)
{
    setRowRole([this](const Row &row, int role) { return rowRole(row, role); });
    // Section rows are enabled but not selectable. Selections and selectedRows therefore only ever
    // contain device rows.
    setFlags([](const Row &row) {
        return std::holds_alternative<DevicesTableSection>(row) ? Qt::ItemIsEnabled
                                                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    });
}

// IsSectionRole answers for every row. The id and deleting roles answer only for devices and are
// empty for section titles.
QVariant DevicesTableModel::rowRole(const DevicesTableRow &row, int role) const
{
    const auto *device = std::get_if<DeviceListItem>(&row);
    if (role == IsSectionRole)
        return !device;
    if (!device)
        return {};
    if (role == DeviceIdRole)
        return device->id;
    if (role == IsDeletingRole)
        return m_deletingIds.contains(device->id);
    return {};
}

// The reserve adds 2 for the most title rows there can be. For example, two active devices and no
// inactive ones give ["Active", a1, a2], with no Inactive title. Items are moved out of the
// arguments, and setItems replaces every row at once.
void DevicesTableModel::setRows(std::vector<DeviceListItem> active, std::vector<DeviceListItem> inactive)
{
    std::vector<Row> rows;
    rows.reserve(active.size() + inactive.size() + 2);
    for (auto *section : {&active, &inactive}) {
        if (section->empty())
            continue;
        // The pointer comparison tells the two vectors apart, so the loop picks the title without
        // an index.
        rows.emplace_back(DevicesTableSection{section == &active ? tr("Active") : tr("Inactive")});
        for (DeviceListItem &item : *section)
            rows.emplace_back(std::move(item));
    }
    setItems(std::move(rows));
}

// Returns null for a section row, and also whenever item gives no row for the index.
const DeviceListItem *DevicesTableModel::device(int row) const
{
    const Row *shown = item(row);
    return shown ? std::get_if<DeviceListItem>(shown) : nullptr;
}

std::optional<int> DevicesTableModel::rowOf(qint64 id) const
{
    // Returns the first device row with that id; when no row matches, rowWhere decides the result.
    return rowWhere([id](const Row &row) {
        const auto *device = std::get_if<DeviceListItem>(&row);
        return device && device->id == id;
    });
}

bool DevicesTableModel::isSection(int row) const
{
    const Row *shown = item(row);
    return shown && std::holds_alternative<DevicesTableSection>(*shown);
}

// These must stay in the same order as the Column enum and as the ids in columns(), because the
// column-state binder matches stored layout by them.
QStringList DevicesTableModel::columnIds()
{
    return {QStringLiteral("device"),  QStringLiteral("lastUsed"),   QStringLiteral("lastIP"), QStringLiteral("country"),
            QStringLiteral("cliVersion"), QStringLiteral("tags"), QStringLiteral("added")};
}

void DevicesTableModel::setDeletingIds(const QSet<qint64> &ids)
{
    // An unchanged set returns early and causes no repaint. A changed set refreshes only
    // IsDeletingRole.
    if (m_deletingIds == ids)
        return;
    m_deletingIds = ids;
    itemsChanged({IsDeletingRole});
}

#include "moc_DevicesTableModel.cpp"
