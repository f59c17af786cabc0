#include "CommandNavigation.h"

#include "App/Model/MacAppModel.h"

MacNavigator CommandNavigation::navigator() const
{
    return MacNavigator(model.router(), model.settingsRouter(), windows);
}
