#pragma once

class CheckoutCoordinator;
class QAbstractButton;

// Ties the billing pages' buttons to the checkout coordinator, so a button follows the login
// and a running checkout at once instead of on the page's next rebuild.
namespace CheckoutBindings {

// Enabled while a signed-in login is known.
void enableWithLogin(QAbstractButton *button, CheckoutCoordinator &checkout);
// Enabled while no checkout is being prepared.
void enableWhileIdle(QAbstractButton *button, CheckoutCoordinator &checkout);

} // namespace CheckoutBindings
