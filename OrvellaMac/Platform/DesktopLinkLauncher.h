#pragma once

#include "LinkLauncher.h"

#include <QString>

#include <chrono>

// The desktop's URL handlers through xdg-open: the default browser for web links, the
// registered handler of the scheme for the others. The link goes to xdg-open as its argument
// and nowhere else: a launch that fails is logged by scheme and host, never with its path or
// query (which may hold the user's login).
//
// The link counts as opened when the opener exits without an error, or is still running after
// `settle`: on some desktops xdg-open runs the browser itself and returns only when it quits.
// A missing opener, one that cannot start, or one that exits with an error within that time
// (xdg-open when no application handles the link) is a failure.
class DesktopLinkLauncher : public LinkLauncher
{
public:
    static constexpr std::chrono::milliseconds defaultSettle{3000};

    // `opener` is the program that hands links to the desktop; tests give a script.
    explicit DesktopLinkLauncher(QString opener = QStringLiteral("xdg-open"),
                                 std::chrono::milliseconds settle = defaultSettle);

    void openInBrowser(const QUrl &url, Outcome outcome) override;
    void openWithSystem(const QUrl &url, Outcome outcome) override;

private:
    void launch(const QUrl &url, Outcome outcome);

    QString m_opener;
    std::chrono::milliseconds m_settle;
};
