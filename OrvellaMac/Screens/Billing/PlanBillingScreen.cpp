/*
 * Shows the plan and billing page built from the account status's profile. The constructor gives a
 * ProfilePageBody a builder callback, and the body calls buildPage for each profile it binds.
 * buildPage stacks the waiting, plan, credits and manage sections in a scrolling form. The whole
 * page is rebuilt whenever the billing sync's pending or checking state changes, which is how the
 * waiting section comes and goes and its button follows the check. Buttons either route inside the
 * app, open web pages through the environment, or start a checkout through the checkout
 * coordinator.
 */
#include "PlanBillingScreen.h"

#include "BillingTexts.h"
#include "CheckoutBindings.h"
#include "CreditsViews.h"
#include "ProfilePageBody.h"
#include "UI/StoreHost.h"
#include "UI/Labels.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PlainScrollArea.h"
#include "UI/ScreenHeader.h"

#include "Stores/WebLinks.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/CheckoutCoordinator.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "UI/DetachedTask.h"
#include "UI/FormActionRow.h"
#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A section of the grouped form: its header, its rows, and an optional footer below.
QGroupBox *formSection(const QString &header, QWidget *parent, const QString &name)
{
    // Each section is a group box with a vertical layout spaced 10 points. addFooter and the
    // callers' addWidget calls rely on that layout.
    auto *box = new QGroupBox(header, parent);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(10);
    return box;
}

void addFooter(QGroupBox *section, const QStringList &lines)
{
    auto *footer = new QVBoxLayout;
    footer->setSpacing(4);
    for (const QString &line : lines) {
        QLabel *label = Labels::plain(line, section);
        label->setWordWrap(true);
        Labels::useSecondaryColour(label);
        footer->addWidget(label);
    }
    // The cast holds only for boxes made by formSection. The footer follows whatever rows exist at
    // this point, so callers add it last.
    static_cast<QVBoxLayout *>(section->layout())->addLayout(footer);
}

// A labelled row: the title (with an optional line and symbol) and its value at the trailing side.
QWidget *labelledRow(const QString &title, const std::optional<QString> &detail, const std::optional<QString> &symbol,
                     const DualColor &tint, QWidget *value, QWidget *parent, const QString &name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    auto *layout = Layouts::row(row);
    if (symbol) {
        auto *icon = new QLabel(row);
        // The symbol is 16 points, tinted with the colour resolved from the row's palette at build
        // time and drawn at the row's device pixel ratio.
        icon->setPixmap(SymbolIcon::pixmap(*symbol, 16, tint.resolved(row->palette()), row->devicePixelRatioF()));
        layout->addWidget(icon, 0, Qt::AlignTop);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(Labels::plain(title, row, QStringLiteral("rowTitle")));
    if (detail) {
        QLabel *line = Labels::plain(*detail, row, QStringLiteral("rowDetail"));
        line->setWordWrap(true);
        Labels::useSecondaryColour(line);
        texts->addWidget(line);
    }
    // Stretch 1 gives the text column all spare width, which pushes the value to the trailing
    // edge.
    layout->addLayout(texts, 1);
    if (value) {
        // Values may arrive without a parent, and reparenting here makes the row own them.
        value->setParent(row);
        layout->addWidget(value, 0, Qt::AlignVCenter);
    }
    return row;
}

QWidget *valueRow(const QString &label, const QString &value, QWidget *parent, const QString &name)
{
    // The label starts with no parent and is adopted by labelledRow. With name "planValue", the
    // label is "planValue" and the row is "planValueRow".
    QLabel *text = Labels::plain(value, nullptr, name);
    return labelledRow(label, std::nullopt, std::nullopt, DualColor(), text, parent, name + QStringLiteral("Row"));
}

QPushButton *webButton(const QString &title, QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setIcon(SymbolIcon::icon(QStringLiteral("arrow.up.right.square")));
    return button;
}

} // namespace

PlanBillingScreen::PlanBillingScreen(MacEnvironment &environment, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("planBilling"), tr("Plan & Billing"))
{
    AccountStatusController &status = environment.model().accountStatus();
    // The builder lambda captures this. The body is a child of the screen, so it never outlives
    // the screen it calls back into.
    m_body = new ProfilePageBody(
        status, [this](const ProfileSummary &profile, QWidget *host) { return buildPage(profile, host); },
        ProfilePageBody::Retry::cached, nullptr, this);
    m_frame.place(m_body->loadState(), m_body->loadState());
    m_frame.bind({ProfilePageBody::currentProfile(status), m_body, &ProfilePageBody::profileBound},
                 {.refresh = ProfilePageBody::refreshAction(status),
                  .loadAction = ProfilePageBody::ensureProfileAction(status)});
    // Both signals trigger a full rebuild, because buildPage reads pending() and waitingSection
    // reads isChecking() only while building.
    connect(&status.billing(), &BillingSync::pendingChanged, m_body, &ProfilePageBody::rebuild);
    connect(&status.billing(), &BillingSync::isCheckingChanged, m_body, &ProfilePageBody::rebuild);
    m_body->bind();
}

StoreHostBase *PlanBillingScreen::host(MacEnvironment &environment)
{
    // The factory captures the environment by reference, so the environment must outlive the host.
    // The store slot the factory receives is left untouched.
    return new StoreHostBase(environment.model().registry(),
                             [&environment](std::shared_ptr<void> &) { return new PlanBillingScreen(environment); });
}

QWidget *PlanBillingScreen::buildPage(const ProfileSummary &profile, QWidget *host)
{
    // Paid status is decided once per build against the current UTC time. A plan that ends while
    // the page is open still shows as paid until the next rebuild.
    const bool paid = isPaidPlan(profile.user.planEndAt(), QDateTime::currentDateTimeUtc());
    auto *scroll = plainScrollArea(host);
    scroll->setObjectName(QStringLiteral("planBillingForm"));
    auto *form = new QWidget(scroll);
    // The side margins are 0 here. ReadableFormWidth below adds the side space through the form
    // widget's own contents margins.
    auto *layout = Layouts::column(form, 18, QMargins(0, 20, 0, 20));
    // The waiting section leads the page only while a browser purchase is pending.
    if (m_environment.model().accountStatus().billing().pending())
        layout->addWidget(waitingSection(form));
    layout->addWidget(planSection(profile, paid, form));
    layout->addWidget(creditsSection(profile, paid, form));
    layout->addWidget(manageSection(profile, paid, form));
    layout->addStretch(1);
    scroll->setWidget(form);
    // With readableWidth 680, a 1000-point viewport leaves 160 on each side.
    ReadableFormWidth::apply(scroll, readableWidth);
    return scroll;
}

QWidget *PlanBillingScreen::waitingSection(QWidget *parent)
{
    BillingSync &billing = m_environment.model().accountStatus().billing();
    // The empty header leaves this group box untitled.
    auto *section = formSection(QString(), parent, QStringLiteral("waitingSection"));
    auto *checkNow = new QPushButton(tr("Check Now"));
    checkNow->setObjectName(QStringLiteral("checkNowButton"));
    // The button is disabled while a check runs. Its enabled state only changes when
    // isCheckingChanged rebuilds the page.
    checkNow->setEnabled(!billing.isChecking());
    connect(checkNow, &QPushButton::clicked, this,
            [check = whileAlive(&billing, [](BillingSync &sync) { return sync.check(); })] { startDetached(check); });
    section->layout()->addWidget(labelledRow(
        tr("Waiting for payment confirmation\u2026"),
        tr("Finish checking out in your browser. Orvella checks again when you come back."), QStringLiteral("clock"),
        DualColor::from(Palette::accentAmber), checkNow, section, QStringLiteral("waitingRow")));
    return section;
}

QWidget *PlanBillingScreen::planSection(const ProfileSummary &profile, bool paid, QWidget *parent)
{
    const BillingSummary summary = BillingSummary::of(profile.user);
    auto *section = formSection(tr("Current Plan"), parent, QStringLiteral("currentPlanSection"));
    QLayout *rows = section->layout();
    rows->addWidget(valueRow(tr("Plan"), BillingTexts::planNameText(profile.user), section, QStringLiteral("planValue")));
    // The second tr argument separates this sense of "Active" for translators.
    rows->addWidget(valueRow(SharedVocabulary::status(), paid ? tr("Active", "subscription in force") : tr("Free"), section, QStringLiteral("statusValue")));
    // The renewal row appears only when the summary has a date.
    if (summary.renewsAt)
        rows->addWidget(valueRow(tr("Renews or Ends On"), BillingTexts::dayText(*summary.renewsAt), section,
                                 QStringLiteral("renewsValue")));
    // A collapsed disclosure of the plan's feature lines.
    auto *disclosure = new QToolButton(section);
    disclosure->setObjectName(QStringLiteral("includedDisclosure"));
    // The title and the list below depend on the same paid flag: "Included in Pro" goes with
    // kestrovePlan, and "Included in Free" goes with freePlan.
    disclosure->setText(tr("Included in %1").arg(paid ? tr("Pro") : tr("Free")));
    disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure->setArrowType(Qt::RightArrow);
    disclosure->setCheckable(true);
    disclosure->setAutoRaise(true);
    rows->addWidget(disclosure);
    auto *features = new QWidget(section);
    features->setObjectName(QStringLiteral("includedFeatures"));
    // The 16-point left margin indents the feature lines under the disclosure text.
    auto *featureLayout = Layouts::column(features, -1, QMargins(16, 0, 0, 0));
    // The colour is resolved once from the screen's palette, so the icons keep it until the page
    // is rebuilt.
    const QColor indigo = Palette::color(Palette::accentIndigo, palette());
    for (PlanFeature feature : paid ? PlanFeatures::kestrovePlan() : PlanFeatures::freePlan()) {
        auto *row = new QHBoxLayout;
        auto *icon = new QLabel(features);
        icon->setPixmap(SymbolIcon::pixmap(PlanFeatures::symbol(feature), 14, indigo, devicePixelRatioF()));
        row->addWidget(icon);
        row->addWidget(Labels::plain(PlanFeatures::title(feature), features, QStringLiteral("includedFeature")), 1);
        featureLayout->addLayout(row);
    }
    // The list starts hidden to match the unchecked disclosure and its right arrow.
    features->hide();
    rows->addWidget(features);
    // With `features` as the context, the connection ends when the list is destroyed. Each toggle
    // swaps the arrow and the list's visibility together.
    connect(disclosure, &QToolButton::toggled, features, [disclosure, features](bool open) {
        disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        features->setVisible(open);
    });
    return section;
}

QWidget *PlanBillingScreen::creditsSection(const ProfileSummary &profile, bool paid, QWidget *parent)
{
    const BillingSummary summary = BillingSummary::of(profile.user);
    auto *section = formSection(tr("Credits"), parent, QStringLiteral("creditsSection"));
    QLayout *rows = section->layout();
    // The fallback quota stands in when the balance's monthly quota is 0 or less: 800 for paid
    // accounts, 50 for free ones. No reset time is passed, so the gauge shows no reset line and
    // the row below carries that information.
    rows->addWidget(new CreditsGauge(summary.credits, paid ? 800 : 50, std::nullopt, CreditsGauge::Style::full, section));
    // This row appears only when the reset text parses as ISO 8601. Its date format includes the
    // year.
    if (const std::optional<QDateTime> reset = parseISO8601Date(summary.nextCreditResetAt))
        rows->addWidget(valueRow(tr("Next Reset"), formatDateSkeleton(reset->toLocalTime(), "yMMMdjmm"), section,
                                 QStringLiteral("nextResetValue")));
    auto *usage = new QPushButton(tr("View AI Usage"));
    usage->setObjectName(QStringLiteral("viewAIUsageButton"));
    MacRouter *router = &m_environment.model().router();
    // The lambda captures the router rather than the screen, and the screen remains the
    // connection's context.
    connect(usage, &QPushButton::clicked, this, [router] { router->navigate(MacSidebarItem::aiUsage, {}); });
    rows->addWidget(labelledRow(tr("AI Usage"), std::nullopt, std::nullopt, DualColor(), usage, section,
                                QStringLiteral("aiUsageRow")));
    addFooter(section, {tr("Monthly credits refresh each billing cycle. Bonus credits roll over and are used only "
                           "after the monthly quota runs out.")});
    return section;
}

void PlanBillingScreen::openUserPage(const QString &path)
{
    const QString login = m_environment.model().checkoutCoordinator().currentLogin();
    // The login is read at click time. If userWebURL yields no URL, nothing opens.
    if (const std::optional<QUrl> page = WebLinks::userWebURL(login, path))
        m_environment.openURL(*page);
}

QWidget *PlanBillingScreen::manageSection(const ProfileSummary &profile, bool paid, QWidget *parent)
{
    CheckoutCoordinator &checkout = m_environment.model().checkoutCoordinator();
    // Only the web site's host name appears in the texts below, as their %1.
    const QString domain = WebLinks::webSiteBaseURL().host();
    auto *section = formSection(tr("Manage"), parent, QStringLiteral("manageSection"));
    QLayout *rows = section->layout();
    // An account without an email gets an extra first row, because purchases need an address for
    // receipts.
    if (profile.user.email().isEmpty()) {
        QPushButton *add = webButton(tr("Add Email\u2026"), nullptr, QStringLiteral("addEmailButton"));
        CheckoutBindings::enableWithLogin(add, checkout);
        // The QPointer turns a click after the coordinator is destroyed into a no-op.
        QPointer<CheckoutCoordinator> coordinator(&checkout);
        connect(add, &QPushButton::clicked, this, [coordinator] {
            if (coordinator)
                coordinator->openEmailSettings();
        });
        rows->addWidget(labelledRow(tr("Add an email to purchase"),
                                    tr("Stripe needs an email address on your account for receipts."),
                                    QStringLiteral("exclamationmark.triangle.fill"),
                                    DualColor::from(Palette::accentAmber), add, section, QStringLiteral("addEmailRow")));
    }
    // Paid accounts manage their subscription on the web site. Free accounts get an upgrade button
    // that pushes the same plans route as Compare Plans.
    if (paid) {
        QPushButton *manage = webButton(tr("Manage Subscription\u2026"), section, QStringLiteral("manageSubscriptionButton"));
        CheckoutBindings::enableWithLogin(manage, checkout);
        // This button opens settings/subscriptions through openUserPage, so it relies on a current
        // login.
        connect(manage, &QPushButton::clicked, this, [this] { openUserPage(QStringLiteral("settings/subscriptions")); });
        rows->addWidget(new FormActionRow(tr("Subscription"), tr("Change or cancel your plan on %1.").arg(domain), manage, section));
    } else {
        auto *upgrade = new QPushButton(tr("Upgrade to Pro\u2026"), section);
        upgrade->setObjectName(QStringLiteral("upgradeButton"));
        MacRouter *router = &m_environment.model().router();
        connect(upgrade, &QPushButton::clicked, this, [router] { router->push(MacRoute::plans()); });
        rows->addWidget(new FormActionRow(tr("Upgrade to Pro"), tr("Full history, AI reports and 800 AI credits a month."),
                                          upgrade, section));
    }
    // The portal row appears for paid and free accounts alike and opens a fixed URL, with no login
    // gating.
    QPushButton *portal = webButton(tr("Stripe Customer Portal\u2026"), section, QStringLiteral("customerPortalButton"));
    connect(portal, &QPushButton::clicked, this, [this] { m_environment.openURL(WebLinks::billingPortalURL()); });
    rows->addWidget(new FormActionRow(tr("Payment Methods and Invoices"),
                                      tr("For subscriptions bought on %1.").arg(domain), portal, section));
    auto *compare = new QPushButton(tr("Compare Plans"), section);
    compare->setObjectName(QStringLiteral("comparePlansLink"));
    compare->setFlat(true);
    compare->setIcon(SymbolIcon::icon(QStringLiteral("chevron.forward")));
    // Right-to-left layout places the chevron icon after the text.
    compare->setLayoutDirection(Qt::RightToLeft);
    MacRouter *router = &m_environment.model().router();
    connect(compare, &QPushButton::clicked, this, [router] { router->push(MacRoute::plans()); });
    rows->addWidget(compare);
    QPushButton *topUp = webButton(tr("Top Up Credits\u2026"), section, QStringLiteral("topUpCreditsButton"));
    // This button is enabled only while the coordinator is idle, unlike the login-gated buttons
    // above.
    CheckoutBindings::enableWhileIdle(topUp, checkout);
    QPointer<CheckoutCoordinator> coordinator(&checkout);
    connect(topUp, &QPushButton::clicked, this, [coordinator] {
        if (!coordinator)
            return;
        // The fallback page is built from the login as it stands at click time.
        const std::optional<QUrl> fallback = WebLinks::userWebURL(coordinator->currentLogin(), QStringLiteral("settings/credits"));
        startDetached([coordinator, fallback]() -> QCoro::Task<> {
            // The coordinator is checked again here, because the coroutine body can run after the
            // click handler has returned.
            if (coordinator)
                co_await coordinator->checkout(QString::fromLatin1(PriceKeys::creditPack), fallback,
                                               BillingSync::Purchase::topUp);
        });
    });
    // The pack's figures are fixed in the text: 500 credits for $6.
    rows->addWidget(new FormActionRow(tr("AI Credit Pack"), tr("%1 credits for $%2 (reference price).").arg(500).arg(6),
                                      topUp, section));
    // These two lines sit below every row, which is why addFooter is the section's last call.
    addFooter(section, {tr("Purchases are completed on %1 in your browser. Orvella updates when you come back.").arg(domain),
                        tr("Subscribed on iPhone? Manage it in the Settings app on that iPhone.")});
    return section;
}

#include "moc_PlanBillingScreen.cpp"
