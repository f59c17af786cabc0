#pragma once

#include <functional>

class CheckoutCoordinator;
class QAbstractButton;
class QScrollArea;
class QWidget;

// Ties the billing pages' buttons to the checkout coordinator, so a button follows the login
// and a running checkout at once instead of on the page's next rebuild; and carries a page's
// scroll position over to the page that replaces it, as when the language changes.
namespace CheckoutBindings {

// Enabled while a signed-in login is known.
void enableWithLogin(QAbstractButton *button, CheckoutCoordinator &checkout);
// Enabled while no checkout is being prepared.
void enableWhileIdle(QAbstractButton *button, CheckoutCoordinator &checkout);
// Scrolls `fresh` to where `previous` was, once `fresh` has laid out enough to get there.
void keepScrollPosition(const QScrollArea *previous, QScrollArea *fresh);

} // namespace CheckoutBindings
