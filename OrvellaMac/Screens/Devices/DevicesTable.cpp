/*
 * Sets up the devices QTableView and the delegate that draws its custom cells. The constructor
 * owns a DevicesTableModel and configures row-wise extended selection, a movable header with a
 * sort indicator, column widths and, when storage is given, a binder that keeps column state under
 * "devices.columns". The context menu, the Copy shortcut and the Delete and Backspace keys all
 * start from row ids: menuIds or selectedIds pick them, and selectedItems turns them into shown
 * rows in table order. Those ids then become either clipboard text or a deleteRequested signal.
 */
#include "DevicesTable.h"

#include "DeviceTagsCell.h"

#include "App/Model/SceneStorage.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/Palette.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace {

constexpr auto columnsKey = "devices.columns";

// Widths in model order; the Device column takes the width the others leave.
std::vector<ColumnWidth> columnWidths()
{
    // There are seven entries, one for each Column in enum order from device to added. The first
    // entry belongs to Device, the column that ColumnWidths is told to stretch.
    return {{120, 170, std::nullopt}, {120, 150, 190}, {110, 120, std::nullopt}, {64, 70, 90},
            {84, 88, 110},            {80, 160, std::nullopt}, {100, 120, 160}};
}

// Draws the Device, CLI Version and Tags cells; the other columns through the kit's cells.
class DevicesCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // When the index belongs to some other model, qobject_cast yields null, there is no
        // device, and the cell goes to the base delegate.
        const auto *model = qobject_cast<const DevicesTableModel *>(index.model());
        const DeviceListItem *device = model ? model->device(index.row()) : nullptr;
        const auto column = DevicesTableModel::column(index.column());
        const bool custom = column == DevicesTableModel::Column::device || column == DevicesTableModel::Column::tags
            || column == DevicesTableModel::Column::cliVersion;
        // Section title rows have no device, so they are painted by the base delegate with the
        // bold font the model gives them.
        if (!device || !custom)
            return TableCellDelegate::paint(painter, option, index);
        // Only the item panel (selection and hover background) is drawn from the styled option.
        // The text is cleared so that the base text never shows under the custom content.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget *widget = option.widget;
        widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
        // Saving and restoring the painter keeps the opacity, pen, brush and font set below from
        // leaking into the next cell.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Content is inset 6 px on both sides of the cell.
        const QRectF box = QRectF(option.rect).adjusted(6, 0, -6, 0);
        if (column == DevicesTableModel::Column::device)
            paintName(*painter, box, *device, model->isDeleting(device->id), option);
        else if (column == DevicesTableModel::Column::tags)
            DeviceTagsCell::paint(*painter, box, device->tags, VisualColors::secondary(), option.font, option.palette);
        else
            paintVersion(*painter, box, device->cliVersion, option);
        painter->restore();
    }

    // Painted Device and Tags text is elided, so these two columns show their full value as a
    // tooltip. Returning true marks the event as handled.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const auto *model = qobject_cast<const DevicesTableModel *>(index.model());
        const DeviceListItem *device = model ? model->device(index.row()) : nullptr;
        const auto column = DevicesTableModel::column(index.column());
        if (device && event->type() == QEvent::ToolTip
            && (column == DevicesTableModel::Column::device || column == DevicesTableModel::Column::tags)) {
            // The Device tooltip shows the hostname, while the cell itself shows displayName.
            const QString text = column == DevicesTableModel::Column::device ? device->hostname : device->tagsText();
            QToolTip::showText(event->globalPos(), StyledCell::plainToolTip(text), view);
            return true;
        }
        return TableCellDelegate::helpEvent(event, view, option, index);
    }

private:
    // The dot is a 7×7 circle centred vertically at the box's left edge, since centre y minus 3.5
    // is its top. The name starts 15 px in, which leaves 8 px after the dot, and is elided in the
    // middle to fit. The opacity set first applies to both the dot and the name; paint's restore
    // resets it.
    static void paintName(QPainter &painter, const QRectF &box, const DeviceListItem &device, bool deleting,
                          const QStyleOptionViewItem &option)
    {
        // A deletion under way fades this column only.
        painter.setOpacity(deleting ? 0.5 : 1.0);
        QColor dot = Palette::color(device.isActive ? Palette::success : Palette::mutedText, option.palette);
        // Inactive devices get the muted colour at 60% alpha, so their dot reads weaker than the
        // green of an active one.
        if (!device.isActive)
            dot.setAlphaF(0.6f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(box.left(), box.center().y() - 3.5, 7, 7));
        QFont font = option.font;
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        const bool selected = option.state & QStyle::State_Selected;
        // Selected rows use HighlightedText so the name stays readable on the selection colour.
        // Otherwise active devices use the primary tone and inactive ones the secondary tone.
        painter.setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                : StyledCell::color(device.isActive ? StyledCell::Tone::Primary : StyledCell::Tone::Secondary,
                                                    option.palette));
        const QRectF text = box.adjusted(15, 0, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(device.displayName(), Qt::ElideMiddle, text.width()));
    }

    // An empty version shows an em dash in the tertiary tone and skips the monospace font. Any
    // other version is drawn in a monospace face and elided at the right.
    static void paintVersion(QPainter &painter, const QRectF &box, const QString &version,
                             const QStyleOptionViewItem &option)
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (version.isEmpty()) {
            painter.setPen(StyledCell::color(StyledCell::Tone::Tertiary, option.palette));
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("—"));
            return;
        }
        QFont font = option.font;
        font.setStyleHint(QFont::Monospace);
        font.setFamily(QStringLiteral("monospace"));
        painter.setFont(font);
        painter.setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                : StyledCell::color(StyledCell::Tone::Primary, option.palette));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(version, Qt::ElideRight, box.width()));
    }
};

} // namespace

// The model is parented to the view and lives as long as the table does.
DevicesTable::DevicesTable(const SceneStorage *storage, QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("devicesTableView"));
    m_model = new DevicesTableModel(this);
    setModel(m_model);
    setItemDelegate(new DevicesCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The shortcut is parented to the view. Its lambda captures this, and asks copyText for the
    // text at the moment the shortcut fires.
    new CopyShortcut(this, [this] { return copyText(); });
    verticalHeader()->hide();
    QHeaderView *header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Only the indicator is set here. Sorting is never enabled on the view, so a header click does
    // not reorder rows; rows arrive already ordered through the model's setRows.
    header->setSortIndicator(int(DevicesTableModel::Column::lastUsed), Qt::DescendingOrder);
    // Added starts hidden. ColumnWidths and the optional ColumnStateBinder are created after these
    // defaults.
    header->setSectionHidden(int(DevicesTableModel::Column::added), true);
    new ColumnWidths(header, columnWidths(), int(DevicesTableModel::Column::device));
    if (storage)
        new ColumnStateBinder(header, DevicesTableModel::columnIds(), *storage, QString::fromLatin1(columnsKey));
    connect(this, &QTableView::customContextMenuRequested, this, &DevicesTable::showContextMenu);
}

// Walks every model row and copies each device whose id is in the list, so the result follows
// table order, skips section rows and drops ids that are not shown. For example, ids {7, 3} with
// Active row 3 and Inactive row 7 give [3, 7].
std::vector<DeviceListItem> DevicesTable::selectedItems(const QList<qint64> &ids) const
{
    std::vector<DeviceListItem> items;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const DeviceListItem *device = m_model->device(row); device && ids.contains(device->id))
            items.push_back(*device);
    }
    return items;
}

// Section rows are not selectable, and selection is by row, so selectedRows yields device rows.
// The ids come in selection-model order, not table order.
QList<qint64> DevicesTable::selectedIds() const
{
    QList<qint64> ids;
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        if (const DeviceListItem *device = m_model->device(index.row()))
            ids.append(device->id);
    }
    return ids;
}

// A right-click on an unselected row acts on that row alone and leaves the selection as it is.
// With {4, 5} selected, a click on 5 gives {4, 5}, a click on 9 gives {9}, and a click on a
// section title or empty space gives no ids.
QList<qint64> DevicesTable::menuIds(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    const DeviceListItem *device = index.isValid() ? m_model->device(index.row()) : nullptr;
    if (!device)
        return {};
    const QList<qint64> selected = selectedIds();
    return selected.contains(device->id) ? selected : QList<qint64>{device->id};
}

// The menu is parented to the table and is returned even when empty, so the caller decides whether
// to show it or delete it.
QMenu *DevicesTable::contextMenu(const QList<qint64> &ids)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("devicesMenu"));
    const std::vector<DeviceListItem> rows = selectedItems(ids);
    if (rows.empty())
        return menu;
    // The hostname and address are captured by value when the menu is built, so a model reset
    // while the menu is open does not change what gets copied. Copy IP Address is offered only
    // when lastIP is non-empty.
    if (rows.size() == 1) {
        const DeviceListItem &row = rows.front();
        const QString hostname = row.hostname;
        connect(menu->addAction(tr("Copy Hostname")), &QAction::triggered, this,
                [hostname] { copyStringToPasteboard(hostname); });
        if (!row.lastIP.isEmpty()) {
            const QString address = row.lastIP;
            connect(menu->addAction(tr("Copy IP Address")), &QAction::triggered, this,
                    [address] { copyStringToPasteboard(address); });
        }
    } else {
        QStringList hostnames;
        for (const DeviceListItem &row : rows)
            hostnames.append(row.hostname);
        const QString text = hostnames.join(QLatin1Char('\n'));
        connect(menu->addAction(tr("Copy Hostnames")), &QAction::triggered, this, [text] { copyStringToPasteboard(text); });
    }
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete…"));
    remove->setProperty("role", QStringLiteral("destructive"));
    // Delete emits the ids the menu was built for rather than the current selection.
    connect(remove, &QAction::triggered, this, [this, ids] { Q_EMIT deleteRequested(ids); });
    return menu;
}

void DevicesTable::showContextMenu(const QPoint &position)
{
    QMenu *menu = contextMenu(menuIds(position));
    // WA_DeleteOnClose frees a shown menu once it closes. An empty menu is never shown, so it is
    // freed with deleteLater instead.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    menu->popup(viewport()->mapToGlobal(position));
}

// Passing selectedIds through selectedItems puts the host names in table order rather than click
// order. With nothing selected the text is empty.
QString DevicesTable::copyText() const
{
    // The clipboard holds one text: the system's Copy writes one line per row.
    QStringList names;
    for (const DeviceListItem &row : selectedItems(selectedIds()))
        names.append(row.hostname);
    return names.join(QLatin1Char('\n'));
}

void DevicesTable::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace both emit the current selection, even when it is empty; no confirmation
    // happens here. All other keys keep the default view handling.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        Q_EMIT deleteRequested(selectedIds());
        return;
    }
    QTableView::keyPressEvent(event);
}

#include "moc_DevicesTable.cpp"
