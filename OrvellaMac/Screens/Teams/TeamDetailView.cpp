/*
 * Builds one team's detail page from a TeamDetail. The page has a header with avatar, name, slogan
 * and badges, an optional invitations banner, and a card of four totals. Below them, a segmented
 * picker switches a stack between the members table and either the shared devices table or an
 * empty card. The chosen pane is read from the window's scene storage under paneKey and written
 * back to it, so the choice survives a rebuild. setPane keeps the picker, the rank note, the stack
 * and the stored value in agreement.
 */
#include "TeamDetailView.h"

#include "Core/Narrowing.h"
#include "Stores/ServiceDates.h"
#include "TeamTables.h"

#include "Core/Formatters.h"
#include "Stores/Teams/TeamInvitationItem.h"
#include "UI/Badges.h"
#include "UI/CardSurface.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SegmentedPicker.h"
#include "UI/StatGridCard.h"
#include "UI/SymbolIcon.h"
#include "UI/TableSupport.h"
#include "UI/UserAvatarView.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TeamDetailView::TeamDetailView(const TeamDetail &team, std::optional<qint64> currentUserId, qint64 invitationCount,
                               Context context, QWidget *parent)
    : QWidget(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("teamDetailView"));
    // A stored "devices" picks the devices pane; a missing value defaults to "members", and any
    // other value also leaves the members pane.
    if (m_context.scene
        && m_context.scene->layoutValue(QString::fromLatin1(paneKey), QStringLiteral("members")) == QLatin1String("devices"))
        m_pane = TablePane::devices;

    auto *layout = Layouts::column(this, 16, QMargins(28, 14, 28, 16));
    layout->addWidget(buildHeader(team, currentUserId));
    // The banner appears only when at least one invitation is waiting.
    if (invitationCount >= 1)
        layout->addWidget(buildBanner(invitationCount));

    const QLocale locale;
    // The total cost is computed once and shown in the cost card through costText.
    const double cost = team.totalCost();
    const QString last30 = tr("Last 30 days");
    std::vector<StatGridItem> totals{
        {tr("Members"), locale.toString(team.memberCount()), std::nullopt, std::nullopt, std::nullopt},
        {tr("Commands"), formatLocalizedCompactInt(team.commandsExecuted()), std::nullopt, last30, std::nullopt},
        {SharedVocabulary::tokens(), formatLocalizedCompactDouble(team.totalTokens()), std::nullopt, last30,
         tr("Last 30 days, shared by members")},
        {SharedVocabulary::cost(), costText(cost), std::nullopt, last30, std::nullopt}};
    // Four across at the main window's least width: the members' table below keeps its rows.
    auto *grid = new StatGridCard(totals, 140);
    grid->setObjectName(QStringLiteral("teamTotals"));
    layout->addWidget(grid);

    std::vector<TeamMemberRow> members = teamMemberRows(team);
    std::vector<TeamDeviceRow> devices = teamDeviceRows(team);
    // The segment counts are taken here, before the vectors are moved into their tables below.
    layout->addWidget(buildPaneBar(qsizetype(members.size()), qsizetype(devices.size())));

    m_panes = new QStackedWidget;
    m_panes->setObjectName(QStringLiteral("teamPanes"));
    auto *membersTable = new TeamMembersTable(std::move(members), currentUserId);
    m_panes->addWidget(new TablePlatter(membersTable, 0));
    // Stack index 0 is members and index 1 is devices, which matches TablePane's values; setPane
    // uses those values as indexes.
    if (devices.empty()) {
        m_panes->addWidget(buildNoDevices());
    } else {
        auto *devicesTable = new TeamDevicesTable(std::move(devices));
        m_panes->addWidget(new TablePlatter(devicesTable, 0));
    }
    layout->addWidget(m_panes, 1);
    // Called only after the stack and the pane bar exist, because it indexes m_panes and shows or
    // hides m_rankNote.
    setPane(m_pane);
}

QWidget *TeamDetailView::buildHeader(const TeamDetail &team, std::optional<qint64> currentUserId)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("teamHeader"));
    auto *row = Layouts::row(header, 18, QMargins(4, 8, 4, 0));
    // A 64-point team avatar, with the team name passed along as its fallback.
    row->addWidget(new UserAvatarView(m_context.images, teamAvatarURL(team.avatar()), 64, team.name()));

    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    QLabel *name = Labels::selectable(Labels::sized(Labels::plain(team.name(), nullptr, "teamName"), 28, true));
    column->addWidget(name);
    if (!team.slogan().isEmpty()) {
        auto *slogan = Labels::plain(team.slogan(), nullptr, "teamSlogan");
        slogan->setWordWrap(true);
        slogan->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(slogan);
    }
    auto *badges = new QHBoxLayout;
    badges->setSpacing(6);
    if (team.isDefault())
        badges->addWidget(new DefaultBadge);
    if (currentUserId) {
        // A role badge appears only when the current user is known and teamRole returns a role for
        // them.
        if (const std::optional<QString> role = teamRole(team, *currentUserId)) {
            auto *badge = new RoleBadge(*role);
            badge->setObjectName(QStringLiteral("teamRoleBadge"));
            badge->setToolTip(tr("Your role"));
            badges->addWidget(badge);
        }
    }
    // The creation time comes in epoch seconds and is formatted with the "yMMMd" skeleton.
    const QString created = formatDateSkeleton(dateFromEpochSeconds(team.createdAt()), "yMMMd");
    auto *createdLabel = Labels::plain(tr("Created %1").arg(created), nullptr, "teamCreated");
    createdLabel->setForegroundRole(QPalette::PlaceholderText);
    badges->addWidget(createdLabel);
    badges->addStretch(1);
    column->addLayout(badges);
    row->addLayout(column, 1);
    header->setAccessibleName(team.name());
    return header;
}

QString TeamDetailView::bannerText(qint64 invitationCount)
{
    // A count of exactly 1 takes the singular text with the number inserted; every other count
    // uses the %n plural form with the value from countShown.
    return invitationCount == 1 ? tr("%1 team invitation waiting for your answer.").arg(invitationCount)
                                : tr("%n team invitations waiting for your answer.", nullptr, countShown(invitationCount));
}

QString TeamDetailView::costText(double usd)
{
    // For example, 0.004 gives "<$0.01" rather than "$0.00", 0 gives "$0.00", and 12.5 gives
    // "$12.50".
    if (usd > 0 && usd < 0.01)
        return QStringLiteral("<$0.01");
    return QStringLiteral("$%1").arg(usd, 0, 'f', 2);
}

QWidget *TeamDetailView::buildBanner(qint64 invitationCount)
{
    auto *banner = new CardSurface(12);
    banner->setObjectName(QStringLiteral("invitationBanner"));
    banner->setFill(AdaptiveColor{0x0A84FF, 0.14, 0x007AFF, 0.14});
    banner->setBorder(std::nullopt);
    auto *row = Layouts::row(banner, 10, QMargins(14, 10, 14, 10));
    auto *icon = new QLabel;
    icon->setPixmap(SymbolIcon::pixmap(QStringLiteral("envelope.badge"), 16, VisualColors::accent().resolved(palette())));
    row->addWidget(icon);
    row->addWidget(Labels::plain(bannerText(invitationCount), nullptr, "invitationBannerText"));
    row->addStretch(1);
    auto *review = new QPushButton(tr("Review…"));
    review->setObjectName(QStringLiteral("reviewInvitationsButton"));
    review->setFlat(true);
    QFont bold = review->font();
    bold.setWeight(QFont::DemiBold);
    review->setFont(bold);
    // The Review button only forwards the click as showInvitationsRequested and opens nothing
    // itself.
    connect(review, &QPushButton::clicked, this, &TeamDetailView::showInvitationsRequested);
    row->addWidget(review);
    return banner;
}

QWidget *TeamDetailView::buildPaneBar(qsizetype members, qsizetype devices)
{
    auto *bar = new QWidget;
    auto *row = Layouts::row(bar, 12);
    // Each label carries its row count; for example, five members read "Members (5)".
    m_segments = new SegmentedPicker(QString(),
                                     {tr("Members (%1)").arg(members), tr("Shared Devices (%1)").arg(devices)});
    m_segments->segment(0)->setObjectName(QStringLiteral("membersSegment"));
    m_segments->segment(1)->setObjectName(QStringLiteral("devicesSegment"));
    row->addWidget(m_segments);
    // The segment index converts straight to TablePane, so the segments must stay in the order
    // members, then devices.
    connect(m_segments, &SegmentedPicker::currentIndexChanged, this, [this](int id) { setPane(TablePane(id)); });
    m_rankNote = Labels::plain(tr("Ranked by tokens over the last 30 days"), nullptr, "rankNote");
    m_rankNote->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_rankNote);
    row->addStretch(1);
    return bar;
}

QWidget *TeamDetailView::buildNoDevices() const
{
    auto *card = new CardSurface(14);
    card->setObjectName(QStringLiteral("noSharedDevices"));
    auto *layout = new QVBoxLayout(card);
    auto *empty = new ContentUnavailableView(
        tr("No Shared Devices"), QStringLiteral("desktopcomputer"),
        tr("Members can share devices with the team from %1.").arg(m_context.siteHost));
    layout->addWidget(empty);
    return card;
}

void TeamDetailView::setPane(TablePane pane)
{
    m_pane = pane;
    m_segments->setCurrentIndex(int(pane));
    // The ranking note belongs to the members table only.
    m_rankNote->setVisible(pane == TablePane::members);
    m_panes->setCurrentIndex(int(pane));
    // Without scene storage the chosen pane is not kept.
    if (m_context.scene)
        m_context.scene->setValue(QString::fromLatin1(paneKey),
                                  pane == TablePane::members ? QStringLiteral("members") : QStringLiteral("devices"));
}

QWidget *TeamDetailView::paneContent() const
{
    // Returns whichever page is current: a TablePlatter, or the no-devices card.
    return m_panes->currentWidget();
}

#include "moc_TeamDetailView.cpp"
