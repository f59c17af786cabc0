#pragma once

#include "Stores/Teams/TeamInvitationItem.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class BusyIndicator;
class QPushButton;
class TeamsStore;

// One received invitation with "Decline" and "Accept", in the sheet's form or the popover's
// compact one. The answer holds the store and the acceptance callback, so it completes even
// when the store's refresh has already taken the row away; the row itself is reached only
// through a guarded pointer.
class InvitationRow : public QWidget
{
    Q_OBJECT

public:
    InvitationRow(std::shared_ptr<TeamsStore> store, TeamInvitationItem invitation, bool isCompact,
                  std::function<void(qint64 teamId)> onAccepted, QNetworkAccessManager *images = nullptr,
                  QWidget *parent = nullptr);

    const TeamInvitationItem &invitation() const { return m_invitation; }
    bool isResponding() const { return m_isResponding; }
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *declineButton() const { return m_decline; }
    // Starts the answer; does nothing without a token.
    void respond(bool accept);

private:
    void setResponding(bool responding);

    std::shared_ptr<TeamsStore> m_store;
    TeamInvitationItem m_invitation;
    std::function<void(qint64)> m_onAccepted;
    bool m_isResponding = false;
    BusyIndicator *m_progress;
    QPushButton *m_decline;
    QPushButton *m_accept;
};
