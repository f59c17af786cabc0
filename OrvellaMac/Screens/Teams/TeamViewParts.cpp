/*
 * Builds the two states of the team page that have no detail: the empty view and the skeleton
 * shown while a detail loads. The empty view passes its buttons' clicks on as its own signals and
 * keeps the invitations button so its count can be rewritten later. The skeleton is fixed, with
 * placeholder texts in a header, a card of stat tiles and a card of member rows.
 */
#include "TeamViewParts.h"

#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TeamEmptyView::TeamEmptyView(qint64 invitationCount, QWidget *parent)
    : ContentUnavailableView(tr("No Team Yet"), QStringLiteral("person.3"),
                             tr("Teams let you share devices, quotas and rankings with your collaborators."), parent)
{
    setObjectName(QStringLiteral("teamEmptyView"));
    auto *create = new QPushButton(tr("Create Team…"));
    create->setObjectName(QStringLiteral("createTeamButton"));
    create->setDefault(true);
    connect(create, &QPushButton::clicked, this, &TeamEmptyView::createRequested);
    m_invitations = new QPushButton;
    m_invitations->setObjectName(QStringLiteral("viewInvitationsButton"));
    connect(m_invitations, &QPushButton::clicked, this, &TeamEmptyView::showInvitationsRequested);
    addAction(create);
    addAction(m_invitations);
    // Runs last, once m_invitations exists, to give the button its first text.
    setInvitationCount(invitationCount);
}

void TeamEmptyView::setInvitationCount(qint64 count)
{
    // Any count below one, zero included, leaves the number out: 0 gives "View Invitations", 3
    // gives "View Invitations (3)".
    m_invitations->setText(count < 1 ? tr("View Invitations") : tr("View Invitations (%1)").arg(count));
}

TeamSkeleton::TeamSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("teamSkeleton"));
    auto *layout = Layouts::column(this, 16, QMargins(28, 14, 28, 0));

    auto *header = Layouts::row(nullptr, 18, QMargins(4, 8, 4, 0));
    auto *circle = new CardSurface(32);
    circle->setFixedSize(64, 64);
    header->addWidget(circle);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(Labels::sized(Labels::plain(tr("Placeholder Team")), 28, true));
    titles->addWidget(Labels::plain(tr("A slogan for the team")));
    header->addLayout(titles, 1);
    layout->addLayout(header);

    auto *stats = new CardSurface(14);
    auto *tiles = new QHBoxLayout(stats);
    tiles->setSpacing(0);
    // Four tiles with stretch 1 share the card's width equally, and spacing 0 sets them side by
    // side with no gap.
    for (int i = 0; i < 4; ++i) {
        auto *tile = Layouts::column(nullptr, 4, QMargins(20, 16, 20, 16));
        tile->addWidget(Labels::plain(tr("Placeholder")));
        tile->addWidget(Labels::sized(Labels::plain(QStringLiteral("12.4K")), 24, true));
        tiles->addLayout(tile, 1);
    }
    layout->addWidget(stats);

    auto *members = new CardSurface(14);
    auto *lines = Layouts::column(members, 14, QMargins(16, 16, 16, 16));
    for (int i = 0; i < 6; ++i)
        lines->addWidget(Labels::plain(tr("Placeholder member row with tokens and quota")));
    layout->addWidget(members);
    // The stretch takes the spare height, which keeps the cards at the top.
    layout->addStretch(1);
}

#include "moc_TeamViewParts.cpp"
