#include "TeamTables.h"

#include "Core/JsonNumber.h"

#include "TeamTableCells.h"

#include "UI/RankCell.h"
#include "UI/Badges.h"
#include "UI/CopyButton.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>

#include <cmath>
#include <limits>

namespace {

// Blue capsules of device tags.
const DualColor kTagTint = DualColor::rgb(0x60A5FA, 1, 0x1D4ED8, 1);

TableCellValue tokensCell(double tokens)
{
    // Not finite or beyond 64 bits: nothing sensible to count.
    if (const std::optional<qint64> whole = integerChecked<qint64>(tokens))
        return NumberCell{*whole, true};
    return MonoTextCell{QStringLiteral("—")};
}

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
    QList<qint64> ids;
    if (row < 0)
        return ids;
    const QAbstractItemModel *model = view->model();
    if (!view->selectionModel()->isRowSelected(row, {})) {
        ids << model->index(row, 0).data(idRole).toLongLong();
        return ids;
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        if (view->selectionModel()->isRowSelected(r, {}))
            ids << model->index(r, 0).data(idRole).toLongLong();
    }
    return ids;
}

void popUp(QMenu *menu, const QPoint &globalPos)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty())
        menu->close();
    else
        menu->popup(globalPos);
}

} // namespace

TeamMembersTableModel::TeamMembersTableModel(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                                             QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)), m_currentUserId(currentUserId)
{
}

int TeamMembersTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TeamMembersTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 8;
}

QVariant TeamMembersTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TeamMemberRow &row = m_rows[size_t(index.row())];
    if (role == RowIdRole)
        return row.id;
    const auto column = Column(index.column());
    if (column == Column::rank && role == RankCell::RankRole)
        return row.rank;
    if (column == Column::rank && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return role == Qt::DisplayRole ? RankCell::rankText(row.rank) : RankCell::accessibleText(row.rank);
    if (column == Column::tokens || column == Column::cost) {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (!row.sharesTokenCount)
            return {}; // the table shows HiddenValueText
    }
    if (role != TableCells::TableCellRole && role != Qt::DisplayRole)
        return {};
    TableCellValue cell;
    switch (column) {
    case Column::member: {
        UserCell user{row.name, row.avatarURL, false, false, m_currentUserId && *m_currentUserId == row.id, {}};
        if (row.role.toLower() == QLatin1String("lead"))
            user.badge = StatusBadge::Kind::Lead;
        cell = user;
        break;
    }
    case Column::joined:
        cell = TimestampCell{row.joinedAt, TimestampCell::Style::Date, QStringLiteral("—")};
        break;
    case Column::tokens:
        cell = tokensCell(row.tokens);
        break;
    case Column::cost:
        cell = CostCell{row.cost};
        break;
    default:
        return {};
    }
    if (role == Qt::DisplayRole)
        return TableCells::present(cell, QDateTime::currentDateTime()).text;
    return QVariant::fromValue(cell);
}

QVariant TeamMembersTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && (section == int(Column::tokens) || section == int(Column::cost)))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {QT_TR_NOOP("Rank"),   QT_TR_NOOP("Member"),       QT_TR_NOOP("Joined"),
                                         QT_TR_NOOP("Tokens"), QT_TR_NOOP("Cost"),         QT_TR_NOOP("5-Hour Quota"),
                                         QT_TR_NOOP("Weekly Quota"), QT_TR_NOOP("Shares")};
    return section >= 0 && section < 8 ? tr(titles[section]) : QVariant();
}

TeamDevicesTableModel::TeamDevicesTableModel(std::vector<TeamDeviceRow> rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows))
{
}

int TeamDevicesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TeamDevicesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant TeamDevicesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TeamDeviceRow &row = m_rows[size_t(index.row())];
    if (role == RowIdRole)
        return row.id;
    switch (Column(index.column())) {
    case Column::device:
        if (role == Qt::DisplayRole)
            return row.alias.isEmpty() ? row.hostname : row.alias;
        if (role == Qt::ToolTipRole)
            return row.hostname.toHtmlEscaped();
        if (role == Qt::DecorationRole)
            return SymbolIcon::icon(QStringLiteral("desktopcomputer"));
        return {};
    case Column::owner:
        return role == Qt::DisplayRole ? QVariant(row.ownerName) : QVariant();
    case Column::tags:
        if (role == Qt::ToolTipRole && !row.tags.isEmpty())
            return row.tags.join(QStringLiteral(", ")).toHtmlEscaped();
        if (role == Qt::DisplayRole && row.tags.isEmpty())
            return QStringLiteral("—");
        if (role == Qt::ForegroundRole && row.tags.isEmpty())
            return QPalette().brush(QPalette::PlaceholderText);
        return {};
    case Column::cliVersion: {
        const MonoTextCell cell{row.cliVersion.isEmpty() ? QStringLiteral("—") : row.cliVersion};
        if (role == TableCells::TableCellRole)
            return QVariant::fromValue(TableCellValue(cell));
        return role == Qt::DisplayRole ? QVariant(cell.text) : QVariant();
    }
    case Column::lastUsed: {
        const TimestampCell cell{row.lastUsedAt, TimestampCell::Style::DateTime, QStringLiteral("—")};
        if (role == TableCells::TableCellRole)
            return QVariant::fromValue(TableCellValue(cell));
        if (role == Qt::DisplayRole)
            return TableCells::present(cell, QDateTime::currentDateTime()).text;
        return {};
    }
    }
    return {};
}

QVariant TeamDevicesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {QT_TR_NOOP("Device"), QT_TR_NOOP("Owner"), QT_TR_NOOP("Tags"),
                                         QT_TR_NOOP("CLI Version"), QT_TR_NOOP("Last Used")};
    return section >= 0 && section < 5 ? tr(titles[section]) : QVariant();
}

TeamMembersTable::TeamMembersTable(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                                   std::function<QDateTime()> now, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("teamMembersTable"));
    m_model = new TeamMembersTableModel(std::move(rows), currentUserId, this);
    setModel(m_model);
    configure(this);
    setItemDelegateForColumn(int(TeamMembersTableModel::Column::rank), new RankCellDelegate(this));
    // The member column takes the width the others leave.
    new ColumnWidths(horizontalHeader(), {{44, 52}, {160, 220}, {80, 100}, {64, 76}, {60, 70}, {100, 130}, {100, 130}, {50, 56}},
                     int(TeamMembersTableModel::Column::member));
    const QDateTime moment = now();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const TeamMemberRow &row = m_model->rows()[size_t(r)];
        using C = TeamMembersTableModel::Column;
        if (!row.sharesTokenCount) {
            setIndexWidget(m_model->index(r, int(C::tokens)), new HiddenValueText);
            setIndexWidget(m_model->index(r, int(C::cost)), new HiddenValueText);
        }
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
    for (const TeamMemberRow &row : m_model->rows()) {
        if (ids.contains(row.id))
            names << row.name;
    }
    if (names.isEmpty())
        return menu;
    QAction *copy = menu->addAction(names.size() == 1 ? tr("Copy Name") : tr("Copy Names"));
    const QString text = names.join(QLatin1Char('\n'));
    connect(copy, &QAction::triggered, menu, [text] { copyStringToPasteboard(text); });
    return menu;
}

void TeamMembersTable::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    popUp(contextMenu(menuIds(index.isValid() ? index.row() : -1), this), event->globalPos());
}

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
        if (row.tags.isEmpty())
            continue;
        auto *tags = new QWidget;
        tags->setObjectName(QStringLiteral("deviceTags"));
        tags->setToolTip(row.tags.join(QStringLiteral(", ")).toHtmlEscaped());
        auto *layout = new QHBoxLayout(tags);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->setSpacing(4);
        for (const QString &tag : row.tags)
            layout->addWidget(new CapsuleBadge(tag, kTagTint));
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
    for (const TeamDeviceRow &row : m_model->rows()) {
        if (ids.contains(row.id)) {
            only = &row;
            ++matches;
        }
    }
    if (matches != 1)
        return menu;
    QAction *copy = menu->addAction(tr("Copy Hostname"));
    const QString hostname = only->hostname;
    connect(copy, &QAction::triggered, menu, [hostname] { copyStringToPasteboard(hostname); });
    return menu;
}

void TeamDevicesTable::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    popUp(contextMenu(menuIds(index.isValid() ? index.row() : -1), this), event->globalPos());
}

#include "moc_TeamTables.cpp"
