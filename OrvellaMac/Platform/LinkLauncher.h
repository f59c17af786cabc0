#pragma once

#include <QUrl>

#include <functional>

// Hands a link that the browser opener has accepted to the desktop: web links to the user's
// browser, the others to the handler registered for their scheme. The application uses the
// desktop's launcher; tests record the links instead.
class LinkLauncher
{
public:
    // Called once, on the GUI thread, with whether the desktop took the link.
    using Outcome = std::function<void(bool opened)>;

    virtual ~LinkLauncher() = default;
    // Return at once; the outcome follows when the desktop has taken the link or failed to,
    // which may be before they return.
    virtual void openInBrowser(const QUrl &url, Outcome outcome) = 0;
    virtual void openWithSystem(const QUrl &url, Outcome outcome) = 0;
};
