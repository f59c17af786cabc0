/*
 * Qt Test cases for the team screens: the team page, the All Teams table, the invitations button
 * and popover, the invitation sheets, and the create, invite and sharing sheets. init starts a
 * local service double on a free port, a network service pointed at it with a fixed token, a fresh
 * defaults store, a router and a shared teams store. Each case builds the screen it needs over
 * these and drives it through named children, menu actions and router calls. It then checks the
 * requests the double recorded, the stored defaults and the router state, with teams, invitations
 * and ids coming from the double's canned responses. Many cases also save screenshots.
 */
#include "Core/AppSettings.h"
#include "Screens/Teams/AllTeamsScreen.h"
#include "Screens/Teams/AllTeamsTableModel.h"
#include "Screens/Teams/InvitationRow.h"
#include "Screens/Teams/InvitationsSheet.h"
#include "Screens/Teams/TeamInviteSheet.h"
#include "Screens/Teams/TeamScreens.h"
#include "Screens/Teams/TeamSheets.h"
#include "Screens/Teams/TeamView.h"
#include "Screens/Teams/TeamViewParts.h"

#include "App/Model/SceneStorage.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Core/UserDefaults.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/BusyIndicator.h"
#include "UI/ClampedLabel.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "ShellFixture.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace TeamScreensTests {

namespace {

// Scans the application's top-level widgets for a visible one of the given type and object name;
// returning null when there is none lets QTRY_VERIFY poll until an alert appears.
template<typename T>
T *visibleTopLevel(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget); typed && typed->isVisible() && typed->objectName() == objectName)
            return typed;
    }
    return nullptr;
}

QMessageBox *visibleBox(const QString &objectName)
{
    return visibleTopLevel<QMessageBox>(objectName);
}

// Returns the first push button under root with exactly this text that is visible relative to
// root; null lets a case assert that a button is absent.
QPushButton *button(QWidget *root, const QString &text)
{
    for (QPushButton *candidate : root->findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isVisibleTo(root))
            return candidate;
    }
    return nullptr;
}

// True when some label under root, visible relative to root, has exactly this text; used both to
// wait for content and to assert it.
bool showsLabel(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisibleTo(root))
            return true;
    }
    return false;
}

} // namespace

class tst_TeamScreens : public QObject
{
    Q_OBJECT

private:
    // The teams store is shared because views, sheets, rows and buttons all take it as a shared
    // pointer; the rest is owned here and rebuilt by init for every case.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacRouter> m_router;
    std::shared_ptr<TeamsStore> m_store;

    // Per-window storage for the named window, layered over the same defaults store the cases
    // inspect.
    SceneStorage scene(const QString &window) { return SceneStorage(m_defaults->defaults(), window); }

    // Builds and shows a 1100×760 team page over the shared store and router; the optional scene
    // becomes the page's per-window storage, as paneIsStoredAndTheRankNoteFollowsIt and
    // eachWindowKeepsItsOwnPane rely on.
    std::unique_ptr<TeamView> makeView(std::optional<SceneStorage> scene = std::nullopt)
    {
        TeamView::Context context{nullptr, &m_defaults->defaults(), QStringLiteral("orvella.dev"), 1842, scene};
        auto view = std::make_unique<TeamView>(m_store, *m_router, context);
        view->resize(1100, 760);
        view->show();
        return view;
    }

    // The callback the invitation sheets call with an accepted team's id: it selects that team and
    // navigates to the team sidebar item, so cases can check the outcome on the router.
    std::function<void(qint64)> showAccepted()
    {
        return [router = m_router.get()](qint64 teamId) {
            router->setSelectedTeamId(teamId);
            router->navigate(MacSidebarItem::team, {});
        };
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<ServiceDouble>();
        // Port 0 lets the system pick a free port; baseUrl then reflects the chosen one.
        QVERIFY(m_service->listen(0));
        // The token provider always yields a token, so every request goes out authenticated.
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
        m_defaults = std::make_unique<TestDefaults>();
        m_router = std::make_unique<MacRouter>();
        m_store = std::make_shared<TeamsStore>(*m_network);
    }

    void cleanup()
    {
        // Closes dialogs a case left open, such as error alerts, so they do not turn up in the
        // next case's top-level searches.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        m_store.reset();
        // With the store released, deletions it scheduled run now, while the router, network
        // service and service double still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_router.reset();
        m_network.reset();
        m_service.reset();
        m_defaults.reset();
    }

    void withNothingWantedTheDefaultTeamShowsAndIsRemembered()
    {
        const auto view = makeView();
        QTRY_VERIFY(view->detailView());
        QCOMPARE(view->windowTitle(), QStringLiteral("Platform Guild"));
        // With nothing selected or remembered, team 77 is shown and its id is written as the
        // remembered team.
        QCOMPARE(m_defaults->defaults().integerValue(AppSettings::lastTeamId.name(), 0), 77);
        QCOMPARE(view->memberSummary(), std::optional<QString>(QStringLiteral("6 members · Last 30 days")));
        QVERIFY(view->mySharingSettings());
        QTRY_VERIFY(showsLabel(view.get(), QStringLiteral("7 team invitations waiting for your answer.")));
        Screenshots::save(view.get(), QStringLiteral("team-view"));
        setScreenshotAppearance(true);
        // Delivers the events posted by the appearance change, so the dark screenshot shows the
        // new palette.
        QCoreApplication::sendPostedEvents();
        QVERIFY(Screenshots::save(view.get(), QStringLiteral("team-view-dark")));
        setScreenshotAppearance(false);

        // A router selection outside the list shows the default team, not the remembered one.
        m_defaults->defaults().setValue(AppSettings::lastTeamId.name(), 81);
        m_router->setSelectedTeamId(4242);
        QCOMPARE(view->currentTeam()->id, 77);
        // A listed id loads that team's detail; the polling waits for it.
        m_router->setSelectedTeamId(81);
        QTRY_VERIFY(view->detailView());
        QCOMPARE(view->windowTitle(), QStringLiteral("Night Owls"));
        // Team 81 shares no devices, so its devices pane shows the empty label; the pane is then
        // set back to members.
        view->detailView()->setPane(TeamDetailView::TablePane::devices);
        QVERIFY(showsLabel(view->detailView(), QStringLiteral("No Shared Devices")));
        Screenshots::save(view.get(), QStringLiteral("team-view-no-devices"));
        view->detailView()->setPane(TeamDetailView::TablePane::members);
    }

    void leavingAsksFirstAndReportsAFailure()
    {
        const auto view = makeView();
        QTRY_VERIFY(view->detailView());
        // The more button appears only once the team list has loaded, as
        // whileTheListLoadsOnlyInvitationsAndRefreshShow shows.
        QTRY_VERIFY(view->moreButton()->isVisibleTo(view.get()));
        QAction *leave = view->moreButton()->menu()->findChild<QAction *>(QStringLiteral("leaveAction"));
        QCOMPARE(leave->text(), QStringLiteral("Leave Team…"));
        // LeaveTeam answers with status 500 once confirmed; nothing is sent before the
        // confirmation.
        m_service->setFailure("LeaveTeam", ServiceDouble::Failure{500});
        leave->trigger();
        QMessageBox *confirm = view->leaveConfirmation()->dialog();
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), QStringLiteral("Leave This Team?"));
        QCOMPARE(confirm->informativeText(), QStringLiteral("You'll need a new invitation to rejoin."));
        // Confirming sends the request, whose failure raises an error alert named errorAlert.
        confirm->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        QTRY_VERIFY(visibleBox(QStringLiteral("errorAlert")));
        QCOMPARE(visibleBox(QStringLiteral("errorAlert"))->text(), QStringLiteral("Couldn't Leave the Team"));
        // The mutating flag clears after the failure, and the remembered team stays 77.
        QTRY_VERIFY(!view->isMutating());
        QCOMPARE(m_defaults->defaults().integerValue(AppSettings::lastTeamId.name(), 0), 77);
    }

    void noTeamsOfferCreatingOrTheInvitations()
    {
        // An empty team list puts the page into its empty state.
        m_service->setOperationResponse("FetchMyTeams", QJsonObject{{"data", QJsonObject{{"myTeams", QJsonArray{}}}}});
        // Five of the seven open invitations answered elsewhere leave two open.
        const QStringList answered{"inv_6f1c2b9e8d7a4c3b", "inv_0a9b8c7d6e5f4a3b", "inv_3c4d5e6f7a8b9c0d",
                                   "inv_4d5e6f7a8b9c0d1e", "inv_5e6f7a8b9c0d1e2f"};
        // Declining five of the seven pending tokens before the page exists leaves two open, which
        // the empty page's invitations button counts.
        for (const QString &token : answered)
            QVERIFY(!TestSupport::runTask(m_store->respondToInvitation(token, false)).error);
        const auto view = makeView();
        QTRY_VERIFY(view->emptyView()->isVisibleTo(view.get()));
        QCOMPARE(view->emptyView()->title(), QStringLiteral("No Team Yet"));
        QTRY_COMPARE(view->emptyView()->invitationsButton()->text(), QStringLiteral("View Invitations (2)"));
        Screenshots::save(view.get(), QStringLiteral("team-view-empty"));
    }

    void sevenInvitationsFillTheBadgeAndFivePopoverRows()
    {
        const auto view = makeView();
        TeamInvitationsButton *invitations = view->invitationsButton();
        // The count reaches 7 only once the invitations have loaded, hence the polling.
        QTRY_COMPARE(invitations->pendingCount(), 7);
        QCOMPARE(invitations->badge()->text(), QStringLiteral("7"));
        QCOMPARE(invitations->toolTip(), QStringLiteral("7 pending invitations"));
        // The capsule holds its digits whole and lies within the button: it was lower than its
        // digits, cut at the top.
        QLabel *badge = invitations->badge();
        QTRY_VERIFY(badge->isVisible());
        const QFontMetrics digits(badge->font());
        // The badge is at least as tall as its font's line, wide enough for its digits, at least
        // as wide as tall, and inside the button's rect.
        QVERIFY(badge->height() >= digits.height());
        QVERIFY(badge->width() >= digits.horizontalAdvance(badge->text()));
        QVERIFY(badge->width() >= badge->height());
        QVERIFY(invitations->rect().contains(badge->geometry()));
        invitations->togglePopover();
        QTRY_VERIFY(invitations->popover() && invitations->popover()->isVisible());
        // With seven pending, the popover shows five rows.
        QCOMPARE(invitations->popover()->rowCount(), 5);
        Screenshots::save(invitations->popover(), QStringLiteral("team-invitations-popover"));
        // "Show All…" closes the popover and asks the router for the invitations sheet.
        button(invitations->popover(), QStringLiteral("Show All…"))->click();
        QVERIFY(!invitations->popover()->isVisible());
        QCOMPARE(m_router->sheet(), std::optional<MacSheet>(MacSheet::invitations()));
    }

    void acceptingInTheSheetSelectsThatTeam()
    {
        InvitationsSheet sheet(m_store, showAccepted());
        sheet.show();
        QTRY_COMPARE(sheet.rowCount(), 7);
        QVERIFY(showsLabel(&sheet, QStringLiteral("Team Invitations")));
        Screenshots::save(&sheet, QStringLiteral("team-invitations-sheet"));
        InvitationRow *first = sheet.findChildren<InvitationRow *>().first();
        // The first row's invitation belongs to team 90, which showAccepted should select.
        QCOMPARE(first->invitation().teamId, 90);
        first->acceptButton()->click();
        QTRY_VERIFY(!sheet.isVisible());
        QCOMPARE(m_router->selectedTeamId(), std::optional<qint64>(90));
        QCOMPARE(m_router->selection(), MacSidebarItem::team);
        // By the time the callback runs, the store already holds team 90, so the selection can
        // resolve.
        QVERIFY(m_store->team(90)); // the teams were refreshed before
    }

    void linkSheetStates_data()
    {
        // Each row names a fixture token, the label the sheet must show for it, and whether it can
        // still be answered: open ones get a default Accept button, closed ones get only Close.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("isOpen");
        QTest::newRow("pending") << "inv_6f1c2b9e8d7a4c3b" << "Join Rust Study Group?" << true;
        QTest::newRow("PENDING") << "inv_0a9b8c7d6e5f4a3b" << "Join Payments Core?" << true;
        QTest::newRow("expired") << "inv_1d2e3f4a5b6c7d8e" << "Invitation Expired" << false;
        QTest::newRow("accepted") << "inv_9c0d1e2f3a4b5c6d" << "Invitation No Longer Open" << false;
    }
    void linkSheetStates()
    {
        QFETCH(QString, token);
        QFETCH(QString, shown);
        QFETCH(bool, isOpen);
        TeamInviteSheet sheet(m_store, token, showAccepted());
        sheet.show();
        QTRY_VERIFY(showsLabel(&sheet, shown));
        QCOMPARE(sheet.openInvitation().has_value(), isOpen);
        QPushButton *accept = button(&sheet, QStringLiteral("Accept"));
        QCOMPARE(accept != nullptr, isOpen);
        QCOMPARE(button(&sheet, QStringLiteral("Close")) != nullptr, !isOpen);
        if (isOpen)
            QVERIFY(accept->isDefault());
        else if (shown == QLatin1String("Invitation No Longer Open"))
            QVERIFY(showsLabel(&sheet, QStringLiteral("This invitation to Frontend Collective can't be answered anymore. Ask for a new one.")));
        // Spaces in the data tag become dashes, so the "pending" row saves as
        // team-invite-sheet-pending.
        Screenshots::save(&sheet, QStringLiteral("team-invite-sheet-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void linkSheetAnswersWithTheLinksToken()
    {
        TeamInviteSheet sheet(m_store, QStringLiteral("inv_0a9b8c7d6e5f4a3b"), showAccepted());
        sheet.show();
        QTRY_VERIFY(sheet.openInvitation());
        button(&sheet, QStringLiteral("Accept"))->click();
        // While the answer is on its way the sheet shows the turning indicator, not a static bar.
        auto *indicator = sheet.findChild<BusyIndicator *>(QStringLiteral("respondingIndicator"));
        // While the answer is in flight, the busy indicator is shown and animating.
        QVERIFY(indicator && indicator->isVisible() && indicator->isAnimating());
        QTRY_VERIFY(!sheet.isVisible());
        const auto responses = m_service->requests("RespondToInvitation");
        // Exactly one response was sent, carrying the sheet's own token in its variables; the
        // accepted team, 94, is then selected through showAccepted.
        QCOMPARE(responses.size(), 1);
        QCOMPARE(responses.first().json().value("variables").toObject().value("token").toString(),
                 QStringLiteral("inv_0a9b8c7d6e5f4a3b"));
        QCOMPARE(m_router->selectedTeamId(), std::optional<qint64>(94));
    }

    void unknownLinkTokenShowsTheErrorWithOnlyClose()
    {
        TeamInviteSheet sheet(m_store, QStringLiteral("inv_unknown"), showAccepted());
        sheet.show();
        // An unknown token puts the sheet's load state into Error, offering Close and no Accept.
        QTRY_COMPARE(sheet.loadStateView()->stateKind(), PageStateKind::Error);
        QVERIFY(button(&sheet, QStringLiteral("Close")));
        QVERIFY(!button(&sheet, QStringLiteral("Accept")));
    }

    void failedCreateKeepsTheFields()
    {
        m_service->setFailure("CreateTeam", ServiceDouble::Failure{500});
        std::optional<qint64> created;
        CreateTeamSheet sheet(m_store, [&](qint64 id) { created = id; });
        sheet.show();
        // Confirm stays disabled for an empty name and for one made only of whitespace;
        // surrounding spaces around real text are allowed.
        QVERIFY(!sheet.confirmButton()->isEnabled());
        sheet.nameField()->setText(QStringLiteral(" \n "));
        QVERIFY(!sheet.confirmButton()->isEnabled());
        sheet.nameField()->setText(QStringLiteral("  Acme  "));
        sheet.sloganField()->setText(QStringLiteral("Build things"));
        QVERIFY(sheet.confirmButton()->isEnabled());
        Screenshots::save(&sheet, QStringLiteral("team-create-sheet"));
        sheet.confirmButton()->click();
        QTRY_VERIFY(visibleBox(QStringLiteral("errorAlert")));
        QCOMPARE(visibleBox(QStringLiteral("errorAlert"))->text(), QStringLiteral("Couldn't Create the Team"));
        // After the failed create, the sheet stays open with both fields exactly as typed, spaces
        // included, and the created callback never fires.
        QVERIFY(sheet.isVisible());
        QCOMPARE(sheet.nameField()->text(), QStringLiteral("  Acme  "));
        QCOMPARE(sheet.sloganField()->text(), QStringLiteral("Build things"));
        QVERIFY(!created);
    }

    void inviteAndSharingSheetsFollowTheirRules()
    {
        InviteMemberSheet invite(m_store, 77, QStringLiteral("Platform Guild"));
        QCOMPARE(invite.windowTitle(), QStringLiteral("Invite to Platform Guild"));
        InviteMemberSheet marked(m_store, 5, QStringLiteral("<b>Bold</b> Team"));
        // The team's name is shown as plain text, so markup in it is displayed literally rather
        // than rendered.
        QCOMPARE(marked.findChild<QLabel *>(QStringLiteral("sheetTitle"))->textFormat(), Qt::PlainText);
        invite.emailField()->setText(QStringLiteral("a@@b.co"));
        // Confirm accepts an address with a doubled @ but rejects one containing a space.
        QVERIFY(invite.confirmButton()->isEnabled());
        invite.emailField()->setText(QStringLiteral("a b@c.co"));
        QVERIFY(!invite.confirmButton()->isEnabled());
        Screenshots::save(&invite, QStringLiteral("team-invite-member-sheet"));

        SharingSettingsSheet sharing(m_store, 77, TeamSharingSettings{true, false});
        // Confirm is enabled only while the settings differ from those the sheet opened with;
        // toggling quota twice returns to them.
        QVERIFY(!sharing.confirmButton()->isEnabled());
        sharing.quotaSwitch()->click();
        QVERIFY(sharing.confirmButton()->isEnabled());
        sharing.quotaSwitch()->click();
        QVERIFY(!sharing.confirmButton()->isEnabled());
        sharing.tokensSwitch()->click();
        sharing.show();
        Screenshots::save(&sharing, QStringLiteral("team-sharing-sheet"));
        sharing.confirmButton()->click();
        QTRY_VERIFY(!sharing.isVisible());
        const QJsonObject input = m_service->requests("UpdateTeamMemberSettings").first().json()
                                      .value("variables").toObject().value("input").toObject();
        // Only the tokens switch ends up changed, yet both fields are sent, each with its current
        // value.
        QCOMPARE(input, (QJsonObject{{"teamId", 77}, {"shareQuota", true}, {"shareTokenCount", true}}));
    }

    void refreshReloadsTeamsInvitationsThenTheDetail()
    {
        const auto view = makeView();
        QTRY_VERIFY(view->detailView());
        QTRY_VERIFY(m_store->invitations().state().hasValue());
        m_service->clearRequests();
        // A refresh reloads the teams, then the invitations, then the shown team's detail, in that
        // order.
        QVERIFY(!TestSupport::runTask(view->refresh()).error);
        QStringList names;
        for (const auto &request : m_service->requests(QString::fromLatin1(ServiceDouble::graphQLPath)))
            names << request.operationName();
        QCOMPARE(names, (QStringList{"FetchMyTeams", "FetchMyPendingInvitations", "FetchTeam"}));
    }

    // Back in an active window, a page older than five minutes refreshes all it shows: the teams,
    // the invitations and the shown team's detail; a fresh one sends nothing.
    void activationRefreshesAStalePage()
    {
        // The injected clock lets the case age the page without waiting.
        TeamView::Context context{nullptr, &m_defaults->defaults(), QStringLiteral("orvella.dev"), 1842, std::nullopt,
                                  &m_defaults->defaults()};
        TeamView view(m_store, *m_router, context);
        auto *activation = view.findChild<ActivationRefreshModifier *>();
        QVERIFY(activation);
        QDateTime now = QDateTime::currentDateTime();
        activation->setClock([&now] { return now; });
        // A second window to activate in between, since only a change back to the page's window
        // counts as a reactivation.
        QWidget otherWindow;
        otherWindow.show();
        view.resize(1100, 760);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.detailView());
        QTRY_VERIFY(m_store->invitations().state().hasValue());
        const auto reactivate = [&] {
            QApplication::setActiveWindow(&otherWindow);
            QTRY_VERIFY(otherWindow.isActiveWindow());
            QApplication::setActiveWindow(&view);
            QTRY_VERIFY(view.isActiveWindow());
        };
        m_service->clearRequests();
        reactivate();
        // A refresh would have started on the activation: nothing is asking, nothing was asked.
        TestSupport::drainPostedEvents();
        QVERIFY(!m_store->teams().isRefreshing() && !m_store->invitations().isRefreshing());
        QCOMPARE(m_service->requests(QString::fromLatin1(ServiceDouble::graphQLPath)).size(), 0);

        // 6 × 60 = 360 seconds, past the five-minute staleness limit described above.
        now = now.addSecs(6 * 60);
        reactivate();
        QStringList names;
        QTRY_COMPARE(m_service->requests(QString::fromLatin1(ServiceDouble::graphQLPath)).size(), 3);
        for (const auto &request : m_service->requests(QString::fromLatin1(ServiceDouble::graphQLPath)))
            names << request.operationName();
        QCOMPARE(names, (QStringList{"FetchMyTeams", "FetchMyPendingInvitations", "FetchTeam"}));
    }

    void moreMenuFollowsTheTeamAndTheDetail()
    {
        const auto view = makeView();
        QMenu *menu = view->moreButton()->menu();
        QAction *setDefault = menu->findChild<QAction *>(QStringLiteral("setDefaultAction"));
        QAction *sharing = menu->findChild<QAction *>(QStringLiteral("sharingAction"));
        QTRY_VERIFY(view->detailView());
        // Set Default follows the selection immediately: disabled for 77, the current default, and
        // enabled for 81 even before 81's detail loads.
        QVERIFY(!setDefault->isEnabled()); // 77 is already the default
        QVERIFY(sharing->isEnabled());
        m_router->setSelectedTeamId(81);
        QVERIFY(setDefault->isEnabled());
        QTRY_VERIFY(view->detailView());
        setDefault->trigger();
        // Disabled again while its request runs; exactly one SetDefaultTeam request is sent.
        QVERIFY(!setDefault->isEnabled()); // while it runs
        QTRY_VERIFY(!view->isMutating());
        QCOMPARE(m_service->requests("SetDefaultTeam").size(), 1);
    }

    void badgeAndPendingCreation()
    {
        QList<qint64> written;
        // A creation request made before the page exists is consumed when the page is shown,
        // opening the create sheet.
        m_router->setPendingTeamCreation(true);
        TeamView::Context context{nullptr, &m_defaults->defaults(), QStringLiteral("orvella.dev"), 1842};
        TeamView view(m_store, *m_router, context);
        connect(&view, &TeamView::pendingInvitationsCounted, this, [&written](qint64 count) { written << count; });
        view.show();
        QVERIFY(!m_router->pendingTeamCreation());
        QCOMPARE(view.openSheet()->objectName(), QStringLiteral("createTeamSheet"));
        // The count is emitted once, with 7, only after the invitations have loaded.
        QTRY_COMPARE(written, QList<qint64>{7}); // only once the invitations are loaded
        m_router->setPendingTeamCreation(true);
        // While the page is up, a new request is consumed at once.
        QVERIFY(!m_router->pendingTeamCreation());
    }

    // The team page and All Teams sit in store hosts over the registry's teams store: another
    // account's store replaces both pages.
    void teamPagesFollowTheRegistrysAccount()
    {
        ShellFixture shell(true);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Both screens are built from the shell's environment, so they use the registry's teams
        // store rather than this test's.
        layout->addWidget(TeamScreens::makeTeamScreen(*shell.environment, SceneStorage(shell.defaults.defaults(), QStringLiteral("main"))));
        layout->addWidget(TeamScreens::makeAllTeamsScreen(*shell.environment));
        QPointer<TeamView> page = window.findChild<TeamView *>();
        QPointer<AllTeamsScreen> all = window.findChild<AllTeamsScreen *>();
        QVERIFY(page && all);
        // The factory yields null, so a non-null result is the store already registered for the
        // first account.
        QPointer<TeamsStore> store = shell.model->registry().store<TeamsStore>(
            QString::fromLatin1(TeamsStore::registryKey), [] { return static_cast<TeamsStore *>(nullptr); }).get();
        QVERIFY(store);
        // Resetting the registry to another account replaces both pages: the old ones are deleted,
        // and exactly one new page of each kind takes their place.
        shell.model->registry().reset(2);
        QTRY_VERIFY(!page && !all);
        QCOMPARE(window.findChildren<TeamView *>().size(), 1);
        QCOMPARE(window.findChildren<AllTeamsScreen *>().size(), 1);
        // Nothing holds the first account's store any more.
        QTRY_VERIFY(!store);
    }

    void allTeamsListsMenusAndShowsATeam()
    {
        m_router->navigate(MacSidebarItem::team, {MacRoute::allTeams()});
        AllTeamsScreen screen(m_store, *m_router);
        // The model tester checks the table model's consistency for the rest of the case and
        // reports violations as test failures.
        QAbstractItemModelTester tester(screen.table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.resize(900, 500);
        screen.show();
        QTRY_COMPARE(screen.table()->model()->rowCount(), 2);
        QVERIFY2(screen.subtitle().startsWith(QStringLiteral("2 teams")), qPrintable(screen.subtitle()));
        QCOMPARE(screen.header()->title(), QStringLiteral("All Teams"));
        QStringList items;
        // Header items are read from the button widget when an action has one and from the action
        // text otherwise, skipping hidden items and separators.
        for (QAction *action : screen.header()->toolbar()->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            auto *button = qobject_cast<QPushButton *>(screen.header()->toolbar()->widgetForAction(action));
            items.append(button ? button->text() : action->text());
        }
        QCOMPARE(items, (QStringList{QStringLiteral("New Team…"), QStringLiteral("Refresh")}));
        // The year shows also for a team made this year.
        const QModelIndex created = screen.table()->model()->index(0, int(AllTeamsTableModel::Column::created));
        const QDateTime createdAt = m_store->teams().state().value()->front().createdAt;
        // The created column uses the same formatting as createdText, which includes the year even
        // for the current year.
        QCOMPARE(created.data().toString(), AllTeamsTableModel::createdText(createdAt));
        Screenshots::save(&screen, QStringLiteral("team-all-teams"));

        // A single known team gets two actions, show and set default; the second is disabled for
        // 77, already the default. Several teams, or an unknown id, get an empty menu.
        std::unique_ptr<QMenu> forDefault(screen.contextMenu({77}, nullptr));
        QCOMPARE(forDefault->actions().size(), 2);
        QVERIFY(!forDefault->actions().at(1)->isEnabled());
        std::unique_ptr<QMenu> forOther(screen.contextMenu({81}, nullptr));
        QVERIFY(forOther->actions().at(1)->isEnabled());
        std::unique_ptr<QMenu> forTwo(screen.contextMenu({77, 81}, nullptr));
        QVERIFY(forTwo->isEmpty());
        std::unique_ptr<QMenu> unknown(screen.contextMenu({5}, nullptr));
        QVERIFY(unknown->isEmpty());

        m_service->setFailure("SetDefaultTeam", ServiceDouble::Failure{500});
        // A failed SetDefaultTeam raises an error alert with the matching text.
        forOther->actions().at(1)->trigger();
        QTRY_VERIFY(visibleBox(QStringLiteral("errorAlert")));
        QCOMPARE(visibleBox(QStringLiteral("errorAlert"))->text(), QStringLiteral("Couldn't Set the Default Team"));

        // The first action shows team 81 and clears the router's path, leaving the All Teams
        // route.
        forOther->actions().at(0)->trigger();
        QCOMPARE(m_router->selectedTeamId(), std::optional<qint64>(81));
        QVERIFY(m_router->currentPath().isEmpty());
    }

    void allTeamsWithoutTeams()
    {
        m_service->setOperationResponse("FetchMyTeams", QJsonObject{{"data", QJsonObject{{"myTeams", QJsonArray{}}}}});
        AllTeamsScreen screen(m_store, *m_router);
        screen.show();
        // With no teams, the load state is Empty, New Team stays enabled, and the subtitle carries
        // no team count.
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Empty);
        QVERIFY(showsLabel(&screen, QStringLiteral("No Teams")));
        QVERIFY(screen.newTeamButton()->isEnabled());
        QVERIFY(!screen.subtitle().contains(QStringLiteral("team")));
        Screenshots::save(&screen, QStringLiteral("team-all-teams-empty"));
    }
    void leavingTheSelectedTeamClearsTheSelection()
    {
        m_router->setSelectedTeamId(77);
        const auto view = makeView();
        QTRY_VERIFY(view->detailView());
        // The fixture with its first team, the one being left, removed, so the refetch after
        // leaving lists only the other team.
        QJsonObject onlyOwls = m_service->fixture("FetchMyTeams");
        QJsonObject data = onlyOwls.value("data").toObject();
        QJsonArray teams = data.value("myTeams").toArray();
        teams.removeFirst();
        data.insert("myTeams", teams);
        onlyOwls.insert("data", data);
        m_service->setOperationResponse("FetchMyTeams", onlyOwls);
        view->confirmLeave();
        view->leaveConfirmation()->dialog()->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        // Leaving the selected team clears the router's selection; the page then shows the
        // remaining team and remembers 81, and the store drops 77's detail.
        QTRY_VERIFY(!m_router->selectedTeamId());
        QTRY_COMPARE(view->windowTitle(), QStringLiteral("Night Owls"));
        // The remembered id was reset, then follows the team now shown.
        QCOMPARE(m_defaults->defaults().integerValue(AppSettings::lastTeamId.name(), 0), 81);
        QVERIFY(!m_store->hasDetail(77));
    }

    void paneIsStoredAndTheRankNoteFollowsIt()
    {
        const SceneStorage window = scene(QStringLiteral("main-1"));
        const auto view = makeView(window);
        QTRY_VERIFY(view->detailView());
        QLabel *note = view->detailView()->findChild<QLabel *>(QStringLiteral("rankNote"));
        // The rank note shows on the members pane and hides on the devices pane.
        QVERIFY(note->isVisibleTo(view->detailView()));
        view->detailView()->findChild<QAbstractButton *>(QStringLiteral("devicesSegment"))->click();
        QVERIFY(!note->isVisibleTo(view->detailView()));
        // The pane is written to the window's scene storage, not under the shared key.
        QCOMPARE(window.stringValue(QString::fromLatin1(TeamDetailView::paneKey), {}), QStringLiteral("devices"));
        QVERIFY(!m_defaults->defaults().contains(QString::fromLatin1(TeamDetailView::paneKey)));
        QVERIFY(view->detailView()->paneContent()->findChild<QTableView *>(QStringLiteral("teamDevicesTable")));
        // Another team starts on the stored pane.
        m_router->setSelectedTeamId(81);
        QTRY_VERIFY(view->detailView());
        // A team selected afterwards opens on the stored pane.
        QCOMPARE(view->detailView()->pane(), TeamDetailView::TablePane::devices);
    }

    void eachWindowKeepsItsOwnPane()
    {
        // The value earlier versions kept for every window applies until a window stores its own.
        m_defaults->defaults().setValue(QString::fromLatin1(TeamDetailView::paneKey), QStringLiteral("devices"));
        const SceneStorage first = scene(QStringLiteral("main-1"));
        const SceneStorage second = scene(QStringLiteral("main-2"));
        {
            const auto firstView = makeView(first);
            const auto secondView = makeView(second);
            QTRY_VERIFY(firstView->detailView() && secondView->detailView());
            QCOMPARE(firstView->detailView()->pane(), TeamDetailView::TablePane::devices);
            QCOMPARE(secondView->detailView()->pane(), TeamDetailView::TablePane::devices);
            firstView->detailView()->findChild<QAbstractButton *>(QStringLiteral("membersSegment"))->click();
            QCOMPARE(firstView->detailView()->pane(), TeamDetailView::TablePane::members);
            QCOMPARE(secondView->detailView()->pane(), TeamDetailView::TablePane::devices);
        }
        const auto reopenedFirst = makeView(first);
        const auto reopenedSecond = makeView(second);
        QTRY_VERIFY(reopenedFirst->detailView() && reopenedSecond->detailView());
        QCOMPARE(reopenedFirst->detailView()->pane(), TeamDetailView::TablePane::members);
        QCOMPARE(reopenedSecond->detailView()->pane(), TeamDetailView::TablePane::devices);
        // The shared key keeps its value; only the first window's own entry changed.
        QCOMPARE(m_defaults->defaults().stringValue(QString::fromLatin1(TeamDetailView::paneKey), {}),
                 QStringLiteral("devices"));
    }

    void createdShowsTheYear()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QDateTime thisYear(QDate::currentDate(), QTime(12, 0));
        // Pinned to US English, the format is month abbreviation, day, comma and year; 2 March
        // 2025 gives "Mar 2, 2025".
        QCOMPARE(AllTeamsTableModel::createdText(thisYear, english),
                 english.toString(thisYear.date(), QStringLiteral("MMM d")) + QStringLiteral(", ")
                     + QString::number(thisYear.date().year()));
        QCOMPARE(AllTeamsTableModel::createdText(QDateTime(QDate(2025, 3, 2), QTime(12, 0)), english),
                 QStringLiteral("Mar 2, 2025"));
    }

    // The inviter's name matters more than the expiry date: a long name shows whole, wrapping
    // under "Invited by" where the row is narrow, and only the date, last on the line, gives way.
    // (Rows used to keep the date whole and cut the name to "Priy…".)
    void invitationRowsShowTheInvitersNameWhole_data()
    {
        // Each row sets compact or full layout, the row's width, the inviter's name, and whether
        // the expiry date must still be shown whole at the end.
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("inviter");
        QTest::addColumn<bool>("dateWhole");
        const QString longName = QStringLiteral("Maximiliane Alexandra von Hohenberg-Castellanos");
        QTest::newRow("sheet") << false << 460 << longName << true;
        QTest::newRow("popover") << true << 380 << longName << true;
        QTest::newRow("popover-short-name") << true << 380 << QStringLiteral("Priya Natarajan") << true;
        QTest::newRow("popover-name-past-the-lines")
            << true << 380 << QStringLiteral("Maximiliane Alexandra Friederike Konstanze von Hohenberg-Castellanos y Villanueva")
            << false;
    }

    void invitationRowsShowTheInvitersNameWhole()
    {
        QFETCH(bool, compact);
        QFETCH(int, width);
        QFETCH(QString, inviter);
        QFETCH(bool, dateWhole);
        // The invitations are loaded first, then the first pending one is copied with the
        // inviter's name replaced.
        runTaskOrFail(m_store->invitations().loadIfNeeded());
        TeamInvitationItem invitation = m_store->pendingInvitations().front();
        invitation.inviterName = inviter;
        InvitationRow row(m_store, invitation, compact, {});
        // The height comes from heightForWidth when the row reports one, so the label gets every
        // line it needs at that width.
        row.resize(width, row.heightForWidth(width) > 0 ? row.heightForWidth(width) : row.sizeHint().height());
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(row.width(), width);
        auto *line = row.findChild<ClampedLabel *>(QStringLiteral("invitationInvitedBy"));
        QVERIFY(line);
        // The expiry date is formatted in the default locale's short form of its local date,
        // matching what the row builds.
        const QString date = QLocale().toString(invitation.expiresAt.toLocalTime().date(), QLocale::ShortFormat);
        QCOMPARE(line->text(), QStringLiteral("Invited by %1 · expires %2").arg(inviter, date));
        // What the label draws, its lines joined again (a line may break at the name's hyphen).
        const auto squeezed = [](QString text) { return text.remove(QLatin1Char(' ')); };
        const QString shown = squeezed(line->shownLines().join(QString()));
        QVERIFY2(shown.startsWith(squeezed(QStringLiteral("Invited by ") + inviter)), qPrintable(shown));
        QCOMPARE(shown.endsWith(squeezed(date)), dateWhole);
        // The label reports elision exactly when the date is cut.
        QCOMPARE(line->isElided(), !dateWhole);
        // Every line it draws has its room, beside the buttons.
        QVERIFY(line->height() >= line->heightForWidth(line->width()));
        // The label's right edge stays left of the decline button.
        QVERIFY(line->geometry().right() < row.findChild<QPushButton *>(QStringLiteral("declineButton"))->geometry().left());
        const QString name = QStringLiteral("team-invitation-row-") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(Screenshots::saveLightAndDark(&row, name));
    }

    void rowsAnswerAndReportTheirFailures()
    {
        runTaskOrFail(m_store->invitations().loadIfNeeded());
        TeamInvitationItem withoutToken = m_store->pendingInvitations().front();
        // Without a token the invitation cannot be answered, so both buttons are disabled.
        withoutToken.token.reset();
        InvitationRow tokenless(m_store, withoutToken, false, {});
        QVERIFY(!tokenless.acceptButton()->isEnabled());
        QVERIFY(!tokenless.declineButton()->isEnabled());

        m_service->setFailure("RespondToInvitation", ServiceDouble::Failure{500});
        InvitationRow row(m_store, m_store->pendingInvitations().front(), true, {});
        row.show();
        row.declineButton()->click();
        // While the failing decline is in flight, the row is responding, shows its animated
        // indicator and disables Accept.
        QVERIFY(row.isResponding());
        auto *indicator = row.findChild<BusyIndicator *>(QStringLiteral("respondingIndicator"));
        QVERIFY(indicator && indicator->isVisible() && indicator->isAnimating());
        QVERIFY(!row.acceptButton()->isEnabled());
        QTRY_VERIFY(visibleBox(QStringLiteral("errorAlert")));
        QCOMPARE(visibleBox(QStringLiteral("errorAlert"))->text(), QStringLiteral("Couldn't Decline the Invitation"));
        // After the failure is reported, the row leaves the responding state and Accept is usable
        // again.
        QVERIFY(!row.isResponding());
        QVERIFY(row.acceptButton()->isEnabled());
    }

    void sheetWithoutOpenInvitations()
    {
        m_service->setOperationResponse("FetchMyPendingInvitations",
                                         QJsonObject{{"data", QJsonObject{{"myPendingInvitations", QJsonArray{}}}}});
        InvitationsSheet sheet(m_store, {});
        sheet.show();
        QTRY_VERIFY(showsLabel(&sheet, QStringLiteral("No Pending Invitations")));
        QVERIFY(showsLabel(&sheet, QStringLiteral("When someone invites you to a team, it shows up here.")));
        // An empty list shows the empty title and explanation and no rows.
        QCOMPARE(sheet.rowCount(), 0);
        Screenshots::save(&sheet, QStringLiteral("team-invitations-sheet-empty"));
    }

    void acceptingTheLastInvitationInThePopoverKeepsItOpen()
    {
        // Declining six of the seven tokens leaves one pending invitation, team 90's.
        const QStringList others{"inv_0a9b8c7d6e5f4a3b", "inv_3c4d5e6f7a8b9c0d", "inv_4d5e6f7a8b9c0d1e",
                                 "inv_5e6f7a8b9c0d1e2f", "inv_6f7a8b9c0d1e2f3a", "inv_7a8b9c0d1e2f3a4b"};
        for (const QString &token : others)
            QVERIFY(!TestSupport::runTask(m_store->respondToInvitation(token, false)).error);
        std::optional<qint64> accepted;
        TeamInvitationsButton button(m_store);
        connect(&button, &TeamInvitationsButton::invitationAccepted, this, [&](qint64 teamId) { accepted = teamId; });
        button.show();
        QCOMPARE(button.pendingCount(), 1);
        // With a count of one, the tooltip uses the singular form.
        QCOMPARE(button.toolTip(), QStringLiteral("1 pending invitation"));
        button.togglePopover();
        QTRY_COMPARE(button.popover()->rowCount(), 1);
        button.popover()->findChild<InvitationRow *>()->acceptButton()->click();
        QTRY_COMPARE(accepted, std::optional<qint64>(90));
        QTRY_VERIFY(showsLabel(button.popover(), QStringLiteral("No pending invitations.")));
        // Accepting the last invitation keeps the popover open with its empty text, hides the
        // badge, and resets the tooltip and symbol.
        QVERIFY(button.popover()->isVisible());
        QVERIFY(!button.badge()->isVisibleTo(&button));
        QCOMPARE(button.toolTip(), QStringLiteral("Invitations"));
        QCOMPARE(button.property("symbol").toString(), QStringLiteral("envelope"));
    }

    void whileTheListLoadsOnlyInvitationsAndRefreshShow()
    {
        // A zero-status entry with a 400 ms delay slows the teams fetch; the list still arrives
        // later in the case.
        m_service->setFailure("FetchMyTeams", ServiceDouble::Failure{0, {}, {}, {}, std::chrono::milliseconds(400)});
        const auto view = makeView();
        // Until the list arrives, the title is the generic "Team" and only the invitations button
        // and Refresh are available.
        QCOMPARE(view->windowTitle(), QStringLiteral("Team"));
        QCOMPARE(view->header()->title(), QStringLiteral("Team"));
        QVERIFY(!view->switcher());
        QVERIFY(!view->moreButton()->isVisibleTo(view.get()));
        QVERIFY(!view->inviteButton()->isVisibleTo(view.get()));
        QVERIFY(view->invitationsButton()->isVisibleTo(view.get()));
        Screenshots::save(view.get(), QStringLiteral("team-view-loading"));
        // Set before the list arrives, so the detail fetch that follows is the slowed one.
        m_service->setFailure("FetchTeam", ServiceDouble::Failure{0, {}, {}, {}, std::chrono::milliseconds(400)});
        QTRY_VERIFY(view->switcher());
        QVERIFY(view->moreButton()->isVisibleTo(view.get()));
        // The list is there, the detail is not: the team's name and the skeleton, no member summary.
        QCOMPARE(view->windowTitle(), QStringLiteral("Platform Guild"));
        QCOMPARE(view->header()->title(), QStringLiteral("Platform Guild"));
        QVERIFY(!view->memberSummary());
        // The page's own items lead the header's toolbar; Refresh follows them.
        QToolBar *toolbar = view->header()->toolbar();
        QStringList shown;
        for (QAction *action : toolbar->actions()) {
            // Widget entries without text are named by their widget's object name.
            if (action->isVisible() && !action->isSeparator())
                shown.append(action->text().isEmpty() ? toolbar->widgetForAction(action)->objectName() : action->text());
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("teamToolbar"), QStringLiteral("Refresh")}));
        // Until the detail arrives, a skeleton stands in for it.
        QVERIFY(view->findChild<TeamSkeleton *>()->isVisibleTo(view.get()));
        Screenshots::save(view.get(), QStringLiteral("team-view-detail-loading"));
        QTRY_VERIFY(view->detailView());
    }

    // The card is open by the clock of each redraw: once the expiry has passed, answering sends nothing.
    void expiryPassingWhileShownBlocksTheAnswer()
    {
        QDateTime now = QDateTime::currentDateTimeUtc();
        // The injected clock decides expiry at each check, so moving it 30 days ahead expires the
        // shown invitation.
        TeamInviteSheet sheet(m_store, QStringLiteral("inv_6f1c2b9e8d7a4c3b"), showAccepted(), nullptr,
                              [&now] { return now; });
        sheet.show();
        QTRY_VERIFY(sheet.openInvitation());
        now = now.addDays(30);
        // With the invitation expired, responding starts nothing, sends no request and leaves the
        // sheet open.
        sheet.respond(true);
        QVERIFY(!sheet.isResponding());
        QVERIFY(m_service->requests("RespondToInvitation").isEmpty());
        QVERIFY(sheet.isVisible());
    }

    void allTeamsPrimaryActionNeedsExactlyOneRow()
    {
        m_router->navigate(MacSidebarItem::team, {MacRoute::allTeams()});
        AllTeamsScreen screen(m_store, *m_router);
        screen.show();
        QTRY_COMPARE(screen.table()->model()->rowCount(), 2);
        // With both rows selected, Return selects no team and keeps the single All Teams entry on
        // the path.
        screen.table()->selectAll();
        QTest::keyClick(screen.table(), Qt::Key_Return);
        QVERIFY(!m_router->selectedTeamId());
        QCOMPARE(m_router->currentPath().size(), 1);
        // With exactly one row selected, Return shows that team, 81, and clears the path.
        screen.table()->selectRow(1);
        QTest::keyClick(screen.table(), Qt::Key_Return);
        QCOMPARE(m_router->selectedTeamId(), std::optional<qint64>(81));
        QVERIFY(m_router->currentPath().isEmpty());
    }

private:
    // Runs the task to completion before returning.
    static void runTaskOrFail(QCoro::Task<> task) { TestSupport::runTask(std::move(task)); }
};

} // namespace TeamScreensTests

using TeamScreensTests::tst_TeamScreens;

QTEST_MAIN(tst_TeamScreens)
#include "tst_TeamScreens.moc"
