/*
 * Both methods hand the URL to QDesktopServices and return whether it opened.
 */
#include "DesktopLinkLauncher.h"

#include <QDesktopServices>

bool DesktopLinkLauncher::openInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLinkLauncher::openWithSystem(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
