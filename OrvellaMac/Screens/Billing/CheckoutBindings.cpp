/*
 * Each binding sets the button's enabled state from the coordinator once, then again on every
 * matching change signal. The button is the connection's context, so the connection ends with the
 * button, and the coordinator is read through a QPointer only while it still exists.
 */
#include "CheckoutBindings.h"

#include "Stores/Billing/CheckoutCoordinator.h"

#include <QAbstractButton>
#include <QPointer>

namespace CheckoutBindings {

void enableWithLogin(QAbstractButton *button, CheckoutCoordinator &checkout)
{
    button->setEnabled(checkout.hasLogin());
    QPointer<CheckoutCoordinator> coordinator(&checkout);
    // The button is the context: the connection ends with it.
    QObject::connect(&checkout, &CheckoutCoordinator::currentLoginChanged, button, [button, coordinator] {
        if (coordinator)
            button->setEnabled(coordinator->hasLogin());
    });
}

void enableWhileIdle(QAbstractButton *button, CheckoutCoordinator &checkout)
{
    // Inverted: the button is disabled for as long as isWorking is true.
    button->setEnabled(!checkout.isWorking());
    QPointer<CheckoutCoordinator> coordinator(&checkout);
    QObject::connect(&checkout, &CheckoutCoordinator::isWorkingChanged, button, [button, coordinator] {
        if (coordinator)
            button->setEnabled(!coordinator->isWorking());
    });
}

} // namespace CheckoutBindings
