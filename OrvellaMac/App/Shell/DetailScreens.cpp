#include "DetailScreens.h"

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacSidebarItem.h"

#include <QWidget>

namespace DetailScreens {

QWidget *createRootScreen(MacSidebarItem item, const Context &context)
{
    Q_UNUSED(context)
    switch (item) {
    default:
        return nullptr;
    }
}

QWidget *createRouteScreen(const MacRoute &route, MacSidebarItem item, const Context &context)
{
    Q_UNUSED(route)
    Q_UNUSED(item)
    Q_UNUSED(context)
    return nullptr;
}

} // namespace DetailScreens
