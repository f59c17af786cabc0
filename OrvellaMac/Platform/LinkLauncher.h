#pragma once

#include <QUrl>

// Hands a link that the browser opener has accepted to the desktop: web links to the user's
// browser, the others to the handler registered for their scheme. The application uses the
// desktop's launcher; tests record the links instead.
class LinkLauncher
{
public:
    virtual ~LinkLauncher() = default;
    // False when the desktop could not open the link.
    virtual bool openInBrowser(const QUrl &url) = 0;
    virtual bool openWithSystem(const QUrl &url) = 0;
};
