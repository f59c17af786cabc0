#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"

class QLabel;
class QPushButton;

// One numbered prompt: its text cut to three lines unless expanded (long prompts offer
// "Show more"), its time and model, "Show in Timeline" where the timeline knows it (which asks
// for the prompt, by its timeline id, on the Timeline tab), and "Copy Prompt" in its context
// menu. The prompts card owns it.
class SessionPromptRow : public QWidget
{
    Q_OBJECT

public:
    // Without `timelineShown` (an archived session) the row does not offer "Show in Timeline".
    SessionPromptRow(int number, const PromptData &prompt, bool timelineShown, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Whether "Show in Timeline" is offered (a timeline shown and a prompt id to show).
    bool offersShowInTimeline() const;
    // The items of the row's context menu, in order.
    QList<QAction *> menuActions() const { return actions(); }

Q_SIGNALS:
    void showInTimelineRequested(const QString &promptId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showInTimeline();

    PromptData m_prompt;
    bool m_timelineShown;
    bool m_expanded = false;
    QLabel *m_text = nullptr;
    QPushButton *m_toggle = nullptr;
};

// The "Prompts" card of the summary: every prompt of the session, numbered in list order.
class SessionPromptsCard : public DashboardCard
{
    Q_OBJECT

public:
    // Without `timelineShown` (an archived session) no row offers "Show in Timeline".
    SessionPromptsCard(const std::vector<PromptData> &prompts, bool timelineShown, QWidget *parent = nullptr);

Q_SIGNALS:
    // A row's "Show in Timeline".
    void showInTimelineRequested(const QString &promptId);

private:
    static QWidget *buildContent(const std::vector<PromptData> &prompts, bool timelineShown);
};
