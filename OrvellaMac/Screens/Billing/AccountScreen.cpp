/*
 * Builds the account screen on top of a ProfilePageBody. For each loaded profile it builds a
 * scrolling dashboard with, in order: the hero card, a banner while credits-added is set, a first
 * row of Plan, AI Credits and Security cards, a second row pairing Basic Information with teams
 * and badges, and Sign Out. The screen frame's Refresh and load actions load the profile and the
 * teams together. The teams resource comes from the store registry and is shared with the host so
 * it lives as long as the screen. The page is rebuilt when credits-added changes, and newly bound
 * profiles load at once while visible. The cards' buttons go through the router, navigator,
 * checkout coordinator or environment.
 */
#include "AccountScreen.h"

#include "AccountHeroCard.h"
#include "AccountInformationCard.h"
#include "AccountSkeleton.h"
#include "BillingTexts.h"
#include "CheckoutBindings.h"
#include "CreditsViews.h"
#include "ProfilePageBody.h"
#include "UI/Labels.h"
#include "UI/StoreHost.h"

#include "Stores/WebLinks.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSheet.h"
#include "App/Navigation/MacSidebarItem.h"
#include "App/Navigation/SettingsPane.h"
#include "Services/AvatarImageSession.h"
#include "Services/GraphQLClient.h"
#include "Services/NetworkService.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/CheckoutCoordinator.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "Stores/FetchPolicy.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/AlgorithmLayout.h"
#include "UI/BalancedGridLayout.h"
#include "UI/BrandViews.h"
#include "UI/ChevronLinkButton.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/DestructiveButton.h"
#include "UI/DetachedTask.h"
#include "UI/InsightsCardPair.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// The content of one of the three cards of the first row, ending in its action row.
QWidget *cardContent(const QList<QWidget *> &top, const QList<QWidget *> &actions)
{
    // The stretch keeps the action row at the bottom however tall the card is drawn.
    auto *content = new QWidget;
    auto *layout = Layouts::column(content, 12);
    for (QWidget *widget : top)
        layout->addWidget(widget);
    layout->addStretch(1);
    auto *row = Layouts::row(nullptr, -1, QMargins(0, 4, 0, 0));
    // A null action becomes a stretch, so {button, nullptr, link} puts the button on the left and
    // the link on the right.
    for (QWidget *action : actions) {
        if (action)
            row->addWidget(action);
        else
            row->addStretch(1);
    }
    layout->addLayout(row);
    // Every widget ends up owned by `content`, including those in the nested action row.
    for (QWidget *widget : top)
        widget->setParent(content);
    for (QWidget *action : actions) {
        if (action)
            action->setParent(content);
    }
    return content;
}

DashboardCard *overlineCard(const QString &title, QWidget *content, const QString &name)
{
    auto *card = new DashboardCard(DashboardCard::Header{title, std::nullopt, std::nullopt, SectionHeader::Style::Overline},
                                   content, true);
    card->setObjectName(name);
    return card;
}

// The badges entry: a tile, two lines and the way to the badges page, on the card surface.
class BadgesCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The card surface is painted with a corner radius of 14, behind the row laid out in
        // badgesCard.
        CardSurface::paint(painter, QRectF(rect()), 14, palette());
    }
};

// The profile and the teams, both under way before either is awaited: from the service, or
// what is cached when there is something.
QCoro::Task<> profileAndTeamsLoad(QPointer<AccountStatusController> status,
                                  std::shared_ptr<AccountTeamsResource> teams, FetchPolicy policy)
{
    // The controller is held weakly; once it is deleted the action does nothing.
    if (!status)
        co_return;
    const bool refresh = policy == FetchPolicy::Refresh;
    // Refresh goes to the service for both, while Cached uses ensureProfile and the teams' cached
    // load.
    auto profile = refresh ? status->refresh() : status->ensureProfile();
    auto teamLoad = refresh ? teams->refresh() : teams->loadCached();
    co_await std::move(profile);
    co_await std::move(teamLoad);
}

ScreenFrame::Action profileAndTeamsAction(AccountStatusController &status,
                                              std::shared_ptr<AccountTeamsResource> teams, FetchPolicy policy)
{
    // The weak pointer lets a saved action outlive the controller, and the shared pointer keeps
    // the teams resource alive for as long as the action.
    return [status = QPointer<AccountStatusController>(&status), teams = std::move(teams), policy] {
        return profileAndTeamsLoad(status, teams, policy);
    };
}

} // namespace

AccountScreen::AccountScreen(MacEnvironment &environment, std::shared_ptr<AccountTeamsResource> teams,
                             std::function<MacNavigator()> navigator, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_navigator(std::move(navigator))
    , m_teams(std::move(teams))
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("account"), tr("Account"))
{
    AccountStatusController &status = environment.model().accountStatus();
    // Each loaded profile is built by buildPage into the host the body gives; retries use the
    // cached load, and the skeleton shows while loading.
    m_body = new ProfilePageBody(
        status, [this](const ProfileSummary &profile, QWidget *host) { return buildPage(profile, host); },
        ProfilePageBody::Retry::cached, new AccountSkeleton, this);
    m_frame.place(m_body->loadState(), m_body->loadState());
    // The next account's profile: the header follows it, and a shown page loads it at once.
    m_frame.bind({ProfilePageBody::currentProfile(status), m_body, &ProfilePageBody::profileBound},
                 {.refresh = profileAndTeamsAction(status, m_teams, FetchPolicy::Refresh),
                  .loadAction = profileAndTeamsAction(status, m_teams, FetchPolicy::Cached)});
    // Only a visible screen loads straight away, so hidden screens do not fetch for an account
    // nobody is looking at.
    connect(m_body, &ProfilePageBody::profileBound, this, [this] {
        if (isVisible())
            loadProfileAndTeams();
    });
    // Setting or clearing credits-added rebuilds the page, which is how the banner appears and
    // disappears.
    connect(&status.billing(), &BillingSync::creditsAddedChanged, m_body, &ProfilePageBody::rebuild);
    // Bound last, after the connections above, so the first profileBound reaches them.
    m_body->bind();
}

AccountScreen::~AccountScreen() = default;

QWidget *AccountScreen::host(MacEnvironment &environment, std::function<MacNavigator()> navigator)
{
    return new StoreHostBase(environment.model().registry(),
                             [&environment, navigator = std::move(navigator)](std::shared_ptr<void> &keepAlive) {
                                 std::shared_ptr<AccountTeamsResource> teams = teamsResource(environment);
                                 keepAlive = teams;
                                 return new AccountScreen(environment, std::move(teams), navigator);
                             });
}

std::shared_ptr<AccountTeamsResource> AccountScreen::teamsResource(MacEnvironment &environment)
{
    GraphQLClient *client = &environment.model().services().network();
    // The store is looked up under teamsKey, together with a factory that builds it.
    return environment.model().registry().store<AccountTeamsResource>(QString::fromLatin1(teamsKey), [client] {
        // The fetch maps the store's policy onto the client's cache policy and passes the stop
        // token through.
        auto fetch = [client](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<QList<AccountTeam>>> {
            const auto data = co_await client->fetch(OrvellaAPI::FetchMyTeamsQuery{}, cachePolicy(policy), std::move(stop));
            co_return data.myTeams();
        };
        // An empty team list counts as empty content.
        return new AccountTeamsResource(QStringLiteral("MyTeams"), [](const QList<AccountTeam> &teams) { return teams.isEmpty(); },
                                        std::move(fetch));
    });
}

int AccountScreen::firstRowColumns(double contentWidth)
{
    // How many of the three first-row cards fit side by side at this content width.
    return EqualRowsGridLayout(cardMinimumWidth, cardSpacing).columnCount(3, contentWidth);
}

bool AccountScreen::secondRowSideBySide(double contentWidth)
{
    const InsightsCardPair pair(cardMinimumWidth, cardSpacing, {3, 2});
    // The two second-row items are weighted 3 to 2 and must each fit at their computed widths.
    return pair.fitsSideBySide(pair.widths(2, contentWidth));
}

void AccountScreen::loadProfileAndTeams()
{
    startDetached(profileAndTeamsAction(m_environment.model().accountStatus(), m_teams, FetchPolicy::Cached));
}

QWidget *AccountScreen::buildPage(const ProfileSummary &profile, QWidget *host)
{
    // Paid is judged from the plan's end time against the current UTC time.
    const bool paid = isPaidPlan(profile.user.planEndAt(), QDateTime::currentDateTimeUtc());
    auto *scroll = new DashboardScroll(1120, host);
    scroll->setObjectName(QStringLiteral("accountPage"));
    auto *hero = new AccountHeroCard(profile.user, &m_environment.avatarImageSession());
    MacRouter *router = &m_environment.model().router();
    connect(hero, &AccountHeroCard::publicProfileRequested, this,
            [router](const QString &login) { router->setSheet(MacSheet::publicProfile(login)); });
    connect(hero, &AccountHeroCard::accountSettingsRequested, this, &AccountScreen::openAccountSettings);
    scroll->addSection(hero);

    BillingSync &billing = m_environment.model().accountStatus().billing();
    // Dismissing the banner clears credits-added, which rebuilds the page without it.
    if (const std::optional<double> added = billing.creditsAdded()) {
        auto *banner = new CreditsAddedBanner(*added);
        // Held weakly, so a dismissal after the billing store is gone does nothing.
        QPointer<BillingSync> watch(&billing);
        connect(banner, &CreditsAddedBanner::dismissRequested, this, [watch] {
            if (watch)
                watch->setCreditsAdded(std::nullopt);
        });
        scroll->addSection(banner);
    }

    auto *firstRow = new QWidget;
    firstRow->setObjectName(QStringLiteral("firstCardRow"));
    auto *grid = new AlgorithmLayout(std::make_unique<EqualRowsGridLayout>(cardMinimumWidth, cardSpacing), firstRow);
    grid->addWidget(planCard(profile, paid));
    grid->addWidget(creditsCard(profile, paid));
    grid->addWidget(securityCard());
    scroll->addSection(firstRow);

    auto *secondRow = new QWidget;
    secondRow->setObjectName(QStringLiteral("secondCardRow"));
    auto *pair = new AlgorithmLayout(std::make_unique<InsightsCardPair>(cardMinimumWidth, cardSpacing,
                                                                        std::vector<double>{3, 2}),
                                     secondRow);
    // The lambdas capture the environment and router by pointer, not this screen.
    MacEnvironment *environment = &m_environment;
    auto *information = new AccountInformationCard(profile.user);
    connect(information, &AccountInformationCard::openLinkRequested, this,
            [environment](const QUrl &url) { environment->openURL(url); });
    pair->addWidget(information);
    auto *column = new QWidget;
    auto *columnLayout = Layouts::column(column, 16);
    columnLayout->addWidget(new AccountTeamsCard(*m_teams, *router, &environment->avatarImageSession(), column));
    columnLayout->addWidget(badgesCard());
    pair->addWidget(column);
    scroll->addSection(secondRow);

    auto *signOutRow = new QWidget;
    auto *signOutLayout = Layouts::row(signOutRow, -1, QMargins(0, 4, 0, 0));
    signOutLayout->addStretch(1);
    auto *signOut = new DestructiveButton(tr("Sign Out\u2026"), DestructiveButton::Emphasis::soft, signOutRow);
    signOut->setObjectName(QStringLiteral("signOutButton"));
    MacAppModel *model = &environment->model();
    // The click only raises the confirmation flag on the model; signing out is left to whoever
    // watches that flag.
    connect(signOut, &QPushButton::clicked, this, [model] { model->setIsConfirmingSignOut(true); });
    signOutLayout->addWidget(signOut);
    scroll->addSection(signOutRow);
    return scroll;
}

QWidget *AccountScreen::planCard(const ProfileSummary &profile, bool paid)
{
    auto *nameRow = new QWidget;
    auto *nameLayout = Layouts::row(nameRow, 8);
    nameLayout->addWidget(
        Labels::pointSized(Labels::plain(BillingTexts::planNameText(profile.user), nameRow, QStringLiteral("planName")), 26, true));
    // The star marks a paid plan next to its name.
    if (paid) {
        auto *star = new QLabel(nameRow);
        star->setObjectName(QStringLiteral("paidStar"));
        star->setPixmap(SymbolIcon::pixmap(QStringLiteral("star.fill"), 16, Palette::color(Palette::accentIndigo, palette()),
                                           devicePixelRatioF()));
        nameLayout->addWidget(star);
    }
    nameLayout->addStretch(1);
    QLabel *summary = Labels::plain(BillingTexts::planSummaryText(profile.user), nullptr, QStringLiteral("planSummary"));
    summary->setWordWrap(true);
    Labels::useSecondaryColour(summary);
    QPushButton *action;
    MacRouter *router = &m_environment.model().router();
    CheckoutCoordinator *checkout = &m_environment.model().checkoutCoordinator();
    if (paid) {
        action = new QPushButton(tr("Manage Subscription\u2026"));
        action->setObjectName(QStringLiteral("manageSubscriptionButton"));
        CheckoutBindings::enableWithLogin(action, *checkout);
        connect(action, &QPushButton::clicked, this, [this, checkout] {
            // The login is read from the coordinator at click time, not from the profile the page
            // was built with.
            if (const auto page = WebLinks::userWebURL(checkout->currentLogin(), QStringLiteral("settings/subscriptions")))
                m_environment.openURL(*page);
        });
    } else {
        action = new QPushButton(tr("Upgrade to Pro\u2026"));
        action->setObjectName(QStringLiteral("upgradeButton"));
        // For free plans, Upgrade is the default button.
        action->setDefault(true);
        connect(action, &QPushButton::clicked, this, [router] { router->push(MacRoute::plans()); });
    }
    // A button reads "&" as a mnemonic marker; doubled, it is shown.
    auto *billing = new ChevronLinkButton(tr("Plan & Billing").replace(QLatin1Char('&'), QStringLiteral("&&")));
    billing->setObjectName(QStringLiteral("planBillingLink"));
    connect(billing, &QPushButton::clicked, this, [router] { router->push(MacRoute::billing()); });
    // Button on the left, Plan & Billing link on the right.
    return overlineCard(tr("Plan"), cardContent({nameRow, summary}, {action, nullptr, billing}), QStringLiteral("planCard"));
}

QWidget *AccountScreen::creditsCard(const ProfileSummary &profile, bool paid)
{
    const CreditBalance balance = creditBalanceOf(profile.user);
    // A missing or zero quota falls back to 800 for paid plans and 50 for free. Example: free,
    // used 60, bonus 20 gives left = -10, clamped to 0, and 20 available. A negative bonus counts
    // as 0.
    const double quota = balance.monthlyQuota > 0 ? balance.monthlyQuota : (paid ? 800 : 50);
    const double left = quota - balance.monthlyUsed;
    const double available = std::max(balance.bonusBalance, 0.0) + std::max(left, 0.0);
    auto *amountRow = new QWidget;
    auto *amountLayout = Layouts::row(amountRow, 8);
    amountLayout->addWidget(
        Labels::pointSized(Labels::plain(BillingTexts::formatCredits(available), amountRow, QStringLiteral("creditsAvailable")), 26, true));
    QLabel *caption = Labels::plain(tr("credits available"), amountRow, QStringLiteral("creditsAvailableCaption"));
    Labels::useSecondaryColour(caption);
    amountLayout->addWidget(caption, 0, Qt::AlignBottom);
    amountLayout->addStretch(1);
    // The gauge gets the plan's standard quota, even when the balance carries its own.
    auto *gauge = new CreditsGauge(balance, paid ? 800 : 50, std::nullopt, CreditsGauge::Style::compact);
    CheckoutCoordinator *checkout = &m_environment.model().checkoutCoordinator();
    auto *topUp = new QPushButton(tr("Top Up\u2026"));
    topUp->setObjectName(QStringLiteral("topUpButton"));
    CheckoutBindings::enableWhileIdle(topUp, *checkout);
    QPointer<CheckoutCoordinator> coordinator(checkout);
    // The checkout runs detached with the credit pack's price key, and the user's credits settings
    // page is passed as a fallback address.
    connect(topUp, &QPushButton::clicked, this, [coordinator] {
        if (!coordinator)
            return;
        const auto fallback = WebLinks::userWebURL(coordinator->currentLogin(), QStringLiteral("settings/credits"));
        startDetached([coordinator, fallback]() -> QCoro::Task<> {
            // Checked again inside the task, since the coordinator may be gone before the task
            // starts.
            if (coordinator)
                co_await coordinator->checkout(QString::fromLatin1(PriceKeys::creditPack), fallback,
                                               BillingSync::Purchase::topUp);
        });
    });
    auto *usage = new ChevronLinkButton(tr("View AI Usage"));
    usage->setObjectName(QStringLiteral("viewAIUsageLink"));
    MacRouter *router = &m_environment.model().router();
    // Switches the sidebar to AI Usage rather than pushing a route.
    connect(usage, &QPushButton::clicked, this, [router] { router->navigate(MacSidebarItem::aiUsage, {}); });
    return overlineCard(tr("AI Credits"), cardContent({amountRow, gauge}, {topUp, nullptr, usage}), QStringLiteral("creditsCard"));
}

QWidget *AccountScreen::securityCard()
{
    QLabel *text = Labels::plain(tr("Review sign-ins and changes to your account."), nullptr, QStringLiteral("securityText"));
    text->setWordWrap(true);
    Labels::useSecondaryColour(text);
    auto *methods = new QPushButton(tr("Sign-In Methods\u2026"));
    methods->setObjectName(QStringLiteral("signInMethodsButton"));
    connect(methods, &QPushButton::clicked, this, &AccountScreen::openAccountSettings);
    auto *log = new ChevronLinkButton(tr("Security Log"));
    log->setObjectName(QStringLiteral("securityLogLink"));
    MacRouter *router = &m_environment.model().router();
    // The Security Log opens as a pushed audit-log route.
    connect(log, &QPushButton::clicked, this, [router] { router->push(MacRoute::auditLog()); });
    return overlineCard(tr("Security"), cardContent({text}, {methods, nullptr, log}), QStringLiteral("securityCard"));
}

QWidget *AccountScreen::badgesCard()
{
    auto *card = new BadgesCard;
    card->setObjectName(QStringLiteral("badgesCard"));
    auto *layout = Layouts::row(card, 12, QMargins(20, 20, 20, 20));
    const DualColor indigo = DualColor::from(Palette::accentIndigo);
    // The rosette tile is indigo on a 15% indigo tint.
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("rosette"), 28, indigo, indigo.withOpacity(0.15), std::nullopt},
                                     card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel *title = Labels::plain(tr("Badges"), card);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    texts->addWidget(title);
    QLabel *line = Labels::plain(tr("Milestones you've reached with Orvella, shown on your public profile."), card);
    line->setWordWrap(true);
    Labels::useSecondaryColour(line);
    texts->addWidget(line);
    // The texts take the spare width, keeping View Badges at the right edge.
    layout->addLayout(texts, 1);
    layout->addSpacing(8);
    auto *view = new ChevronLinkButton(tr("View Badges"), card);
    view->setObjectName(QStringLiteral("viewBadgesLink"));
    MacRouter *router = &m_environment.model().router();
    connect(view, &QPushButton::clicked, this, [router] { router->navigate(MacSidebarItem::badges, {}); });
    layout->addWidget(view);
    return card;
}

void AccountScreen::openAccountSettings()
{
    // Without a navigator function, Sign-In Methods and the hero's settings button do nothing.
    if (m_navigator)
        m_navigator().openSettings(SettingsPane::account);
}

#include "moc_AccountScreen.cpp"
