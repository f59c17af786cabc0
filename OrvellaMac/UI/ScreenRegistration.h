#pragma once

#include "App/Model/SceneStorage.h"
#include "Stores/Navigation/SidebarItemInfo.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class MacEnvironment;
class MacNavigator;
class QWidget;
struct MacRoute;

// What a feature's screen is made with: the application's environment, a navigator for the
// window that shows it (made fresh for each use: it reads the window's state) and the window's
// own stored values, where each screen keeps its columns and inspector.
struct ScreenContext
{
    MacEnvironment &environment;
    std::function<MacNavigator()> navigator;
    SceneStorage storage;
};

// One screen a feature offers the main window's detail column, stated in the feature's own
// folder (`<Feature>Screens::registrations()` in <Feature>Registration.h): the root screen of a
// sidebar item (whose title, symbol, section, key, web page and links the folder's
// <Feature>SidebarItems.h states), or the screen of a route pushed above one, named by the
// route's case ("command", "project"). The build lists every folder's registrations for the
// window's detail host, which owns the screens they make.
struct ScreenRegistration
{
    using MakeRoot = std::function<QWidget *(const ScreenContext &)>;
    using MakeRoute = std::function<QWidget *(const ScreenContext &, const MacRoute &)>;

    static ScreenRegistration root(MacSidebarItem item, MakeRoot make)
    {
        return {item, {}, std::move(make), {}};
    }
    static ScreenRegistration route(QString caseName, MakeRoute make)
    {
        return {std::nullopt, std::move(caseName), {}, std::move(make)};
    }

    std::optional<MacSidebarItem> item;
    QString routeCase;
    MakeRoot makeRoot;
    MakeRoute makeRoute;
};

using ScreenRegistrations = QList<ScreenRegistration>;
