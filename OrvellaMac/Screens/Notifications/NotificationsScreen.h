#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class MacEnvironment;
class MacNavigator;
class NotificationsContent;
class NotificationsStore;

// The main window's notifications page: the inbox for the "notifications" store of the
// signed-in account, which the sidebar's "Mark All as Read" shares. A new account's store
// brings a new inbox.
class NotificationsScreen : public QWidget
{
    Q_OBJECT

public:
    NotificationsScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator,
                        QWidget *parent = nullptr);
    ~NotificationsScreen() override;

    NotificationsContent *content() const { return m_content; }

    // The store the registry keeps for the account (made on first use, as the sidebar makes it).
    static std::shared_ptr<NotificationsStore> store(MacEnvironment &environment);

private:
    void rebuild();

    MacEnvironment &m_environment;
    std::function<MacNavigator()> m_navigator;
    std::shared_ptr<NotificationsStore> m_store;
    NotificationsContent *m_content = nullptr;
};
