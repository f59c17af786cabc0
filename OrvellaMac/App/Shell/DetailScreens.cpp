/*
 * Maps sidebar items and routes to new screen widgets with fixed switches, giving null for
 * anything not listed.
 */
#include "DetailScreens.h"

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Screens/Billing/AccountScreen.h"
#include "Screens/Billing/ComparePlansScreen.h"
#include "Screens/Billing/PlanBillingScreen.h"
#include "Screens/Invoices/VirtualInvoiceDetailScreen.h"
#include "Screens/Invoices/VirtualInvoicesScreen.h"
#include "Screens/SecurityLog/SecurityLogScreen.h"

#include <QWidget>

namespace DetailScreens {

QWidget *createRootScreen(MacSidebarItem item, const Context &context)
{
    MacEnvironment &environment = context.environment;
    switch (item) {
    case MacSidebarItem::account:
        return new AccountScreen(environment, context.navigator);
    case MacSidebarItem::virtualInvoices:
        return new VirtualInvoicesScreen(environment);
    // Items other than account and virtual invoices have no root screen here.
    default:
        return nullptr;
    }
}

QWidget *createRouteScreen(const MacRoute &route, MacSidebarItem item, const Context &context)
{
    // The item is ignored; the route's alternative alone picks the screen.
    Q_UNUSED(item)
    MacEnvironment &environment = context.environment;
    if (std::holds_alternative<MacRoute::Plans>(route.value))
        return new ComparePlansScreen(environment);
    if (std::holds_alternative<MacRoute::Billing>(route.value))
        return new PlanBillingScreen(environment);
    // Only the invoice case carries data used here, its id.
    if (const auto *invoice = std::get_if<MacRoute::VirtualInvoice>(&route.value))
        return new VirtualInvoiceDetailScreen(environment, invoice->id);
    if (std::holds_alternative<MacRoute::AuditLog>(route.value))
        return new SecurityLogScreen(environment);
    // Any other route alternative gives null.
    return nullptr;
}

} // namespace DetailScreens
