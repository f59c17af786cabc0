#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"

#include <functional>

class QLabel;
class QPushButton;

// Opens a prompt, by its timeline id, on the Timeline tab.
using ShowInTimeline = std::function<void(const QString &promptId)>;

// One numbered prompt: its text cut to three lines unless expanded (long prompts offer
// "Show more"), its time and model, "Show in Timeline" where the timeline knows it, and "Copy
// Prompt" in its context menu. The prompts card owns it.
class SessionPromptRow : public QWidget
{
    Q_OBJECT

public:
    SessionPromptRow(int number, const PromptData &prompt, ShowInTimeline showInTimeline, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Whether "Show in Timeline" is offered (callback present and a prompt id to show).
    bool offersShowInTimeline() const;
    // The items of the row's context menu, in order.
    QList<QAction *> menuActions() const { return actions(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showInTimeline();

    PromptData m_prompt;
    ShowInTimeline m_showInTimeline;
    bool m_expanded = false;
    QLabel *m_text = nullptr;
    QPushButton *m_toggle = nullptr;
};

// The "Prompts" card of the summary: every prompt of the session, numbered in list order.
class SessionPromptsCard : public DashboardCard
{
    Q_OBJECT

public:
    // Without `showInTimeline` (an archived session) no row offers "Show in Timeline".
    SessionPromptsCard(const std::vector<PromptData> &prompts, ShowInTimeline showInTimeline, QWidget *parent = nullptr);

private:
    static QWidget *buildContent(const std::vector<PromptData> &prompts, const ShowInTimeline &showInTimeline);
};
