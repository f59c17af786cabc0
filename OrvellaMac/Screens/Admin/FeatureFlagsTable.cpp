/*
 * Shows the store's feature flags as a sortable table. FeatureFlagsTableModel describes each
 * column as a set of functions over a FeatureFlagItem: display text, a raw sort text, tooltip and
 * styled-cell roles. The model lives behind a collating sort proxy. Double-click, the row menu and
 * Delete/Backspace become editRequested and archiveRequested for the page, while the Enabled
 * switch and Unarchive go straight to the store as detached tasks. The store's busy ids disable
 * switches while changes run. setFlags keeps the selected flag selected across reloads and
 * refreshes the status bar counts.
 */
#include "FeatureFlagsTable.h"

#include "App/Model/SceneStorage.h"

#include "Core/Formatters.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/ListTable.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

using StyledCell::Tone;

namespace {

std::optional<QDateTime> parsedUpdate(const QString &text)
{
    // A timestamp with milliseconds is tried first and plain ISO after it. If neither parses, the
    // cell falls back to the raw text in Secondary tone.
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString scopeText(const FeatureFlagItem &flag)
{
    // For a scope of {3, 12} this gives "3, 12".
    QStringList ids;
    for (qint64 id : flag.scope)
        ids.append(QString::number(id));
    return ids.join(QStringLiteral(", "));
}

// A global flag shows an "All users" capsule, a scoped one its user ids, an empty scope "No users".
QVariant scopeDisplay(const FeatureFlagItem &flag)
{
    // A global flag shows no text here; scopeRole supplies its "All users" badge instead.
    if (flag.isGlobal)
        return {};
    return flag.scope.isEmpty() ? QVariant(QCoreApplication::translate("FeatureFlagsTableModel", "No users"))
                                : QVariant(scopeText(flag));
}

QVariant scopeRole(const FeatureFlagItem &flag, int role)
{
    // Global flags answer only the badges role. A non-empty scope is monospaced, and an empty
    // scope is styled Tertiary for its "No users" text.
    if (flag.isGlobal) {
        if (role != StyledCell::BadgesRole)
            return {};
        return QVariantList{QVariant::fromValue(StyledCell::Badge{
            QCoreApplication::translate("FeatureFlagsTableModel", "All users"), Tone::Secondary, {}})};
    }
    if (!flag.scope.isEmpty())
        return role == StyledCell::MonospacedRole ? QVariant(true) : QVariant();
    return role == StyledCell::ToneRole ? StyledCell::toneValue(Tone::Tertiary) : QVariant();
}

} // namespace

std::vector<TableColumn<FeatureFlagItem>> FeatureFlagsTableModel::columns(const FeatureFlagsTableModel *model)
{
    using Flag = FeatureFlagItem;
    // These entries must stay in Column enum order and match columnIds, since flags(), setData and
    // the table compare column indices against Key, Enabled, Description and Updated.
    return {
        {QStringLiteral("key"), QT_TRANSLATE_NOOP("FeatureFlagsTableModel", "Key"),
         [](const Flag &flag) { return QVariant(flag.key); }, {}, {},
         [](const Flag &flag) { return QVariant(StyledCell::plainToolTip(flag.key)); },
         [](const Flag &flag, int role) {
             if (role == StyledCell::MonospacedRole)
                 return QVariant(true);
             if (role == StyledCell::ElideRole)
                 return QVariant(int(Qt::ElideMiddle));
             // The key dims to Secondary when the flag is archived or disabled.
             return role == StyledCell::ToneRole ? StyledCell::toneValue(flag.archived || !flag.enabled ? Tone::Secondary : Tone::Primary)
                                                 : QVariant();
         }},
        // The switch: the store's value only, asked to change through enabledChangeRequested.
        {QStringLiteral("enabled"), QT_TRANSLATE_NOOP("FeatureFlagsTableModel", "Enabled"), {}, {}, {}, {},
         [](const Flag &flag, int role) {
             // The check state comes only from the flag, because setData never stores a change.
             if (role == Qt::CheckStateRole)
                 return QVariant(flag.enabled ? Qt::Checked : Qt::Unchecked);
             return role == Qt::AccessibleTextRole ? QVariant(tr("Enabled")) : QVariant();
         }},
        {QStringLiteral("global"), QT_TRANSLATE_NOOP("FeatureFlagsTableModel", "Global"),
         [](const Flag &flag) { return QVariant(flag.isGlobal ? tr("Yes") : tr("No")); }, {}, {}, {},
         [](const Flag &, int role) { return role == StyledCell::ToneRole ? StyledCell::toneValue(Tone::Secondary) : QVariant(); }},
        {QStringLiteral("scope"), QT_TRANSLATE_NOOP("FeatureFlagsTableModel", "Scope"), scopeDisplay, {}, {},
         [](const Flag &flag) {
             // Global flags and empty scopes get no tooltip, as there is no id list to show.
             return !flag.isGlobal && !flag.scope.isEmpty() ? QVariant(StyledCell::plainToolTip(scopeText(flag)))
                                                            : QVariant();
         },
         scopeRole},
        {QStringLiteral("description"), QT_TRANSLATE_NOOP("SharedVocabulary", "Description"),
         [](const Flag &flag) { return QVariant(flag.description); }, {}, {},
         [](const Flag &flag) { return QVariant(StyledCell::plainToolTip(flag.description)); },
         [](const Flag &, int role) { return role == StyledCell::ToneRole ? StyledCell::toneValue(Tone::Secondary) : QVariant(); }},
        {QStringLiteral("updated"), QT_TRANSLATE_NOOP("SharedVocabulary", "Updated"),
         [model](const Flag &flag) {
             // Dates are formatted against model->now() from the clock; text that does not parse
             // is shown as stored.
             const auto date = parsedUpdate(flag.updatedAt);
             return QVariant(date ? TableCells::timestampText(*date, TimestampCell::Style::DateTime, model->now(),
                                                              QLocale())
                                  : flag.updatedAt);
         },
         {}, [](const Flag &flag) { return QVariant(flag.updatedAt); },
         [model](const Flag &flag) {
             // The tooltip is a relative date against the same clock, and is empty when the text
             // does not parse.
             const auto date = parsedUpdate(flag.updatedAt);
             return date ? QVariant(formatRelativeDate(*date, model->now())) : QVariant();
         },
         [](const Flag &flag, int role) {
             return role == StyledCell::ToneRole
                        ? StyledCell::toneValue(parsedUpdate(flag.updatedAt) ? Tone::Primary : Tone::Secondary)
                        : QVariant();
         }},
        {QStringLiteral("archived"), QT_TRANSLATE_NOOP("FeatureFlagsTableModel", "Archived"), {}, {}, {}, {},
         [](const Flag &flag, int role) {
             // Only archived flags get a badge; every other role and every active flag returns an
             // empty value.
             if (role != StyledCell::BadgesRole || !flag.archived)
                 return QVariant();
             return QVariant(QVariantList{QVariant::fromValue(
                 StyledCell::Badge{tr("Archived"), Tone::Secondary, QStringLiteral("archivebox")})});
         }},
    };
}

FeatureFlagsTableModel::FeatureFlagsTableModel(Clock clock, QObject *parent)
    : ClockedTableModel("FeatureFlagsTableModel", columns(this), std::move(clock), parent)
{
    // IdRole answers the flag id in every column. Selection restore, double-click, the menu and
    // the Delete key all use it to find flags by id, because sorting moves rows.
    setRowRole([](const FeatureFlagItem &flag, int role) { return role == IdRole ? QVariant(flag.id) : QVariant(); });
}

QStringList FeatureFlagsTableModel::columnIds()
{
    return {QStringLiteral("key"),         QStringLiteral("enabled"), QStringLiteral("global"),
            QStringLiteral("scope"),       QStringLiteral("description"), QStringLiteral("updated"),
            QStringLiteral("archived")};
}

void FeatureFlagsTableModel::setBusyIds(const QSet<qint64> &ids)
{
    // An unchanged set returns early and avoids a full refresh of the rows.
    if (m_busyIds == ids)
        return;
    m_busyIds = ids;
    // The switch of a flag whose change runs is disabled.
    itemsChanged();
}

const FeatureFlagItem *FeatureFlagsTableModel::flag(qint64 id) const
{
    return itemWhere([id](const FeatureFlagItem &flag) { return flag.id == id; });
}

Qt::ItemFlags FeatureFlagsTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = VectorTableModel::flags(index);
    const FeatureFlagItem *row = index.isValid() ? item(index.row()) : nullptr;
    // Only the Enabled column is checkable. Its switch is disabled while the flag is archived or
    // its id is busy.
    if (row && index.column() == Enabled) {
        flags |= Qt::ItemIsUserCheckable;
        if (row->archived || m_busyIds.contains(row->id))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool FeatureFlagsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const FeatureFlagItem *row = index.isValid() ? item(index.row()) : nullptr;
    // Only check-state changes on the Enabled column of an existing row are turned into a request.
    if (role != Qt::CheckStateRole || index.column() != Enabled || !row)
        return false;
    // The store moves the row; the switch follows it.
    Q_EMIT enabledChangeRequested(*row, value.toInt() == Qt::Checked);
    // The result is always false and nothing is stored, so the switch stays at the store's value
    // until new rows arrive.
    return false;
}

FeatureFlagsSortModel::FeatureFlagsSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Numeric mode puts "flag2" before "flag10".
    m_collator.setNumericMode(true);
    setSortRole(FeatureFlagsTableModel::SortRole);
}

bool FeatureFlagsSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Every column is compared by the text of its SortRole data.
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
    // This starts sorted by key ascending, which matches the defaults of m_sortColumn and
    // m_sortOrder.
    m_view->sortByColumn(FeatureFlagsTableModel::Key, Qt::AscendingOrder);
    QHeaderView *header = m_view->horizontalHeader();
    // The description column takes the width the others leave; the dates stay whole.
    new ColumnWidths(header, {{150, 200}, {64, 64, 64}, {64, 64, 64}, {110, 160}, {160, 220}, ColumnWidth::wholeContent(100, 120), {70, 80}},
                     FeatureFlagsTableModel::Description);
    header->setSectionResizeMode(FeatureFlagsTableModel::Enabled, QHeaderView::Fixed);
    header->setSectionResizeMode(FeatureFlagsTableModel::Global, QHeaderView::Fixed);
    // Column layout is persisted in the window's scene storage under columnsKey.
    new ColumnStateBinder(header, FeatureFlagsTableModel::columnIds(), scene, QString::fromLatin1(columnsKey));
    // Only "Key", "Description" and "Updated" sort; a click on another header keeps the order.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column == FeatureFlagsTableModel::Key || column == FeatureFlagsTableModel::Description
            || column == FeatureFlagsTableModel::Updated) {
            // The last sortable column and order are remembered so an ignored click can restore
            // them.
            m_sortColumn = column;
            m_sortOrder = order;
            return;
        }
        // Resetting the indicator emits this signal again with the remembered sortable column,
        // which is then accepted.
        m_view->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    });
    // The filter catches Delete and Backspace on the view for archiving.
    m_view->installEventFilter(this);

    m_status = new TableStatusBar;
    m_status->setObjectName(QStringLiteral("featureFlagsStatus"));
    ListTable::placeFramed(this, m_view, {m_status});

    connect(m_model, &FeatureFlagsTableModel::enabledChangeRequested, this, &FeatureFlagsTable::setEnabled);
    connect(&store.changes(), &StoreMutations::busyIdsChanged, this,
            [this] { m_model->setBusyIds(m_store.changes().busyIds()); });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The proxy index is mapped back to the model through the flag's id, not its row.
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
    m_model->setBusyIds(store.changes().busyIds());
}

void FeatureFlagsTable::setFlags(std::vector<FeatureFlagItem> flags)
{
    // The selection is read before the rows are replaced, and the row is later found again by id
    // in the sorted proxy.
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
    // The enabled count covers every row given, archived ones included.
    const qint64 enabled = std::count_if(flags.begin(), flags.end(), [](const FeatureFlagItem &flag) { return flag.enabled; });
    m_status->setSummary(tr("%Ln flags", nullptr, int(flags.size())));
    m_status->setDetail(tr("%1 enabled").arg(QLocale().toString(enabled)));
    // The loading state is read from the current list; the page calls setFlags on
    // isRefreshingChanged, which keeps this current.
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
    // The flag is copied so the actions keep their own data even if the model's rows are replaced
    // while the menu is open.
    const FeatureFlagItem flag = *found;
    auto *menu = new QMenu(this);
    // The menu deletes itself when closed, so each right-click builds a fresh menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Edit…")), &QAction::triggered, this, [this, flag] { Q_EMIT editRequested(flag); });
    connect(menu->addAction(tr("Copy Key")), &QAction::triggered, this, [key = flag.key] {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(key);
    });
    menu->addSeparator();
    // Unarchive goes straight to the store. Archive goes to the page, which asks for confirmation
    // first.
    if (flag.archived)
        connect(menu->addAction(tr("Unarchive")), &QAction::triggered, this, [this, flag] { unarchive(flag); });
    else
        connect(menu->addAction(tr("Archive…")), &QAction::triggered, this, [this, flag] { Q_EMIT archiveRequested(flag); });
    return menu;
}

void FeatureFlagsTable::setEnabled(const FeatureFlagItem &flag, bool enabled)
{
    // The change runs detached and is tied to the store's lifetime by whileAlive; the row moves
    // when the store updates the list.
    startDetached(whileAlive(&m_store, [flag, enabled](FeatureFlagsStore &store) {
        return store.setEnabled(flag, enabled);
    }));
}

void FeatureFlagsTable::unarchive(const FeatureFlagItem &flag)
{
    startDetached(whileAlive(&m_store, [flag](FeatureFlagsStore &store) { return store.setArchived(flag, false); }));
}

bool FeatureFlagsTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Both keys are consumed even when nothing is selected or the flag is already archived,
        // and archiving is asked for only for an active flag.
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
