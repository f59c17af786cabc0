/*
 * Builds the two read-only team tables, members and shared devices, each a view over a
 * vector-backed model whose columns are defined once by the model's static columns(). drawnColumn
 * wraps a per-row cell function so that the display role yields the presented text and
 * TableCellRole yields the value that TableCellDelegate draws. After setting its model, each view
 * places index widgets over the cells the model leaves empty: hidden values, quota bars, sharing
 * icons and tag capsules. A right click goes through contextMenuEvent, then menuIds (which picks
 * the clicked row or the whole selection), then contextMenu (which builds the actions), then
 * popUp, which either shows the menu or discards an empty one.
 */
#include "TeamTables.h"

#include "Core/JsonNumber.h"

#include "TeamTableCells.h"

#include "UI/Layouts.h"
#include "UI/RankCell.h"
#include "UI/Badges.h"
#include "UI/CopyButton.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/SharedVocabulary.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>

#include <cmath>
#include <limits>

namespace {

// Blue capsules of device tags.
const DualColor kTagTint = DualColor::rgb(0x60A5FA, 1, 0x1D4ED8, 1);

// Converts a token total to a whole-number cell. For example, 1234.0 gives NumberCell{1234, true},
// while NaN, infinity or a value outside qint64 gives the monospaced dash.
TableCellValue tokensCell(double tokens)
{
    // Not finite or beyond 64 bits: nothing sensible to count.
    if (const std::optional<qint64> whole = integerChecked<qint64>(tokens))
        return NumberCell{*whole, true};
    return MonoTextCell{QStringLiteral("—")};
}

// Setup shared by both tables. The delegate is parented to the view, so the view owns it. Sorting
// stays off so that rows keep the order they were given in, and the index widgets placed later
// stay over the rows they were built for. Rows are a fixed 30 pixels high and there is no
// row-number header.
void configure(QTableView *view)
{
    view->setItemDelegate(new TableCellDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setAlternatingRowColors(true);
    view->setSortingEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(30);
    view->horizontalHeader()->setSectionsMovable(false);
    view->horizontalHeader()->setStretchLastSection(true);
}

// The clicked row's id alone, or the whole selection in table order when the row is part of it.
QList<qint64> idsFor(const QTableView *view, int row, int idRole)
{
    // A negative row (a click on empty space) yields an empty list, and contextMenu turns that
    // into an empty menu that popUp discards.
    QList<qint64> ids;
    if (row < 0)
        return ids;
    const QAbstractItemModel *model = view->model();
    // With rows 1 and 3 selected, a right click on row 3 returns the ids of rows 1 and 3, while a
    // right click on row 2 returns only row 2's id and leaves the selection as it is.
    if (!view->selectionModel()->isRowSelected(row, {})) {
        ids << model->index(row, 0).data(idRole).toLongLong();
        return ids;
    }
    // Walks every row, so the ids come out in table order rather than in the order the rows were
    // selected. Ids are read from column 0 under the given role.
    for (int r = 0; r < model->rowCount(); ++r) {
        if (view->selectionModel()->isRowSelected(r, {}))
            ids << model->index(r, 0).data(idRole).toLongLong();
    }
    return ids;
}

void popUp(QMenu *menu, const QPoint &globalPos)
{
    // The menu is deleted once it closes, so neither caller keeps or frees it. An empty menu is
    // closed at once rather than shown, so a click that yields no actions shows nothing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty())
        menu->close();
    else
        menu->popup(globalPos);
}

} // namespace

namespace {

// A column whose cell the delegate draws from `cell` (none: an empty cell), with the drawn text
// as its display text.
template<typename Row>
TableColumn<Row> drawnColumn(const char *id, const char *header, std::function<std::optional<TableCellValue>(const Row &)> cell,
                             Qt::Alignment alignment = {})
{
    // The display text is the value presented against the current time at the moment the view asks
    // for it. A cell function that returns nothing gives an empty QVariant.
    TableColumn<Row> column{QString::fromLatin1(id), header,
                            [cell](const Row &row) {
                                const auto value = cell(row);
                                return value ? QVariant(TableCells::present(*value, QDateTime::currentDateTime()).text)
                                             : QVariant();
                            },
                            alignment};
    // Only TableCellRole carries the raw value; every other role falls through to empty. The cell
    // function runs again for each role request rather than being cached.
    column.role = [cell](const Row &row, int role) {
        if (role != TableCells::TableCellRole)
            return QVariant();
        const auto value = cell(row);
        return value ? QVariant::fromValue(*value) : QVariant();
    };
    return column;
}

// Answers only the id role, with row.id. TeamDevicesTableModel::RowIdRole has the same value
// (Qt::UserRole + 1), so this one template serves both models.
template<typename Row>
QVariant rowId(const Row &row, int role)
{
    return role == TeamMembersTableModel::RowIdRole ? QVariant(row.id) : QVariant();
}

} // namespace

// The order of the returned columns must match TeamMembersTableModel::Column, because the table
// addresses cells by those enum values. The last three columns have no value function; the table
// covers them with widgets.
std::vector<TableColumn<TeamMemberRow>> TeamMembersTableModel::columns(std::optional<qint64> currentUserId)
{
    using Row = TeamMemberRow;
    using Cell = std::optional<TableCellValue>;
    constexpr Qt::Alignment figures = Qt::AlignRight | Qt::AlignVCenter;
    // The rank column carries three forms: rankText for display, the raw rank under RankRole for
    // RankCellDelegate, and a spoken form under the accessible-text role.
    TableColumn<Row> rank{QStringLiteral("rank"), QT_TRANSLATE_NOOP("TeamMembersTableModel", "Rank"),
                          [](const Row &row) { return QVariant(RankCell::rankText(row.rank)); }};
    rank.role = [](const Row &row, int role) {
        if (role == RankCell::RankRole)
            return QVariant(row.rank);
        return role == Qt::AccessibleTextRole ? QVariant(RankCell::accessibleText(row.rank)) : QVariant();
    };
    // A member who does not share the token count shows the hidden-value text the table puts there.
    return {
        rank,
        drawnColumn<Row>("member", QT_TRANSLATE_NOOP("TeamMembersTableModel", "Member"),
                         [currentUserId](const Row &row) -> Cell {
                             // Flags the row as the current user only when an id was given and it
                             // equals row.id. Without a current user, no row is flagged.
                             UserCell user{row.name, row.avatarURL, false, false,
                                           currentUserId && *currentUserId == row.id, {}};
                             // The comparison ignores case, so "Lead" and "LEAD" both get the Lead
                             // badge.
                             if (row.role.toLower() == QLatin1String("lead"))
                                 user.badge = StatusBadge::Kind::Lead;
                             return user;
                         }),
        drawnColumn<Row>("joined", QT_TRANSLATE_NOOP("TeamMembersTableModel", "Joined"), [](const Row &row) -> Cell {
            // A joined time that cannot be shown falls back to the dash passed here.
            return TimestampCell{row.joinedAt, TimestampCell::Style::Date, QStringLiteral("—")};
        }),
        drawnColumn<Row>("tokens", QT_TRANSLATE_NOOP("SharedVocabulary", "Tokens"),
                         [](const Row &row) -> Cell { return row.sharesTokenCount ? Cell(tokensCell(row.tokens)) : Cell(); },
                         figures),
        drawnColumn<Row>("cost", QT_TRANSLATE_NOOP("SharedVocabulary", "Cost"),
                         [](const Row &row) -> Cell { return row.sharesTokenCount ? Cell(CostCell{row.cost}) : Cell(); },
                         figures),
        {QStringLiteral("fiveHour"), QT_TRANSLATE_NOOP("TeamMembersTableModel", "5-Hour Quota")},
        {QStringLiteral("weekly"), QT_TRANSLATE_NOOP("TeamMembersTableModel", "Weekly Quota")},
        {QStringLiteral("shares"), QT_TRANSLATE_NOOP("TeamMembersTableModel", "Shares")},
    };
}

// currentUserId is captured into the member column once, so pointing at a different current user
// needs a new model.
TeamMembersTableModel::TeamMembersTableModel(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                                             QObject *parent)
    : VectorTableModel("TeamMembersTableModel", columns(currentUserId), parent)
{
    setRowRole(&rowId<TeamMemberRow>);
    setItems(std::move(rows));
}

// The column order must match TeamDevicesTableModel::Column, because the table places the tag
// widgets by Column::tags.
std::vector<TableColumn<TeamDeviceRow>> TeamDevicesTableModel::columns()
{
    using Row = TeamDeviceRow;
    using Cell = std::optional<TableCellValue>;
    // The alias is shown when set, and the host name otherwise. The last function yields the host
    // name HTML-escaped, so that markup characters in a host name show as written.
    TableColumn<Row> device{QStringLiteral("device"), QT_TRANSLATE_NOOP("SharedVocabulary", "Device"),
                            [](const Row &row) { return QVariant(row.alias.isEmpty() ? row.hostname : row.alias); },
                            {}, {}, [](const Row &row) { return QVariant(row.hostname.toHtmlEscaped()); }};
    // Every row gets the same computer icon.
    device.role = [](const Row &, int role) {
        return role == Qt::DecorationRole ? QVariant(SymbolIcon::icon(QStringLiteral("desktopcomputer"))) : QVariant();
    };
    // The tags are capsules the table puts in the cell; without tags the cell shows a faint dash.
    TableColumn<Row> tags{QStringLiteral("tags"), QT_TRANSLATE_NOOP("SharedVocabulary", "Tags"),
                          [](const Row &row) { return row.tags.isEmpty() ? QVariant(QStringLiteral("—")) : QVariant(); },
                          {}, {},
                          [](const Row &row) {
                              // The joined tag list is escaped like the host name, so tags such as
                              // "<dev>" appear literally.
                              return row.tags.isEmpty() ? QVariant()
                                                        : QVariant(row.tags.join(QStringLiteral(", ")).toHtmlEscaped());
                          }};
    tags.role = [](const Row &row, int role) {
        // The dash is tinted with the palette's placeholder colour. Rows with tags leave the
        // foreground to the default.
        return role == Qt::ForegroundRole && row.tags.isEmpty() ? QVariant(QPalette().brush(QPalette::PlaceholderText))
                                                                : QVariant();
    };
    return {
        device,
        {QStringLiteral("owner"), QT_TRANSLATE_NOOP("TeamDevicesTableModel", "Owner"),
         [](const Row &row) { return QVariant(row.ownerName); }},
        tags,
        drawnColumn<Row>("cliVersion", QT_TRANSLATE_NOOP("SharedVocabulary", "CLI Version"),
                         [](const Row &row) -> Cell {
                             return MonoTextCell{row.cliVersion.isEmpty() ? QStringLiteral("—") : row.cliVersion};
                         }),
        drawnColumn<Row>("lastUsed", QT_TRANSLATE_NOOP("SharedVocabulary", "Last Used"),
                         [](const Row &row) -> Cell {
                             return TimestampCell{row.lastUsedAt, TimestampCell::Style::DateTime, QStringLiteral("—")};
                         }),
    };
}

// The device columns capture nothing, so unlike the members model they are built without
// arguments.
TeamDevicesTableModel::TeamDevicesTableModel(std::vector<TeamDeviceRow> rows, QObject *parent)
    : VectorTableModel("TeamDevicesTableModel", columns(), parent)
{
    setRowRole(&rowId<TeamDeviceRow>);
    setItems(std::move(rows));
}

TeamMembersTable::TeamMembersTable(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                                   std::function<QDateTime()> now, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("teamMembersTable"));
    // The model is parented to the table, which therefore owns it.
    m_model = new TeamMembersTableModel(std::move(rows), currentUserId, this);
    setModel(m_model);
    configure(this);
    // Overrides the general TableCellDelegate from configure for the rank column only.
    setItemDelegateForColumn(int(TeamMembersTableModel::Column::rank), new RankCellDelegate(this));
    // The member column takes the width the others leave; a quota keeps room for its bar and its
    // "63% left" however narrow the table, and a cost for "$1,234.56".
    new ColumnWidths(horizontalHeader(), {{44, 52}, {160, 220}, {80, 100}, {64, 76}, {76, 84}, {136, 150}, {136, 150}, {50, 56}},
                     int(TeamMembersTableModel::Column::member));
    // The clock is read once, so every quota cell built in this pass measures its window against
    // the same moment.
    const QDateTime moment = now();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const TeamMemberRow &row = m_model->rows()[size_t(r)];
        using C = TeamMembersTableModel::Column;
        // Members who do not share their token count get hidden-value widgets over the empty
        // tokens and cost cells.
        if (!row.sharesTokenCount) {
            setIndexWidget(m_model->index(r, int(C::tokens)), TeamTableCells::hiddenValue());
            setIndexWidget(m_model->index(r, int(C::cost)), TeamTableCells::hiddenValue());
        }
        // Each quota cell also receives sharesQuota, so a member who does not share is handled by
        // the cell itself rather than skipped here.
        setIndexWidget(m_model->index(r, int(C::fiveHour)),
                       new QuotaWindowCell(row.fiveHour, row.sharesQuota, tr("5-hour"), moment));
        setIndexWidget(m_model->index(r, int(C::weekly)),
                       new QuotaWindowCell(row.sevenDay, row.sharesQuota, tr("Weekly"), moment));
        setIndexWidget(m_model->index(r, int(C::shares)), new SharingIcons(row.sharesTokenCount, row.sharesQuota));
    }
}

QList<qint64> TeamMembersTable::menuIds(int row) const
{
    return idsFor(this, row, TeamMembersTableModel::RowIdRole);
}

QMenu *TeamMembersTable::contextMenu(const QList<qint64> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("teamMembersMenu"));
    QStringList names;
    // Names are collected in model order. Ids that match no row are ignored, so a list that
    // matches nothing yields an empty menu.
    for (const TeamMemberRow &row : m_model->rows()) {
        if (ids.contains(row.id))
            names << row.name;
    }
    if (names.isEmpty())
        return menu;
    // The action reads "Copy Name" for exactly one match and "Copy Names" otherwise. Several names
    // are copied one per line.
    QAction *copy = menu->addAction(names.size() == 1 ? tr("Copy Name") : tr("Copy Names"));
    const QString text = names.join(QLatin1Char('\n'));
    // The text is captured by value and the menu is the connection's context, so triggering the
    // action does not touch the model, and the connection ends when the menu is deleted.
    connect(copy, &QAction::triggered, menu, [text] { copyStringToPasteboard(text); });
    return menu;
}

void TeamMembersTable::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is in the table's own coordinates, but indexAt expects viewport
    // coordinates. A click outside every cell gives an invalid index, which becomes row -1.
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    popUp(contextMenu(menuIds(index.isValid() ? index.row() : -1), this), event->globalPos());
}

// Builds the devices table: model, shared setup, column widths, then capsule widgets over the tags
// cells of tagged rows.
TeamDevicesTable::TeamDevicesTable(std::vector<TeamDeviceRow> rows, QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("teamDevicesTable"));
    m_model = new TeamDevicesTableModel(std::move(rows), this);
    setModel(m_model);
    configure(this);
    // The device column takes the width the others leave.
    new ColumnWidths(horizontalHeader(), {{140, 180}, {90, 120}, {120, 160}, {70, 90}, {100, 120}},
                     int(TeamDevicesTableModel::Column::device));
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const TeamDeviceRow &row = m_model->rows()[size_t(r)];
        // Untagged rows keep the model's placeholder dash instead of a widget.
        if (row.tags.isEmpty())
            continue;
        // Takes no parent here; setIndexWidget below gives it one.
        auto *tags = new QWidget;
        tags->setObjectName(QStringLiteral("deviceTags"));
        tags->setToolTip(row.tags.join(QStringLiteral(", ")).toHtmlEscaped());
        auto *layout = Layouts::row(tags, 4, QMargins(4, 0, 4, 0));
        for (const QString &tag : row.tags)
            layout->addWidget(new CapsuleBadge(tag, kTagTint));
        // The trailing stretch keeps the capsules packed at the left of the cell.
        layout->addStretch(1);
        setIndexWidget(m_model->index(r, int(TeamDevicesTableModel::Column::tags)), tags);
    }
}

QList<qint64> TeamDevicesTable::menuIds(int row) const
{
    return idsFor(this, row, TeamDevicesTableModel::RowIdRole);
}

QMenu *TeamDevicesTable::contextMenu(const QList<qint64> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("teamDevicesMenu"));
    const TeamDeviceRow *only = nullptr;
    int matches = 0;
    // Counts matching rows and keeps the last one seen. Only a single match offers Copy Hostname;
    // selecting two devices gives matches == 2 and an empty menu.
    for (const TeamDeviceRow &row : m_model->rows()) {
        if (ids.contains(row.id)) {
            only = &row;
            ++matches;
        }
    }
    if (matches != 1)
        return menu;
    QAction *copy = menu->addAction(tr("Copy Hostname"));
    // The host name is copied out of the row so that the action holds its own text.
    const QString hostname = only->hostname;
    connect(copy, &QAction::triggered, menu, [hostname] { copyStringToPasteboard(hostname); });
    return menu;
}

void TeamDevicesTable::contextMenuEvent(QContextMenuEvent *event)
{
    // Maps the click position to the viewport, exactly as the members table does.
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    popUp(contextMenu(menuIds(index.isValid() ? index.row() : -1), this), event->globalPos());
}

#include "moc_TeamTables.cpp"
