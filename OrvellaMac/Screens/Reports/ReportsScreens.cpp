/*
 * Builds the reports store and screen from the environment. The store starts from the keychain's
 * user id, the network service and the router's current report period. The screen reads and writes
 * that period through the router and follows its changes.
 */
#include "ReportsScreens.h"

#include "Screens/Overview/ActivityScreens.h"

#include "Stores/WebLinks.h"
#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "Services/AuthService.h"
#include "Services/NetworkService.h"

namespace ReportsScreens {

ReportsStore *makeStore(MacEnvironment &environment)
{
    return new ReportsStore(environment.model().services().keychain().getUserId(),
                            environment.model().services().network(), environment.model().router().reportPeriod());
}

ReportsScreen *makeScreen(ReportsStore &store, MacEnvironment &environment)
{
    MacRouter &router = environment.model().router();
    AuthService *auth = &environment.model().services().auth();
    // The period functions capture the router by reference and the URL function holds the auth
    // service by pointer, so both must outlive the screen; the web link uses the login current
    // when it is asked for.
    ReportsScreen::Context context{[&router] { return router.reportPeriod(); },
                                   [&router](const ReportPeriod &period) { router.setReportPeriod(period); },
                                   &environment.model().services().browser(), WebLinks::webSiteBaseURL().host(),
                                   [auth](const ReportPeriod &period) {
                                       return WebLinks::reportWebURL(auth->currentLogin(), period);
                                   },
                                   &environment.defaults(), environment.resourceUsage()};
    auto *screen = new ReportsScreen(store, std::move(context));
    // Every change of the router's period reaches periodChanged, including the screen's own
    // writes, which it skips when the period is already shown.
    QObject::connect(&router, &MacRouter::reportPeriodChanged, screen, &ReportsScreen::periodChanged);
    // Program requests open the commands list through ActivityScreens::openProgram; with the
    // screen as context the connection ends with it.
    QObject::connect(screen, &ReportsScreen::openProgramRequested, screen, ActivityScreens::openProgram(environment));
    return screen;
}

} // namespace ReportsScreens
