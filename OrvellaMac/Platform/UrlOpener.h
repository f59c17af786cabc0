#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// Opens a web page in the user's browser. The application's browser opener implements it with
// its scheme allow-list; tests record the pages instead.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False when the page was refused or is known at once not to have opened.
    virtual bool openUrl(const QUrl &url) = 0;
    // Opens the page and calls `opened` with whether the desktop took it, while `context` lives,
    // for work that only makes sense once the page is open. Openers that know the outcome at
    // once report it at once.
    virtual void openUrlThen(const QUrl &url, QObject *context, std::function<void(bool opened)> opened)
    {
        const bool result = openUrl(url);
        if (context)
            opened(result);
    }
};
