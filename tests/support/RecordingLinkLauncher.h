#pragma once

#include "Platform/LinkLauncher.h"

#include <QList>

// A launcher for tests: records every link handed to it, and which road it took.
class RecordingLinkLauncher : public LinkLauncher
{
public:
    bool openInBrowser(const QUrl &url) override
    {
        browserLinks.append(url);
        return succeeds;
    }
    bool openWithSystem(const QUrl &url) override
    {
        systemLinks.append(url);
        return succeeds;
    }

    QList<QUrl> browserLinks;
    QList<QUrl> systemLinks;
    bool succeeds = true;
};
