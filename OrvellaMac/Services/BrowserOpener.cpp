/*
 * Filters each outgoing link by scheme and hands the allowed ones to the launcher: web links take
 * its browser road, the rest the system's handler. open, openUrl and openUrlThen all go through
 * launch. Launch gets the outcome through one report callback that can run before the launcher
 * returns or much later. QPointer guards keep a late outcome from reaching an opener or caller
 * context that has gone.
 */
#include "BrowserOpener.h"

#include "Platform/LinkLauncher.h"
#include "Core/LogCategory.h"

#include <QPointer>

#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcBrowserOpener, "BrowserOpener")

BrowserOpener::BrowserOpener(LinkLauncher &launcher, QObject *parent) : QObject(parent), m_launcher(launcher) {}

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
    return launch(url, nullptr, {});
}

void BrowserOpener::openUrlThen(const QUrl &url, QObject *context, std::function<void(bool opened)> opened)
{
    launch(url, context, std::move(opened));
}

bool BrowserOpener::launch(const QUrl &url, QObject *context, std::function<void(bool opened)> opened)
{
    const QString description = logDescription(url);
    const QString scheme = url.scheme().toLower();
    // The scheme is lowered first, so "HTTPS" passes like "https". A refused link reports false to
    // the callback only when a context was given, the same rule the report lambda keeps.
    if (scheme.isEmpty() || !allowedSchemes().contains(scheme)) {
        logCritical(lcBrowserOpener, "Refusing to open %s: the scheme isn't allowed", qUtf8Printable(description));
        if (context && opened)
            opened(false);
        return false;
    }
    // The outcome may come before the launcher returns (a launcher that knows at once) or long
    // after, when this opener or the caller's context may be gone.
    auto known = std::make_shared<std::optional<bool>>();
    // `known` is shared so launch can see a result that the launcher reported synchronously.
    // `wanted` records whether a context was passed at all, so a null context never gets a
    // callback.
    auto report = [self = QPointer<BrowserOpener>(this), receiver = QPointer<QObject>(context), wanted = context != nullptr,
                   opened = std::move(opened), known, url, description](bool ok) {
        *known = ok;
        // openFailed is emitted only while this opener still exists.
        if (!ok && self) {
            logCritical(lcBrowserOpener, "Opening %s failed: %s", qUtf8Printable(description), "the desktop could not open it");
            Q_EMIT self->openFailed(url);
        }
        if (wanted && receiver && opened)
            opened(ok);
    };
    // The desktop has one road for web links (xdg-open picks the default browser), so there
    // is no separate fallback for a missing default browser.
    const bool isWeb = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (isWeb)
        m_launcher.openInBrowser(url, std::move(report));
    else
        m_launcher.openWithSystem(url, std::move(report));
    // A result reported synchronously is returned as it is. Otherwise the outcome is still unknown
    // and true is returned, and a later failure arrives only through openFailed and the callback.
    return known->value_or(true);
}

#include "moc_BrowserOpener.cpp"
