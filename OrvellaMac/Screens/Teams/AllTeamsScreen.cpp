/*
 * Lists the user's teams in a table fed from TeamsStore's teams resource, and lets the user open a
 * team, make one the default or create a new one. Each change of the resource's state refills
 * AllTeamsTableModel and installs the per-row widgets (the avatar/name/slogan cell and the default
 * badge). A LoadStateView shows the empty or loading state around the table. Opening a team sets
 * the selected team on the MacRouter and pops the route. Setting the default runs as a detached
 * task that raises an alert on failure.
 */
#include "AllTeamsScreen.h"

#include "AllTeamsTableModel.h"
#include "TeamSheets.h"

#include "App/Navigation/MacRouter.h"
#include "Core/Narrowing.h"
#include "Stores/StoreError.h"
#include "UI/Badges.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/UserAvatarView.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

// Builds the widget for the name column: a 22 px avatar beside the name in medium weight, with the
// slogan on a second muted line only when it is not empty.
QWidget *nameCell(const TeamListItem &team, QNetworkAccessManager *images)
{
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("teamNameCell"));
    auto *row = Layouts::row(cell, 8, QMargins(6, 2, 6, 2));
    row->addWidget(new UserAvatarView(images, team.avatarURL, 22, team.name));
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    auto *name = new QLabel(team.name);
    // Plain text, so a team name or slogan containing markup is shown literally.
    name->setTextFormat(Qt::PlainText);
    QFont medium = name->font();
    medium.setWeight(QFont::Medium);
    name->setFont(medium);
    column->addWidget(name);
    if (!team.slogan.isEmpty()) {
        auto *slogan = new QLabel(team.slogan);
        slogan->setObjectName(QStringLiteral("teamSloganLine"));
        slogan->setTextFormat(Qt::PlainText);
        slogan->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(slogan);
    }
    row->addLayout(column, 1);
    return cell;
}

} // namespace

AllTeamsScreen::AllTeamsScreen(std::shared_ptr<TeamsStore> store, MacRouter &router, QNetworkAccessManager *images,
                               const ListScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_router(router)
    , m_images(images)
    , m_frame(this, context, QStringLiteral("allTeams"), tr("All Teams"))
{
    m_newTeam = new QPushButton(SymbolIcon::icon(QStringLiteral("plus")), tr("New Team…"));
    m_newTeam->setObjectName(QStringLiteral("newTeamButton"));
    m_newTeam->setToolTip(tr("New Team"));
    connect(m_newTeam, &QPushButton::clicked, this, &AllTeamsScreen::openCreateSheet);
    m_frame.header()->addToolWidget(m_newTeam);

    m_model = new AllTeamsTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("allTeamsTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new TableCellDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The default size is only a fallback: reload() sets each row to 32 or 44 depending on whether
    // the team has a slogan.
    m_table->verticalHeader()->setDefaultSectionSize(40);
    m_table->horizontalHeader()->setSectionsMovable(false);
    // The team column takes the width the others leave.
    new ColumnWidths(m_table->horizontalHeader(), {{200, 280}, {64, 80}, {90, 110}, {56, 70}}, 0);
    // Two filters: key presses reach the table, while context-menu events arrive at its viewport.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    // A double-click opens a team only when exactly one row is selected; with several selected it
    // does nothing.
    connect(m_table, &QTableView::doubleClicked, this, [this] {
        const QList<qint64> ids = selectedIds();
        if (ids.size() == 1)
            showTeam(ids.first());
    });

    m_loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("No Teams"), QStringLiteral("person.3"), tr("Create a team to get started.")),
        new TablePlatter(m_table, TablePlatter::AllEdges));
    // The view follows the resource's state, showing its empty preset in place of the platter when
    // there are no teams.
    m_loadState->setResource(&m_store->teams());
    m_frame.place(m_loadState, m_loadState);

    // Every state change refills the whole table through reload().
    connect(&m_store->teams(), &LoadableResourceBase::stateChanged, this, &AllTeamsScreen::reload);
    // The count leads only while the list is loaded.
    m_frame.bind(m_store->teams(), {.leading = [this]() -> std::optional<QString> {
        const auto *teams = m_store->teams().state().value();
        // No count is shown while the list is not loaded, for example while loading or after a
        // failure.
        if (!teams)
            return std::nullopt;
        const qint64 n = qint64(teams->size());
        return n == 1 ? tr("%n team", nullptr, 1) : tr("%n teams", nullptr, countShown(n));
    }});
    reload();
}

QLabel *AllTeamsScreen::subtitleLabel() const
{
    return m_frame.subtitleLabel();
}

QString AllTeamsScreen::subtitle() const
{
    return m_frame.subtitleLabel()->text();
}

void AllTeamsScreen::reload()
{
    const auto *teams = m_store->teams().state().value();
    // A missing value yields an empty model, so the table clears while loading or after a failure.
    m_model->setItems(teams ? *teams : std::vector<TeamListItem>{});
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Index widgets are installed anew for every row on each reload, for the name column and,
        // for the default team only, the badge column.
        const TeamListItem &team = *m_model->item(r);
        m_table->setRowHeight(r, team.slogan.isEmpty() ? 32 : 44);
        m_table->setIndexWidget(m_model->index(r, int(AllTeamsTableModel::Column::name)), nameCell(team, m_images));
        if (team.isDefault) {
            auto *holder = new QWidget;
            // The stretch after the badge keeps it at its own size, aligned left in the cell.
            auto *row = Layouts::row(holder, -1, QMargins(6, 0, 6, 0));
            row->addWidget(new DefaultBadge);
            row->addStretch(1);
            m_table->setIndexWidget(m_model->index(r, int(AllTeamsTableModel::Column::isDefault)), holder);
        }
    }
    // The header's refresh status is updated together with the table.
    m_frame.header()->syncRefreshStatus();
}

QList<qint64> AllTeamsScreen::selectedIds() const
{
    QList<qint64> ids;
    // Returns ids in the order the selection model reports the rows, one per selected row.
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        ids << index.data(AllTeamsTableModel::RowIdRole).toLongLong();
    return ids;
}

QMenu *AllTeamsScreen::contextMenu(const QList<qint64> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("allTeamsMenu"));
    // A menu with no actions is returned for zero or several ids; the caller closes it instead of
    // showing it.
    if (ids.size() != 1)
        return menu;
    const auto &teams = m_model->items();
    // The id is looked up in the model's current items. An id no longer present also gives an
    // empty menu.
    const auto team = std::find_if(teams.cbegin(), teams.cend(), [&](const TeamListItem &t) { return t.id == ids.first(); });
    if (team == teams.cend())
        return menu;
    // The team is copied into the actions, so they do not depend on model items that a reload may
    // replace before the menu is used.
    const TeamListItem chosen = *team;
    connect(menu->addAction(tr("Show Team")), &QAction::triggered, this, [this, chosen] { showTeam(chosen.id); });
    QAction *makeDefault = menu->addAction(tr("Set as Default Team"));
    // Stays in the menu but is disabled for the team that is already the default.
    makeDefault->setEnabled(!chosen.isDefault);
    connect(makeDefault, &QAction::triggered, this, [this, chosen] { setDefault(chosen); });
    return menu;
}

void AllTeamsScreen::showTeam(qint64 teamId)
{
    m_router.setSelectedTeamId(teamId);
    // Opening a team means selecting it on the router and returning to the previous route.
    m_router.pop();
}

void AllTeamsScreen::setDefault(const TeamListItem &team)
{
    QPointer<AllTeamsScreen> self(this);
    // The task holds its own copy of the store pointer and only a QPointer to the screen, so it
    // can finish after the screen is gone.
    startDetached([store = m_store, teamId = team.id, self]() -> QCoro::Task<> {
        co_await alertOnFailure(store->setDefaultTeam(teamId), self, tr("Couldn't Set the Default Team"));
    });
}

void AllTeamsScreen::openCreateSheet()
{
    QPointer<MacRouter> router(&m_router);
    auto *sheet = new CreateTeamSheet(
        m_store, [router](qint64 teamId) { if (router) router->setSelectedTeamId(teamId); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

bool AllTeamsScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const QModelIndex index = m_table->indexAt(menuEvent->pos());
        QList<qint64> ids;
        if (index.isValid()) {
            const qint64 clicked = index.data(AllTeamsTableModel::RowIdRole).toLongLong();
            // Right-clicking a selected row acts on the whole selection; right-clicking an
            // unselected row acts on that row alone. Clicking outside any row gives no ids.
            ids = m_table->selectionModel()->isRowSelected(index.row(), {}) ? selectedIds() : QList<qint64>{clicked};
        }
        QMenu *menu = contextMenu(ids, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // An empty menu is closed at once, and WA_DeleteOnClose then deletes it.
        if (menu->isEmpty())
            menu->close();
        else
            menu->popup(menuEvent->globalPos());
        // The event is consumed, so the table shows no context menu of its own.
        return true;
    }
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QList<qint64> ids = selectedIds();
            if (ids.size() == 1)
                showTeam(ids.first());
            // Return and Enter are consumed even when no single team is selected, so the table
            // never handles them itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_AllTeamsScreen.cpp"
