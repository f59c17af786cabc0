#pragma once

#include "Platform/LinkLauncher.h"

#include <QList>

// A launcher for tests: records every link handed to it, and which road it took, and reports
// the outcome at once.
class RecordingLinkLauncher : public LinkLauncher
{
public:
    void openInBrowser(const QUrl &url, Outcome outcome) override
    {
        browserLinks.append(url);
        outcome(succeeds);
    }
    void openWithSystem(const QUrl &url, Outcome outcome) override
    {
        systemLinks.append(url);
        outcome(succeeds);
    }

    QList<QUrl> browserLinks;
    QList<QUrl> systemLinks;
    bool succeeds = true;
};
