#pragma once

#include "SessionSummaryContext.h"

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"

// The "Pull Requests" card of the summary: one row per linked pull request ("repo#12"), a link
// when its address is http or https, its creation time, and "Copy Link" in its context menu,
// which copies the stored address whatever it is. The summary page owns it.
class SessionPullRequestsCard : public DashboardCard
{
    Q_OBJECT

public:
    SessionPullRequestsCard(const std::vector<SessionPullRequestData> &pullRequests,
                            const SessionSummaryContext &context, QWidget *parent = nullptr);

    // The web address a row links to, or none when its address is not an http(s) link.
    static std::optional<QUrl> linkTarget(const QString &url);

private:
    static QWidget *buildContent(const std::vector<SessionPullRequestData> &pullRequests,
                                 const SessionSummaryContext &context);
};
