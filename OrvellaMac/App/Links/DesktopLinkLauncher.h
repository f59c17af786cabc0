#pragma once

#include "LinkLauncher.h"

// The desktop's URL handlers (xdg-open through QDesktopServices): the default browser for web
// links, the registered handler of the scheme for the others.
class DesktopLinkLauncher : public LinkLauncher
{
public:
    bool openInBrowser(const QUrl &url) override;
    bool openWithSystem(const QUrl &url) override;
};
