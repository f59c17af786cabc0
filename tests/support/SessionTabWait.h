#pragma once

#include "App/Shell/SessionWindow.h"
#include "App/Shell/SessionWindowRoot.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Stores/Timeline/SessionTimelineStore.h"

#include <QTest>

// Shows `tab` of a session window once its session has loaded, and the timeline once its events
// have too. False when either does not arrive within ten seconds.
inline bool showSessionTab(SessionWindow *window, SessionTab tab)
{
    SessionWorkspaceContent *content = window->root()->workspace()->content();
    if (!QTest::qWaitFor([content] { return content->session(); }, 10000))
        return false;
    content->selectTab(tab);
    return tab != SessionTab::timeline
           || QTest::qWaitFor([content] { return content->timelineStore().events().hasValue(); }, 10000);
}
