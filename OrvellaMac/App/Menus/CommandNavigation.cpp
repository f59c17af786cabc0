/*
 * Makes a new navigator on each call from the model's two routers and the window system.
 */
#include "CommandNavigation.h"

#include "App/Model/MacAppModel.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"

MacNavigator CommandNavigation::navigator() const
{
    return MacNavigator(model.router(), model.settingsRouter(), windows);
}
