/*
 * Builds the plan comparison page inside a profile page body, which calls buildPage to make the
 * whole page anew on each rebuild, including each change of cycle through setCycle. buildPage
 * stacks a title, the cycle switch, three plan cards and a footer in a centred column of at most
 * 1040. The cycle is read from and written to the window's scene storage, so each window keeps its
 * own choice. Whether the user is paid is read from the account status's profile at build time and
 * decides which card holds the disabled "Current Plan" button; the paid tier's button hands the
 * checkout to the shared coordinator on a detached task.
 */
#include "ComparePlansScreen.h"

#include "UI/LinkButton.h"

#include "BillingTexts.h"
#include "CheckoutBindings.h"
#include "PlanCardView.h"
#include "PlanCardsRow.h"
#include "ProfilePageBody.h"
#include "UI/StoreHost.h"
#include "UI/Labels.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PlainScrollArea.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentButton.h"

#include "App/Links/ExternalLinks.h"
#include "Stores/WebLinks.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/CheckoutCoordinator.h"
#include "UI/Badges.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QUrl mailLink(const QString &address, const QString &query)
{
    // The address becomes the mailto path and the query is set in strict mode, so the subjects,
    // already percent-encoded, pass as written.
    QUrl url(QStringLiteral("mailto:") + address);
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// The web site's support and contact addresses, as mail links with their subjects.
QUrl customPlanMailURL()
{
    // The support link's path is the bare address, to which the encoded subject is added.
    return mailLink(ExternalLinks::supportEmail().path(), QStringLiteral("subject=Custom%20Plan%20Inquiry"));
}

QUrl acquisitionMailURL()
{
    // The address is built on the host of the web site's base URL, so it follows whichever site
    // WebLinks points at.
    return mailLink(QStringLiteral("hello@") + WebLinks::webSiteBaseURL().host(),
                    QStringLiteral("subject=Acquisition%20Inquiry%20-%20%24100M"));
}

// A label that looks like a link and opens a page through the application's opener.
QPushButton *linkButton(const QString &title, QWidget *parent, std::function<void()> open)
{
    auto *button = new LinkButton(title, parent);
    // parent is the connection's context, so the opener is dropped together with the parent
    // widget.
    QObject::connect(button, &QPushButton::clicked, parent, std::move(open));
    return button;
}

} // namespace

ComparePlansScreen::ComparePlansScreen(MacEnvironment &environment, QString windowIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_windowIdentifier(std::move(windowIdentifier))
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("comparePlans"), tr("Compare Plans"))
{
    // Reads this window's stored cycle; a missing or unknown raw value falls back to monthly.
    const SceneStorage storage(environment.defaults(), m_windowIdentifier);
    m_cycle = BillingCycles::fromRawValue(storage.stringValue(QString::fromLatin1(cycleKey), QStringLiteral("monthly")))
                  .value_or(BillingCycle::monthly);

    // The page shows no refresh status, and "Retry" asks the service again.
    AccountStatusController &status = environment.model().accountStatus();
    // The build callback ignores the profile it is handed; buildCards reads the profile from the
    // account status itself.
    m_body = new ProfilePageBody(
        status, [this](const ProfileSummary &, QWidget *host) { return buildPage(host); },
        ProfilePageBody::Retry::service, nullptr, this);
    m_frame.place(m_body->loadState(), m_body->loadState());
    m_frame.bind({ProfilePageBody::currentProfile(status), m_body, &ProfilePageBody::profileBound},
                 {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                  .refresh = ProfilePageBody::refreshAction(status),
                  .loadAction = ProfilePageBody::ensureProfileAction(status)});
    // The body is bound last, after the frame is bound to its profileBound signal and actions.
    m_body->bind();
}

StoreHostBase *ComparePlansScreen::host(MacEnvironment &environment, QString windowIdentifier)
{
    return new StoreHostBase(environment.model().registry(),
                             [&environment, windowIdentifier = std::move(windowIdentifier)](std::shared_ptr<void> &) {
                                 return new ComparePlansScreen(environment, windowIdentifier);
                             });
}

void ComparePlansScreen::setCycle(BillingCycle cycle)
{
    // Choosing the current cycle again returns here: no storage write and no rebuild. Otherwise
    // the choice is stored for the window and the whole page is rebuilt, so segments, prices and
    // the price key all follow it.
    if (m_cycle == cycle)
        return;
    m_cycle = cycle;
    SceneStorage(m_environment.defaults(), m_windowIdentifier)
        .setValue(QString::fromLatin1(cycleKey), BillingCycles::rawValue(cycle));
    m_body->rebuild();
}

QWidget *ComparePlansScreen::buildPage(QWidget *host)
{
    auto *scroll = plainScrollArea(host);
    scroll->setObjectName(QStringLiteral("comparePlansPage"));
    auto *outer = new QWidget(scroll);
    auto *outerLayout = Layouts::row(outer);
    auto *column = new QWidget(outer);
    // The column takes the width up to 1040; the zero-stretch spacers on both sides take what is
    // left, keeping it centred.
    column->setMaximumWidth(1040);
    auto *layout = Layouts::column(column, 24, QMargins(24, 24, 24, 24));

    QLabel *title = Labels::plain(tr("Simple, transparent pricing"), column, QStringLiteral("pricingTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(30);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    QLabel *subtitle = Labels::plain(tr("Choose the plan that's right for you."), column, QStringLiteral("pricingSubtitle"));
    subtitle->setAlignment(Qt::AlignHCenter);
    Labels::useSecondaryColour(subtitle);
    layout->addWidget(subtitle);
    layout->addWidget(buildCycleRow(column), 0, Qt::AlignHCenter);
    layout->addWidget(buildCards(column));
    layout->addWidget(buildFooter(column));
    layout->addStretch(1);

    outerLayout->addStretch(0);
    outerLayout->addWidget(column, 1);
    outerLayout->addStretch(0);
    scroll->setWidget(outer);
    return scroll;
}

QWidget *ComparePlansScreen::buildCycleRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = Layouts::row(row, 10);
    // The exclusive group lets only one segment stay checked; the checked one is set from m_cycle
    // on every build.
    auto *group = new QButtonGroup(row);
    group->setExclusive(true);
    row->setAccessibleName(tr("Billing Cycle"));
    for (BillingCycle cycle : BillingCycles::all()) {
        auto *segment = new SegmentButton(cycle == BillingCycle::monthly ? tr("Monthly") : tr("Yearly"), row);
        segment->setObjectName(QStringLiteral("cycle_") + BillingCycles::rawValue(cycle));
        segment->setChecked(cycle == m_cycle);
        group->addButton(segment);
        layout->addWidget(segment);
        // Clicks go through setCycle, which ignores a click on the cycle already chosen.
        connect(segment, &QAbstractButton::clicked, this, [this, cycle] { setCycle(cycle); });
    }
    // The saving figure is fixed at 0.25, which agrees with the prices below: twelve months at 8
    // make 96, and 72 is 25% less.
    auto *saving = new CapsuleBadge(tr("Save %1").arg(formatWholePercent(0.25)), VisualColors::success(),
                                    std::nullopt, row);
    saving->setObjectName(QStringLiteral("savingBadge"));
    layout->addWidget(saving);
    return row;
}

QAbstractButton *ComparePlansScreen::currentPlanButton(QWidget *parent)
{
    auto *button = new QPushButton(tr("Current Plan"), parent);
    button->setObjectName(QStringLiteral("currentPlanButton"));
    // Always disabled: the button only marks the plan the user is on.
    button->setEnabled(false);
    return button;
}

QWidget *ComparePlansScreen::kestrovePrice(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = Layouts::column(box, 4);
    const bool yearly = m_cycle == BillingCycle::yearly;
    // Yearly shows 72 per year, monthly 8 per month, rendered by wholeDollars as "$72" or "$8".
    layout->addWidget(new PriceLabel(BillingTexts::wholeDollars(yearly ? 72 : 8), yearly ? tr("per year") : tr("per month"), box));
    QLabel *note = Labels::plain(tr("Reference price in US dollars. The final price is shown at checkout."), box);
    note->setWordWrap(true);
    Labels::useSecondaryColour(note);
    layout->addWidget(note);
    return box;
}

QWidget *ComparePlansScreen::buildCards(QWidget *parent)
{
    // profile is null until the profile has loaded; then paid is false and the cards show as for a
    // free user.
    const ProfileSummary *profile = m_environment.model().accountStatus().profile().state().value();
    const bool paid = profile && isPaidPlan(profile->user.planEndAt(), QDateTime::currentDateTimeUtc());
    QList<PlanCardView *> cards;
    // Exactly one card holds the Current Plan button: the free card when not paid, the paid tier
    // when paid, in which case the free card has no action.
    QWidget *freeAction = paid ? nullptr : currentPlanButton(nullptr);
    cards.append(new PlanCardView(StripePlan::free, PlanCardView::Style::standard,
                                  new PriceLabel(tr("Free"), tr("forever")), freeAction));
    QWidget *kestroveAction = nullptr;
    if (paid) {
        kestroveAction = currentPlanButton(nullptr);
    } else {
        auto *checkout = new QPushButton(tr("Continue in Browser"));
        checkout->setObjectName(QStringLiteral("continueInBrowserButton"));
        checkout->setIcon(SymbolIcon::icon(QStringLiteral("arrow.up.right")));
        checkout->setDefault(true);
        checkout->setToolTip(tr("Opens Stripe Checkout in your browser").toHtmlEscaped());
        // The checkout button stays disabled while the coordinator is preparing a checkout, so a
        // second click cannot start another one.
        CheckoutBindings::enableWhileIdle(checkout, m_environment.model().checkoutCoordinator());
        connect(checkout, &QPushButton::clicked, this, &ComparePlansScreen::startKestroveCheckout);
        kestroveAction = checkout;
    }
    cards.append(new PlanCardView(StripePlans::kestrove(m_cycle), PlanCardView::Style::recommended, kestrovePrice(nullptr),
                                  kestroveAction));
    auto *contact = new QPushButton(tr("Contact Us"));
    contact->setObjectName(QStringLiteral("contactUsButton"));
    // The acquisition card's button opens a mail draft instead of a checkout.
    connect(contact, &QPushButton::clicked, this, [this] { m_environment.openURL(acquisitionMailURL()); });
    cards.append(new PlanCardView(StripePlan::acquisition, PlanCardView::Style::muted,
                                  new PriceLabel(QStringLiteral("$100M"), tr("one-time")), contact));
    // The cards go into the row in this order: free, paid tier, acquisition.
    return new PlanCardsRow(cards, parent);
}

QWidget *ComparePlansScreen::buildFooter(QWidget *parent)
{
    auto *footer = new QWidget(parent);
    footer->setObjectName(QStringLiteral("plansFooter"));
    auto *layout = Layouts::column(footer, 10);
    // centredRow adds a leading stretch and each caller adds a trailing one after its widgets, so
    // every footer row is centred.
    const auto centredRow = [&](int spacing) {
        auto *row = new QHBoxLayout;
        row->setSpacing(spacing);
        row->addStretch(1);
        layout->addLayout(row);
        return row;
    };
    QHBoxLayout *payments = centredRow(4);
    QLabel *methods = Labels::plain(tr("WeChat Pay and Alipay are available on the web."), footer);
    Labels::useSecondaryColour(methods);
    payments->addWidget(methods);
    payments->addWidget(linkButton(tr("Open %1/plans").arg(WebLinks::webSiteBaseURL().host()), footer,
                                   [this] { m_environment.openURL(WebLinks::plansWebURL()); }));
    payments->addStretch(1);
    QHBoxLayout *custom = centredRow(4);
    QLabel *question = Labels::plain(tr("Need a custom plan for your team?"), footer);
    Labels::useSecondaryColour(question);
    custom->addWidget(question);
    QPushButton *contact = linkButton(tr("Contact us"), footer, [this] { m_environment.openURL(customPlanMailURL()); });
    contact->setObjectName(QStringLiteral("contactUsLink"));
    custom->addWidget(contact);
    custom->addStretch(1);
    QHBoxLayout *legal = centredRow(8);
    legal->addWidget(linkButton(tr("Terms of Use"), footer, [this] { m_environment.openURL(ExternalLinks::termsOfService()); }));
    legal->addWidget(Labels::plain(QStringLiteral("\u00B7"), footer));
    legal->addWidget(linkButton(tr("Privacy Policy"), footer, [this] { m_environment.openURL(ExternalLinks::privacyPolicy()); }));
    legal->addStretch(1);
    return footer;
}

void ComparePlansScreen::startKestroveCheckout()
{
    CheckoutCoordinator &checkout = m_environment.model().checkoutCoordinator();
    const ProfileSummary *profile = m_environment.model().accountStatus().profile().state().value();
    // With no loaded profile or an empty email, the coordinator is given the emailMissing error
    // and no checkout starts.
    if (!profile || profile->user.email().isEmpty()) {
        checkout.setError(CheckoutError::emailMissing());
        return;
    }
    // The price key is taken for the cycle now, so a later change of cycle does not alter a
    // checkout already started.
    const QString priceKey = PriceKeys::kestrove(m_cycle);
    QPointer<CheckoutCoordinator> coordinator(&checkout);
    // The task captures only the coordinator's QPointer and the key, not the screen, so it may
    // outlive the page; if the coordinator is gone it does nothing.
    startDetached([coordinator, priceKey]() -> QCoro::Task<> {
        if (coordinator)
            co_await coordinator->checkout(priceKey, WebLinks::plansWebURL(), BillingSync::Purchase::upgrade);
    });
}

#include "moc_ComparePlansScreen.cpp"
