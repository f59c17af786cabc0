#pragma once

// What a change of account needs of the main window's navigation. The application model calls
// it when the account signs in or out, or confirms an upgrade; the router implements it.
class AccountNavigation
{
public:
    virtual ~AccountNavigation() = default;

    // A confirmed purchase shows its confirmation sheet.
    virtual void showUpgradeConfirmed() = 0;
    // Back to the first screen with nothing of the previous account; a link that is still
    // waiting for the window opens once it is ready when `keepPendingLink` is true.
    virtual void startOver(bool keepPendingLink) = 0;
};
