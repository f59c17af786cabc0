/*
 * Tests MainWindowRoot, from its pure phase rule through the phase shown for a live session to the
 * checkout alerts it raises. Each test builds a ShellFixture, signed in or out, and a root from
 * makeRoot, whose SceneStorage is keyed by the window identifier over the fixture's defaults, so
 * roots named differently keep separate stored values. A root starts in the launching phase and
 * only moves on once shown. shownPhase reads the visible phase from the widgets themselves, while
 * phase() reports the root's own state. Router, registry, checkout coordinator and beacon flag
 * live on the fixture's model and are shared by every root built over it.
 */
#include "Core/AppSettings.h"
#include "App/Links/DeepLinkRouter.h"
#include "App/Shell/DetailHost.h"
#include "App/Shell/LaunchingView.h"
#include "App/Shell/MainSplitView.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Model/SceneStorage.h"
#include "App/Sidebar/SidebarView.h"
#include "Stores/WebLinks.h"
#include "UI/BusyIndicator.h"
#include "Core/UserDefaults.h"
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Services/AuthService.h"

#include "ShellFixture.h"
#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include <QMessageBox>
#include <QPushButton>
#include <QUrlQuery>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

class tst_MainWindowRoot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phaseRules_data();
    void phaseRules();
    void phasesShownForTheSession_data();
    void phasesShownForTheSession();
    void launchingRevealsProgressLate();
    void backdropFollowsTheAppearance();
    void backdropPaintsOneUnbrokenGradient();
    void beaconOncePerModel();
    void storedSelectionRestoredWhenReady_data();
    void storedSelectionRestoredWhenReady();
    void parkedLinkWinsOverRestoredSelection();
    void selectionStoredPerWindow();
    void registryFollowsTheSignedInAccount();
    void activationRefreshesTheAccountStatus_data();
    void activationRefreshesTheAccountStatus();
    void checkoutErrorAlert_data();
    void checkoutErrorAlert();
    void emailMissingAlertOpensTheProfileSettings();
    void screenshots();

private:
    // The identifier picks the SceneStorage slot, so "main" and "main-2" read and write their own
    // stored selection and layout.
    static std::unique_ptr<MainWindowRoot> makeRoot(ShellFixture &shell, const QString &window = QStringLiteral("main"))
    {
        return std::make_unique<MainWindowRoot>(*shell.environment, SceneStorage(shell.defaults.defaults(), window),
                                                shell.navigatorFactory());
    }
    // Returns the alert's button labels sorted, so data rows list them alphabetically: "OK" comes
    // before "Open …" because 'K' sorts before 'p'.
    static QStringList buttonTexts(const QMessageBox &alert)
    {
        QStringList texts;
        for (QAbstractButton *button : alert.buttons())
            texts.append(button->text());
        // The button box orders buttons by the desktop's convention for their roles.
        texts.sort();
        return texts;
    }
    // Looks only at direct children and returns the "phase" property of the first visible one that
    // has it; before the root is shown none is visible and the result is an empty string.
    static QString shownPhase(const MainWindowRoot &root)
    {
        for (QWidget *child : root.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->property("phase").isValid())
                return child->property("phase").toString();
        }
        return {};
    }
};

using Gate = LocalSetupService::Gate;
using Phase = MainWindowRoot::Phase;

// The rows fix the precedence: not launched always gives launching; then signed out gives signIn
// whatever the gate; only then does the gate decide, with checking giving launching, blocked
// giving setup and passed giving ready.
void tst_MainWindowRoot::phaseRules_data()
{
    QTest::addColumn<bool>("launched");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<Gate>("gate");
    QTest::addColumn<Phase>("phase");

    QTest::newRow("not launched, even signed in and passed") << false << true << Gate::passed << Phase::launching;
    QTest::newRow("signed out beats a passed gate") << true << false << Gate::passed << Phase::signIn;
    QTest::newRow("signed out beats a blocked gate") << true << false << Gate::blocked << Phase::signIn;
    QTest::newRow("checking") << true << true << Gate::checking << Phase::launching;
    QTest::newRow("blocked") << true << true << Gate::blocked << Phase::setup;
    QTest::newRow("passed") << true << true << Gate::passed << Phase::ready;
}

void tst_MainWindowRoot::phaseRules()
{
    QFETCH(bool, launched);
    QFETCH(bool, signedIn);
    QFETCH(Gate, gate);
    QFETCH(Phase, phase);
    QCOMPARE(MainWindowRoot::phaseFor(launched, signedIn, gate), phase);
}

void tst_MainWindowRoot::phasesShownForTheSession_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("phase");
    QTest::newRow("signed out") << false << "signIn";
    QTest::newRow("signed in, set-up passes") << true << "ready";
}

// The phase is compared as the string property of the shown widget, not through phase(), so this
// checks what the user actually sees.
void tst_MainWindowRoot::phasesShownForTheSession()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, phase);
    ShellFixture shell(signedIn);
    auto root = makeRoot(shell);
    QCOMPARE(root->phase(), Phase::launching);
    QVERIFY(!root->hasLaunched());
    // Showing is what launches the root; before this it reports launching and hasLaunched() is
    // false.
    root->show();
    QTRY_COMPARE(shownPhase(*root), phase);
    if (signedIn) {
        QVERIFY(root->findChild<SidebarView *>());
        QVERIFY(root->findChild<QWidget *>(QStringLiteral("overviewScreen")));
        // Signing out returns the window to the sign-in phase.
        shell.model->services().auth().signOut();
        QTRY_COMPARE(shownPhase(*root), QStringLiteral("signIn"));
        QTRY_VERIFY(!root->findChild<SidebarView *>());
    } else {
        QVERIFY(root->findChild<WelcomeView *>());
    }
}

// The progress indicator is hidden right after show and still hidden once posted events are
// drained, so it is revealed by something later than the event queue; QTRY then waits for it.
void tst_MainWindowRoot::launchingRevealsProgressLate()
{
    LaunchingView view;
    view.show();
    QVERIFY(!view.showsProgress());
    TestSupport::drainPostedEvents();
    QVERIFY(!view.showsProgress());
    QTRY_VERIFY(view.showsProgress());
    // The indicator turns rather than standing as a static bar.
    QTRY_VERIFY(view.findChild<BusyIndicator *>(QStringLiteral("launchingProgress"))->isAnimating());
}

void tst_MainWindowRoot::backdropFollowsTheAppearance()
{
    // The welcome screen's dark text must read on the backdrop in light, its light text in dark.
    OnboardingBackdrop backdrop(new QWidget);
    backdrop.resize(400, 300);
    // Sets the palette's Window colour, repaints by grabbing, and samples the pixel two in from
    // the bottom-right corner.
    const auto bottomRight = [&backdrop](const QColor &window) {
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, window);
        backdrop.setPalette(palette);
        return backdrop.grab().toImage().pixelColor(backdrop.width() - 2, backdrop.height() - 2);
    };
    // A light window colour (EE F0 F4) must leave that corner above lightness 200; a dark one (1B
    // 1E 20) must leave it below 40.
    QVERIFY(bottomRight(QColor(0xEE, 0xF0, 0xF4)).lightness() > 200);
    QVERIFY(bottomRight(QColor(0x1B, 0x1E, 0x20)).lightness() < 40);
}

void tst_MainWindowRoot::backdropPaintsOneUnbrokenGradient()
{
    // The backdrop is filled in bands of rows: neither a whole paint nor a partial one may leave a
    // row out or show a seam where two bands meet.
    OnboardingBackdrop backdrop(new QWidget);
    backdrop.resize(310, 411);
    const QImage whole = backdrop.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Up to 2 per channel is allowed between neighbours, enough for a smooth gradient step, while
    // a skipped row or a seam between bands jumps further.
    const auto close = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
            && std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
    };
    // Each row from the second on is compared with the row above, sampling every seventh column to
    // keep the check quick.
    for (int y = 1; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); x += 7)
            QVERIFY2(close(whole.pixel(x, y), whole.pixel(x, y - 1)), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
    // Grabbing only a sub-rectangle exercises a partial paint; each sampled pixel must match the
    // whole image at the same offset (x+13, y+50).
    const QRect part(13, 50, 200, 131);
    const QImage partial = backdrop.grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(partial.size(), part.size());
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); x += 7) {
            QVERIFY2(close(partial.pixel(x, y), whole.pixel(part.x() + x, part.y() + y)),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_MainWindowRoot::beaconOncePerModel()
{
    ShellFixture shell(false);
    // The beacon flag starts unset, and showing the first root sets it.
    QVERIFY(!shell.model->didSendBeacon());
    auto first = makeRoot(shell);
    first->show();
    QVERIFY(shell.model->didSendBeacon());
    // The flag is the model's: a second window does not send again, but starts launching anew.
    shell.model->setDidSendBeacon(true);
    // Even with the beacon already sent, a new root starts in launching and only reaches signIn
    // once shown.
    auto second = makeRoot(shell, QStringLiteral("main-2"));
    QCOMPARE(second->phase(), Phase::launching);
    second->show();
    QCOMPARE(second->phase(), Phase::signIn);
}

// The stored value is restored only if it names a sidebar item and the router has no path:
// "legacy" and an existing path both leave the preset team, and with nothing stored the selection
// becomes overview.
void tst_MainWindowRoot::storedSelectionRestoredWhenReady_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hasPath");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing stored") << QString() << false << "overview";
    QTest::newRow("stored item") << "commands" << false << "commands";
    QTest::newRow("not an item") << "legacy" << false << "team";
    QTest::newRow("a path exists") << "commands" << true << "team";
}

void tst_MainWindowRoot::storedSelectionRestoredWhenReady()
{
    QFETCH(QString, stored);
    QFETCH(bool, hasPath);
    QFETCH(QString, expected);
    ShellFixture shell(true);
    SceneStorage storage(shell.defaults.defaults(), QStringLiteral("main"));
    if (!stored.isEmpty())
        storage.setValue(QLatin1String(MainWindowRoot::selectionKey), stored);
    MacRouter &router = shell.model->router();
    // Preset to team so that the rows can tell a restored or default selection apart from one left
    // alone.
    router.setSelection(MacSidebarItem::team);
    if (hasPath)
        router.setPath({MacRoute::command(4)}, MacSidebarItem::reports);
    auto root = makeRoot(shell);
    root->show();
    QTRY_COMPARE(root->phase(), Phase::ready);
    QCOMPARE(MacSidebarItems::rawValue(router.selection()), expected);
}

void tst_MainWindowRoot::parkedLinkWinsOverRestoredSelection()
{
    ShellFixture shell(true);
    SceneStorage(shell.defaults.defaults(), QStringLiteral("main"))
        .setValue(QLatin1String(MainWindowRoot::selectionKey), QStringLiteral("ranking"));
    // The web URL parses to a sessions destination with a single path element, which must replace
    // the stored "ranking" once ready.
    const auto destination = DeepLinkRouter::parse(QUrl(QStringLiteral("https://orvella.dev/users/ada/coding-agent/session/s1")));
    QVERIFY(destination);
    shell.model->router().setPendingDestination(destination);
    auto root = makeRoot(shell);
    root->show();
    QTRY_COMPARE(root->phase(), Phase::ready);
    // The pending destination is consumed on reaching ready.
    QVERIFY(!shell.model->router().pendingDestination());
    QCOMPARE(shell.model->router().selection(), MacSidebarItem::sessions);
    QCOMPARE(shell.model->router().currentPath().size(), 1);
}

// While both roots live, the first selection change is written to "main"; after the second root is
// destroyed, later changes reach only "main", and "main-2" keeps "devices".
void tst_MainWindowRoot::selectionStoredPerWindow()
{
    ShellFixture shell(true);
    auto main = makeRoot(shell);
    auto second = makeRoot(shell, QStringLiteral("main-2"));
    shell.model->router().setSelection(MacSidebarItem::devices);
    const QString key = QLatin1String(MainWindowRoot::selectionKey);
    QCOMPARE(SceneStorage(shell.defaults.defaults(), QStringLiteral("main")).stringValue(key, {}), QStringLiteral("devices"));
    second.reset();
    shell.model->router().setSelection(MacSidebarItem::badges);
    QCOMPARE(SceneStorage(shell.defaults.defaults(), QStringLiteral("main")).stringValue(key, {}), QStringLiteral("badges"));
    QCOMPARE(SceneStorage(shell.defaults.defaults(), QStringLiteral("main-2")).stringValue(key, {}), QStringLiteral("devices"));
}

void tst_MainWindowRoot::registryFollowsTheSignedInAccount()
{
    ShellFixture shell(true);
    auto root = makeRoot(shell);
    MacStoreRegistry &registry = shell.model->registry();
    // Signed in as the fixture's account, the registry holds id 1.
    QCOMPARE(registry.accountId(), std::optional<qint64>(1));
    // The registry drifted to another account: the next user change brings it back.
    registry.reset(std::optional<qint64>(99));
    shell.model->services().auth().signOut();
    QCOMPARE(registry.accountId(), std::nullopt);
}

void tst_MainWindowRoot::activationRefreshesTheAccountStatus_data()
{
    QTest::addColumn<bool>("refreshSetting");
    QTest::addColumn<bool>("reducedResources");
    QTest::addColumn<bool>("refreshes");
    QTest::newRow("on") << true << false << true;
    QTest::newRow("setting off") << false << false << false;
    QTest::newRow("reduced resource use") << true << true << false;
}

// Counts the requests on the fixture's client before and after a WindowActivate event sent to the
// top-level window; a refresh is expected only when the setting is on and reduced resource use is
// off.
void tst_MainWindowRoot::activationRefreshesTheAccountStatus()
{
    QFETCH(bool, refreshSetting);
    QFETCH(bool, reducedResources);
    QFETCH(bool, refreshes);
    ShellFixture shell(true);
    shell.defaults.defaults().setValue(AppSettings::refreshStaleOnActivate.name(), refreshSetting);
    shell.resourceUsage.setPrefersReducedResources(reducedResources);
    auto root = makeRoot(shell);
    root->show();
    QTRY_COMPARE(root->phase(), Phase::ready);
    // Taken after reaching ready so that the requests made while launching are not counted.
    const qsizetype before = shell.client.requests.size();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(root->window(), &activate);
    QCOMPARE(shell.client.requests.size() > before, refreshes);
}

void tst_MainWindowRoot::checkoutErrorAlert_data()
{
    // The kind travels as an int and is turned back into CheckoutError::Kind in the test's switch.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    const QString ok = QStringLiteral("OK");
    // Only the email-missing alert offers a second button, labelled with the host of the web
    // site's base URL.
    QTest::newRow("email missing") << int(CheckoutError::Kind::emailMissing)
                                   << QStringLiteral("Add an email address to your Orvella account before checking out.")
                                   << QStringList{ok, QStringLiteral("Open ") + WebLinks::webSiteBaseURL().host()};
    QTest::newRow("price not found") << int(CheckoutError::Kind::priceNotFound)
                                     << QStringLiteral("This purchase isn't available right now. Please try again later.")
                                     << QStringList{ok};
    // A server error shows its own message as the alert text.
    QTest::newRow("server") << int(CheckoutError::Kind::server) << QStringLiteral("card declined") << QStringList{ok};
}

void tst_MainWindowRoot::checkoutErrorAlert()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    ShellFixture shell(true);
    auto root = makeRoot(shell);
    root->show();
    // No alert exists until the coordinator reports an error.
    QVERIFY(!root->checkoutAlert());
    CheckoutCoordinator &checkout = shell.model->checkoutCoordinator();
    switch (CheckoutError::Kind(kind)) {
    case CheckoutError::Kind::emailMissing:
        checkout.setError(CheckoutError::emailMissing());
        break;
    case CheckoutError::Kind::priceNotFound:
        checkout.setError(CheckoutError::priceNotFound());
        break;
    default:
        checkout.setError(CheckoutError::server(QStringLiteral("card declined")));
        break;
    }
    // The alert exists as soon as setError returns; becoming visible may take longer, hence QTRY.
    QMessageBox *alert = root->checkoutAlert();
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->text(), title);
    QVERIFY(alert->informativeText().isEmpty());
    QCOMPARE(buttonTexts(*alert), buttons);

    // OK clears the coordinator's error, removes the alert and opens no browser link.
    alert->findChild<QPushButton *>(QStringLiteral("checkoutErrorOK"))->click();
    QVERIFY(!checkout.error());
    QVERIFY(!root->checkoutAlert());
    QVERIFY(shell.links.browserLinks.isEmpty());
}

void tst_MainWindowRoot::emailMissingAlertOpensTheProfileSettings()
{
    ShellFixture shell(true);
    // Loading user "ada" gives the settings link its path segment.
    shell.loadCurrentUser(QStringLiteral("ada"));
    auto root = makeRoot(shell);
    root->show();
    shell.model->checkoutCoordinator().setError(CheckoutError::emailMissing());
    QMessageBox *alert = root->checkoutAlert();
    QVERIFY(alert);
    // The second button opens exactly one browser link, to the user's profile settings with
    // tip=email, and also clears the error.
    alert->findChild<QPushButton *>(QStringLiteral("checkoutOpenEmailSettings"))->click();
    QCOMPARE(shell.links.browserLinks.size(), 1);
    const QUrl page = shell.links.browserLinks.first();
    QVERIFY2(page.path().endsWith(QLatin1String("/ada/settings/profile")), qPrintable(page.toString()));
    QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("tip")), QStringLiteral("email"));
    QVERIFY(!shell.model->checkoutCoordinator().error());
}

void tst_MainWindowRoot::screenshots()
{
    const auto save = [](QWidget &widget, const QString &name) {
        widget.resize(1240, 820);
        QVERIFY(Screenshots::save(&widget, name));
    };
    {
        ShellFixture shell(false);
        auto root = makeRoot(shell);
        // Captured before show, so the image shows the launching phase.
        save(*root, QStringLiteral("main-launching"));
        root->show();
        QTRY_COMPARE(shownPhase(*root), QStringLiteral("signIn"));
        save(*root, QStringLiteral("main-sign-in"));
    }
    {
        ShellFixture shell(true);
        // Sets account status and sidebar badges on the model before the root exists, so the ready
        // screenshot shows them.
        shell.model->setAccount(MacAccountStatus{true, true});
        shell.model->setSidebarBadges({3, 1});
        auto root = makeRoot(shell);
        root->show();
        QTRY_COMPARE(shownPhase(*root), QStringLiteral("ready"));
        save(*root, QStringLiteral("main-ready"));
    }
}

QTEST_MAIN(tst_MainWindowRoot)
#include "tst_MainWindowRoot.moc"
