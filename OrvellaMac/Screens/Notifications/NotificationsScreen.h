#pragma once

#include "Stores/Notifications/NotificationsStore.h"
#include "UI/StoreHost.h"

#include <QWidget>

#include <functional>
#include <memory>

class MacEnvironment;
class MacNavigator;
class NotificationsContent;

// The main window's notifications page: the inbox for the "notifications" store of the
// signed-in account, which the sidebar's "Mark All as Read" shares. A new account's store
// brings a new inbox.
class NotificationsScreen : public StoreHost<NotificationsStore>
{
    Q_OBJECT

public:
    NotificationsScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator,
                        QWidget *parent = nullptr);

    NotificationsContent *content() const;

    // The store the registry keeps for the account (made on first use, as the sidebar makes it).
    static std::shared_ptr<NotificationsStore> store(MacEnvironment &environment);

private:
    static NotificationsStore *makeStore(MacEnvironment &environment);
    static NotificationsContent *makeContent(NotificationsStore &store, MacEnvironment &environment,
                                             const std::function<MacNavigator()> &navigator);
};
