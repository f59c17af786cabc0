#pragma once

#include "Platform/UrlOpener.h"

#include <QSet>
#include <QString>
#include <QUrl>

class LinkLauncher;

// The one way links leave the application: only the schemes "http", "https", "mailto" and
// "orvella" are opened; web links go to the browser, the others to the system's handler.
// Refusals and failures are logged by scheme and host only. The application model owns it.
class BrowserOpener : public UrlOpener
{
public:
    explicit BrowserOpener(LinkLauncher &launcher);

    void open(const QUrl &url);
    // True when the link was accepted and the desktop took it.
    bool openUrl(const QUrl &url) override;

    static const QSet<QString> &allowedSchemes();
    // "https://host", "a mailto: link" or "a link without a scheme": never a path or query.
    static QString logDescription(const QUrl &url);

private:
    LinkLauncher &m_launcher;
};
