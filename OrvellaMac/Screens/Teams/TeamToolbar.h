#pragma once

#include "Stores/Teams/TeamModels.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QNetworkAccessManager;
class QVBoxLayout;
class TeamsStore;

// The team page's pull-down of the user's teams, "All Teams…" and "New Team…", which it asks
// for through its signals. Its face is the current team (with a star when it is the default) or
// "Teams".
class TeamSwitcher : public QToolButton
{
    Q_OBJECT

public:
    TeamSwitcher(std::vector<TeamListItem> teams, std::optional<TeamListItem> current,
                 QNetworkAccessManager *images = nullptr, QWidget *parent = nullptr);

    // The face: the current team's name as written, or "Teams".
    QString faceTitle() const;
    QSize sizeHint() const override;

    // The symbol beside a team's menu entry: "checkmark" for the current team, else "star" for
    // the default one, else none.
    static QString entrySymbol(const TeamListItem &team, const std::optional<TeamListItem> &current);

Q_SIGNALS:
    void selectRequested(const TeamListItem &team);
    // "All Teams…".
    void showAllRequested();
    // "New Team…".
    void createRequested();

private:
    QLabel *m_title;
};

// The first five open invitations as compact rows, with "Show All…"; a popup frame 380 wide.
class InvitationsPopover : public QFrame
{
    Q_OBJECT

public:
    static constexpr int maximumRows = 5;

    InvitationsPopover(std::shared_ptr<TeamsStore> store, QNetworkAccessManager *images = nullptr,
                       QWidget *parent = nullptr);

    int rowCount() const;

Q_SIGNALS:
    // A row's invitation was accepted, also when the store's refresh had taken the row away.
    void invitationAccepted(qint64 teamId);
    void showAllRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    std::shared_ptr<TeamsStore> m_store;
    QNetworkAccessManager *m_images;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
};

// "Invitations" with the count of open invitations as a badge; opens InvitationsPopover and
// passes on what it asks for.
class TeamInvitationsButton : public QToolButton
{
    Q_OBJECT

public:
    TeamInvitationsButton(std::shared_ptr<TeamsStore> store, QNetworkAccessManager *images = nullptr,
                          QWidget *parent = nullptr);

    qint64 pendingCount() const;
    QLabel *badge() const { return m_badge; }
    InvitationsPopover *popover() const { return m_popover; }
    void togglePopover();

Q_SIGNALS:
    void invitationAccepted(qint64 teamId);
    // The popover's "Show All…", after it closed.
    void showAllRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void placeBadge();

    std::shared_ptr<TeamsStore> m_store;
    QNetworkAccessManager *m_images;
    QLabel *m_badge;
    QPointer<InvitationsPopover> m_popover;
};
