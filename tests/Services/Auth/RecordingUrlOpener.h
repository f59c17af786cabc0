#pragma once

#include "Platform/UrlOpener.h"

#include <QList>

// Records the pages the code under test opens instead of starting a browser.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return opens;
    }

    QList<QUrl> opened;
    bool opens = true;
};
