/*
 * Holds the main window's navigation state and turns deep-link destinations into changes to it.
 * Most setters go through assignProperty with the matching change signal, and the report period is
 * filled lazily from the current week. navigate, push and pop edit the per-item route stacks and
 * announce pathsChanged, while apply maps each destination kind to a sidebar item, a pushed route,
 * a sheet or a Settings target. reset and startOver clear the per-account state, startOver
 * optionally keeping the pending link.
 */
#include "MacRouter.h"

#include "Core/LogCategory.h"
#include "Core/Narrowing.h"
#include "Core/PropertyChange.h"
#include "Stores/Navigation/SidebarItemTable.h"

#include <QDateTime>
#include <QTimeZone>

Q_LOGGING_CATEGORY(lcMacRouter, "MacRouter")

MacRouter::MacRouter(QObject *parent)
    : QObject(parent)
{
}

const ReportPeriod &MacRouter::reportPeriod() const
{
    // Computed on first read from the current time in the system time zone and cached in the
    // mutable member, so later reads keep the week first seen even after a week boundary passes.
    if (!m_reportPeriod)
        m_reportPeriod = ReportPeriod::containing(ReportPeriod::Kind::Week, QDateTime::currentDateTime(),
                                                  QTimeZone::systemTimeZone());
    return *m_reportPeriod;
}

void MacRouter::setSelection(MacSidebarItem item) { assignProperty(this, m_selection, item, &MacRouter::selectionChanged); }
void MacRouter::setPaths(const Paths &paths) { assignProperty(this, m_paths, paths, &MacRouter::pathsChanged); }
void MacRouter::setSheet(const std::optional<MacSheet> &sheet) { assignProperty(this, m_sheet, sheet, &MacRouter::sheetChanged); }
void MacRouter::setRankingCategory(RankingCategory category)
{
    assignProperty(this, m_rankingCategory, category, &MacRouter::rankingCategoryChanged);
}
void MacRouter::setReportPeriod(const ReportPeriod &period)
{
    // Compares through reportPeriod() so that setting the lazily computed default week notifies
    // nothing.
    if (reportPeriod() == period)
        return;
    m_reportPeriod = period;
    Q_EMIT reportPeriodChanged();
}
void MacRouter::setSelectedTeamId(std::optional<qint64> id)
{
    assignProperty(this, m_selectedTeamId, id, &MacRouter::selectedTeamIdChanged);
}
void MacRouter::setPendingDestination(const std::optional<DeepLinkDestination> &destination)
{
    assignProperty(this, m_pendingDestination, destination, &MacRouter::pendingDestinationChanged);
}
void MacRouter::setPendingSessionsFilter(const std::optional<SessionsFilterSeed> &seed)
{
    assignProperty(this, m_pendingSessionsFilter, seed, &MacRouter::pendingSessionsFilterChanged);
}
void MacRouter::setPendingCommandsFilter(const std::optional<CommandsFilterSeed> &seed)
{
    assignProperty(this, m_pendingCommandsFilter, seed, &MacRouter::pendingCommandsFilterChanged);
}
void MacRouter::setPendingTeamCreation(bool pending)
{
    assignProperty(this, m_pendingTeamCreation, pending, &MacRouter::pendingTeamCreationChanged);
}

void MacRouter::navigate(MacSidebarItem item, const MacRoutePath &path)
{
    // insert replaces any existing stack for the item; pathsChanged fires even when the stack is
    // unchanged, and setSelection fires selectionChanged only if the item differs.
    m_paths.insert(item, path);
    Q_EMIT pathsChanged();
    setSelection(item);
}

void MacRouter::push(const MacRoute &route)
{
    // operator[] creates an empty stack for a selection that has none, so pushing onto an
    // untouched item starts its stack with this route.
    m_paths[m_selection].append(route);
    Q_EMIT pathsChanged();
}

void MacRouter::pop()
{
    auto it = m_paths.find(m_selection);
    // Popping an absent or empty stack does nothing and emits nothing.
    if (it == m_paths.end() || it->isEmpty())
        return;
    it->removeLast();
    Q_EMIT pathsChanged();
}

MacRoutePath MacRouter::currentPath() const
{
    return m_paths.value(m_selection);
}

void MacRouter::setPath(const MacRoutePath &path, MacSidebarItem item)
{
    // Unlike navigate, leaves the selection alone and notifies only when the item's stack actually
    // changes.
    const auto it = m_paths.constFind(item);
    if (it != m_paths.constEnd() && *it == path)
        return;
    m_paths.insert(item, path);
    Q_EMIT pathsChanged();
}

std::optional<SettingsTarget> MacRouter::open(const DeepLinkDestination &destination)
{
    logInfo(lcMacRouter, "Opening %s", qUtf8Printable(destination.logDescription()));
    return apply(destination);
}

std::optional<SettingsTarget> MacRouter::apply(const DeepLinkDestination &d)
{
    using K = DeepLinkDestination::Kind;
    using I = MacSidebarItem;
    // Settings destinations return their target before touching any state here; every other case
    // ends in the empty result.
    switch (d.kind) {
    // Shown by the item whose links name them (its screen folder's sidebar items).
    case K::overview:
    case K::agent:
    case K::activity:
    case K::commands:
    case K::profileDetail:
    case K::notifications:
    case K::devices:
    case K::dotfiles:
    case K::aiUsage:
    case K::aiQueryHistory:
    case K::prompts:
    case K::shellAliases:
    case K::badges:
    case K::downloads:
    case K::virtualInvoices:
    case K::teams:
        // These kinds rely on the table mapping each to a sidebar item; a kind it has no item for
        // is logged and changes nothing.
        if (const auto item = SidebarItemTable::itemShowing(d.kind))
            navigate(*item);
        else
            logWarning(lcMacRouter, "No sidebar item shows %s", qUtf8Printable(d.caseName()));
        break;
    case K::profile: navigate(I::account); break;
    case K::agentSession: navigate(I::sessions, {MacRoute::session(d.text)}); break;
    case K::agentProject: navigate(I::projects, {MacRoute::project(d.text)}); break;
    case K::agentPrompts: navigate(I::prompts); break;
    case K::agentSessions: navigate(I::sessions); break;
    case K::agentProjects: navigate(I::projects); break;
    case K::commandDetail: navigate(I::commands, {MacRoute::command(d.number)}); break;
    case K::preferences: return SettingsTarget{SettingsPane::preferences, std::nullopt};
    case K::linkedAccounts: return SettingsTarget{SettingsPane::account, std::nullopt};
    case K::auditLog: navigate(I::account, {MacRoute::auditLog()}); break;
    case K::apiTokens:
    case K::webhooks: return SettingsTarget{SettingsPane::integrations, std::nullopt};
    // Passes number as the webhook id along with the integrations pane.
    case K::webhookDetail: return SettingsTarget{SettingsPane::integrations, d.number};
    case K::mobileDevices: return SettingsTarget{SettingsPane::notifications, std::nullopt};
    case K::aiQueryHistoryDetail: navigate(I::aiQueryHistory, {MacRoute::aiQueryDetail(d.number)}); break;
    case K::plans: navigate(I::account, {MacRoute::plans()}); break;
    case K::settings: return SettingsTarget{SettingsPane::general, std::nullopt};
    case K::teamDetail:
        // The team id is set before navigating, so selection observers see the team already
        // chosen.
        setSelectedTeamId(d.number);
        navigate(I::team);
        break;
    case K::teamInvitations:
        navigate(I::team);
        // The sheet is set after the team item is selected, so it opens over the team screen.
        setSheet(MacSheet::invitations());
        break;
    case K::teamInvite:
        navigate(I::team);
        setSheet(MacSheet::teamInvite(d.text));
        break;
    case K::weeklyReport:
    case K::monthlyReport: {
        // Parsed links carry 32-bit numbers; a wider one keeps the period shown.
        const auto year = narrowChecked<int>(d.number);
        const auto number = narrowChecked<int>(d.second);
        if (year && number)
            setReportPeriod(d.kind == K::weeklyReport ? ReportPeriod::week(*year, *number) : ReportPeriod::month(*year, *number));
        else
            logWarning(lcMacRouter, "Report period out of range; keeping the period shown");
        navigate(I::reports);
        break;
    }
    case K::ranking:
        setRankingCategory(d.category);
        navigate(I::ranking);
        break;
    case K::publicProfile: setSheet(MacSheet::publicProfile(d.text)); break;
    }
    return std::nullopt;
}

void MacRouter::reset()
{
    // Each setter notifies only if its value differs, so resetting an already reset router emits
    // nothing.
    setSelection(MacSidebarItem::overview);
    setPaths({});
    setSheet(std::nullopt);
    setSelectedTeamId(std::nullopt);
    setPendingDestination(std::nullopt);
    setPendingSessionsFilter(std::nullopt);
    setPendingCommandsFilter(std::nullopt);
    setPendingTeamCreation(false);
}

void MacRouter::showUpgradeConfirmed()
{
    setSheet(MacSheet::upgradeConfirmed());
}

void MacRouter::startOver(bool keepPendingLink)
{
    // The pending link is copied before reset clears it, then put back when kept, so a link
    // waiting for the window survives starting over.
    const auto pending = m_pendingDestination;
    reset();
    if (keepPendingLink)
        setPendingDestination(pending);
}

#include "moc_MacRouter.cpp"
