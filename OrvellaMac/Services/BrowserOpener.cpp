#include "BrowserOpener.h"

#include "Platform/LinkLauncher.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBrowserOpener, "BrowserOpener")

BrowserOpener::BrowserOpener(LinkLauncher &launcher) : m_launcher(launcher) {}

const QSet<QString> &BrowserOpener::allowedSchemes()
{
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto"), QStringLiteral("orvella")};
    return schemes;
}

QString BrowserOpener::logDescription(const QUrl &url)
{
    if (url.scheme().isEmpty())
        return QStringLiteral("a link without a scheme");
    const QString scheme = url.scheme().toLower();
    const QString host = url.host(QUrl::FullyEncoded);
    if (!host.isEmpty())
        return scheme + QStringLiteral("://") + host;
    return QStringLiteral("a ") + scheme + QStringLiteral(": link");
}

void BrowserOpener::open(const QUrl &url)
{
    openUrl(url);
}

bool BrowserOpener::openUrl(const QUrl &url)
{
    const QString description = logDescription(url);
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty() || !allowedSchemes().contains(scheme)) {
        qCCritical(lcBrowserOpener, "Refusing to open %s: the scheme isn't allowed", qUtf8Printable(description));
        return false;
    }
    // The desktop has one road for web links (xdg-open picks the default browser), so there
    // is no separate fallback for a missing default browser.
    const bool isWeb = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool opened = isWeb ? m_launcher.openInBrowser(url) : m_launcher.openWithSystem(url);
    if (!opened && isWeb)
        qCCritical(lcBrowserOpener, "Opening %s failed: %s", qUtf8Printable(description), "the desktop could not open it");
    return opened;
}
