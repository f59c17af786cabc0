/*
 * The widget-free choices of the session workspace: which tab it opens on and keeps after a
 * request, its title and subtitle, the tab picker's help, and the three metric texts of the
 * summary inspector. Each function reads only its arguments, so each can be tested without a
 * window.
 */
#include "SessionWorkspaceRules.h"

#include "Core/Formatters.h"
#include "Stores/Sessions/SessionDetailData.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>

#include <cmath>

namespace SessionWorkspaceRules {

namespace {

// Texts in the "SessionWorkspace" context.
struct SessionWorkspaceTr
{
    // Gives `tr` the "SessionWorkspace" context, so the texts below are looked up there in
    // translations.
    Q_DECLARE_TR_FUNCTIONS(SessionWorkspace)
};

} // namespace

SessionTab initialTab(SessionTab given, const std::optional<QString> &focusPromptId)
{
    // Any focus prompt id, whatever its text, opens the Timeline, because the prompt can only be
    // brought into view there.
    return focusPromptId ? SessionTab::timeline : given;
}

SessionTab requestedTab(SessionTab current, SessionTab requested, bool isArchived)
{
    // A refused request returns the current tab rather than Summary, so a request for the Timeline
    // of an archived session changes nothing.
    if (requested == SessionTab::timeline && isArchived)
        return current;
    return requested;
}

QString navigationTitle(const SessionDetailData *session)
{
    return session ? session->displayTitle() : SessionWorkspaceTr::tr("Session");
}

QString navigationSubtitle(const SessionDetailData *session)
{
    if (!session || !session->projectPath)
        return {};
    return abbreviateHomePath(*session->projectPath);
}

QString pickerHelp(bool isArchived)
{
    return isArchived ? SessionWorkspaceTr::tr("Archived sessions have no timeline") : SessionWorkspaceTr::tr("Summary or Timeline");
}

QString costMetricText(double cost)
{
    // Only positive amounts under a cent get the marker: 0.004 gives "<$0.01", while 0 gives
    // "$0.00".
    if (cost > 0 && cost < 0.01)
        return QStringLiteral("<$0.01");
    return QString::asprintf("$%.2f", cost);
}

QString tokensMetricText(double tokens)
{
    // NaN and the infinities have no rounded value, so they show as a count of 0.
    if (!std::isfinite(tokens))
        return formatCompactCount(0);
    // 9.0e18 stays inside the range of long long, whose limit is about 9.22e18, so `llround`
    // cannot overflow on a huge total.
    const double clamped = std::clamp(tokens, -9.0e18, 9.0e18);
    return formatCompactCount(std::llround(clamped));
}

std::vector<InspectorMetric> summaryMetrics(const SessionDetailData &session)
{
    return {{SharedVocabulary::duration(), formatCompactDuration(session.duration)},
            {SharedVocabulary::tokens(), tokensMetricText(session.totalTokens)},
            {SharedVocabulary::cost(), costMetricText(session.totalCost)}};
}

} // namespace SessionWorkspaceRules
