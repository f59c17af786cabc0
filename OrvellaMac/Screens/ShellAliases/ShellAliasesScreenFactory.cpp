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
        ShellAliasesScreen::Context context{listScreenContext(*env, scene)};
        context.setUpThisMac = [navigator] { navigator().openSettings(SettingsPane::thisMac); };
        return new ShellAliasesScreen(store, std::move(context));
    };
}

} // namespace ShellAliasesScreens
