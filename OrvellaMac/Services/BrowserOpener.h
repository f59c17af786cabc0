#pragma once

#include "Platform/UrlOpener.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

class LinkLauncher;

// The one way links leave the application: only the schemes "http", "https", "mailto" and
// "orvella" are opened; web links go to the browser, the others to the system's handler.
// Refusals and failures are logged by scheme and host only, and a link the desktop could not
// open is announced, so that the windows can say so. The application model owns it.
class BrowserOpener : public QObject, public UrlOpener
{
    Q_OBJECT

public:
    explicit BrowserOpener(LinkLauncher &launcher, QObject *parent = nullptr);

    void open(const QUrl &url);
    // False when the link was refused or the desktop is known at once not to have opened it.
    bool openUrl(const QUrl &url) override;
    void openUrlThen(const QUrl &url, QObject *context, std::function<void(bool opened)> opened) override;

    static const QSet<QString> &allowedSchemes();
    // "https://host", "a mailto: link" or "a link without a scheme": never a path or query.
    static QString logDescription(const QUrl &url);

Q_SIGNALS:
    // An allowed link that the desktop could not open (no browser, no handler for its scheme).
    void openFailed(const QUrl &url);

private:
    bool launch(const QUrl &url, QObject *context, std::function<void(bool opened)> opened);

    LinkLauncher &m_launcher;
};
