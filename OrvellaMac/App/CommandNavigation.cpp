/*
 * Builds a fresh navigator over the model's two routers and the window system.
 */
#include "CommandNavigation.h"

#include "MacAppModel.h"

MacNavigator CommandNavigation::navigator() const
{
    return MacNavigator(model.router(), model.settingsRouter(), windows);
}
