#pragma once

#include "UI/ContentUnavailableView.h"

#include <QWidget>

class QPushButton;

// The team page without any team: "No Team Yet" with "Create Team…" and "View Invitations".
class TeamEmptyView : public ContentUnavailableView
{
    Q_OBJECT

public:
    explicit TeamEmptyView(qint64 invitationCount, QWidget *parent = nullptr);

    QPushButton *invitationsButton() const { return m_invitations; }
    void setInvitationCount(qint64 count);

Q_SIGNALS:
    // "Create Team…".
    void createRequested();
    // "View Invitations".
    void showInvitationsRequested();

private:
    QPushButton *m_invitations;
};

// The placeholder of a team's detail while it loads, laid out like the detail.
class TeamSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit TeamSkeleton(QWidget *parent = nullptr);
};
