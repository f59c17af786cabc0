#pragma once

#include "Stores/LoadableResource.h"
#include "Stores/Teams/TeamInvitationItem.h"
#include "UI/SheetDialog.h"

#include <functional>
#include <memory>

class LoadStateView;
class QHBoxLayout;
class QNetworkAccessManager;
class BusyIndicator;
class QPushButton;
class QVBoxLayout;
class TeamsStore;

// The invitation of a link's token: loads it into a resource of its own, shows it as a card to
// accept or decline, or says why it can no longer be answered; 460 × 400. Every request carries
// the link's token. An acceptance is handed to onAccepted (the main window selects the team and
// shows it) before the sheet closes.
class TeamInviteSheet : public SheetDialog
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    TeamInviteSheet(std::shared_ptr<TeamsStore> store, QString token, std::function<void(qint64 teamId)> onAccepted,
                    QNetworkAccessManager *images = nullptr, Clock now = &QDateTime::currentDateTimeUtc,
                    QWidget *parent = nullptr);
    ~TeamInviteSheet() override;

    // The loaded invitation while it can still be answered.
    std::optional<TeamInvitationItem> openInvitation() const;
    bool isResponding() const { return m_isResponding; }
    void respond(bool accept);
    LoadStateView *loadStateView() const { return m_loadState; }

    // "Invitation Expired" once the expiry has passed, else "Invitation No Longer Open".
    static QString closedTitle(const TeamInvitationItem &invitation, const QDateTime &now);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    using Resource = LoadableResource<TeamInvitationItem>;

    void rebuild();
    void updateButtons();
    QWidget *buildCard(const TeamInvitationItem &invitation);
    void setResponding(bool responding);

    std::shared_ptr<TeamsStore> m_store;
    QString m_token;
    std::function<void(qint64)> m_onAccepted;
    QNetworkAccessManager *m_images;
    Clock m_now;
    std::unique_ptr<Resource> m_invitation;
    LoadStateView *m_loadState;
    QVBoxLayout *m_contentLayout;
    BusyIndicator *m_progress;
    QPushButton *m_close;
    QPushButton *m_decline;
    QPushButton *m_accept;
    bool m_isResponding = false;
};
