/*
 * Shows one user's public profile, either in the sheet or in the narrow inspector.
 * PublicProfileView stacks a DashboardLoadState, bound to the store's resource, with a
 * private-profile notice. Store signals switch between them through syncPrivateState. Once loaded,
 * the load state calls buildPage, which makes a PublicProfileContent. The content composes the
 * optional PublicProfileHeader, the stat strip, the top commands, the daily chart and the details
 * grid. These are built by the helpers here from the profile and the context's clock. A
 * FirstShowLoad starts a load on every show unless the profile is known to be private. A language
 * change rebuilds the page, because the content's texts are written once, when it is built.
 */
#include "PublicProfileView.h"

#include "ProfileActivityChart.h"
#include "PublicProfileSkeleton.h"

#include "Core/DateTimeFormat.h"
#include "Platform/UrlOpener.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/Badges.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DashboardLoadState.h"
#include "UI/FirstShowLoad.h"
#include "UI/Formatters.h"
#include "UI/HairlineStatGrid.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/LanguageFollower.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/UserAvatarView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

std::optional<QUrl> avatarURL(const QString &text)
{
    const QUrl url(text);
    // Returns none for an empty or invalid address, so the avatar view gets no URL to fetch.
    return text.isEmpty() || !url.isValid() ? std::nullopt : std::optional(url);
}

QWidget *statStrip(const PublicProfile &profile, int maxColumns, const QLocale &locale, QWidget *parent)
{
    const auto aggregated = profile.aggregated();
    const auto badge = profile.badgeData();
    qint64 week = 0;
    // The week's figure is the sum of the daily counts; for example, 3, 0 and 5 give 8.
    for (qint64 count : aggregated.dailyCountInLast7Days())
        week += count;
    std::vector<HairlineStat> stats;
    stats.push_back({QObject::tr("Commands (7 Days)"), formatGroupedInteger(week, locale), {}, {}});
    const QString top = badge.topCommand();
    // A missing top command shows as "—".
    stats.push_back({QObject::tr("Top Command"), top.isEmpty() ? QStringLiteral("—") : top, {}, {}});
    stats.push_back({QObject::tr("Total Commands"), formatCompactCount(badge.commandCount()), {},
                     formatGroupedInteger(badge.commandCount(), locale)});
    // A rank of 0 or below shows "Unranked". Otherwise the caption carries the pool size and the
    // value the rank. For example, rank 7 in a pool of 900 gives "of 900 globally" over "#7".
    if (badge.rank() < 1) {
        stats.push_back({QObject::tr("Global Rank"), QObject::tr("Unranked"), {}, {}});
    } else {
        stats.push_back({QObject::tr("of %1 globally").arg(formatGroupedInteger(badge.totalRankedUsers(), locale)),
                         QStringLiteral("#") + QString::number(badge.rank()), {}, QObject::tr("Global Rank")});
    }
    // The sheet passes 4 columns and the inspector 2.
    auto *grid = new HairlineStatGrid(stats, maxColumns, 110, 20, parent);
    grid->setObjectName(QStringLiteral("profileStatStrip"));
    grid->setCornerRadius(14);
    return grid;
}

QWidget *topCommands(const std::vector<ProfileTopCommand> &commands, const QLocale &locale, QWidget *parent)
{
    auto *list = new QWidget(parent);
    list->setObjectName(QStringLiteral("profileTopCommands"));
    auto *column = Layouts::column(list, 8);
    // With no commands, the list holds only this notice and no bars.
    if (commands.empty()) {
        auto *none = Labels::plain(QObject::tr("No commands in the last 7 days."), list);
        none->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(none);
        return list;
    }
    // The maximum is taken over every command, even though only the first five are drawn, and each
    // bar is its share of that maximum. With counts of 40 and 10 the bars fill 1.0 and 0.25. A
    // maximum below 1 uses a divisor of 1, which avoids a division by zero.
    qint64 maximum = 0;
    for (const ProfileTopCommand &command : commands)
        maximum = std::max(maximum, command.count);
    const double divisor = maximum < 1 ? 1.0 : double(maximum);
    for (size_t i = 0; i < std::min<size_t>(5, commands.size()); ++i) {
        auto *row = new QWidget(list);
        auto *rowColumn = Layouts::column(row, 3);
        auto *line = new QHBoxLayout;
        auto *name = Labels::plain(commands[i].command, row);
        name->setObjectName(QStringLiteral("commandName"));
        name->setFont(QFont(QStringLiteral("monospace")));
        auto *count = Labels::plain(locale.toString(commands[i].count), row);
        count->setForegroundRole(QPalette::PlaceholderText);
        line->addWidget(name);
        line->addStretch();
        line->addWidget(count);
        rowColumn->addLayout(line);
        rowColumn->addWidget(new ShareBar(double(commands[i].count) / divisor, DualColor::from(Palette::accentBlue), 4, row));
        column->addWidget(row);
    }
    return list;
}

QWidget *details(const PublicProfile &profile, const ProfileViewContext &context, const QLocale &locale,
                 QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("profileDetails"));
    // createdAt is in seconds and is scaled to milliseconds. The cast drops anything finer than a
    // millisecond.
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(qint64(profile.createdAt() * 1000));
    grid->addTextRow(QObject::tr("Member Since"), DateTimeFormat::format(created, DateTimeFormat::Kind::longDate, locale));
    // The plan is judged against context.now() at build time, so a rebuilt page checks it again.
    if (PublicProfiles::isKestroveActive(profile.planEndAt(), context.now())) {
        auto *pro = new CapsuleBadge(QObject::tr("Pro"), DualColor::from(Palette::accentIndigo), QStringLiteral("crown.fill"));
        pro->setObjectName(QStringLiteral("proBadge"));
        grid->addRow(QObject::tr("Plan"), pro);
    } else {
        grid->addTextRow(QObject::tr("Plan"), QObject::tr("Free"));
    }
    return grid;
}

} // namespace

PublicProfileHeader::PublicProfileHeader(const PublicProfile &profile, double avatarSize,
                                         const ProfileViewContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("publicProfileHeader"));
    // Worked out once and used for both the avatar ring and the capsule below.
    const bool kestrove = PublicProfiles::isKestroveActive(profile.planEndAt(), context.now());
    auto *row = Layouts::row(this, 16);
    auto *avatar = new UserAvatarView(context.images, avatarURL(profile.avatar()), avatarSize, profile.name(), this);
    avatar->setKestrove(kestrove);
    row->addWidget(avatar);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // An empty display name falls back to the login. Avatars of 60 points or more (the sheet's 72)
    // get the 22-point title size; others pass 0.
    QLabel *name = Labels::sized(
        Labels::selectable(Labels::plain(profile.name().isEmpty() ? profile.login() : profile.name(), this, QStringLiteral("profileName"))),
        avatarSize >= 60 ? 22 : 0, true);
    texts->addWidget(name);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(8);
    QLabel *login
        = Labels::selectable(Labels::secondary(Labels::plain(QStringLiteral("@") + profile.login(), this, QStringLiteral("profileLogin"))));
    badges->addWidget(login);
    if (kestrove) {
        auto *capsule = new CapsuleBadge(tr("Kestrove"), DualColor::from(Palette::accentIndigo), std::nullopt, this);
        capsule->setObjectName(QStringLiteral("kestroveBadge"));
        badges->addWidget(capsule);
    }
    if (profile.isAdmin()) {
        auto *capsule = new CapsuleBadge(tr("Admin"), DualColor::from(Palette::warning), std::nullopt, this);
        capsule->setObjectName(QStringLiteral("adminBadge"));
        badges->addWidget(capsule);
    }
    badges->addStretch();
    texts->addLayout(badges);
    row->addLayout(texts, 1);
    row->addSpacing(8);

    // The button exists only when the profile's URL gives a link. A null opener turns a click into
    // nothing.
    if (const std::optional<QUrl> link = PublicProfiles::profileLinkURL(profile.url())) {
        auto *button = new QPushButton(tr("Profile"), this);
        button->setObjectName(QStringLiteral("profileLinkButton"));
        button->setToolTip(plainToolTip(link->toString(QUrl::FullyEncoded)));
        connect(button, &QPushButton::clicked, this, [opener = context.opener, url = *link] {
            if (opener)
                opener->openUrl(url);
        });
        row->addWidget(button);
    }
}

PublicProfileContent::PublicProfileContent(const PublicProfile &profile, PublicProfileView::Layout layout,
                                           const ProfileViewContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("publicProfileContent"));
    const bool sheet = layout == PublicProfileView::Layout::sheet;
    auto *column = Layouts::column(this, 20);
    if (sheet)
        column->addWidget(new PublicProfileHeader(profile, 72, context, this));
    // This uses the same 4 or 2 split as PublicProfileSkeleton::statisticCount.
    column->addWidget(statStrip(profile, sheet ? 4 : 2, locale(), this));

    auto *commands = new InspectorSection(tr("Top Commands"),
                                          topCommands(PublicProfiles::profileTopCommands(profile), locale(), this), this);
    // The daily counts are laid out relative to the context's current time.
    auto *chart = new ProfileActivityChart(PublicProfiles::profileDailyCounts(profile, context.now()), this);
    chart->setFixedHeight(sheet ? 140 : 120);
    auto *activity = new InspectorSection(tr("Daily Activity"), chart, this);
    if (sheet) {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(16);
        grid->addWidget(commands, 0, 0, Qt::AlignTop);
        grid->addWidget(activity, 0, 1, Qt::AlignTop);
        // The two sections share the row, so the chart has room for its seven days.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);
    } else {
        column->addWidget(commands);
        column->addWidget(activity);
    }
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    column->addWidget(details(profile, context, locale(), this));
    column->addStretch();
}

PublicProfileView::PublicProfileView(PublicProfileStore &store, Layout layout, ProfileViewContext context,
                                     QWidget *parent)
    : QWidget(parent), m_store(store), m_layout(layout), m_context(std::move(context))
{
    setObjectName(QStringLiteral("publicProfileView"));
    // The load state is added first, so it is the current page until syncPrivateState chooses.
    m_stack = new QStackedLayout(this);
    // The title and description start empty. retranslateUi fills them, including the login, and
    // must run before this view is shown.
    m_private = new ContentUnavailableView(QString(), QStringLiteral("lock"), QString(), this);
    m_private->setObjectName(QStringLiteral("privateProfileState"));
    m_loadState = new DashboardLoadState(
        EmptyStatePreset::custom(tr("Profile Not Found"), QStringLiteral("person.crop.circle.badge.questionmark")),
        [this] { return buildPage(); }, new PublicProfileSkeleton(m_layout), this);
    m_loadState->bind(m_store.resource());
    m_loadState->retryWithCachedLoad();
    m_stack->addWidget(m_loadState);
    m_stack->addWidget(m_private);
    // A failed load may have found the profile private.
    connect(&m_store.resource(), &LoadableResourceBase::stateChanged, this, &PublicProfileView::syncPrivateState);
    connect(&m_store.resource(), &LoadableResourceBase::loadErrorChanged, this, &PublicProfileView::syncPrivateState);
    retranslateUi();
    // The profile's texts are written as its content is built: built again, from the event loop.
    new LanguageFollower(this, [this] {
        retranslateUi();
        m_loadState->rebuild();
    });
    // This sets the page before the first show, in case the store already knows the profile is
    // private.
    syncPrivateState();
    // Runs a load on each show, not only the first, through loadUnlessPrivate.
    new FirstShowLoad(this, [this] { return loadUnlessPrivate(); }, FirstShowLoad::Shows::Every);
}

LoadStateView *PublicProfileView::loadStateView() const
{
    return m_loadState;
}

QWidget *PublicProfileView::contentWidget() const
{
    return m_loadState->page();
}

void PublicProfileView::retranslateUi()
{
    m_private->setTitle(tr("Private Profile"));
    m_private->setDescriptionText(tr("@%1 keeps their profile private.").arg(m_store.login()));
}

bool PublicProfileView::showsPrivateState() const
{
    // True only while the private notice is the stack's current page.
    return m_stack->currentWidget() == m_private;
}

void PublicProfileView::syncPrivateState()
{
    // The cast gives both branches one pointer type for the conditional.
    m_stack->setCurrentWidget(m_store.isPrivate() ? static_cast<QWidget *>(m_private) : m_loadState);
}

QWidget *PublicProfileView::buildPage()
{
    const PublicProfile *profile = m_store.resource().state().value();
    // Returns null while the resource holds no value. The content is created without a parent.
    return profile ? new PublicProfileContent(*profile, m_layout, m_context) : nullptr;
}

// Completes at once for a private profile. Otherwise it waits on loadIfNeeded.
QCoro::Task<> PublicProfileView::loadUnlessPrivate()
{
    // A profile known to be private stays so for this account: no new request.
    if (!m_store.isPrivate())
        co_await m_store.resource().loadIfNeeded();
}

#include "moc_PublicProfileView.cpp"
