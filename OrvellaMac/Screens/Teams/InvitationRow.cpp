/*
 * Shows one received team invitation as a row with the team avatar, the name, the inviter line and
 * an optional slogan, followed by Decline and Accept, and sends the answer to the TeamsStore.
 * respond() marks the row busy and then starts a detached coroutine. That coroutine holds copies
 * of the store, the token and the callbacks, and reaches the row only through a QPointer.
 * setResponding keeps the spinner and both buttons in step, and the buttons stay disabled whenever
 * the invitation has no token.
 */
#include "InvitationRow.h"

#include "Stores/StoreError.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/Badges.h"
#include "UI/BusyIndicator.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/UserAvatarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "Invited by <name> · expires <date>": the inviter's name matters more than the date, so a line
// too long for the row wraps (the name shows whole) and the date, last, is what gives way when
// even the lines allowed are not enough.
QString invitedByText(const TeamInvitationItem &invitation)
{
    // The expiry is converted to local time before its date is taken, so the day shown is the
    // user's own.
    const QString date = QLocale().toString(invitation.expiresAt.toLocalTime().date(), QLocale::ShortFormat);
    return InvitationRow::tr("Invited by %1").arg(invitation.inviterName) + InvitationRow::tr(" · expires %1").arg(date);
}

QCoro::Task<> answer(std::shared_ptr<TeamsStore> store, QString token, bool accept, qint64 teamId,
                     std::function<void(qint64)> onAccepted, QPointer<InvitationRow> row,
                     std::function<void(bool)> setResponding)
{
    // The alert title follows the answer that was chosen.
    const QString failureTitle = accept ? InvitationRow::tr("Couldn't Accept the Invitation")
                                        : InvitationRow::tr("Couldn't Decline the Invitation");
    // answered is true only when the store call succeeded, so onAccepted runs only for a
    // successful accept that has a callback; a decline never calls it.
    const bool answered = co_await alertOnFailure(store->respondToInvitation(token, accept), row, failureTitle);
    if (answered && accept && onAccepted)
        onAccepted(teamId);
    // The row may have been destroyed during the await, and then the reset is skipped.
    if (row)
        setResponding(false);
}

} // namespace

InvitationRow::InvitationRow(std::shared_ptr<TeamsStore> store, TeamInvitationItem invitation, bool isCompact,
                             std::function<void(qint64)> onAccepted, QNetworkAccessManager *images, QWidget *parent)
    : QWidget(parent), m_store(std::move(store)), m_invitation(std::move(invitation)), m_onAccepted(std::move(onAccepted))
{
    setObjectName(QStringLiteral("invitationRow"));
    auto *row = Layouts::row(this, 10, QMargins(0, 4, 0, 4));
    // The avatar is 28 in the compact form and 36 in the sheet's form.
    row->addWidget(new UserAvatarView(images, m_invitation.teamAvatarURL, isCompact ? 28 : 36, m_invitation.teamName));

    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    // The name and slogan are cut to one line, so the buttons keep their room in the popover's
    // narrow rows.
    QLabel *name
        = Labels::weighted(Labels::clamped(m_invitation.teamName, 1, nullptr, QStringLiteral("invitationTeamName")), QFont::DemiBold);
    // An Ignored horizontal policy lets the label shrink below its text width, so it does not
    // widen the row.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(name);
    column->addWidget(Labels::secondary(
        Labels::scaled(Labels::clamped(invitedByText(m_invitation), 3, nullptr, QStringLiteral("invitationInvitedBy")), 0.85)));
    // The slogan appears only in the full form, and only when it is not empty.
    if (!isCompact && !m_invitation.teamSlogan.isEmpty()) {
        QLabel *slogan = Labels::secondary(
            Labels::scaled(Labels::clamped(m_invitation.teamSlogan, 1, nullptr, QStringLiteral("invitationSlogan")), 0.85));
        slogan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(slogan);
    }
    // Stretch factor 1 gives the text column all spare width, which pushes the spinner and the
    // buttons to the right edge.
    row->addLayout(column, 1);
    row->addSpacing(8);

    m_progress = new BusyIndicator(16);
    m_progress->setObjectName(QStringLiteral("respondingIndicator"));
    m_progress->hide();
    row->addWidget(m_progress);
    m_decline = new QPushButton(tr("Decline"));
    m_decline->setObjectName(QStringLiteral("declineButton"));
    m_accept = new QPushButton(tr("Accept"));
    m_accept->setObjectName(QStringLiteral("acceptButton"));
    for (QPushButton *button : {m_decline, m_accept}) {
        // With autoDefault off, neither button becomes the default button of an enclosing dialog
        // when it takes focus.
        button->setAutoDefault(false);
        if (isCompact) {
            // The small control size: smaller type and tighter padding.
            QFont small = button->font();
            small.setPointSizeF(small.pointSizeF() * 0.85);
            button->setFont(small);
            button->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 8px; }"));
        }
        row->addWidget(button);
    }
    connect(m_decline, &QPushButton::clicked, this, [this] { respond(false); });
    connect(m_accept, &QPushButton::clicked, this, [this] { respond(true); });
    // Sets the starting state: the spinner is hidden and the buttons are enabled only if a token
    // exists.
    setResponding(false);
}

void InvitationRow::setResponding(bool responding)
{
    m_isResponding = responding;
    m_progress->setVisible(responding);
    // For example, an invitation without a token keeps both buttons disabled even while nothing is
    // in flight.
    const bool usable = !responding && m_invitation.token.has_value();
    m_decline->setEnabled(usable);
    m_accept->setEnabled(usable);
}

void InvitationRow::respond(bool accept)
{
    // Blocks a second click while an answer is still running, and blocks invitations that carry no
    // token.
    if (!m_invitation.token || m_isResponding)
        return;
    setResponding(true);
    QPointer<InvitationRow> self(this);
    // Every later state change goes through the guarded pointer, so a deleted row is never
    // touched.
    auto setter = [self](bool responding) {
        if (self)
            self->setResponding(responding);
    };
    // Not tied to the row: the store's refresh may remove the row before the answer returns.
    startDetached([store = m_store, token = *m_invitation.token, accept, teamId = m_invitation.teamId,
                   onAccepted = m_onAccepted, self, setter]() {
        // Everything is captured by value, so the coroutine does not depend on the row's members.
        return answer(store, token, accept, teamId, onAccepted, self, setter);
    });
}

#include "moc_InvitationRow.cpp"
