#pragma once

#include "SessionPromptsCard.h"
#include "SessionSummaryContext.h"

#include "Stores/Sessions/SessionDetailData.h"

#include <QScrollArea>

class QBoxLayout;
class QVBoxLayout;

// The Summary tab of a session workspace: a scrolling page of the session's cards, the AI
// summary, prompts, pull requests and edited files in a main column and the metrics and
// "Session Info" in a 340-point side column from 880 points on; one column below that and before
// the first measurement. Loads nothing: it shows the session value it is given.
//
// The workspace creates it with the loaded session (SessionDetailStore::detail()'s value),
// whether the session has a timeline (not for an archived session, so no prompt offers it) and
// the window's context (browser opener, file reveal), and calls setSession() with each new value
// of the detail; the page keeps its measured width and scroll position across such updates. A
// prompt's "Show in Timeline" comes out as showInTimelineRequested.
class SessionSummaryView : public QScrollArea
{
    Q_OBJECT

public:
    SessionSummaryView(const SessionDetailData &session, bool timelineShown, SessionSummaryContext context,
                       QWidget *parent = nullptr);

    void setSession(const SessionDetailData &session);

    double measuredWidth() const { return m_width; }
    bool isTwoColumn() const;
    // The cards of each column, top to bottom, by object name (the pair block counts its cards).
    QStringList mainColumnCards() const;
    QStringList sideColumnCards() const;

Q_SIGNALS:
    void showInTimelineRequested(const QString &promptId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void applyWidth(double width);

    SessionDetailData m_session;
    bool m_timelineShown;
    SessionSummaryContext m_context;
    double m_width = 0;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_main = nullptr;
    QWidget *m_side = nullptr;
};
