/*
 * Supplies the store host's two builders: makeStore creates the account's ShellAliasesStore, and
 * content makes a ShellAliasesScreen over a given store, with a list context from the environment
 * and scene.
 */
#include "ShellAliasesScreenFactory.h"

#include "ShellAliasesScreen.h"

#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/SettingsPane.h"
#include "UI/AccountStoreMaker.h"
#include "UI/ListScreenContent.h"

namespace ShellAliasesScreens {

std::function<ShellAliasesStore *()> makeStore(MacEnvironment &environment)
{
    return accountStoreMaker<ShellAliasesStore>(environment);
}

std::function<QWidget *(ShellAliasesStore &)> content(MacEnvironment &environment,
                                                      std::function<MacNavigator()> navigator, const SceneStorage &scene)
{
    MacEnvironment *env = &environment;
    return [env, navigator, scene](ShellAliasesStore &store) -> QWidget * {
        auto *screen = new ShellAliasesScreen(store, listScreenContext(*env, scene));
        QObject::connect(screen, &ShellAliasesScreen::setUpThisMacRequested, screen,
                         [navigator] { navigator().openSettings(SettingsPane::thisMac); });
        return screen;
    };
}

} // namespace ShellAliasesScreens
