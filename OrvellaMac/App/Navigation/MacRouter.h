#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"
#include "FilterSeeds.h"
#include "MacRoute.h"
#include "MacSheet.h"
#include "MacSidebarItem.h"
#include "RankingCategory.h"
#include "SettingsRouter.h"

#include "Stores/Navigation/AccountNavigation.h"

#include "Stores/ReportPeriod.h"

#include <QHash>
#include <QObject>

#include <optional>

// The main window's navigation state: the selected sidebar item, each item's stack of detail
// routes, the sheet, the ranking category, report period and team the screens show, a link
// waiting for the window to be ready, and the one-shot requests screens leave for each other.
// main() owns the one instance and hands it to the application model, which starts it over when
// the account changes; every setter notifies only on a real change.
class MacRouter : public QObject, public AccountNavigation
{
    Q_OBJECT

public:
    using Paths = QHash<MacSidebarItem, MacRoutePath>;

    explicit MacRouter(QObject *parent = nullptr);

    MacSidebarItem selection() const { return m_selection; }
    void setSelection(MacSidebarItem item);
    const Paths &paths() const { return m_paths; }
    void setPaths(const Paths &paths);
    const std::optional<MacSheet> &sheet() const { return m_sheet; }
    void setSheet(const std::optional<MacSheet> &sheet);
    RankingCategory rankingCategory() const { return m_rankingCategory; }
    void setRankingCategory(RankingCategory category);
    // The week that holds the moment of the first call until a period is set.
    const ReportPeriod &reportPeriod() const;
    void setReportPeriod(const ReportPeriod &period);
    std::optional<qint64> selectedTeamId() const { return m_selectedTeamId; }
    void setSelectedTeamId(std::optional<qint64> id);
    const std::optional<DeepLinkDestination> &pendingDestination() const { return m_pendingDestination; }
    void setPendingDestination(const std::optional<DeepLinkDestination> &destination);
    const std::optional<SessionsFilterSeed> &pendingSessionsFilter() const { return m_pendingSessionsFilter; }
    void setPendingSessionsFilter(const std::optional<SessionsFilterSeed> &seed);
    const std::optional<CommandsFilterSeed> &pendingCommandsFilter() const { return m_pendingCommandsFilter; }
    void setPendingCommandsFilter(const std::optional<CommandsFilterSeed> &seed);
    bool pendingTeamCreation() const { return m_pendingTeamCreation; }
    void setPendingTeamCreation(bool pending);

    // Replaces the item's whole stack, then selects the item.
    void navigate(MacSidebarItem item, const MacRoutePath &path = {});
    void push(const MacRoute &route);
    void pop();
    MacRoutePath currentPath() const;
    void setPath(const MacRoutePath &path, MacSidebarItem item);

    // Applies a destination; gives the Settings target of destinations that live in the
    // Settings window (those change nothing here).
    std::optional<SettingsTarget> open(const DeepLinkDestination &destination);

    // Back to the start state; the ranking category and report period are kept.
    void reset();

    void showUpgradeConfirmed() override;
    void startOver(bool keepPendingLink) override;

Q_SIGNALS:
    void selectionChanged();
    void pathsChanged();
    void sheetChanged();
    void rankingCategoryChanged();
    void reportPeriodChanged();
    void selectedTeamIdChanged();
    void pendingDestinationChanged();
    void pendingSessionsFilterChanged();
    void pendingCommandsFilterChanged();
    void pendingTeamCreationChanged();

private:
    std::optional<SettingsTarget> apply(const DeepLinkDestination &destination);

    MacSidebarItem m_selection = MacSidebarItem::overview;
    Paths m_paths;
    std::optional<MacSheet> m_sheet;
    RankingCategory m_rankingCategory = RankingCategory::commands;
    // Filled on first use: reading the system time zone is not worth its cost before the first
    // frame.
    mutable std::optional<ReportPeriod> m_reportPeriod;
    std::optional<qint64> m_selectedTeamId;
    std::optional<DeepLinkDestination> m_pendingDestination;
    std::optional<SessionsFilterSeed> m_pendingSessionsFilter;
    std::optional<CommandsFilterSeed> m_pendingCommandsFilter;
    bool m_pendingTeamCreation = false;
};
