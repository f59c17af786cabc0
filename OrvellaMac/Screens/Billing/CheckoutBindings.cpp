#include "CheckoutBindings.h"

#include "Stores/Billing/CheckoutCoordinator.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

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
    button->setEnabled(!checkout.isWorking());
    QPointer<CheckoutCoordinator> coordinator(&checkout);
    QObject::connect(&checkout, &CheckoutCoordinator::isWorkingChanged, button, [button, coordinator] {
        if (coordinator)
            button->setEnabled(!coordinator->isWorking());
    });
}

void keepScrollPosition(const QScrollArea *previous, QScrollArea *fresh)
{
    if (!previous || !fresh)
        return;
    const int vertical = previous->verticalScrollBar()->value();
    const int horizontal = previous->horizontalScrollBar()->value();
    // The new page has no range until it is laid out; the position is taken up as the range
    // grows to hold it, and given up once reached or once the user scrolls elsewhere.
    auto follow = [](QScrollBar *bar, int target) {
        if (target <= 0)
            return;
        bar->setValue(target);
        if (bar->value() == target)
            return;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, target, connection](int, int maximum) {
            bar->setValue(std::min(target, maximum));
            if (maximum >= target)
                QObject::disconnect(*connection);
        });
        auto moved = std::make_shared<QMetaObject::Connection>();
        *moved = QObject::connect(bar, &QScrollBar::actionTriggered, bar, [connection, moved](int) {
            QObject::disconnect(*connection);
            QObject::disconnect(*moved);
        });
    };
    follow(fresh->verticalScrollBar(), vertical);
    follow(fresh->horizontalScrollBar(), horizontal);
}

} // namespace CheckoutBindings
