/*
 * Builds a modal sheet that loads one team invitation by its token and lets the user accept or
 * decline it. The constructor wires a LoadableResource whose fetch captures only the store's
 * loader and the token, a LoadStateView that shows a skeleton card while there is no value, and a
 * bottom bar of buttons. Every state change of the resource calls rebuild, which replaces the
 * content with the invitation card or a closed-invitation view and then refreshes the buttons.
 * respond sends the answer through a detached coroutine that reaches the sheet only through a
 * QPointer. While an answer is pending, m_isResponding disables the answer buttons and blocks
 * reject.
 */
#include "TeamInviteSheet.h"

#include "Stores/StoreError.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/BusyIndicator.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/UserAvatarView.h"
#include "UI/SharedVocabulary.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The loading placeholder of the card.
QWidget *cardSkeleton()
{
    // Mirrors buildCard's layout (spacing 14, 24-point margins, a size-64 avatar, a bold title
    // scaled 1.4), but the avatar gets no image session, URL or name, and both labels start empty;
    // the constructor's translation callback finds them by object name and fills in sample text.
    auto *skeleton = new QWidget;
    skeleton->setObjectName(QStringLiteral("invitationCardSkeleton"));
    auto *layout = Layouts::column(skeleton, 14, QMargins(24, 24, 24, 24));
    layout->addWidget(new UserAvatarView(nullptr, std::nullopt, 64, std::nullopt), 0, Qt::AlignHCenter);
    layout->addWidget(Labels::weighted(
        Labels::scaled(Labels::wrapping(Labels::centered(Labels::plain(QString(), nullptr, QStringLiteral("skeletonTitle")))), 1.4),
        QFont::Bold));
    layout->addWidget(Labels::wrapping(Labels::centered(Labels::plain(QString(), nullptr, QStringLiteral("skeletonLine")))));
    layout->addStretch(1);
    return skeleton;
}

} // namespace

TeamInviteSheet::TeamInviteSheet(std::shared_ptr<TeamsStore> store, QString token, std::function<void(qint64)> onAccepted,
                                 QNetworkAccessManager *images, Clock now, QWidget *parent)
    : SheetDialog(parent)
    , m_store(std::move(store))
    , m_token(std::move(token))
    , m_onAccepted(std::move(onAccepted))
    , m_images(images)
    , m_now(std::move(now))
{
    setObjectName(QStringLiteral("teamInviteSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(460, 400);
    // The fetch holds the loader (its client), never the sheet.
    const TeamsLoader loader = m_store->loader();
    m_invitation = std::make_unique<Resource>(
        QStringLiteral("TeamInvitationItem"), nullptr,
        [loader, token = m_token](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<TeamInvitationItem>> {
            co_return co_await loader.fetchInvitation(token, policy, stop);
        },
        this);

    auto *layout = Layouts::column(this, 0);
    auto *content = new QWidget;
    m_contentLayout = Layouts::column(content);
    QWidget *skeleton = cardSkeleton();
    // The empty state uses the shared "no data" wording with the tray symbol; content is the
    // widget whose layout rebuild fills, and the skeleton is the placeholder.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), content, skeleton);
    m_loadState->setResource(m_invitation.get());
    m_loadState->retryWithCachedLoad();
    layout->addWidget(m_loadState, 1);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    auto *bar = Layouts::row(nullptr, 8, QMargins(12, 12, 12, 12));
    m_progress = new BusyIndicator(16);
    m_progress->setObjectName(QStringLiteral("respondingIndicator"));
    bar->addWidget(m_progress);
    bar->addStretch(1);
    m_close = new QPushButton;
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_decline = new QPushButton;
    m_decline->setObjectName(QStringLiteral("declineButton"));
    m_accept = new QPushButton;
    m_accept->setObjectName(QStringLiteral("acceptButton"));
    // After the stretch the order is Close, Decline, Accept, so Accept sits at the right edge.
    for (QPushButton *button : {m_close, m_decline, m_accept})
        bar->addWidget(button);
    layout->addLayout(bar);
    // Close goes through the overridden reject, so, like Escape, it does nothing while an answer
    // is pending.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_decline, &QPushButton::clicked, this, [this] { respond(false); });
    connect(m_accept, &QPushButton::clicked, this, [this] { respond(true); });
    connect(m_invitation.get(), &LoadableResourceBase::stateChanged, this, &TeamInviteSheet::rebuild);
    // The QPointer lets the callback skip the skeleton's labels once that widget is gone. rebuild
    // runs at the end of every pass, so the first pass also sets the buttons' first visibility.
    keepTranslated([this, skeleton = QPointer<QWidget>(skeleton)] {
        setWindowTitle(tr("Team Invitation"));
        if (skeleton) {
            skeleton->findChild<QLabel *>(QStringLiteral("skeletonTitle"))->setText(tr("Join Placeholder Team?"));
            skeleton->findChild<QLabel *>(QStringLiteral("skeletonLine"))->setText(tr("Invited by someone · 12 members"));
        }
        m_close->setText(tr("Close"));
        m_decline->setText(tr("Decline"));
        m_accept->setText(tr("Accept"));
        // The invitation is shown anew with its labels.
        rebuild();
    });
}

TeamInviteSheet::~TeamInviteSheet() = default;

void TeamInviteSheet::showEvent(QShowEvent *event)
{
    SheetDialog::showEvent(event);
    // Starts a cached load at show time when the resource still reports loading but no fetch is
    // running, so the sheet does not sit on its skeleton with nothing fetching; the empty handler
    // drops any exception from the detached task.
    if (m_invitation->state().isLoading() && !m_invitation->coordinator().isRunning())
        detach(m_invitation->loadCached(), this, [](const std::exception_ptr &) {});
}

std::optional<TeamInvitationItem> TeamInviteSheet::openInvitation() const
{
    // A missing value and a value whose isOpen is false for the injected clock both give nullopt;
    // by default the clock is the current UTC time.
    const TeamInvitationItem *item = m_invitation->state().value();
    if (!item || !item->isOpen(m_now()))
        return std::nullopt;
    return *item;
}

QString TeamInviteSheet::closedTitle(const TeamInvitationItem &invitation, const QDateTime &now)
{
    // The comparison is inclusive: expiresAt equal to now already counts as expired. Any other
    // closed case, where isOpen is false before the expiry, gets the generic title.
    return invitation.expiresAt <= now ? tr("Invitation Expired") : tr("Invitation No Longer Open");
}

void TeamInviteSheet::rebuild()
{
    // The old content is cleared in every case, so with no value the content layout is left empty.
    PageSwap::clearLater(m_contentLayout);
    if (const TeamInvitationItem *item = m_invitation->state().value()) {
        // Openness is checked only when rebuild runs, so a card shown just before expiry stays
        // until the next state change or language change.
        if (item->isOpen(m_now())) {
            m_contentLayout->addWidget(buildCard(*item));
        } else {
            auto *closed = new ContentUnavailableView(
                closedTitle(*item, m_now()), QStringLiteral("clock.badge.exclamationmark"),
                tr("This invitation to %1 can't be answered anymore. Ask for a new one.").arg(item->teamName));
            closed->setObjectName(QStringLiteral("closedInvitation"));
            m_contentLayout->addWidget(closed);
        }
    }
    // Runs even with no value; openInvitation is then empty, so only Close is shown.
    updateButtons();
}

QWidget *TeamInviteSheet::buildCard(const TeamInvitationItem &invitation)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("invitationCard"));
    auto *layout = Layouts::column(card, 14, QMargins(24, 24, 24, 24));
    layout->addWidget(new UserAvatarView(m_images, invitation.teamAvatarURL, 64, invitation.teamName), 0,
                      Qt::AlignHCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(
        Labels::weighted(Labels::scaled(Labels::wrapping(Labels::centered(Labels::plain(tr("Join %1?").arg(invitation.teamName), nullptr,
                                                                                        QStringLiteral("invitationTitle")))),
                                        1.4),
                         QFont::Bold));
    // Without a slogan the title block holds only the "Join %1?" label.
    if (!invitation.teamSlogan.isEmpty()) {
        titles->addWidget(Labels::secondary(
            Labels::wrapping(Labels::centered(Labels::plain(invitation.teamSlogan, nullptr, QStringLiteral("invitationSlogan"))))));
    }
    layout->addLayout(titles);

    auto *grid = new KeyValueGrid;
    auto *inviter = new QWidget;
    auto *inviterRow = Layouts::row(inviter, 6);
    inviterRow->addWidget(new UserAvatarView(m_images, invitation.inviterAvatarURL, 18, invitation.inviterName));
    auto *inviterName = new QLabel(invitation.inviterName);
    // Plain text keeps an inviter's name from being read as markup.
    inviterName->setTextFormat(Qt::PlainText);
    inviterRow->addWidget(inviterName);
    grid->addRow(tr("Invited By"), inviter);
    // Formatted in the current locale, for example 1234 becomes "1,234" in English; the same
    // string fills both text arguments of addTextRow.
    const QString members = QLocale().toString(invitation.memberCount);
    grid->addTextRow(tr("Members"), members, members);
    grid->addTextRow(tr("Sent To"), invitation.email, invitation.email);
    // The skeleton yMMMdjmm gives year, abbreviated month, day, and hour and minute in the
    // locale's preferred clock; the tooltip holds the time relative to the injected clock, escaped
    // so it stays literal.
    auto *expires = new QLabel(formatDateSkeleton(invitation.expiresAt, "yMMMdjmm"));
    expires->setObjectName(QStringLiteral("invitationExpires"));
    expires->setTextFormat(Qt::PlainText);
    expires->setToolTip(formatRelativeDate(invitation.expiresAt, m_now()).toHtmlEscaped());
    grid->addRow(tr("Expires"), expires);
    layout->addWidget(grid, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return card;
}

void TeamInviteSheet::updateButtons()
{
    // Two modes: an open invitation shows Decline and Accept, with Accept as default; anything
    // else shows only Close, as default. While responding, the spinner is visible and both answer
    // buttons stay visible but disabled.
    const bool open = openInvitation().has_value();
    m_progress->setVisible(m_isResponding);
    m_close->setVisible(!open);
    m_close->setDefault(!open);
    m_decline->setVisible(open);
    m_accept->setVisible(open);
    m_accept->setDefault(open);
    m_decline->setEnabled(!m_isResponding);
    m_accept->setEnabled(!m_isResponding);
}

void TeamInviteSheet::setResponding(bool responding)
{
    m_isResponding = responding;
    updateButtons();
}

void TeamInviteSheet::reject()
{
    // No closing while an answer is on its way.
    if (!m_isResponding)
        QDialog::reject();
}

void TeamInviteSheet::respond(bool accept)
{
    // Checks again rather than relying on the buttons: a click after expiry, or a second click
    // while a request is pending, does nothing.
    const std::optional<TeamInvitationItem> invitation = openInvitation();
    if (!invitation || m_isResponding)
        return;
    setResponding(true);
    QPointer<TeamInviteSheet> self(this);
    // The coroutine captures copies of the store pointer, token, flag, team id and callback, so it
    // can run to the end after the sheet is destroyed; only UI updates go through self.
    startDetached([store = m_store, token = m_token, accept, teamId = invitation->teamId, onAccepted = m_onAccepted,
                   self]() -> QCoro::Task<> {
        const QString failureTitle = accept ? tr("Couldn't Accept the Invitation") : tr("Couldn't Decline the Invitation");
        // On failure alertOnFailure yields false and shows its alert with the title chosen above;
        // clearing the flag re-enables the buttons so the user can answer again.
        if (!co_await alertOnFailure(store->respondToInvitation(token, accept), self, failureTitle)) {
            if (self)
                self->setResponding(false);
            co_return;
        }
        // Runs before the sheet closes and even when the sheet is already gone; a decline never
        // calls it.
        if (accept && onAccepted)
            onAccepted(teamId);
        if (self) {
            // Cleared without updateButtons because the sheet closes right after.
            self->m_isResponding = false;
            self->accept();
        }
    });
}

#include "moc_TeamInviteSheet.cpp"
