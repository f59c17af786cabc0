#include "DetailScreens.h"

#include "SessionWorkspaceScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Screens/Admin/AdminRegistration.h"
#include "Screens/AiHistory/AiHistoryRegistration.h"
#include "Screens/AiUsage/AiUsageRegistration.h"
#include "Screens/Billing/BillingRegistration.h"
#include "Screens/CodingAgent/CodingAgentRegistration.h"
#include "Screens/Commands/CommandsRegistration.h"
#include "Screens/Devices/DevicesRegistration.h"
#include "Screens/Dotfiles/DotfilesRegistration.h"
#include "Screens/Downloads/DownloadsRegistration.h"
#include "Screens/Invoices/InvoicesRegistration.h"
#include "Screens/Notifications/NotificationsRegistration.h"
#include "Screens/Overview/OverviewRegistration.h"
#include "Screens/Profiles/ProfilesRegistration.h"
#include "Screens/Projects/ProjectsRegistration.h"
#include "Screens/Prompts/PromptsRegistration.h"
#include "Screens/Rankings/RankingsRegistration.h"
#include "Screens/Reports/ReportsRegistration.h"
#include "Screens/SecurityLog/SecurityLogRegistration.h"
#include "Screens/Sessions/SessionsRegistration.h"
#include "Screens/ShellAliases/ShellAliasesRegistration.h"
#include "Screens/Teams/TeamsRegistration.h"

#include <QWidget>

namespace DetailScreens {

namespace {

// A session opened in the main window: the workspace the session windows show too.
ScreenRegistration sessionRoute()
{
    return ScreenRegistration::route(QStringLiteral("session"), [](const Context &context, const MacRoute &route) -> QWidget * {
        const auto *session = std::get_if<MacRoute::Session>(&route.value);
        if (!session)
            return nullptr;
        MacEnvironment &environment = context.environment;
        return SessionWorkspaceScreens::create(environment, environment.model().registry(), session->id, session->tab,
                                               session->focusPromptId, context.navigator, false, context.storage);
    });
}

} // namespace

ScreenRegistrations registrations()
{
    ScreenRegistrations all;
    all += ActivityScreens::registrations();
    all += AdminScreens::registrations();
    all += AiHistoryScreens::registrations();
    all += AiUsageScreens::registrations();
    all += BillingScreens::registrations();
    all += CodingAgentScreens::registrations();
    all += CommandsScreens::registrations();
    all += DevicesScreens::registrations();
    all += DotfilesScreens::registrations();
    all += DownloadsScreens::registrations();
    all += InvoicesScreens::registrations();
    all += NotificationsScreens::registrations();
    all += ProfileScreens::registrations();
    all += ProjectsScreens::registrations();
    all += PromptsScreens::registrations();
    all += RankingScreens::registrations();
    all += ReportsScreens::registrations();
    all += SecurityLogScreens::registrations();
    all += SessionsScreens::registrations();
    all += ShellAliasesScreens::registrations();
    all += TeamScreens::registrations();
    all += sessionRoute();
    return all;
}

QWidget *createRootScreen(const ScreenRegistrations &registrations, MacSidebarItem item, const Context &context)
{
    for (const ScreenRegistration &registration : registrations) {
        if (registration.item == item)
            return registration.makeRoot(context);
    }
    return nullptr;
}

QWidget *createRouteScreen(const ScreenRegistrations &registrations, const MacRoute &route, const Context &context)
{
    const QString caseName = route.caseName();
    for (const ScreenRegistration &registration : registrations) {
        if (registration.makeRoute && registration.routeCase == caseName)
            return registration.makeRoute(context, route);
    }
    return nullptr;
}

} // namespace DetailScreens
