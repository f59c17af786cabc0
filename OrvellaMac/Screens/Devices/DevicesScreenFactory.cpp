/*
 * Returns the two factories the devices screen needs: one that makes its HostsStore through
 * accountStoreMaker, and one that builds a DevicesScreen over that store with the window's scene
 * storage.
 */
#include "DevicesScreenFactory.h"

#include "DevicesScreen.h"

#include "App/Model/MacEnvironment.h"
#include "UI/AccountStoreMaker.h"
#include "UI/ListScreenContent.h"

namespace DevicesScreens {

std::function<HostsStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<HostsStore>(environment);
}

std::function<QWidget *(HostsStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    return listScreenContent<DevicesScreen, HostsStore>(environment, scene);
}

} // namespace DevicesScreens
