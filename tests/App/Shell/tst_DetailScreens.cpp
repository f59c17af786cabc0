#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacSidebarItem.h"
#include "App/Shell/Hosts/DetailScreens.h"

#include <QTest>

#include <utility>

namespace DetailScreensTests {

// One route of each case, in the order of the route's alternatives.
template<std::size_t... I>
QList<MacRoute> everyRouteCase(std::index_sequence<I...>)
{
    return {MacRoute{std::variant_alternative_t<I, MacRoute::Value>{}}...};
}

QList<MacRoute> everyRouteCase()
{
    return everyRouteCase(std::make_index_sequence<std::variant_size_v<MacRoute::Value>>());
}

} // namespace DetailScreensTests

using namespace DetailScreensTests;

// Every sidebar item and every route is registered by exactly one feature: the detail column has
// no placeholder to fall back on, and a second registration would be silently ignored.
class tst_DetailScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyItemAndRouteHasOneScreen()
    {
        const ScreenRegistrations registrations = DetailScreens::registrations();
        for (MacSidebarItem item : MacSidebarItems::all()) {
            const auto count = std::count_if(registrations.begin(), registrations.end(), [item](const ScreenRegistration &r) {
                return r.item == item && r.makeRoot;
            });
            QVERIFY2(count == 1, qPrintable(MacSidebarItems::rawValue(item)));
        }
        const QList<MacRoute> routes = everyRouteCase();
        for (const MacRoute &route : routes) {
            const auto count = std::count_if(registrations.begin(), registrations.end(), [&route](const ScreenRegistration &r) {
                return r.routeCase == route.caseName() && r.makeRoute;
            });
            QVERIFY2(count == 1, qPrintable(route.caseName()));
        }
        const auto roots = std::count_if(registrations.begin(), registrations.end(),
                                         [](const ScreenRegistration &r) { return r.item.has_value(); });
        QCOMPARE(roots, qsizetype(MacSidebarItems::all().size()));
        QCOMPARE(registrations.size() - roots, qsizetype(routes.size()));
    }
};

QTEST_MAIN(tst_DetailScreens)
#include "tst_DetailScreens.moc"
