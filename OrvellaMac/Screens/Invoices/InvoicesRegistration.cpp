/*
 * Registers the two invoice screens with navigation. The virtual invoices sidebar item builds the
 * list screen in its store host. The "virtualInvoice" route builds the detail page for the id that
 * the route carries.
 */
#include "InvoicesRegistration.h"

#include "VirtualInvoiceDetailScreen.h"
#include "VirtualInvoicesScreen.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "UI/StoreHost.h"

namespace InvoicesScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::virtualInvoices, [](const ScreenContext &context) -> QWidget * {
            return VirtualInvoicesScreen::host(context.environment, context.storage);
        }),
        ScreenRegistration::route(QStringLiteral("virtualInvoice"), [](const ScreenContext &context, const MacRoute &route) -> QWidget * {
            // A route of another kind under this name gives no widget.
            const auto *invoice = std::get_if<MacRoute::VirtualInvoice>(&route.value);
            return invoice ? VirtualInvoiceDetailScreen::host(context.environment, invoice->id) : nullptr;
        }),
    };
}

} // namespace InvoicesScreens
