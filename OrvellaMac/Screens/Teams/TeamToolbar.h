#pragma once

#include "Stores/Teams/TeamModels.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QNetworkAccessManager;
class QVBoxLayout;
class TeamsStore;

// The team page's pull-down of the user's teams, "All Teams…" and "New Team…". Its face is
// the current team (with a star when it is the default) or "Teams".
class TeamSwitcher : public QToolButton
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(const TeamListItem &)> onSelect;
        std::function<void()> onShowAll;
        std::function<void()> onCreate;
    };

    TeamSwitcher(std::vector<TeamListItem> teams, std::optional<TeamListItem> current, Actions actions,
                 QNetworkAccessManager *images = nullptr, QWidget *parent = nullptr);

    // The face: the current team's name as written, or "Teams".
    QString faceTitle() const;
    QSize sizeHint() const override;

    // The symbol beside a team's menu entry: "checkmark" for the current team, else "star" for
    // the default one, else none.
    static QString entrySymbol(const TeamListItem &team, const std::optional<TeamListItem> &current);

private:
    QLabel *m_title;
};

// The first five open invitations as compact rows, with "Show All…"; a popup frame 380 wide.
class InvitationsPopover : public QFrame
{
    Q_OBJECT

public:
    static constexpr int maximumRows = 5;

    InvitationsPopover(std::shared_ptr<TeamsStore> store, std::function<void(qint64)> onAccepted,
                       std::function<void()> onShowAll, QNetworkAccessManager *images = nullptr,
                       QWidget *parent = nullptr);

    int rowCount() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    std::shared_ptr<TeamsStore> m_store;
    std::function<void(qint64)> m_onAccepted;
    QNetworkAccessManager *m_images;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
};

// "Invitations" with the count of open invitations as a badge; opens InvitationsPopover.
class TeamInvitationsButton : public QToolButton
{
    Q_OBJECT

public:
    TeamInvitationsButton(std::shared_ptr<TeamsStore> store, std::function<void(qint64)> onAccepted,
                          std::function<void()> onShowAllInvitations, QNetworkAccessManager *images = nullptr,
                          QWidget *parent = nullptr);

    qint64 pendingCount() const;
    QLabel *badge() const { return m_badge; }
    InvitationsPopover *popover() const { return m_popover; }
    void togglePopover();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void placeBadge();

    std::shared_ptr<TeamsStore> m_store;
    std::function<void(qint64)> m_onAccepted;
    std::function<void()> m_onShowAll;
    QNetworkAccessManager *m_images;
    QLabel *m_badge;
    QPointer<InvitationsPopover> m_popover;
};
