#pragma once

#include <QUrl>

// Opens a web page in the user's browser. The application's browser opener implements it with
// its scheme allow-list; tests record the pages instead.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False when the page could not be opened.
    virtual bool openUrl(const QUrl &url) = 0;
};
