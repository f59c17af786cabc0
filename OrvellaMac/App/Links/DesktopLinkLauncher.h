#pragma once

#include "LinkLauncher.h"

// The desktop's URL handlers (xdg-open through QDesktopServices): the default browser for web
// links, the registered handler of the scheme for the others.
class DesktopLinkLauncher : public LinkLauncher
{
public:
    // Asks xdg-mime for the handler of https links; none when it is missing or is this
    // application's own desktop entry.
    bool hasDefaultBrowser() const override;
    bool openInBrowser(const QUrl &url) override;
    bool openWithSystem(const QUrl &url) override;
};
