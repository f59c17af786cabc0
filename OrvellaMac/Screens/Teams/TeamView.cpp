/*
 * Shows one team of the user: a team list and an empty view in a page stack, and the chosen team's
 * detail loaded through the TeamsStore. currentTeam resolves the team from the router's selection
 * and the remembered last team id; currentTeamMaybeChanged swaps the detail resource and its views
 * whenever that resolution changes. updateTitles, updateToolbar and updateMenu recompute
 * everything from current state and are called from store and router signals. Mutations such as
 * setting the default team or leaving run detached and set m_isMutating, which disables the menu
 * actions and shows as refreshing. Sheets are shown one at a time through presentSheet.
 */
#include "TeamView.h"

#include "Core/AppSettings.h"
#include "Core/Narrowing.h"
#include "TeamSheets.h"
#include "TeamToolbar.h"
#include "TeamViewParts.h"

#include "App/Navigation/MacRouter.h"
#include "Core/UserDefaults.h"
#include "Stores/StoreError.h"
#include "Stores/Teams/TeamFormRules.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/RefreshStatus.h"
#include "UI/ScreenHeader.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A count of 1 uses the singular string with %1; any other count uses the %n plural form.
QString memberCountText(qint64 count)
{
    return count == 1 ? TeamView::tr("%1 member · Last 30 days").arg(count)
                      : TeamView::tr("%n members · Last 30 days", nullptr, countShown(count));
}

// Failure handler for detached loads; the error is dropped here.
void ignoreFailure(const std::exception_ptr &) {}

} // namespace

TeamView::TeamView(std::shared_ptr<TeamsStore> store, MacRouter &router, Context context, QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_router(router)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.activationStorage, m_context.resourceUsage, std::nullopt},
              QStringLiteral("team"), tr("Team"), QStringLiteral("teamView"))
{
    // Builds the screen: toolbar, frame binding, page stack, then the store and router
    // connections, then a first sync of everything.
    m_leave = new DestructiveConfirmation(this);
    m_frame.header()->addToolWidget(buildToolbar());
    // The frame calls refresh for a manual refresh and loadOnShow when the page is shown.
    m_frame.bind(ScreenSource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                                  .refresh = [this] { return refresh(); },
                                  .loadAction = [this] { return loadOnShow(); }});

    // m_pages switches between the team list's load view and the empty view. m_teamHolder is the
    // content of the list's load view and holds the detail views.
    m_pages = new QStackedWidget;
    m_teamHolder = new QStackedWidget;
    m_teamsState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), m_teamHolder);
    m_teamsState->setResource(&m_store->teams());
    m_empty = new TeamEmptyView(0);
    connect(m_empty, &TeamEmptyView::createRequested, this, &TeamView::openCreateSheet);
    connect(m_empty, &TeamEmptyView::showInvitationsRequested, this, [this] { m_router.setSheet(MacSheet::invitations()); });
    m_pages->addWidget(m_teamsState);
    m_pages->addWidget(m_empty);
    m_frame.place(m_pages, m_teamsState);

    TeamsStore *raw = m_store.get();
    // A change in the team list can change which page is shown and which team resolves as current.
    connect(&raw->teams(), &LoadableResourceBase::stateChanged, this, [this] {
        updatePage();
        currentTeamMaybeChanged();
    });
    // The empty view, the badge and the detail view each show the pending count, so all three are
    // refreshed.
    connect(&raw->invitations(), &LoadableResourceBase::stateChanged, this, [this] {
        m_empty->setInvitationCount(qint64(m_store->pendingInvitations().size()));
        writeBadge();
        rebuildDetail();
    });
    // Either list starting or stopping a refresh changes the subtitle and the refresh indicator.
    for (LoadableResourceBase *resource : {static_cast<LoadableResourceBase *>(&raw->teams()),
                                           static_cast<LoadableResourceBase *>(&raw->invitations())})
        connect(resource, &LoadableResourceBase::isRefreshingChanged, this, &TeamView::updateTitles);
    // The left team's detail is dropped at once; the next team is chosen once the list has been
    // refreshed, so the left team is not asked for again meanwhile.
    connect(raw, &TeamsStore::detailRemoved, this, [this](qint64 teamId) {
        // Drops the detail but keeps m_shownTeamId, so currentTeamMaybeChanged later reloads it if
        // the same team still resolves.
        if (m_shownTeamId == teamId)
            dropDetail();
    });
    connect(&m_router, &MacRouter::selectedTeamIdChanged, this, &TeamView::currentTeamMaybeChanged);
    connect(&m_router, &MacRouter::pendingTeamCreationChanged, this, &TeamView::takePendingCreation);
    // Signals report only later changes, so the current state is applied once here.
    updatePage();
    currentTeamMaybeChanged();
    m_empty->setInvitationCount(qint64(m_store->pendingInvitations().size()));
    followForActivation();
}

TeamView::~TeamView() = default;

// The page's age spans the team list and the shown team's detail: the refresh on activation
// reads it whenever it may have changed.
void TeamView::followForActivation()
{
    // Without an activation modifier nothing is followed.
    ActivationRefreshModifier *activation = m_frame.activation();
    if (!activation)
        return;
    // updateTitles emits statusChanged, so the activation refresh sees a new age each time the
    // titles are recomputed.
    connect(this, &TeamView::statusChanged, activation, [this, activation] { activation->setLastUpdated(lastUpdated()); });
    activation->setLastUpdated(lastUpdated());
}

// The page's own header items in one row: the toolbar shows or hides its items only through
// their actions, while the switcher comes and goes and More and Invite Member… follow the team.
QWidget *TeamView::buildToolbar()
{
    // Builds the header row: the invitations button, the More menu and Invite Member. The switcher
    // is inserted at index 0 later, by updateToolbar.
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("teamToolbar"));
    m_toolbarLayout = Layouts::row(bar, 8);
    m_invitations = new TeamInvitationsButton(m_store, m_context.images);
    // Accepting an invitation selects the team that was joined.
    connect(m_invitations, &TeamInvitationsButton::invitationAccepted, this,
            [this](qint64 teamId) { m_router.setSelectedTeamId(teamId); });
    connect(m_invitations, &TeamInvitationsButton::showAllRequested, this,
            [this] { m_router.setSheet(MacSheet::invitations()); });
    m_toolbarLayout->addWidget(m_invitations);

    m_more = new QToolButton;
    m_more->setObjectName(QStringLiteral("moreMenuButton"));
    m_more->setText(tr("More"));
    m_more->setToolTip(tr("More"));
    m_more->setIcon(SymbolIcon::icon(QStringLiteral("ellipsis.circle")));
    m_more->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_more);
    menu->setObjectName(QStringLiteral("teamMoreMenu"));
    // updateMenu finds these three actions by their object names, so each name must stay matched
    // to its check there.
    QAction *setDefaultAction = menu->addAction(SymbolIcon::icon(QStringLiteral("star")), tr("Set as Default Team"));
    setDefaultAction->setObjectName(QStringLiteral("setDefaultAction"));
    QAction *sharing = menu->addAction(SymbolIcon::icon(QStringLiteral("eye")), tr("My Sharing Settings…"));
    sharing->setObjectName(QStringLiteral("sharingAction"));
    menu->addSeparator();
    QAction *leaveAction = menu->addAction(SymbolIcon::icon(QStringLiteral("rectangle.portrait.and.arrow.right")),
                                           tr("Leave Team…"));
    leaveAction->setObjectName(QStringLiteral("leaveAction"));
    connect(setDefaultAction, &QAction::triggered, this, &TeamView::setDefault);
    connect(sharing, &QAction::triggered, this, &TeamView::openSharingSheet);
    connect(leaveAction, &QAction::triggered, this, &TeamView::confirmLeave);
    // Enablement is recomputed just before the menu opens, so it reflects the current state.
    connect(menu, &QMenu::aboutToShow, this, &TeamView::updateMenu);
    m_more->setMenu(menu);
    m_toolbarLayout->addWidget(m_more);

    m_invite = new QPushButton(tr("Invite Member…"));
    m_invite->setObjectName(QStringLiteral("inviteMemberButton"));
    m_invite->setToolTip(tr("Invite Member"));
    connect(m_invite, &QPushButton::clicked, this, &TeamView::openInviteSheet);
    m_toolbarLayout->addWidget(m_invite);
    return bar;
}

std::optional<TeamListItem> TeamView::currentTeam() const
{
    // Without a settings store, the remembered id passed on is 0.
    const qint64 remembered =
        m_context.defaults ? AppSettings::lastTeamId.read(*m_context.defaults) : 0;
    return m_store->team(TeamFormRules::wantedTeamId(m_router.selectedTeamId(), remembered));
}

TeamsStore::DetailResource *TeamView::currentDetail() const
{
    return m_detailResource.data();
}

std::optional<TeamSharingSettings> TeamView::mySharingSettings() const
{
    const TeamsStore::DetailResource *detail = currentDetail();
    // Needs a current user, a resolved team and a loaded detail value; without any of them there
    // are no settings, and the sharing action stays disabled.
    if (!m_context.currentUserId || !currentTeam() || !detail || !detail->state().value())
        return std::nullopt;
    return teamSharingSettings(*detail->state().value(), *m_context.currentUserId);
}

std::optional<QString> TeamView::memberSummary() const
{
    const TeamsStore::DetailResource *detail = currentDetail();
    // Without a loaded detail there is no member count, and the subtitle omits it.
    if (!currentTeam() || !detail || !detail->state().value())
        return std::nullopt;
    return memberCountText(detail->state().value()->memberCount());
}

std::optional<QDateTime> TeamView::lastUpdated() const
{
    const TeamsStore::DetailResource *detail = currentDetail();
    // The detail's update time is preferred; otherwise the team list's time is used.
    if (detail && currentTeam() && detail->lastUpdated())
        return detail->lastUpdated();
    return m_store->teams().lastUpdated();
}

QString TeamView::subtitle() const
{
    const TeamsStore::DetailResource *detail = currentDetail();
    // The subtitle reads as refreshing while either list, the shown detail or a mutation is in
    // progress.
    bool refreshing = m_store->teams().isRefreshing() || m_store->invitations().isRefreshing();
    if (detail && currentTeam())
        refreshing = refreshing || detail->isRefreshing();
    return RefreshStatus::subtitle(memberSummary(), lastUpdated(), refreshing || m_isMutating);
}

void TeamView::updatePage()
{
    // Shows the empty view when the team list's state reports empty, and the list's load view
    // otherwise.
    m_pages->setCurrentWidget(m_store->teams().state().isEmpty() ? static_cast<QWidget *>(m_empty)
                                                                : static_cast<QWidget *>(m_teamsState));
}

void TeamView::updateTitles()
{
    const std::optional<TeamListItem> team = currentTeam();
    // Falls back to the generic title when no team resolves.
    const QString title = team ? team->name : tr("Team");
    setWindowTitle(title);
    m_frame.header()->setTitle(title);
    m_frame.header()->setSubtitle(subtitle());
    m_frame.refresh()->setIsRefreshing(m_store->teams().isRefreshing() || m_store->invitations().isRefreshing()
                                       || (currentDetail() && currentDetail()->isRefreshing()));
    Q_EMIT statusChanged();
}

void TeamView::updateToolbar()
{
    const std::optional<TeamListItem> team = currentTeam();
    const bool teamsLoaded = m_store->teams().state().hasValue();
    // The switcher takes the list and the current team when it is built, so it is replaced on
    // every call rather than updated. deleteLater lets a switcher whose own signal led here finish
    // handling it first.
    if (m_switcher)
        m_switcher->deleteLater();
    m_switcher = nullptr;
    // The switcher appears only once the team list has a value.
    if (teamsLoaded) {
        auto *switcher = new TeamSwitcher(*m_store->teams().state().value(), team, m_context.images);
        // Picking a team both selects it and remembers it as the last team.
        connect(switcher, &TeamSwitcher::selectRequested, this, [this](const TeamListItem &picked) {
            m_router.setSelectedTeamId(picked.id);
            if (m_context.defaults)
                AppSettings::lastTeamId.write(*m_context.defaults, picked.id);
        });
        connect(switcher, &TeamSwitcher::showAllRequested, this, [this] { m_router.push(MacRoute::allTeams()); });
        connect(switcher, &TeamSwitcher::createRequested, this, &TeamView::openCreateSheet);
        m_switcher = switcher;
        m_toolbarLayout->insertWidget(0, m_switcher);
    }
    // More and Invite Member act on a team, so they are shown only when one resolves.
    m_more->setVisible(team.has_value());
    m_invite->setVisible(team.has_value());
    updateMenu();
}

void TeamView::updateMenu()
{
    const std::optional<TeamListItem> team = currentTeam();
    const QList<QAction *> actions = m_more->menu()->actions();
    for (QAction *action : actions) {
        // Set as Default is enabled only for a non-default team and outside a mutation. Leave is
        // blocked only while a mutation runs.
        if (action->objectName() == QLatin1String("setDefaultAction"))
            action->setEnabled(team && !team->isDefault && !m_isMutating);
        else if (action->objectName() == QLatin1String("sharingAction"))
            action->setEnabled(mySharingSettings().has_value());
        else if (action->objectName() == QLatin1String("leaveAction"))
            action->setEnabled(!m_isMutating);
    }
}

void TeamView::currentTeamMaybeChanged()
{
    const std::optional<TeamListItem> team = currentTeam();
    const std::optional<qint64> id = team ? std::optional<qint64>(team->id) : std::nullopt;
    // Rebuilds when the resolved id differs, or when it is the same id but its resource was
    // dropped. For example, after detailRemoved(7) with team 7 still resolving, the null resource
    // forces team 7's detail to be loaded again.
    if (id != m_shownTeamId || (id && !m_detailResource)) {
        dropDetail();
        m_shownTeamId = id;
        if (id) {
            // The team now shown is remembered for the next launch.
            if (m_context.defaults)
                AppSettings::lastTeamId.write(*m_context.defaults, *id);
            TeamsStore::DetailResource &detail = m_store->detail(*id);
            m_detailResource = &detail;
            // Each team gets a fresh holder and load view. The old ones were released by
            // dropDetail.
            m_detailHolder = new QWidget;
            new QVBoxLayout(m_detailHolder);
            m_detailHolder->layout()->setContentsMargins(0, 0, 0, 0);
            m_detailState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")),
                                              m_detailHolder, new TeamSkeleton);
            m_detailState->setResource(&detail);
            m_teamHolder->addWidget(m_detailState);
            m_teamHolder->setCurrentWidget(m_detailState);
            // These connections are the ones dropDetail severs with its disconnect, so a previous
            // team's detail can no longer touch the view.
            connect(&detail, &LoadableResourceBase::stateChanged, this, [this] {
                rebuildDetail();
                updateTitles();
                updateMenu();
            });
            connect(&detail, &LoadableResourceBase::isRefreshingChanged, this, &TeamView::updateTitles);
            rebuildDetail();
            // Loads only when needed; failures are left to the load view's state.
            detach(detail.loadIfNeeded(), this, ignoreFailure);
        }
    }
    // Toolbar and titles are refreshed even when the team is unchanged, because list contents such
    // as names or the default flag may have changed.
    updateToolbar();
    updateTitles();
}

void TeamView::dropDetail()
{
    // Severs every connection from the old resource to this view.
    if (m_detailResource)
        disconnect(m_detailResource, nullptr, this, nullptr);
    m_detailResource = nullptr;
    if (m_detailState)
        m_detailState->deleteLater();
    m_detailState = nullptr;
    m_detailView = nullptr;
}

void TeamView::rebuildDetail()
{
    if (!m_detailResource || !m_detailHolder)
        return;
    const TeamDetail *team = m_detailResource->state().value();
    // With no loaded value the factory returns nullptr, which leaves no detail view. The pending
    // count is taken when the view is built, which is why invitation changes call this function.
    PageSwap::replace(m_detailView, m_detailHolder->layout(), [this, team]() -> TeamDetailView * {
        if (!team)
            return nullptr;
        auto *detailView = new TeamDetailView(*team, m_context.currentUserId, qint64(m_store->pendingInvitations().size()),
                                              TeamDetailView::Context{m_context.images, m_context.scene, m_context.siteHost});
        connect(detailView, &TeamDetailView::showInvitationsRequested, this,
                [this] { m_router.setSheet(MacSheet::invitations()); });
        return detailView;
    });
}

void TeamView::writeBadge()
{
    // The count is reported only once the invitations have loaded, so a list not yet fetched never
    // reports zero.
    if (m_store->invitations().state().hasValue())
        Q_EMIT pendingInvitationsCounted(qint64(m_store->pendingInvitations().size()));
}

void TeamView::takePendingCreation()
{
    if (!m_router.pendingTeamCreation())
        return;
    // The flag is cleared before the sheet opens. If clearing it emits pendingTeamCreationChanged,
    // the re-entered call finds it false and returns.
    m_router.setPendingTeamCreation(false);
    openCreateSheet();
}

// The first show writes the badge, opens a team creation asked for before the page was made,
// then loads the teams and the invitations.
QCoro::Task<> TeamView::loadOnShow()
{
    // The first show also writes the badge and takes up a team creation asked for before it;
    // each show loads a list that failed or was never loaded.
    if (!std::exchange(m_shownBefore, true)) {
        // std::exchange makes this block run only on the first show.
        writeBadge();
        takePendingCreation();
    }
    // The local copy keeps the store alive across the awaits even if the view is deleted. The
    // invitations are loaded after the teams.
    const std::shared_ptr<TeamsStore> store = m_store;
    co_await store->teams().loadIfNeeded();
    co_await store->invitations().loadIfNeeded();
}

QCoro::Task<> TeamView::refresh()
{
    QPointer<TeamView> self(this);
    const std::shared_ptr<TeamsStore> store = m_store;
    co_await store->teams().refresh();
    co_await store->invitations().refresh();
    // The view may have been deleted during the awaits. The current team is resolved only
    // afterwards, against the refreshed list.
    if (!self)
        co_return;
    if (const std::optional<TeamListItem> team = self->currentTeam())
        co_await store->detail(team->id).refresh();
}

void TeamView::setMutating(bool mutating)
{
    // Both the menu enablement and the subtitle depend on the flag.
    m_isMutating = mutating;
    updateMenu();
    updateTitles();
}

void TeamView::setDefault()
{
    const std::optional<TeamListItem> team = currentTeam();
    // A mutation already running blocks a second one.
    if (!team || m_isMutating)
        return;
    setMutating(true);
    QPointer<TeamView> self(this);
    // The coroutine captures the store, the id and a QPointer rather than this, so it can outlive
    // the view. The flag is cleared whether or not the call failed.
    startDetached([store = m_store, teamId = team->id, self]() -> QCoro::Task<> {
        co_await alertOnFailure(store->setDefaultTeam(teamId), self, tr("Couldn't Set the Default Team"));
        if (self)
            self->setMutating(false);
    });
}

void TeamView::confirmLeave()
{
    const std::optional<TeamListItem> team = currentTeam();
    if (!team || m_isMutating)
        return;
    // The team is copied, so the confirmation acts on the team shown when it was asked for, even
    // if the selection changes while it is open.
    const TeamListItem confirming = *team;
    m_leave->present([] { return tr("Leave This Team?"); }, [] { return tr("Leave Team"); },
                     [] { return tr("You'll need a new invitation to rejoin."); }, [this, confirming] { leave(confirming); });
}

void TeamView::leave(TeamListItem team)
{
    setMutating(true);
    QPointer<TeamView> self(this);
    QPointer<MacRouter> router(&m_router);
    UserDefaults *defaults = m_context.defaults;
    startDetached([store = m_store, team, self, router, defaults]() -> QCoro::Task<> {
        // Only on success are the router selection and the remembered id cleared, and only if they
        // still point at the team that was left. A stored 0 means that no team is remembered.
        if (co_await alertOnFailure(store->leaveTeam(team.id), self, tr("Couldn't Leave the Team"))) {
            if (router && router->selectedTeamId() == team.id)
                router->setSelectedTeamId(std::nullopt);
            if (defaults && AppSettings::lastTeamId.read(*defaults) == team.id)
                AppSettings::lastTeamId.write(*defaults, 0);
        }
        if (self) {
            self->setMutating(false);
            // Runs after success or failure, so the view resolves its team again once the flag is
            // down.
            self->currentTeamMaybeChanged();
        }
    });
}

void TeamView::presentSheet(QDialog *sheet)
{
    // Only one sheet is shown at a time; any earlier sheet is closed first.
    if (m_sheet)
        m_sheet->close();
    m_sheet = sheet;
    // The sheet deletes itself when closed. open() shows it window-modal.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void TeamView::openCreateSheet()
{
    QPointer<MacRouter> router(&m_router);
    // The router is held through a QPointer, so a team created after the router is gone selects
    // nothing.
    presentSheet(new CreateTeamSheet(
        m_store, [router](qint64 teamId) { if (router) router->setSelectedTeamId(teamId); }, this));
}

void TeamView::openInviteSheet()
{
    // Does nothing when no team resolves.
    if (const std::optional<TeamListItem> team = currentTeam())
        presentSheet(new InviteMemberSheet(m_store, team->id, team->name, this));
}

void TeamView::openSharingSheet()
{
    const std::optional<TeamListItem> team = currentTeam();
    const std::optional<TeamSharingSettings> settings = mySharingSettings();
    // Both a team and the user's sharing settings are needed; otherwise no sheet opens.
    if (team && settings)
        presentSheet(new SharingSettingsSheet(m_store, team->id, *settings, this));
}

#include "moc_TeamView.cpp"
