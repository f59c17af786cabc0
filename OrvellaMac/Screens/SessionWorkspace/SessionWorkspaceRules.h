#pragma once

#include "App/Navigation/SessionTab.h"
#include "UI/InspectorPane.h"

#include <QString>

#include <optional>
#include <vector>

struct SessionDetailData;

// The session workspace's decisions that need no widget: the tab it opens on, which tab a
// request leaves it on, its titles and the summary inspector's three numbers.
namespace SessionWorkspaceRules {

// Timeline whenever a prompt is to be brought into view, else the given tab.
SessionTab initialTab(SessionTab given, const std::optional<QString> &focusPromptId);
// The tab after a request: the timeline of an archived session is refused.
SessionTab requestedTab(SessionTab current, SessionTab requested, bool isArchived);

// The session's title while loaded, else "Session"; the subtitle is the abbreviated project
// path while loaded, else empty.
QString navigationTitle(const SessionDetailData *session);
QString navigationSubtitle(const SessionDetailData *session);
// The tab picker's help.
QString pickerHelp(bool isArchived);

// "<$0.01" above 0 and below a cent, else "$%.2f".
QString costMetricText(double cost);
// The compact count of the total rounded half away from zero ("1.5K" for 1499.5).
QString tokensMetricText(double tokens);
// Duration, Tokens, Cost.
std::vector<InspectorMetric> summaryMetrics(const SessionDetailData &session);

} // namespace SessionWorkspaceRules
