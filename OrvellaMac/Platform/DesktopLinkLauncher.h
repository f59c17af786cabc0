#pragma once

#include "LinkLauncher.h"

#include <QString>

// The desktop's URL handlers through xdg-open: the default browser for web links, the
// registered handler of the scheme for the others. The link goes to xdg-open as its argument
// and nowhere else: a launch that fails is logged by scheme and host, never with its path or
// query (which may hold the user's login).
class DesktopLinkLauncher : public LinkLauncher
{
public:
    // `opener` is the program that hands links to the desktop; tests give a script.
    explicit DesktopLinkLauncher(QString opener = QStringLiteral("xdg-open"));

    bool openInBrowser(const QUrl &url) override;
    bool openWithSystem(const QUrl &url) override;

private:
    bool launch(const QUrl &url);

    QString m_opener;
};
