/*
 * Registers the reports screen as the root of the reports sidebar item, built over a ReportsStore
 * through a StoreHost, and sends the screen's requests to open a session on to a separate session
 * window through the navigator.
 */
#include "ReportsRegistration.h"

#include "ReportsScreens.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/SessionRef.h"
#include "UI/StoreHost.h"

namespace ReportsScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::reports, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            return new StoreHost<ReportsStore>(
                environment.model().registry(), [&environment] { return makeStore(environment); },
                [&environment, navigator = context.navigator](ReportsStore &store) {
                    ReportsScreen *screen = makeScreen(store, environment);
                    // The screen is the connection's context, so the connection ends when the
                    // screen is destroyed.
                    QObject::connect(screen, &ReportsScreen::openSessionWindowRequested, screen,
                                     [navigator](const QString &sessionId) {
                                         navigator().openSessionWindow(SessionRef{sessionId});
                                     });
                    return screen;
                });
        }),
    };
}

} // namespace ReportsScreens
