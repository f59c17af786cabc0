/*
 * Tests the billing screens (plan comparison, the account page, Plan & Billing and the upgrade
 * sheet) together with the text and layout helpers behind them. Pure helpers are checked with
 * table-driven cases. Each screen test builds a BillingShell with a chosen profile, shows the
 * screen and polls with QTRY until it has loaded. It then clicks buttons and reads the results
 * from the double's request log, the recorded links and windows, and the model's routers and
 * billing state. texts() gathers visible label strings by object name, and sixTeams() supplies a
 * teams answer.
 */
#include "BillingShell.h"

#include "Screens/Billing/AccountHeroCard.h"
#include "Screens/Billing/AccountInformation.h"
#include "Screens/Billing/AccountScreen.h"
#include "UI/DestructiveButton.h"
#include "Screens/Billing/AccountSkeleton.h"
#include "Screens/Billing/AccountTeamsCard.h"
#include "Screens/Billing/BillingTexts.h"
#include "Screens/Billing/ComparePlansScreen.h"
#include "Screens/Billing/CreditsGaugeModel.h"
#include "Screens/Billing/CreditsViews.h"
#include "Screens/Billing/PlanBillingScreen.h"
#include "Screens/Billing/PlanCardView.h"
#include "Screens/Billing/PlanCardsRow.h"
#include "Screens/Billing/UpgradeConfirmedSheet.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/CheckoutCoordinator.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSheet.h"
#include "App/Navigation/MacSidebarItem.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Model/AppServices.h"
#include "Services/AuthService.h"
#include "UI/Badges.h"
#include "UI/LinkFailureAlert.h"
#include "UI/LoadStateView.h"
#include "UI/RedactedView.h"
#include "UI/Palette.h"

#include "TaskRunner.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>

// Lets std::optional<double> serve as a QTest data column in planTexts.
Q_DECLARE_METATYPE(std::optional<double>)

namespace BillingScreensTests {

namespace {

// Evaluated once at start-up from the real clock, so a plan ending at this time stays in the
// future for the whole run.
const double aYearAhead = double(QDateTime::currentSecsSinceEpoch() + 365 * 86400);

// Visible label texts under root, filtered by object name when one is given, in findChildren's
// order.
QStringList texts(const QWidget *root, const QString &name = {})
{
    // Widgets added to a shown layout are shown from the event loop.
    QCoreApplication::processEvents();
    QStringList result;
    for (const QLabel *label : root->findChildren<QLabel *>(name)) {
        // Visibility is judged against the window rather than root, so a root that is itself
        // hidden yields nothing.
        if (label->isVisibleTo(root->window()))
            result.append(label->text());
    }
    return result;
}

// A teams answer with six teams: ids 70 to 75, member counts 0 to 5, and the second one marked
// default.
QJsonObject sixTeams()
{
    QJsonArray teams;
    for (int i = 0; i < 6; ++i) {
        teams.append(QJsonObject{{"__typename", "Team"}, {"id", 70 + i}, {"name", QStringLiteral("Team %1").arg(i + 1)},
                                 {"avatar", ""}, {"slogan", ""}, {"memberCount", i}, {"createdAt", 1772446500.0},
                                 {"isDefault", i == 1}});
    }
    return {{"data", QJsonObject{{"myTeams", teams}}}};
}

} // namespace

class tst_BillingScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the zone for both the C library and Qt, so dates made from timestamps format the
        // same on any machine.
        qputenv("TZ", "UTC");
        tzset();
        // US English gives "," as the thousands separator and English month names.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void formatsCredits_data()
    {
        QTest::addColumn<double>("credits");
        QTest::addColumn<QString>("text");
        // Amounts show at most one decimal: 0.04 rounds to 0, 2.96 to 3.0, shown as 3, and 1234
        // gains a group separator.
        QTest::newRow("below a tenth") << 0.04 << QStringLiteral("0");
        QTest::newRow("rounds up") << 2.96 << QStringLiteral("3");
        QTest::newRow("one digit") << 12.5 << QStringLiteral("12.5");
        QTest::newRow("grouped") << 1234.0 << QStringLiteral("1,234");
    }
    void formatsCredits()
    {
        QFETCH(double, credits);
        QFETCH(QString, text);
        QCOMPARE(BillingTexts::formatCredits(credits), text);
    }

    void gaugeAmountsAndState_data()
    {
        QTest::addColumn<double>("quota");
        QTest::addColumn<double>("used");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("shownUse");
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("monthly");
        using State = CreditsGaugeModel::State;
        // Quota 0 means none was given, so of() falls back to its second argument, 50: 10 used
        // leaves 40.
        QTest::newRow("fallback quota") << 0.0 << 10.0 << 0.0 << 10.0 << 40.0 << int(State::plentiful)
                                        << QStringLiteral("40 credits left this cycle") << QStringLiteral("10 of 50 used");
        // 12 of 50 left is below a quarter and reads as low, while 12.5 left, exactly a quarter,
        // is still plentiful.
        QTest::newRow("12 left of 50") << 50.0 << 38.0 << 0.0 << 38.0 << 12.0 << int(State::low)
                                       << QStringLiteral("12 credits left this cycle") << QStringLiteral("38 of 50 used");
        QTest::newRow("a quarter left") << 50.0 << 37.5 << 0.0 << 37.5 << 12.5 << int(State::plentiful)
                                        << QStringLiteral("12.5 credits left this cycle") << QStringLiteral("37.5 of 50 used");
        // Use past the quota shows capped at 50 with nothing left, and with no bonus the state is
        // exhausted.
        QTest::newRow("used up") << 50.0 << 70.0 << 0.0 << 50.0 << 0.0 << int(State::exhausted)
                                 << QStringLiteral("Monthly credits are used up.") << QStringLiteral("50 of 50 used");
        // Any bonus keeps the state plentiful after the monthly credits are gone, and the status
        // says that bonus credits now pay.
        QTest::newRow("used up with bonus")
            << 50.0 << 70.0 << 5.0 << 50.0 << 0.0 << int(State::plentiful)
            << QStringLiteral("Monthly credits are used up, so AI features now use bonus credits.")
            << QStringLiteral("50 of 50 used");
        QTest::newRow("negative inputs") << 50.0 << -5.0 << -3.0 << 0.0 << 55.0 << int(State::plentiful)
                                         << QStringLiteral("55 credits left this cycle") << QStringLiteral("0 of 50 used");
    }
    void gaugeAmountsAndState()
    {
        QFETCH(double, quota);
        QFETCH(double, used);
        QFETCH(double, bonus);
        QFETCH(double, shownUse);
        QFETCH(double, left);
        QFETCH(int, state);
        QFETCH(QString, status);
        QFETCH(QString, monthly);
        const CreditsGaugeModel model = CreditsGaugeModel::of({quota, used, bonus}, 50);
        QCOMPARE(model.shownUse, shownUse);
        QCOMPARE(model.left, left);
        // A negative bonus is reported as zero.
        QCOMPARE(model.bonus, std::max(bonus, 0.0));
        QCOMPARE(int(model.state), state);
        QCOMPARE(model.statusText(), status);
        QCOMPARE(model.monthlyUsageText(), monthly);
        // The bar shares the quota between use and what is left, then the bonus.
        const auto widths = CreditsBar::segmentWidths(model.shownUse, model.left, model.bonus, 200);
        // The three segments fill the 200-pixel bar exactly whenever there is anything to show,
        // and take no width when every amount is zero.
        QCOMPARE(widths[0] + widths[1] + widths[2], model.shownUse + model.left + model.bonus > 0 ? 200.0 : 0.0);
    }

    void gaugeColours()
    {
        // The tint follows the state: amber when low, indigo when plentiful, the danger colour
        // when used up.
        QCOMPARE(CreditsGaugeModel::of({50, 38, 0}, 50).tint(), Palette::accentAmber);
        QCOMPARE(CreditsGaugeModel::of({50, 37.5, 0}, 50).tint(), Palette::accentIndigo);
        QCOMPARE(CreditsGaugeModel::of({50, 50, 0}, 50).tint(), Palette::danger);
        // The margin centres a 680-wide form: (1000 − 680) / 2 = 160, and a narrower window gets
        // none.
        QCOMPARE(ReadableFormWidth::margin(1000, 680), 160.0);
        QCOMPARE(ReadableFormWidth::margin(600, 680), 0.0);
    }

    void planTexts_data()
    {
        QTest::addColumn<std::optional<double>>("planEndAt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renews");
        const double now = double(QDateTime::currentSecsSinceEpoch());
        // An absent or past plan end means Free; a future one means Pro, with a renewal date.
        QTest::newRow("absent") << std::optional<double>() << QStringLiteral("Free") << false;
        QTest::newRow("past") << std::optional<double>(now - 60) << QStringLiteral("Free") << false;
        QTest::newRow("a year ahead") << std::optional<double>(aYearAhead) << QStringLiteral("Pro") << true;
    }
    void planTexts()
    {
        QFETCH(std::optional<double>, planEndAt);
        QFETCH(QString, name);
        QFETCH(bool, renews);
        const ProfileUserRecord user(BillingShell::profile(planEndAt));
        QCOMPARE(BillingTexts::planNameText(user), name);
        const QString summary = BillingTexts::planSummaryText(user);
        if (renews)
            QVERIFY2(summary.startsWith(QStringLiteral("Renews on ")) && summary.endsWith(QString::number(
                         QDateTime::fromSecsSinceEpoch(qint64(*planEndAt)).date().year())), qPrintable(summary));
        else
            QCOMPARE(summary, QStringLiteral("Dashboards for the last 30 days and 50 AI credits a month"));
    }

    void cardRows_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("sideBySide");
        // firstRowColumns steps from 1 column to 2 at 616 and to 3 at 932, and secondRowSideBySide
        // turns on at 766; each boundary is tested on both sides.
        QTest::newRow("615") << 615.0 << 1 << false;
        QTest::newRow("616") << 616.0 << 2 << false;
        QTest::newRow("765") << 765.0 << 2 << false;
        QTest::newRow("766") << 766.0 << 2 << true;
        QTest::newRow("931") << 931.0 << 2 << true;
        QTest::newRow("932") << 932.0 << 3 << true;
    }
    void cardRows()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(bool, sideBySide);
        QCOMPARE(AccountScreen::firstRowColumns(width), columns);
        QCOMPARE(AccountScreen::secondRowSideBySide(width), sideBySide);
    }

    void comparePlansShowsPricesAndStartsACheckout()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        // The checkout endpoint answers with a checkout page URL, which the screen should then
        // open in the browser.
        shell.service.setRestHandler("POST", QStringLiteral("/api/v1/stripe/checkout/kestrove_yearly"),
                                     [](const ServiceDouble::RecordedRequest &) {
                                         return ServiceDouble::Reply{200, "{\"data\":{\"url\":\"https://checkout.example.com/c/1\"}}"};
                                     });
        ComparePlansScreen screen(*shell.environment, QStringLiteral("main"));
        screen.resize(1200, 900);
        screen.show();
        // Plan cards appear only once the catalogue loads, so the test waits for one.
        QTRY_VERIFY(screen.findChild<PlanCardView *>(QStringLiteral("planCard_kestrove_monthly")));
        // One price per card, read left to right across the three cards.
        QCOMPARE(texts(&screen, QStringLiteral("priceAmount")), (QStringList{"Free", "$8", "$100M"}));
        // The free plan is the current one: its button is there and disabled.
        auto *freeCard = screen.findChild<PlanCardView *>(QStringLiteral("planCard_free"));
        QVERIFY(!freeCard->findChild<QPushButton *>(QStringLiteral("currentPlanButton"))->isEnabled());
        QCOMPARE(freeCard->featureTitles().size(), 9);
        // Switching to yearly replaces the paid card with one under its yearly name, which the
        // test waits for.
        screen.findChild<QAbstractButton *>(QStringLiteral("cycle_yearly"))->click();
        QTRY_VERIFY(screen.findChild<PlanCardView *>(QStringLiteral("planCard_kestrove_yearly")));
        QCOMPARE(texts(&screen, QStringLiteral("priceAmount")).at(1), QStringLiteral("$72"));
        QVERIFY(texts(&screen, QStringLiteral("priceInterval")).contains(QStringLiteral("per year")));
        QCOMPARE(screen.findChild<PlanCardView *>(QStringLiteral("planCard_kestrove_yearly"))->featureTitles().size(), 14);
        QCOMPARE(screen.findChild<CapsuleBadge *>(QStringLiteral("savingBadge"))->title(), QStringLiteral("Save 25%"));
        Screenshots::save(&screen, QStringLiteral("billing-compare-plans-free"));

        // Checkout sends an empty POST with the session's bearer token and no content type, then
        // opens the returned URL.
        screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton"))->click();
        QTRY_COMPARE(shell.links.browserLinks.size(), 1);
        QCOMPARE(shell.links.browserLinks.first(), QUrl(QStringLiteral("https://checkout.example.com/c/1")));
        const auto requests = shell.service.requests(QStringLiteral("/api/v1/stripe/checkout/kestrove_yearly"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("POST"));
        QCOMPARE(requests.first().header("Authorization"), std::optional(QByteArray("Bearer token")));
        QVERIFY(requests.first().body.isEmpty());
        QVERIFY(!requests.first().header("Content-Type"));
        // Starting a checkout leaves a pending upgrade for the purchase watch to look for.
        QCOMPARE(shell.model->accountStatus().billing().pending()->purchase, BillingSync::Purchase::upgrade);
        // The cycle is kept for the window.
        ComparePlansScreen again(*shell.environment, QStringLiteral("main"));
        QCOMPARE(again.cycle(), BillingCycle::yearly);
        // Another main window keeps a cycle of its own.
        ComparePlansScreen secondWindow(*shell.environment, QStringLiteral("main-2"));
        QCOMPARE(secondWindow.cycle(), BillingCycle::monthly);
    }

    void planCardsStandSideBySideOrScroll_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("wide window") << 1300 << true;
        QTest::newRow("narrow window") << 640 << false;
    }

    void planCardsStandSideBySideOrScroll()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        BillingShell shell(BillingShell::profile(std::nullopt));
        ComparePlansScreen screen(*shell.environment, QStringLiteral("main"));
        screen.resize(width, 900);
        screen.show();
        QTRY_VERIFY(screen.findChild<PlanCardsRow *>());
        QCoreApplication::processEvents();
        auto *row = screen.findChild<PlanCardsRow *>();
        // Whether the row fits side by side is settled only after layout, so it is polled.
        QTRY_COMPARE(row->isSideBySide(), sideBySide);
        // Side by side needs no horizontal scrolling; otherwise the scroll bar is always shown.
        QCOMPARE(row->horizontalScrollBarPolicy(), sideBySide ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        QList<PlanCardView *> cards;
        for (const QString &name : {QStringLiteral("planCard_free"), QStringLiteral("planCard_kestrove_monthly"),
                                    QStringLiteral("planCard_acquisition")}) {
            cards.append(row->findChild<PlanCardView *>(name));
            QVERIFY2(cards.last(), qPrintable(name));
        }
        // Free, the paid tier, the acquisition, left to right and equally tall, the row whole in view.
        // The row is laid out from the event loop.
        QTRY_COMPARE(cards[1]->x() - cards[0]->geometry().right() - 1, PlanCardsRow::spacing);
        QTRY_COMPARE(cards[2]->x() - cards[1]->geometry().right() - 1, PlanCardsRow::spacing);
        QVERIFY(cards[0]->x() < cards[1]->x() && cards[1]->x() < cards[2]->x());
        QCOMPARE(cards[1]->height(), cards[0]->height());
        QCOMPARE(cards[2]->height(), cards[0]->height());
        // As tall as the tallest card needs at its width, no taller.
        const auto needed = [&cards] {
            return std::max({cards[0]->heightForWidth(cards[0]->width()), cards[1]->heightForWidth(cards[1]->width()),
                             cards[2]->heightForWidth(cards[2]->width())});
        };
        QVERIFY(needed() > 0);
        QTRY_COMPARE(cards[0]->height(), needed());
        // The viewport shows the cards' full height, so the row never scrolls vertically.
        QVERIFY(row->viewport()->height() >= cards[0]->height());
        if (sideBySide) {
            QVERIFY(cards[0]->width() > PlanCardsRow::narrowCardWidth);
            // The third card ends inside the viewport, so the whole row is in view.
            QVERIFY(cards[2]->geometry().right() < row->viewport()->width());
        } else {
            for (const PlanCardView *card : cards)
                QCOMPARE(card->width(), PlanCardsRow::narrowCardWidth);
            QVERIFY(row->horizontalScrollBar()->maximum() > 0);
        }
        Screenshots::save(&screen, sideBySide ? QStringLiteral("billing-compare-plans-wide") : QStringLiteral("billing-compare-plans-narrow"));
        // Three 300-wide cards and their gaps need 932 pixels: 932 fits them and 931 doesn't.
        QCOMPARE(PlanCardsRow::fitsSideBySide(932, {300, 300, 300}), true);
        QCOMPARE(PlanCardsRow::fitsSideBySide(931, {300, 300, 300}), false);
    }

    void withoutAnEmailNothingIsSent()
    {
        // With an empty email, checkout stops before any request is sent and records an
        // email-missing error.
        BillingShell shell(BillingShell::profile(std::nullopt, QString()));
        ComparePlansScreen screen(*shell.environment, QStringLiteral("main"));
        screen.show();
        QTRY_VERIFY(screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton")));
        screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton"))->click();
        QCOMPARE(shell.model->checkoutCoordinator().error()->kind(), CheckoutError::Kind::emailMissing);
        QVERIFY(shell.service.requests(QStringLiteral("/api/v1/stripe/checkout/kestrove_monthly")).isEmpty());
        QVERIFY(shell.links.browserLinks.isEmpty());
    }

    void paidAccountMarksTheProCard()
    {
        BillingShell shell(BillingShell::profile(aYearAhead));
        ComparePlansScreen screen(*shell.environment, QStringLiteral("main"));
        screen.show();
        QTRY_VERIFY(screen.findChild<PlanCardView *>(QStringLiteral("planCard_kestrove_monthly")));
        // On a paid account the free card has no button at all, and the paid card carries the
        // current-plan button.
        QVERIFY(!screen.findChild<PlanCardView *>(QStringLiteral("planCard_free"))->findChild<QPushButton *>());
        QVERIFY(screen.findChild<PlanCardView *>(QStringLiteral("planCard_kestrove_monthly"))
                    ->findChild<QPushButton *>(QStringLiteral("currentPlanButton")));
        QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton")));
        Screenshots::save(&screen, QStringLiteral("billing-compare-plans-paid"));
    }

    void accountPageShowsCreditsInformationAndTeams()
    {
        // Quota 0 falls back to 50 on this free account: 50 − 20 + 5 = 35 credits available.
        QJsonObject profile = BillingShell::profile(std::nullopt, QString(),
                                                    {{"monthlyQuota", 0.0}, {"monthlyUsed", 20.0}, {"bonusBalance", 5.0}});
        // The empty name, the admin flag and the missing email exercise the fallbacks checked
        // below.
        profile.insert("name", "");
        profile.insert("isAdmin", true);
        // Only web addresses become links.
        profile.insert("url", "ftp://files.example.com/mchen");
        BillingShell shell(profile);
        shell.service.setOperationResponse(QStringLiteral("FetchMyTeams"), sixTeams());
        AccountScreen screen(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                             [&shell] { return shell.navigator(); });
        screen.resize(1200, 1000);
        screen.show();
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("creditsAvailable")));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("creditsAvailable"))->text(), QStringLiteral("35"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("creditsAvailableCaption"))->text(), QStringLiteral("credits available"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("compactMonthly"))->text(), QStringLiteral("Monthly 20 of 50 used"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("compactBonus"))->text(), QStringLiteral("Bonus 5"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("planName"))->text(), QStringLiteral("Free"));
        QVERIFY(screen.findChild<QPushButton *>(QStringLiteral("upgradeButton")));
        const QStringList information = texts(screen.findChild<QWidget *>(QStringLiteral("basicInformation")));
        // Missing values, such as the email, show an em dash; the joined texts are printed on
        // failure.
        QVERIFY2(information.contains(QStringLiteral("\u2014")), qPrintable(information.join('|')));
        QVERIFY(information.contains(QStringLiteral("Administrator")));
        QVERIFY(information.contains(QStringLiteral("Role")));
        // The non-web URL stays a plain label rather than a link button.
        QVERIFY(qobject_cast<QLabel *>(screen.findChild<QWidget *>(QStringLiteral("gitHubValue"))));
        // The name is empty, so the hero card shows the login.
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("displayName"))->text(), QStringLiteral("mchen"));
        // Six teams come back but only four rows are shown; the member texts use "members" for
        // zero and "member" for one.
        QTRY_COMPARE(screen.findChildren<QPushButton *>(QStringLiteral("teamRow")).size(), 4);
        const QStringList members = texts(&screen, QStringLiteral("teamMembers"));
        QCOMPARE(members.mid(0, 2), (QStringList{"0 members", "1 member"}));
        Screenshots::save(&screen, QStringLiteral("billing-account-free"));
        // "Sign Out…" in the soft destructive form: a red title on a faint red face.
        auto *signOut = qobject_cast<DestructiveButton *>(screen.findChild<QPushButton *>(QStringLiteral("signOutButton")));
        QVERIFY(signOut);
        QCOMPARE(signOut->emphasis(), DestructiveButton::Emphasis::soft);

        // A row selects its team and shows the Teams page.
        screen.findChildren<QPushButton *>(QStringLiteral("teamRow")).at(2)->click();
        // The third row opens team 72 and switches the sidebar to the team item.
        QCOMPARE(shell.model->router().selectedTeamId(), std::optional<qint64>(72));
        QCOMPARE(shell.model->router().selection(), MacSidebarItem::team);

        // Bonus credits that just arrived show the banner until it is dismissed.
        shell.model->accountStatus().billing().setCreditsAdded(500);
        // The banner is added from the event loop, hence QTRY.
        QTRY_VERIFY(screen.findChild<CreditsAddedBanner *>());
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("creditsAddedText"))->text(),
                 QStringLiteral("500 bonus credits were added to your balance."));
        screen.findChild<CreditsAddedBanner *>()->findChild<QPushButton *>(QStringLiteral("dismissButton"))->click();
        QVERIFY(!shell.model->accountStatus().billing().creditsAdded());
    }

    // Another account's teams resource gets an account page of its own instead of the page
    // of the account before.
    void accountHostShowsTheNextAccount()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        // The host builds an account page for the current account's teams resource.
        std::unique_ptr<QWidget> host(AccountScreen::host(*shell.environment, [&shell] { return shell.navigator(); }));
        QPointer<AccountScreen> first = host->findChild<AccountScreen *>();
        QVERIFY(first);
        // Resetting the registry to another account id replaces the resource, so the old page is
        // deleted and exactly one new page stands in the host.
        shell.model->registry().reset(1843);
        QTRY_VERIFY(!first);
        QCOMPARE(host->findChildren<AccountScreen *>().size(), 1);
    }

    void paidAccountPage()
    {
        QJsonObject profile = BillingShell::profile(aYearAhead);
        profile.insert("isAdmin", true);
        BillingShell shell(profile);
        AccountScreen screen(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                             [&shell] { return shell.navigator(); });
        screen.resize(1200, 1000);
        screen.show();
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("planName")));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("planName"))->text(), QStringLiteral("Pro"));
        QVERIFY(screen.findChild<QLabel *>(QStringLiteral("paidStar")));
        QVERIFY(screen.findChild<QPushButton *>(QStringLiteral("manageSubscriptionButton")));
        QVERIFY(screen.findChild<CapsuleBadge *>(QStringLiteral("paidBadge")));
        QVERIFY(screen.findChild<CapsuleBadge *>(QStringLiteral("adminBadge")));
        // A GitHub profile URL shows as a link button, without its scheme.
        QCOMPARE(qobject_cast<QPushButton *>(screen.findChild<QWidget *>(QStringLiteral("gitHubValue")))->text(),
                 QStringLiteral("github.com/mchen"));
        // The card's links open in the browser.
        const qsizetype opened = shell.links.browserLinks.size();
        qobject_cast<QPushButton *>(screen.findChild<QWidget *>(QStringLiteral("gitHubValue")))->click();
        // Each click adds one browser link: first the profile host, then the web settings page.
        QTRY_COMPARE(shell.links.browserLinks.size(), opened + 1);
        QCOMPARE(shell.links.browserLinks.last().host(), QStringLiteral("github.com"));
        screen.findChild<QPushButton *>(QStringLiteral("editOnWebButton"))->click();
        QTRY_COMPARE(shell.links.browserLinks.size(), opened + 2);
        QVERIFY(shell.links.browserLinks.last().path().endsWith(QStringLiteral("/settings/profile")));
        QTRY_VERIFY(!screen.findChildren<QPushButton *>(QStringLiteral("teamRow")).isEmpty());
        Screenshots::save(&screen, QStringLiteral("billing-account-paid"));
    }

    void heroTexts()
    {
        QJsonObject profile = BillingShell::profile(std::nullopt);
        // The handle line joins "@login" and the email with a middle dot; each empty part drops
        // out, and with neither part the line is empty.
        QCOMPARE(AccountHeroCard::handleLine(ProfileUserRecord(profile)), QStringLiteral("@mchen \u00B7 maya@example.com"));
        QCOMPARE(AccountHeroCard::memberSinceText(ProfileUserRecord(profile)), QStringLiteral("Member since March 2024"));
        profile.insert("email", "");
        QCOMPARE(AccountHeroCard::handleLine(ProfileUserRecord(profile)), QStringLiteral("@mchen"));
        profile.insert("login", "");
        QCOMPARE(AccountHeroCard::handleLine(ProfileUserRecord(profile)), QString());
        QCOMPARE(AccountInformation::gitHubLabel(QStringLiteral("https://github.com/mchen")), std::optional<QString>("github.com/mchen"));
        QVERIFY(!AccountInformation::gitHubLabel(QString()));
        // An empty zone shows an em dash, a known zone id gets its long name in front, and an
        // unknown one is shown as given.
        QCOMPARE(AccountInformation::timeZoneText(QString()), QStringLiteral("\u2014"));
        QCOMPARE(AccountInformation::timeZoneText(QStringLiteral("America/New_York")),
                 QStringLiteral("Eastern Time (America/New_York)"));
        QCOMPARE(AccountInformation::timeZoneText(QStringLiteral("Mars/Olympus")), QStringLiteral("Mars/Olympus"));
        // Languages work the same way: known codes get a name, and unknown ones stay as given.
        QCOMPARE(AccountInformation::languageText(QStringLiteral("xx-made-up")), QStringLiteral("xx-made-up"));
        QCOMPARE(AccountInformation::languageText(QStringLiteral("zh")), QStringLiteral("Chinese (Simplified)"));
        QCOMPARE(AccountInformation::languageText(QStringLiteral("en")), QStringLiteral("English"));
    }

    void planBillingForPaidAndFree_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::newRow("paid") << true;
        QTest::newRow("free") << false;
    }
    void planBillingForPaidAndFree()
    {
        QFETCH(bool, paid);
        // Quota 0 makes the gauge fall back to the plan's own quota: 800 for paid, 50 for free.
        BillingShell shell(BillingShell::profile(paid ? std::optional(aYearAhead) : std::nullopt, QString(),
                                                 {{"monthlyQuota", 0.0}, {"monthlyUsed", 20.0}, {"bonusBalance", 0.0}}));
        PlanBillingScreen screen(*shell.environment);
        screen.resize(900, 1000);
        screen.show();
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("planValue")));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("planValue"))->text(), paid ? QStringLiteral("Pro") : QStringLiteral("Free"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("statusValue"))->text(), paid ? QStringLiteral("Active") : QStringLiteral("Free"));
        // The renewal row exists only for a paid plan.
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("renewsValue")) != nullptr, paid);
        auto *disclosure = screen.findChild<QToolButton *>(QStringLiteral("includedDisclosure"));
        QCOMPARE(disclosure->text(), paid ? QStringLiteral("Included in Pro") : QStringLiteral("Included in Free"));
        QCOMPARE(screen.findChildren<QLabel *>(QStringLiteral("includedFeature")).size(), paid ? 14 : 9);
        QCOMPARE(screen.findChild<CreditsGauge *>()->model().quota, paid ? 800.0 : 50.0);
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("manageSubscriptionButton")) != nullptr, paid);
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("upgradeButton")) != nullptr, !paid);
        // The account has no e-mail, so the first row of Manage asks for one.
        QVERIFY(screen.findChild<QWidget *>(QStringLiteral("addEmailRow")));
        QVERIFY(screen.findChild<QLabel *>(QStringLiteral("nextResetValue")));
        // No purchase is pending at first, so the page has no waiting section.
        QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("waitingSection")));
        // Starting a top-up makes the page show the waiting section with its Check Now button.
        shell.model->accountStatus().billing().begin(BillingSync::Purchase::topUp);
        QTRY_VERIFY(screen.findChild<QPushButton *>(QStringLiteral("checkNowButton")));
        Screenshots::save(&screen, paid ? QStringLiteral("billing-plan-paid") : QStringLiteral("billing-plan-free"));
    }

    void aPurchaseInTheBrowserEndsInTheUpgradeSheet()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        ServiceDouble *service = &shell.service;
        const QJsonObject paid = BillingShell::profile(aYearAhead);
        // The page opens; from then on the profile shows the paid plan.
        service->setRestHandler("POST", QStringLiteral("/api/v1/stripe/checkout/kestrove_monthly"),
                                [service, paid](const ServiceDouble::RecordedRequest &) {
                                    // Swapping the profile answer inside the checkout handler
                                    // means every profile fetch after checkout returns the paid
                                    // record.
                                    service->setOperationResponse(QStringLiteral("FetchUserProfile"),
                                                                  QJsonObject{{"data", QJsonObject{{"fetchUser", paid}}}});
                                    return ServiceDouble::Reply{200, "{\"data\":{\"url\":\"https://checkout.example.com/c/2\"}}"};
                                });
        ComparePlansScreen screen(*shell.environment, QStringLiteral("main"));
        screen.show();
        QTRY_VERIFY(screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton")));
        screen.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton"))->click();
        BillingSync &billing = shell.model->accountStatus().billing();
        // The pending purchase is set once the checkout request returns, and no sheet is shown
        // yet.
        QTRY_VERIFY(billing.pending());
        QVERIFY(!shell.model->router().sheet());
        // The user comes back: the application becomes active and the watch checks at once.
        billing.scheduleChecks();
        // The check finds the paid plan, opens the upgrade sheet and clears the pending purchase.
        QTRY_COMPARE(shell.model->router().sheet(), std::optional(MacSheet::upgradeConfirmed()));
        QVERIFY(!billing.pending());
        UpgradeConfirmedSheet sheet(shell.model->accountStatus().profile());
        QCOMPARE(sheet.findChildren<QLabel *>(QStringLiteral("unlockedFeature")).size(), 13);
        // The compare page follows the new profile and marks the paid plan as current.
        QTRY_VERIFY(screen.findChild<QPushButton *>(QStringLiteral("currentPlanButton")));
    }

    void accountSkeletonWhileTheProfileLoads()
    {
        // Delays only the first profile answer, by 300 ms, long enough to catch the page in its
        // loading state.
        BillingShell shell(BillingShell::profile(std::nullopt), [](ServiceDouble &service) {
            ServiceDouble::Failure slow;
            slow.delay = std::chrono::milliseconds(300);
            service.setFailure(QStringLiteral("FetchUserProfile"), slow, 1);
        });
        AccountScreen screen(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                             [&shell] { return shell.navigator(); });
        screen.resize(1200, 900);
        screen.show();
        // One pass of the event loop lays out the skeleton while the delayed answer is still
        // outstanding.
        QCoreApplication::processEvents();
        auto *loadState = screen.findChild<LoadStateView *>();
        QCOMPARE(loadState->stateKind(), PageStateKind::Loading);
        auto *redacted = qobject_cast<RedactedView *>(loadState->currentView());
        QVERIFY(redacted);
        auto *skeleton = qobject_cast<AccountSkeleton *>(redacted->placeholder());
        QVERIFY(skeleton);
        QVERIFY(skeleton->isVisibleTo(&screen));
        QCOMPARE(skeleton->findChild<QWidget *>(QStringLiteral("placeholderAvatar"))->size(), QSize(88, 88));
        // The placeholder texts follow the shape of the hero card's real texts.
        QCOMPARE(texts(skeleton), (QStringList{"Placeholder Name", "@placeholder \u00B7 name@example.com", "Member since 2024"}));
        const QList<QWidget *> cards = skeleton->findChildren<QWidget *>(QStringLiteral("placeholderCard"));
        QCOMPARE(cards.size(), 3);
        // Three columns at this width: one row of cards of the same height.
        for (QWidget *card : cards) {
            QCOMPARE(card->height(), 150);
            QCOMPARE(card->y(), cards.first()->y());
        }
        QCOMPARE(redacted->accessibleName(), QStringLiteral("Loading"));
        Screenshots::save(&screen, QStringLiteral("billing-account-loading"));
        // After the delayed answer the real page takes over and the skeleton is hidden; it is
        // checked for hiding, not deletion.
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("planName")));
        QVERIFY(!skeleton->isVisibleTo(&screen));
    }

    // The buttons were once enabled from the login only when the page was built, so a login
    // that arrived after the profile left them disabled.
    void buttonsFollowTheLoginWithoutARebuild()
    {
        // FetchCurrentUser keeps failing with 503, so the checkout coordinator has no login while
        // the profile still loads.
        BillingShell shell(BillingShell::profile(aYearAhead, QString()), [](ServiceDouble &service) {
            ServiceDouble::Failure unavailable;
            unavailable.status = 503;
            service.setFailure(QStringLiteral("FetchCurrentUser"), unavailable);
        });
        AccountScreen account(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                              [&shell] { return shell.navigator(); });
        PlanBillingScreen billing(*shell.environment);
        account.show();
        billing.show();
        QTRY_VERIFY(account.findChild<QPushButton *>(QStringLiteral("manageSubscriptionButton")));
        QTRY_VERIFY(billing.findChild<QPushButton *>(QStringLiteral("addEmailButton")));
        QVERIFY(!shell.model->checkoutCoordinator().hasLogin());
        // Held as QPointers, since signing out below may delete the buttons.
        const QList<QPointer<QPushButton>> buttons{
            account.findChild<QPushButton *>(QStringLiteral("manageSubscriptionButton")),
            billing.findChild<QPushButton *>(QStringLiteral("manageSubscriptionButton")),
            billing.findChild<QPushButton *>(QStringLiteral("addEmailButton")),
        };
        for (const auto &button : buttons)
            QVERIFY(!button->isEnabled());

        shell.service.clearFailures();
        // Once the login arrives the same buttons become enabled, and each must still exist, which
        // shows the pages were not rebuilt.
        QVERIFY(TestSupport::runTask(shell.model->services().auth().fetchCurrentUser()).finished);
        QVERIFY(shell.model->checkoutCoordinator().hasLogin());
        for (const auto &button : buttons) {
            QVERIFY(button);
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        }
        // After sign-out, any button that still exists must be disabled again.
        shell.model->services().auth().signOut();
        for (const auto &button : buttons) {
            if (button)
                QVERIFY(!button->isEnabled());
        }
    }

    void checkoutButtonsWaitForTheRunningCheckout()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        QPointer<QPushButton> continueButton;
        // The handler runs while the checkout is in flight; if the continue button is disabled
        // then, it renames the button as a marker for the test to read afterwards.
        shell.service.setRestHandler("POST", QStringLiteral("/api/v1/stripe/checkout/kestrove_monthly"),
                                     [&continueButton](const ServiceDouble::RecordedRequest &) {
                                         // Still preparing while the service answers.
                                         if (continueButton && !continueButton->isEnabled())
                                             continueButton->setObjectName(QStringLiteral("disabledWhileWorking"));
                                         return ServiceDouble::Reply{200, "{\"data\":{\"url\":\"https://checkout.example.com/c/3\"}}"};
                                     });
        ComparePlansScreen plans(*shell.environment, QStringLiteral("main"));
        AccountScreen account(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                              [&shell] { return shell.navigator(); });
        plans.show();
        account.show();
        QTRY_VERIFY(plans.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton")));
        QTRY_VERIFY(account.findChild<QPushButton *>(QStringLiteral("topUpButton")));
        continueButton = plans.findChild<QPushButton *>(QStringLiteral("continueInBrowserButton"));
        QPointer<QPushButton> topUp = account.findChild<QPushButton *>(QStringLiteral("topUpButton"));
        // Right after the click both pages' checkout buttons are disabled, the account page's
        // top-up included.
        continueButton->click();
        QVERIFY(!continueButton->isEnabled());
        QVERIFY(!topUp->isEnabled());
        QTRY_COMPARE(shell.links.browserLinks.size(), 1);
        // The marker proves the button was still disabled while the service answered.
        QCOMPARE(continueButton->objectName(), QStringLiteral("disabledWhileWorking"));
        // The same buttons come back: the pages were not rebuilt for it.
        QVERIFY(continueButton && topUp);
        QVERIFY(continueButton->isEnabled());
        QVERIFY(topUp->isEnabled());
    }

    // With no browser, Top Up mints its page but nothing can be bought there: the user is told
    // (with the link to copy) and no purchase is watched for.
    void topUpWithoutABrowserSaysSoAndWatchesNothing()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        // The link launcher reports failure, as if no browser opened the page.
        shell.links.succeeds = false;
        shell.service.setRestHandler("POST", QStringLiteral("/api/v1/stripe/checkout/") + QLatin1String(PriceKeys::creditPack),
                                     [](const ServiceDouble::RecordedRequest &) {
                                         return ServiceDouble::Reply{200, "{\"data\":{\"url\":\"https://checkout.example.com/c/4?s=x\"}}"};
                                     });
        AccountScreen account(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                              [&shell] { return shell.navigator(); });
        // Routes the browser service's open failures to an alert parented to the account page.
        LinkFailureAlert::showFailuresOf(shell.model->services().browser(), &account, [&account] { return &account; });
        account.show();
        QTRY_VERIFY(account.findChild<QPushButton *>(QStringLiteral("topUpButton")));
        account.findChild<QPushButton *>(QStringLiteral("topUpButton"))->click();

        QTRY_VERIFY(account.findChild<QMessageBox *>(QStringLiteral("linkFailureAlert")));
        auto *alert = account.findChild<QMessageBox *>(QStringLiteral("linkFailureAlert"));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Open Link"));
        QCOMPARE(alert->informativeText(),
                 QStringLiteral("No browser could open the page on checkout.example.com. Copy the link to open it yourself."));
        // The URL was still handed to the launcher, exactly once.
        QCOMPARE(shell.links.browserLinks, QList<QUrl>{QUrl(QStringLiteral("https://checkout.example.com/c/4?s=x"))});
        // A failed open leaves no purchase to watch for.
        QVERIFY(!shell.model->accountStatus().billing().pending());
        // Copy puts the exact URL, query included, on the clipboard.
        alert->findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://checkout.example.com/c/4?s=x"));
    }

    void rebuiltPagesKeepTheirScrollPosition_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("account") << QStringLiteral("account");
        QTest::newRow("plans") << QStringLiteral("plans");
        QTest::newRow("plan and billing") << QStringLiteral("billing");
    }

    void rebuiltPagesKeepTheirScrollPosition()
    {
        QFETCH(QString, screen);
        BillingShell shell(BillingShell::profile(std::nullopt));
        BillingSync &billing = shell.model->accountStatus().billing();
        std::unique_ptr<QWidget> widget;
        QString pageName;
        std::function<void()> change;
        // Each screen gets a change that rebuilds its scroll area: new credits for the account
        // page, a cycle switch for the plans page, and a top-up for Plan & Billing.
        if (screen == QLatin1String("account")) {
            widget = std::make_unique<AccountScreen>(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                                                     [&shell] { return shell.navigator(); });
            pageName = QStringLiteral("accountPage");
            change = [&billing] { billing.setCreditsAdded(500); };
        } else if (screen == QLatin1String("plans")) {
            widget = std::make_unique<ComparePlansScreen>(*shell.environment, QStringLiteral("main"));
            pageName = QStringLiteral("comparePlansPage");
            change = [&widget] { widget->findChild<QAbstractButton *>(QStringLiteral("cycle_yearly"))->click(); };
        } else {
            widget = std::make_unique<PlanBillingScreen>(*shell.environment);
            pageName = QStringLiteral("planBillingForm");
            change = [&billing] { billing.begin(BillingSync::Purchase::topUp); };
        }
        // A small window, so each page can scroll past 120 pixels, which is waited for below.
        widget->resize(700, 360);
        widget->show();
        QTRY_VERIFY(widget->findChild<QScrollArea *>(pageName));
        QPointer<QScrollArea> before = widget->findChild<QScrollArea *>(pageName);
        QTRY_VERIFY(before->verticalScrollBar()->maximum() > 120);
        before->verticalScrollBar()->setValue(120);
        change();
        // The old scroll area is deleted, and a new one with the same name takes its place.
        QTRY_VERIFY(!before);
        auto *after = widget->findChild<QScrollArea *>(pageName);
        QVERIFY(after);
        // The new page restores the earlier offset once its layout allows it.
        QTRY_COMPARE(after->verticalScrollBar()->value(), 120);
    }

    void accountSettingsOpenOnTheAccountPane_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Sign-In Methods") << QStringLiteral("signInMethodsButton");
        QTest::newRow("hero card") << QStringLiteral("accountSettingsButton");
    }

    void accountSettingsOpenOnTheAccountPane()
    {
        QFETCH(QString, button);
        BillingShell shell(BillingShell::profile(std::nullopt));
        // Starts on another pane, so the switch to the account pane can be seen.
        shell.model->settingsRouter().setPane(SettingsPane::general);
        AccountScreen screen(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                             [&shell] { return shell.navigator(); });
        screen.resize(1200, 900);
        screen.show();
        QTRY_VERIFY(screen.findChild<QPushButton *>(button));
        QCOMPARE(screen.findChild<QPushButton *>(button)->text(),
                 button == QLatin1String("signInMethodsButton") ? QStringLiteral("Sign-In Methods\u2026")
                                                                : QStringLiteral("Account Settings\u2026"));
        screen.findChild<QPushButton *>(button)->click();
        QCOMPARE(shell.model->settingsRouter().pane(), SettingsPane::account);
        // Opening settings is recorded by the window double, and the log is printed on failure.
        QVERIFY2(shell.windows.calls.contains(QStringLiteral("open settings")), qPrintable(shell.windows.calls.join('|')));
    }

    void heroCardLaysOutForItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("wide") << 1000 << true;
        QTest::newRow("narrow") << 600 << false;
    }

    void heroCardLaysOutForItsWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        // Inside a page, as on the account screen: the page's width decides.
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        auto *hero = new AccountHeroCard(ProfileUserRecord(BillingShell::profile(aYearAhead)), nullptr, &page);
        layout->addWidget(hero);
        layout->addStretch(1);
        page.resize(width, 360);
        page.show();
        // Waits for the page to be shown and laid out before any geometry is read.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        QCOMPARE(page.width(), width);
        AccountHeroCard &card = *hero;
        const auto *name = card.findChild<QLabel *>(QStringLiteral("displayName"));
        const auto *since = card.findChild<QLabel *>(QStringLiteral("memberSince"));
        const auto *settings = card.findChild<QPushButton *>(QStringLiteral("accountSettingsButton"));
        // Rects are mapped into the card's coordinates, so positions from different nested layouts
        // compare.
        const QRect nameRect(name->mapTo(&card, QPoint()), name->size());
        const QRect sinceRect(since->mapTo(&card, QPoint()), since->size());
        const QRect settingsRect(settings->mapTo(&card, QPoint()), settings->size());
        // Wide: the buttons sit to the right of the texts; narrow: below them, under the texts.
        QCOMPARE(settingsRect.top() > sinceRect.bottom(), !wide);
        // Wide: the settings button starts more than 200 pixels to the right of the name.
        QCOMPARE(settingsRect.left() > nameRect.left() + 200, wide);
        // Either way the button stays inside the card.
        QVERIFY(QRect(QPoint(), card.size()).contains(settingsRect));
    }

    // The header's Refresh runs the page's refresh (the account page's takes its teams along),
    // and its subtitle tells when the profile was loaded where the page shows that.
    void headerRefreshesTheProfile_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("showsStatus");
        QTest::addColumn<bool>("refreshesTeams");
        QTest::newRow("account") << QStringLiteral("account") << true << true;
        QTest::newRow("plan and billing") << QStringLiteral("planBilling") << true << false;
        QTest::newRow("plans") << QStringLiteral("comparePlans") << false << false;
    }

    void headerRefreshesTheProfile()
    {
        QFETCH(QString, screen);
        QFETCH(bool, showsStatus);
        QFETCH(bool, refreshesTeams);
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchMyTeams"), sixTeams());
        std::unique_ptr<QWidget> widget;
        if (screen == QLatin1String("account"))
            widget = std::make_unique<AccountScreen>(*shell.environment, AccountScreen::teamsResource(*shell.environment),
                                                     [&shell] { return shell.navigator(); });
        else if (screen == QLatin1String("planBilling"))
            widget = std::make_unique<PlanBillingScreen>(*shell.environment);
        else
            widget = std::make_unique<ComparePlansScreen>(*shell.environment, QStringLiteral("main"));
        // Each screen names itself and its subtitle label after its key, and the lookups below
        // rely on that.
        QCOMPARE(widget->objectName(), screen + QStringLiteral("Screen"));
        widget->resize(1000, 800);
        widget->show();
        QTRY_VERIFY(shell.model->accountStatus().profile().state().value());
        // Only the account page loads teams when it is shown.
        QTRY_COMPARE(shell.service.requests(QStringLiteral("FetchMyTeams")).size(), refreshesTeams ? 1 : 0);
        auto *subtitle = widget->findChild<QLabel *>(screen + QStringLiteral("Subtitle"));
        QVERIFY(subtitle);
        QTRY_COMPARE(subtitle->text().startsWith(QStringLiteral("Updated ")), showsStatus);
        if (!showsStatus)
            QVERIFY(subtitle->text().isEmpty());

        // Profile loads so far, so the trigger can be shown to add exactly one.
        const qsizetype profileLoads = shell.service.requests(QStringLiteral("FetchUserProfile")).size();
        auto *refresh = widget->findChild<QAction *>(QStringLiteral("refreshAction"));
        QVERIFY(refresh);
        refresh->trigger();
        QTRY_COMPARE(shell.service.requests(QStringLiteral("FetchUserProfile")).size(), profileLoads + 1);
        QTRY_COMPARE(shell.service.requests(QStringLiteral("FetchMyTeams")).size(), refreshesTeams ? 2 : 0);
        // Refresh is enabled again once its loads have finished.
        QTRY_VERIFY(refresh->isEnabled());
    }

    // An account switch replaces the profile resource: the header's status leaves the old
    // one's time and follows the new one, which Refresh loads. The next account is another one:
    // the same account's profile is in the client's cache once its cached load has landed, and
    // a cached profile is shown at once.
    void headerFollowsTheNextProfile()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        PlanBillingScreen screen(*shell.environment);
        screen.resize(900, 800);
        screen.show();
        auto *subtitle = screen.findChild<QLabel *>(QStringLiteral("planBillingSubtitle"));
        QVERIFY(subtitle);
        QTRY_VERIFY(subtitle->text().startsWith(QStringLiteral("Updated ")));
        AccountStatusController &status = shell.model->accountStatus();
        status.reset(1843);
        // Right after the switch, the new profile has no value and the subtitle is empty.
        QVERIFY(!status.profile().state().value());
        QCOMPARE(subtitle->text(), QString());
        auto *refresh = screen.findChild<QAction *>(QStringLiteral("refreshAction"));
        // Refresh stays usable with no profile, and it loads the new account's profile.
        QVERIFY(refresh->isEnabled());
        refresh->trigger();
        QTRY_VERIFY(status.profile().state().value());
        QTRY_VERIFY(subtitle->text().startsWith(QStringLiteral("Updated ")));
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("planValue")));
    }

    void upgradeSheetListsWhatIsUnlocked()
    {
        BillingShell shell(BillingShell::profile(aYearAhead));
        AccountStatusController &status = shell.model->accountStatus();
        UpgradeConfirmedSheet sheet(status.profile());
        // Before the profile loads the sheet shows the thanks line; after, it shows the renewal
        // date.
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("renewalLine"))->text(), QStringLiteral("Thanks for supporting Orvella."));
        QVERIFY(TestSupport::runTask(status.ensureProfile()).finished);
        QVERIFY(sheet.findChild<QLabel *>(QStringLiteral("renewalLine"))->text().startsWith(QStringLiteral("Your plan renews on ")));
        const QStringList features = texts(&sheet, QStringLiteral("unlockedFeature"));
        QCOMPARE(features.size(), 13);
        // The sheet lists what the upgrade adds, not the "Everything in Free" line.
        QVERIFY(!features.contains(QStringLiteral("Everything in Free")));
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        Screenshots::save(&sheet, QStringLiteral("billing-upgrade-confirmed"));
        // Return closes the sheet.
        QTest::keyClick(&sheet, Qt::Key_Return);
        QVERIFY(!sheet.isVisible());
    }
};

} // namespace BillingScreensTests

using BillingScreensTests::tst_BillingScreens;

QTEST_MAIN(tst_BillingScreens)
#include "tst_BillingScreens.moc"
