#pragma once

#include "Core/LocalizedError.h"

#include <QString>

// A failed change of the login item, with the text the General pane shows.
class LoginItemError : public LocalizedError
{
public:
    explicit LoginItemError(QString description) : m_description(std::move(description)) {}
    QString errorDescription() const override { return m_description; }

private:
    QString m_description;
};

// Whether the application opens when the user logs in. The General pane reads the status and
// registers or unregisters the item; tests give it a fake.
class LoginItemService
{
public:
    enum class Status { NotRegistered = 0, Enabled = 1, RequiresApproval = 2, NotFound = 3 };

    virtual ~LoginItemService() = default;

    virtual Status status() const = 0;
    // Both throw LoginItemError when the change fails.
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
    // Opens the desktop's own list of login items, where approval is given.
    virtual void openLoginItemsSettings() = 0;
};

// The login item as an XDG autostart entry: "orvella-desktop.desktop" in the user's autostart
// folder, starting this executable. Only that file is ever written or removed. Approval is
// never needed on the desktop, so RequiresApproval does not occur; NotFound means the
// executable the entry would start does not exist.
class XdgAutostartLoginItem : public LoginItemService
{
public:
    static constexpr auto fileName = "orvella-desktop.desktop";

    // Defaults: "$XDG_CONFIG_HOME/autostart" and the running executable.
    explicit XdgAutostartLoginItem(QString autostartFolder = {}, QString executable = {});

    QString entryPath() const;

    Status status() const override;
    void registerItem() override;
    void unregisterItem() override;
    void openLoginItemsSettings() override {}

private:
    QString m_folder;
    QString m_executable;
};
