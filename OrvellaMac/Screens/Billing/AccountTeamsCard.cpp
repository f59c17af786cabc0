/*
 * Shows the teams resource as one dashboard card, built anew on every state change of the
 * resource: a loading line, an error banner with a retry, an empty note, or up to four team rows.
 * Each rebuild drops the previous card and adds a new one to the same column layout. The "Open
 * Team" link and each row navigate through the router to the team sidebar item, and a row first
 * selects its own team.
 */
#include "AccountTeamsCard.h"

#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Core/Narrowing.h"
#include "UI/Badges.h"
#include "UI/ChevronLinkButton.h"
#include "UI/DashboardCard.h"
#include "UI/ErrorBanner.h"
#include "UI/Layouts.h"
#include "UI/UserAvatarView.h"
#include "UI/VisualColors.h"
#include "UI/WhileAlive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString AccountTeamsCard::memberCountText(qint64 count)
{
    // A count of 1 takes the singular text; any other count, 0 included, goes through countShown
    // into the plural. Example: 3 gives "3 members".
    return count == 1 ? tr("%n member", nullptr, 1)
                      : tr("%n members", nullptr, countShown(count));
}

AccountTeamsCard::AccountTeamsCard(AccountTeamsResource &teams, MacRouter &router, QNetworkAccessManager *images,
                                   QWidget *parent)
    : QWidget(parent), m_teams(&teams), m_router(router), m_images(images)
{
    setObjectName(QStringLiteral("accountTeamsCard"));
    m_layout = Layouts::column(this);
    // The card follows the resource's state changes; the direct call to rebuild shows the state
    // the resource already has at construction.
    connect(&teams, &LoadableResourceBase::stateChanged, this, &AccountTeamsCard::rebuild);
    rebuild();
}

void AccountTeamsCard::rebuild()
{
    // The old card is hidden at once so it stops taking space, and deleted later on the event loop
    // rather than inside this call.
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
    }
    // m_teams is a QPointer, so once the resource is gone it reads as null and no new card is
    // built.
    if (!m_teams)
        return;
    auto *content = new QWidget;
    auto *rows = Layouts::column(content, 10);
    std::optional<qint64> count;
    switch (m_teams->stateKind()) {
    case PageStateKind::Loading: {
        auto *placeholder = new QLabel(tr("Loading teams"), content);
        placeholder->setObjectName(QStringLiteral("teamsLoading"));
        rows->addWidget(placeholder);
        break;
    }
    case PageStateKind::Error: {
        auto *banner = new ErrorBanner(
            m_teams->stateErrorMessage(),
            whileAlive(m_teams.data(), [](AccountTeamsResource &teams) { return teams.loadCached(); }), {}, content);
        banner->setObjectName(QStringLiteral("teamsError"));
        rows->addWidget(banner);
        break;
    }
    case PageStateKind::Empty: {
        auto *empty = new QLabel(tr("You're not in a team yet."), content);
        empty->setObjectName(QStringLiteral("teamsEmpty"));
        rows->addWidget(empty);
        break;
    }
    case PageStateKind::Loaded: {
        const QList<AccountTeam> &list = *m_teams->state().value();
        // Only the loaded state sets count, so the header shows a number only once the list is
        // known, and it counts every team, not just the rows shown. Example: 6 teams give a header
        // count of 6 and four rows, maximumRows.
        count = list.size();
        for (qsizetype i = 0; i < std::min<qsizetype>(list.size(), maximumRows); ++i)
            rows->addWidget(teamRow(list[i], content));
        break;
    }
    }
    rows->addStretch(1);
    auto *open = new ChevronLinkButton(tr("Open Team"));
    open->setObjectName(QStringLiteral("openTeamButton"));
    connect(open, &QPushButton::clicked, this, [this] { m_router.navigate(MacSidebarItem::team, {}); });
    m_card = new DashboardCard(DashboardCard::Header{tr("Teams"), count, std::nullopt, SectionHeader::Style::Title, open},
                               content, true, this);
    m_layout->addWidget(m_card);
}

QWidget *AccountTeamsCard::teamRow(const AccountTeam &team, QWidget *parent)
{
    auto *row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("teamRow"));
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setAccessibleName(team.name());
    auto *layout = Layouts::row(row, 10);
    // Parsed in strict mode; an invalid or empty avatar string gives nullopt, so the avatar view
    // gets no URL, only the team's name.
    const QUrl avatar(team.avatar(), QUrl::StrictMode);
    layout->addWidget(new UserAvatarView(m_images, avatar.isValid() && !avatar.isEmpty() ? std::optional(avatar) : std::nullopt,
                                         26, team.name(), row));
    auto *name = new QLabel(team.name(), row);
    // Plain text so a team name holding markup characters is shown as typed.
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("teamName"));
    layout->addWidget(name);
    layout->addStretch(1);
    layout->addSpacing(8);
    if (team.isDefault())
        layout->addWidget(new DefaultBadge(row));
    auto *members = new QLabel(memberCountText(team.memberCount()), row);
    members->setObjectName(QStringLiteral("teamMembers"));
    QPalette palette = members->palette();
    // The secondary colour is resolved against the label's own palette before it is set as the
    // text colour.
    palette.setColor(QPalette::WindowText, VisualColors::secondary().resolved(palette));
    members->setPalette(palette);
    layout->addWidget(members);
    row->setMinimumHeight(30);
    // Only the id is captured, not the team, which lives in the resource's list and can change
    // with the next rebuild.
    const qint64 id = team.id();
    connect(row, &QPushButton::clicked, this, [this, id] {
        // The selected team id is set before navigating to the team item.
        m_router.setSelectedTeamId(id);
        m_router.navigate(MacSidebarItem::team, {});
    });
    return row;
}

#include "moc_AccountTeamsCard.cpp"
