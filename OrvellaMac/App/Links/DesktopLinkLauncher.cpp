#include "DesktopLinkLauncher.h"

#include <QDesktopServices>
#include <QProcess>

bool DesktopLinkLauncher::hasDefaultBrowser() const
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/https")});
    if (!query.waitForFinished(2000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        return false;
    }
    const QString handler = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    return !handler.isEmpty() && handler != QLatin1String("orvella-desktop.desktop");
}

bool DesktopLinkLauncher::openInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLinkLauncher::openWithSystem(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
