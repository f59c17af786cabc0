#include "FeatureFlagsTable.h"

#include "App/Model/SceneStorage.h"

#include "Core/Formatters.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

using StyledCell::Tone;

namespace {

std::optional<QDateTime> parsedUpdate(const QString &text)
{
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString scopeText(const FeatureFlagItem &flag)
{
    QStringList ids;
    for (qint64 id : flag.scope)
        ids.append(QString::number(id));
    return ids.join(QStringLiteral(", "));
}

} // namespace

FeatureFlagsTableModel::FeatureFlagsTableModel(Clock clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

QStringList FeatureFlagsTableModel::columnIds()
{
    return {QStringLiteral("key"),         QStringLiteral("enabled"), QStringLiteral("global"),
            QStringLiteral("scope"),       QStringLiteral("description"), QStringLiteral("updated"),
            QStringLiteral("archived")};
}

void FeatureFlagsTableModel::setFlags(std::vector<FeatureFlagItem> flags)
{
    beginResetModel();
    m_flags = std::move(flags);
    endResetModel();
}

void FeatureFlagsTableModel::setBusyIds(const QSet<qint64> &ids)
{
    m_busyIds = ids;
    if (!m_flags.empty())
        Q_EMIT dataChanged(index(0, Enabled), index(rowCount() - 1, Enabled));
}

const FeatureFlagItem *FeatureFlagsTableModel::flag(qint64 id) const
{
    for (const FeatureFlagItem &flag : m_flags) {
        if (flag.id == id)
            return &flag;
    }
    return nullptr;
}

int FeatureFlagsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_flags.size());
}

int FeatureFlagsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FeatureFlagsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Key: return tr("Key");
    case Enabled: return tr("Enabled");
    case Global: return tr("Global");
    case Scope: return tr("Scope");
    case Description: return tr("Description");
    case Updated: return tr("Updated");
    case Archived: return tr("Archived");
    }
    return {};
}

Qt::ItemFlags FeatureFlagsTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == Enabled && index.row() < rowCount()) {
        const FeatureFlagItem &flag = m_flags[std::size_t(index.row())];
        flags |= Qt::ItemIsUserCheckable;
        if (flag.archived || m_busyIds.contains(flag.id))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool FeatureFlagsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Enabled || index.row() >= rowCount())
        return false;
    // The store moves the row; the switch follows it.
    Q_EMIT enabledChangeRequested(m_flags[std::size_t(index.row())], value.toInt() == Qt::Checked);
    return false;
}

QVariant FeatureFlagsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FeatureFlagItem &flag = m_flags[std::size_t(index.row())];
    if (role == IdRole)
        return flag.id;
    switch (index.column()) {
    case Key:
        if (role == Qt::DisplayRole || role == SortRole)
            return flag.key;
        if (role == Qt::ToolTipRole)
            return StyledCell::plainToolTip(flag.key);
        if (role == StyledCell::MonospacedRole)
            return true;
        if (role == StyledCell::ElideRole)
            return int(Qt::ElideMiddle);
        if (role == StyledCell::ToneRole)
            return int(flag.archived || !flag.enabled ? Tone::Secondary : Tone::Primary);
        break;
    case Enabled:
        if (role == Qt::CheckStateRole)
            return flag.enabled ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return tr("Enabled");
        break;
    case Global:
        if (role == Qt::DisplayRole)
            return flag.isGlobal ? tr("Yes") : tr("No");
        if (role == StyledCell::ToneRole)
            return int(Tone::Secondary);
        break;
    case Scope:
        if (flag.isGlobal) {
            if (role == StyledCell::BadgesRole)
                return QVariantList{QVariant::fromValue(StyledCell::Badge{tr("All users"), Tone::Secondary, {}})};
        } else if (!flag.scope.isEmpty()) {
            if (role == Qt::DisplayRole)
                return scopeText(flag);
            if (role == Qt::ToolTipRole)
                return StyledCell::plainToolTip(scopeText(flag));
            if (role == StyledCell::MonospacedRole)
                return true;
        } else {
            if (role == Qt::DisplayRole)
                return tr("No users");
            if (role == StyledCell::ToneRole)
                return int(Tone::Tertiary);
        }
        break;
    case Description:
        if (role == Qt::DisplayRole || role == SortRole)
            return flag.description;
        if (role == Qt::ToolTipRole)
            return StyledCell::plainToolTip(flag.description);
        if (role == StyledCell::ToneRole)
            return int(Tone::Secondary);
        break;
    case Updated: {
        const auto date = parsedUpdate(flag.updatedAt);
        if (role == SortRole)
            return flag.updatedAt;
        if (role == Qt::DisplayRole)
            return date ? TableCells::timestampText(*date, TimestampCell::Style::DateTime, m_clock(), QLocale())
                        : flag.updatedAt;
        if (role == Qt::ToolTipRole && date)
            return formatRelativeDate(*date, m_clock());
        if (role == StyledCell::ToneRole)
            return int(date ? Tone::Primary : Tone::Secondary);
        break;
    }
    case Archived:
        if (role == StyledCell::BadgesRole && flag.archived)
            return QVariantList{QVariant::fromValue(StyledCell::Badge{tr("Archived"), Tone::Secondary, QStringLiteral("archivebox")})};
        break;
    }
    return {};
}

FeatureFlagsSortModel::FeatureFlagsSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    m_collator.setNumericMode(true);
    setSortRole(FeatureFlagsTableModel::SortRole);
}

bool FeatureFlagsSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return m_collator.compare(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
}

FeatureFlagsTable::FeatureFlagsTable(FeatureFlagsStore &store, const SceneStorage &scene,
                                     FeatureFlagsTableModel::Clock clock, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("featureFlagsTable"));
    m_model = new FeatureFlagsTableModel(std::move(clock), this);
    m_sort = new FeatureFlagsSortModel(this);
    m_sort->setSourceModel(m_model);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("featureFlagsView"));
    m_view->setModel(m_sort);
    m_view->setItemDelegate(new StyledCellDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(FeatureFlagsTableModel::Key, Qt::AscendingOrder);
    QHeaderView *header = m_view->horizontalHeader();
    // The description column takes the width the others leave.
    new ColumnWidths(header, {{150, 200}, {64, 64, 64}, {64, 64, 64}, {110, 160}, {160, 220}, {100, 120}, {70, 80}},
                     FeatureFlagsTableModel::Description);
    header->setSectionResizeMode(FeatureFlagsTableModel::Enabled, QHeaderView::Fixed);
    header->setSectionResizeMode(FeatureFlagsTableModel::Global, QHeaderView::Fixed);
    new ColumnStateBinder(header, FeatureFlagsTableModel::columnIds(), scene, QString::fromLatin1(columnsKey));
    // Only "Key", "Description" and "Updated" sort; a click on another header keeps the order.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column == FeatureFlagsTableModel::Key || column == FeatureFlagsTableModel::Description
            || column == FeatureFlagsTableModel::Updated) {
            m_sortColumn = column;
            m_sortOrder = order;
            return;
        }
        m_view->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    });
    m_view->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TablePlatter(m_view, TablePlatter::AllEdges), 1);
    m_status = new TableStatusBar(this);
    m_status->setObjectName(QStringLiteral("featureFlagsStatus"));
    layout->addWidget(m_status);

    connect(m_model, &FeatureFlagsTableModel::enabledChangeRequested, this, &FeatureFlagsTable::setEnabled);
    connect(&store, &FeatureFlagsStore::busyFlagIdsChanged, this, [this] { m_model->setBusyIds(m_store.busyFlagIds()); });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const FeatureFlagItem *flag = m_model->flag(index.data(FeatureFlagsTableModel::IdRole).toLongLong()))
            Q_EMIT editRequested(*flag);
    });
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const QModelIndex index = m_view->indexAt(position);
        if (!index.isValid())
            return;
        if (QMenu *menu = makeMenu(index.data(FeatureFlagsTableModel::IdRole).toLongLong()))
            menu->popup(m_view->viewport()->mapToGlobal(position));
    });
    m_model->setBusyIds(store.busyFlagIds());
}

void FeatureFlagsTable::setFlags(std::vector<FeatureFlagItem> flags)
{
    const std::optional<qint64> selected = selectedId();
    m_model->setFlags(std::move(flags));
    if (selected) {
        for (int row = 0; row < m_sort->rowCount(); ++row) {
            if (m_sort->index(row, 0).data(FeatureFlagsTableModel::IdRole).toLongLong() == *selected)
                m_view->selectRow(row);
        }
    }
    syncStatus();
}

void FeatureFlagsTable::syncStatus()
{
    const auto &flags = m_model->flags();
    const qint64 enabled = std::count_if(flags.begin(), flags.end(), [](const FeatureFlagItem &flag) { return flag.enabled; });
    m_status->setSummary(tr("%1 flags").arg(QLocale().toString(qint64(flags.size()))));
    m_status->setDetail(tr("%1 enabled").arg(QLocale().toString(enabled)));
    m_status->setLoading(m_store.currentList().isRefreshing());
}

std::optional<qint64> FeatureFlagsTable::selectedId() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().data(FeatureFlagsTableModel::IdRole).toLongLong();
}

QMenu *FeatureFlagsTable::makeMenu(qint64 id)
{
    const FeatureFlagItem *found = m_model->flag(id);
    if (!found)
        return nullptr;
    const FeatureFlagItem flag = *found;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Edit…")), &QAction::triggered, this, [this, flag] { Q_EMIT editRequested(flag); });
    connect(menu->addAction(tr("Copy Key")), &QAction::triggered, this, [key = flag.key] {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(key);
    });
    menu->addSeparator();
    if (flag.archived)
        connect(menu->addAction(tr("Unarchive")), &QAction::triggered, this, [this, flag] { unarchive(flag); });
    else
        connect(menu->addAction(tr("Archive…")), &QAction::triggered, this, [this, flag] { Q_EMIT archiveRequested(flag); });
    return menu;
}

void FeatureFlagsTable::setEnabled(const FeatureFlagItem &flag, bool enabled)
{
    QPointer<FeatureFlagsStore> store(&m_store);
    startDetached([store, flag, enabled]() -> QCoro::Task<> {
        if (store)
            co_await store->setEnabled(flag, enabled);
    });
}

void FeatureFlagsTable::unarchive(const FeatureFlagItem &flag)
{
    QPointer<FeatureFlagsStore> store(&m_store);
    startDetached([store, flag]() -> QCoro::Task<> {
        if (store)
            co_await store->setArchived(flag, false);
    });
}

bool FeatureFlagsTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            const std::optional<qint64> id = selectedId();
            const FeatureFlagItem *flag = id ? m_model->flag(*id) : nullptr;
            if (flag && !flag->archived)
                Q_EMIT archiveRequested(*flag);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_FeatureFlagsTable.cpp"
