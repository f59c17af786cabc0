#include "DetailScreens.h"

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacSidebarItem.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Screens/Admin/FeatureFlagsScreen.h"
#include "Screens/Admin/SiteConfigurationScreen.h"
#include "Screens/AiHistory/AiHistoryScreenFactory.h"
#include "Screens/AiUsage/AiUsageScreenFactory.h"
#include "Screens/Billing/AccountScreen.h"
#include "Screens/Billing/ComparePlansScreen.h"
#include "Screens/Billing/PlanBillingScreen.h"
#include "Screens/CodingAgent/CodingAgentScreenFactory.h"
#include "Screens/Commands/CommandsScreenFactory.h"
#include "Screens/Devices/DevicesScreenFactory.h"
#include "Screens/Dotfiles/DotfilesScreenFactory.h"
#include "Screens/Downloads/DownloadsScreenFactory.h"
#include "Screens/Invoices/VirtualInvoiceDetailScreen.h"
#include "Screens/Invoices/VirtualInvoicesScreen.h"
#include "Screens/Notifications/NotificationsScreen.h"
#include "Screens/Overview/ActivityScreens.h"
#include "Screens/Profiles/ProfileScreens.h"
#include "Screens/Projects/ProjectsScreenFactory.h"
#include "Screens/Prompts/PromptsScreenFactory.h"
#include "Screens/Rankings/RankingScreen.h"
#include "Screens/Reports/ReportsScreens.h"
#include "Screens/Sessions/SessionsScreenFactory.h"
#include "Screens/SecurityLog/SecurityLogScreen.h"
#include "Screens/ShellAliases/ShellAliasesScreenFactory.h"
#include "Screens/Teams/TeamScreens.h"
#include "SessionWorkspaceScreens.h"
#include "Stores/AiHistory/AiQueryHistoryStore.h"
#include "Stores/AiUsage/AiUsageStore.h"
#include "Stores/CodingAgent/CodingAgentStore.h"
#include "Stores/Devices/HostsStore.h"
#include "Stores/Dotfiles/DotfilesStore.h"
#include "Stores/Downloads/DownloadsStore.h"
#include "Stores/Projects/ProjectsStore.h"
#include "Stores/Prompts/PromptsStore.h"
#include "Stores/Sessions/SessionsStore.h"
#include "Stores/ShellAliases/ShellAliasesStore.h"
#include "UI/StoreHost.h"

#include <QWidget>

namespace DetailScreens {

QWidget *createRootScreen(MacSidebarItem item, const Context &context)
{
    MacEnvironment &environment = context.environment;
    switch (item) {
    case MacSidebarItem::aiQueryHistory:
        return new StoreHost<AiQueryHistoryStore>(environment.model().registry(),
                                                  AiHistoryScreens::makeStore(environment),
                                                  AiHistoryScreens::historyContent(environment, context.navigator, context.storage));
    case MacSidebarItem::aiUsage:
        return new StoreHost<AiUsageStore>(environment.model().registry(),
                                           AiUsageScreens::makeStore(environment), AiUsageScreens::content(environment));
    case MacSidebarItem::devices:
        return new StoreHost<HostsStore>(environment.model().registry(),
                                         DevicesScreens::makeStore(environment),
                                         DevicesScreens::content(environment, context.storage));
    case MacSidebarItem::account:
        return AccountScreen::host(environment, context.navigator);
    case MacSidebarItem::featureFlags:
        return new FeatureFlagsScreen(environment, context.storage);
    case MacSidebarItem::siteConfiguration:
        return new SiteConfigurationScreen(environment);
    case MacSidebarItem::notifications:
        return new NotificationsScreen(environment, context.navigator);
    case MacSidebarItem::codingAgent:
        return new StoreHost<CodingAgentStore>(environment.model().registry(),
                                               CodingAgentScreens::makeStore(environment),
                                               CodingAgentScreens::content(environment, context.navigator));
    case MacSidebarItem::commands:
        return CommandsScreens::createScreen(environment, context.navigator, context.storage);
    case MacSidebarItem::virtualInvoices:
        return VirtualInvoicesScreen::host(environment, context.storage);
    case MacSidebarItem::sessions:
        return new StoreHost<SessionsStore>(environment.model().registry(),
                                            SessionsScreens::makeStore(environment),
                                            SessionsScreens::content(environment, context.navigator, context.storage));
    case MacSidebarItem::projects:
        return new StoreHost<ProjectsStore>(environment.model().registry(),
                                            ProjectsScreens::makeStore(environment),
                                            ProjectsScreens::content(environment, context.navigator, context.storage));
    case MacSidebarItem::prompts:
        return new StoreHost<PromptsStore>(environment.model().registry(),
                                           PromptsScreens::makeStore(environment),
                                           PromptsScreens::content(environment, context.navigator));
    case MacSidebarItem::overview:
        return new StoreHost<OverviewStore>(
            environment.model().registry(),
            [&environment] { return ActivityScreens::makeOverviewStore(environment); },
            [&environment](OverviewStore &store) { return ActivityScreens::makeOverviewScreen(store, environment); });
    case MacSidebarItem::codingActivity:
        return new StoreHost<CodingActivityStore>(
            environment.model().registry(),
            [&environment] { return ActivityScreens::makeCodingActivityStore(environment); },
            [&environment](CodingActivityStore &store) {
                return ActivityScreens::makeCodingActivityScreen(store, environment);
            });
    case MacSidebarItem::reports:
        return new StoreHost<ReportsStore>(
            environment.model().registry(),
            [&environment] { return ReportsScreens::makeStore(environment); },
            [&environment, navigator = context.navigator](ReportsStore &store) {
                return ReportsScreens::makeScreen(store, environment, [navigator](const QString &sessionId) {
                    navigator().openSessionWindow(SessionRef{sessionId});
                });
            });
    case MacSidebarItem::ranking:
        return new StoreHost<RankingStore>(
            environment.model().registry(),
            [&environment] { return RankingScreen::makeStore(environment); },
            [&environment, scene = context.storage](RankingStore &store) {
                return RankingScreen::makeView(store, environment, scene);
            });
    case MacSidebarItem::badges:
        return new StoreHost<BadgesStore>(
            environment.model().registry(),
            [&environment] { return ProfileScreens::makeBadgesStore(environment); },
            [&environment](BadgesStore &store) { return ProfileScreens::makeBadgesScreen(store, environment); });
    case MacSidebarItem::team:
        return TeamScreens::makeTeamScreen(environment, context.storage);
    case MacSidebarItem::dotfiles:
        return new StoreHost<DotfilesStore>(environment.model().registry(),
                                            DotfilesScreens::makeStore(environment),
                                            DotfilesScreens::content(environment, context.storage));
    case MacSidebarItem::downloads:
        return new StoreHost<DownloadsStore>(environment.model().registry(),
                                             DownloadsScreens::makeStore(environment),
                                             DownloadsScreens::content(environment, context.storage));
    case MacSidebarItem::shellAliases:
        return new StoreHost<ShellAliasesStore>(environment.model().registry(),
                                                ShellAliasesScreens::makeStore(environment),
                                                ShellAliasesScreens::content(environment, context.navigator, context.storage));
    default:
        return nullptr;
    }
}

QWidget *createRouteScreen(const MacRoute &route, MacSidebarItem item, const Context &context)
{
    Q_UNUSED(item)
    MacEnvironment &environment = context.environment;
    if (const auto *query = std::get_if<MacRoute::AiQueryDetail>(&route.value)) {
        // The detail page shares the history's store, and every detail it has fetched.
        return new StoreHost<AiQueryHistoryStore>(environment.model().registry(),
                                                  AiHistoryScreens::makeStore(environment),
                                                  AiHistoryScreens::detailContent(query->id));
    }
    if (const auto *session = std::get_if<MacRoute::Session>(&route.value)) {
        return SessionWorkspaceScreens::create(environment, environment.model().registry(), session->id, session->tab,
                                               session->focusPromptId, context.navigator, false, context.storage);
    }
    if (const auto *command = std::get_if<MacRoute::Command>(&route.value))
        return CommandsScreens::createDetailScreen(environment, context.navigator, command->id);
    if (std::holds_alternative<MacRoute::Plans>(route.value))
        return new ComparePlansScreen(environment, context.storage.windowIdentifier());
    if (std::holds_alternative<MacRoute::Billing>(route.value))
        return new PlanBillingScreen(environment);
    if (const auto *invoice = std::get_if<MacRoute::VirtualInvoice>(&route.value))
        return VirtualInvoiceDetailScreen::host(environment, invoice->id);
    if (const auto *project = std::get_if<MacRoute::Project>(&route.value))
        return ProjectsScreens::createDetailScreen(environment, context.navigator, project->id, context.storage);
    if (std::holds_alternative<MacRoute::AllTeams>(route.value))
        return TeamScreens::makeAllTeamsScreen(environment);
    if (std::holds_alternative<MacRoute::AuditLog>(route.value))
        return new SecurityLogScreen(environment, context.storage);
    return nullptr;
}

} // namespace DetailScreens
