/*
 * Supplies the two functions the dotfiles store host takes: one made by accountStoreMaker for
 * DotfilesStore, and one that builds a DotfilesScreen over that store with the window's scene
 * storage.
 */
#include "DotfilesScreenFactory.h"

#include "DotfilesScreen.h"

#include "App/Model/MacEnvironment.h"
#include "UI/AccountStoreMaker.h"
#include "UI/ListScreenContent.h"

namespace DotfilesScreens {

std::function<DotfilesStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<DotfilesStore>(environment);
}

std::function<QWidget *(DotfilesStore &)> content(MacEnvironment &environment, const SceneStorage &scene)
{
    return listScreenContent<DotfilesScreen, DotfilesStore>(environment, scene);
}

} // namespace DotfilesScreens
