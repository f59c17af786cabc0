/*
 * Tests TeamsStore against a local ServiceDouble that answers GraphQL operations by name. Before
 * each test, init creates a fresh double, a NetworkService pointed at it and a store over that
 * network. Each test drives store tasks to completion with runTask and then checks three things:
 * the store's state, the variables the double recorded and the ordered list of operation names
 * sent. That order pins down which refreshes each mutation triggers. setOperationResponse and
 * setFailure replace an operation's answer before the call that sends it, and clearRequests keeps
 * set-up traffic out of the lists being compared.
 */
#include "Stores/Teams/TeamsStore.h"

#include "Services/NetworkService.h"
#include "Stores/StoreError.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTest>

using TestSupport::runTask;

namespace {

// QJsonValue::toObject gives an empty object for a missing key, so a request without variables
// makes the later comparison fail instead of crashing.
QJsonObject variablesOf(const ServiceDouble::RecordedRequest &request)
{
    return request.json().value("variables").toObject();
}

// Builds one entry of the teams list with every field the list carries; only id, name and
// isDefault vary between callers, the rest are fixed placeholders.
QJsonObject listedTeam(qint64 id, const QString &name, bool isDefault)
{
    return QJsonObject{{"__typename", "Team"}, {"id", id},           {"name", name},          {"avatar", ""},
                       {"slogan", ""},         {"memberCount", 1},   {"createdAt", 1.0e9},    {"isDefault", isDefault}};
}

// Wraps the entries as data.myTeams, the shape this file uses as the FetchMyTeams answer.
QJsonObject teamsAnswer(const QJsonArray &teams)
{
    return QJsonObject{{"data", QJsonObject{{"myTeams", teams}}}};
}

} // namespace

class tst_TeamsStore : public QObject
{
    Q_OBJECT

private:
    // Owned in dependency order: the store holds the network service, which talks to the double's
    // base URL, so cleanup resets the store first and the double last.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TeamsStore> m_store;

    // Lists the operationName of every request sent to the GraphQL path, in recorded order; tests
    // compare whole lists, so an extra or reordered refresh fails.
    QStringList operations() const
    {
        QStringList names;
        for (const auto &request : m_service->requests(QString::fromLatin1(ServiceDouble::graphQLPath)))
            names << request.operationName();
        return names;
    }

    void loadTeams()
    {
        runTask(m_store->teams().loadIfNeeded());
        // QVERIFY only returns from this helper, so a caller keeps running after a failed load,
        // with the test already marked failed.
        QVERIFY(m_store->teams().state().hasValue());
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<ServiceDouble>();
        // Port 0 lets the system pick a free port, which baseUrl then carries.
        QVERIFY(m_service->listen(0));
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
        m_store = std::make_unique<TeamsStore>(*m_network);
    }

    void cleanup()
    {
        m_store.reset();
        // Delivers pending deleteLater deletions while the network service and double still exist,
        // so nothing deleted late uses them after they are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_network.reset();
        m_service.reset();
    }

    // Before any load there is no team and no pending invitation; afterwards team() with no id
    // gives the default (77), a listed id gives itself, and an unlisted id (404) falls back to the
    // default.
    void teamAndPendingInvitationsBeforeAndAfterLoading()
    {
        QVERIFY(!m_store->team(std::nullopt));
        QVERIFY(m_store->pendingInvitations().empty());

        loadTeams();
        QCOMPARE(m_store->team(std::nullopt)->id, 77); // the default
        QCOMPARE(m_store->team(81)->id, 81);
        QCOMPARE(m_store->team(404)->id, 77);

        runTask(m_store->invitations().loadIfNeeded());
        const auto pending = m_store->pendingInvitations();
        QCOMPARE(pending.size(), size_t(7)); // the expired and the declined one are left out
        QCOMPARE(pending.front().token, std::optional<QString>(QStringLiteral("inv_6f1c2b9e8d7a4c3b")));
        // The full state still holds all nine invitations; only pendingInvitations drops the two.
        QCOMPARE(m_store->invitations().state().value()->size(), size_t(9));
    }

    // An empty list ends in the empty state, not a value, so team() has nothing to fall back to; a
    // failed invitations load leaves pending empty instead of stale.
    void noTeamsIsEmptyAndFailedInvitationsGiveNoPending()
    {
        m_service->setOperationResponse("FetchMyTeams", teamsAnswer({}));
        runTask(m_store->teams().loadIfNeeded());
        QVERIFY(m_store->teams().state().isEmpty());
        QVERIFY(!m_store->team(std::nullopt));

        m_service->setFailure("FetchMyPendingInvitations", ServiceDouble::Failure{500});
        runTask(m_store->invitations().loadIfNeeded());
        QVERIFY(m_store->invitations().state().isError());
        QVERIFY(m_store->pendingInvitations().empty());
    }

    void createTeamSendsTrimmedTextsAndReturnsTheAnsweredTeam()
    {
        // The list holds the new team (97) last, after a team the store has never seen.
        m_service->setOperationResponse("FetchMyTeams", teamsAnswer({listedTeam(5, "Old", true), listedTeam(96, "Other", false),
                                                                     listedTeam(97, "Acme", false)}));
        // Name and slogan are trimmed before sending: "  Acme  " becomes "Acme" and "\n" becomes
        // "".
        const auto outcome = runTask(m_store->createTeam(QStringLiteral("  Acme  "), QStringLiteral("\n")));
        QVERIFY(!outcome.error);
        // The outcome carries an optional team; createTeamGivesNoneWhenTheListLacksIt checks the
        // empty case.
        QCOMPARE(outcome.value->value().id, 97);

        const auto creates = m_service->requests("CreateTeam");
        QCOMPARE(creates.size(), 1);
        // The avatar is sent as JSON null, and QJsonObject comparison tells null apart from an
        // empty string.
        const QJsonObject expected{{"name", "Acme"}, {"slogan", ""}, {"avatar", QJsonValue::Null}};
        QCOMPARE(variablesOf(creates.first()).value("input").toObject(), expected);
        // Exactly one refresh follows the create: the teams list, with no invitations or detail
        // fetch.
        QCOMPARE(operations(), (QStringList{"CreateTeam", "FetchMyTeams"}));
    }

    void createTeamGivesNoneWhenTheListLacksIt()
    {
        // The double itself lists a team it created: this list is the one from before.
        m_service->setOperationResponse("FetchMyTeams", m_service->fixture("FetchMyTeams"));
        const auto outcome = runTask(m_store->createTeam(QStringLiteral("Compiler Club"), {}));
        QVERIFY(!outcome.error);
        // The create succeeded, so there is no error, yet the optional is empty because the
        // refetched list has no such team.
        QVERIFY(!outcome.value->has_value());
    }

    void respondingRefreshesByAnswer_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("requests");
        // Accepting refetches the pending invitations and then the teams list.
        QTest::newRow("accept") << true << QStringList{"RespondToInvitation", "FetchMyPendingInvitations", "FetchMyTeams"};
        // Declining refetches the pending invitations only.
        QTest::newRow("decline") << false << QStringList{"RespondToInvitation", "FetchMyPendingInvitations"};
    }
    void respondingRefreshesByAnswer()
    {
        QFETCH(bool, accept);
        QFETCH(QStringList, requests);
        const auto outcome = runTask(m_store->respondToInvitation(QStringLiteral("inv_0a9b8c7d6e5f4a3b"), accept));
        QVERIFY(!outcome.error);
        QCOMPARE(operations(), requests);
        const QJsonObject variables = variablesOf(m_service->requests("RespondToInvitation").first());
        QCOMPARE(variables.value("token").toString(), QStringLiteral("inv_0a9b8c7d6e5f4a3b"));
        QCOMPARE(variables.value("accept").toBool(), accept);
        // Six, one fewer than the seven pending before, since the refetch reflects the answered
        // invitation.
        QCOMPARE(m_store->pendingInvitations().size(), size_t(6));
        if (accept)
            QVERIFY(m_store->team(94)); // the joined team is listed
    }

    void failingMutationRefreshesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("set default") << "SetDefaultTeam";
        QTest::newRow("leave") << "LeaveTeam";
        QTest::newRow("respond") << "RespondToInvitation";
        QTest::newRow("sharing") << "UpdateTeamMemberSettings";
        QTest::newRow("create") << "CreateTeam";
    }
    // Each row fails one mutation with a GraphQL error after the list and detail 77 are loaded;
    // the only request sent must be that mutation, and the cached detail and two-team list must
    // survive.
    void failingMutationRefreshesNothing()
    {
        QFETCH(QString, operation);
        loadTeams();
        runTask(m_store->detail(77).loadIfNeeded());
        m_service->clearRequests();
        // Unlike the 500 failures elsewhere, this one carries a GraphQL errors array.
        m_service->setFailure(operation, ServiceDouble::Failure{0, {}, {}, QJsonArray{QJsonObject{{"message", "Nope"}}}});

        // createTeam's task yields a value, so it is wrapped in a coroutine returning Task<> to
        // fit Outcome<void>. The store pointer is passed as an argument rather than captured, so
        // it lives in the coroutine frame, not in the temporary lambda object.
        TestSupport::Outcome<void> outcome;
        if (operation == "SetDefaultTeam")
            outcome = runTask(m_store->setDefaultTeam(77));
        else if (operation == "LeaveTeam")
            outcome = runTask(m_store->leaveTeam(77));
        else if (operation == "RespondToInvitation")
            outcome = runTask(m_store->respondToInvitation(QStringLiteral("inv_6f1c2b9e8d7a4c3b"), true));
        else if (operation == "UpdateTeamMemberSettings")
            outcome = runTask(m_store->updateSharing(77, false, true));
        else
            outcome = runTask([](TeamsStore *store) -> QCoro::Task<> { co_await store->createTeam("A", ""); }(m_store.get()));
        QVERIFY(outcome.error);
        QCOMPARE(operations(), QStringList{operation});
        QVERIFY(m_store->hasDetail(77));
        // Two entries, 77 and 81, as loaded by loadTeams.
        QCOMPARE(m_store->teams().state().value()->size(), size_t(2));
    }

    void setDefaultAndSharingRefreshWhatTheyChanged()
    {
        loadTeams();
        runTask(m_store->detail(77).loadIfNeeded());
        m_service->clearRequests();
        QVERIFY(!runTask(m_store->setDefaultTeam(77)).error);
        // The default change refetches the list and then detail 77, since that detail had been
        // loaded.
        QCOMPARE(operations(), (QStringList{"SetDefaultTeam", "FetchMyTeams", "FetchTeam"}));
        QCOMPARE(variablesOf(m_service->requests("SetDefaultTeam").first()).value("teamId").toInt(), 77);

        m_service->clearRequests();
        QVERIFY(!runTask(m_store->updateSharing(77, false, true)).error);
        // Sharing settings change only the detail, so the list is not refetched.
        QCOMPARE(operations(), (QStringList{"UpdateTeamMemberSettings", "FetchTeam"}));
        const QJsonObject input{{"teamId", 77}, {"shareQuota", false}, {"shareTokenCount", true}};
        QCOMPARE(variablesOf(m_service->requests("UpdateTeamMemberSettings").first()).value("input").toObject(), input);

        // A team whose detail was never opened refreshes nothing.
        m_service->clearRequests();
        // Team 81's detail was never requested, so only the mutation goes out.
        QVERIFY(!runTask(m_store->updateSharing(81, true, true)).error);
        QCOMPARE(operations(), QStringList{"UpdateTeamMemberSettings"});
    }

    void leavingDropsTheDetailEvenWhenTheRefreshFails()
    {
        loadTeams();
        auto *first = &m_store->detail(77);
        // detail() hands back the same object for the same id on repeated calls.
        QCOMPARE(&m_store->detail(77), first);
        runTask(first->loadIfNeeded());
        m_service->setFailure("FetchMyTeams", ServiceDouble::Failure{500});

        // Leaving counts as a success even though the list refresh that follows fails with 500.
        QVERIFY(!runTask(m_store->leaveTeam(77)).error);
        QVERIFY(!m_store->hasDetail(77));
        // refreshError reports the failed refetch while the earlier list value stays shown.
        QVERIFY(m_store->teams().refreshError()); // the old list stays, with the refresh's failure
        // The dropped detail is gone, so detail(77) makes a new entry that starts in Loading.
        QCOMPARE(m_store->detail(77).state().kind(), PageStateKind::Loading);
    }

    void inviteTrimsAndRefreshesNothing()
    {
        // Leading spaces and the trailing newline are trimmed from the email, and no refresh
        // follows an invite.
        QVERIFY(!runTask(m_store->invite(77, QStringLiteral("  ada@example.com\n"))).error);
        QCOMPARE(operations(), QStringList{"InviteToTeam"});
        const QJsonObject input{{"teamId", 77}, {"email", "ada@example.com"}};
        QCOMPARE(variablesOf(m_service->requests("InviteToTeam").first()).value("input").toObject(), input);
    }

    // A wrapped id would leave or change another team.
    void teamIdOutside32BitsSendsNothing()
    {
        // (1 << 32) | 77 is 4294967373; truncated to 32 bits it would become 77, a team that
        // exists, so each call must fail before sending anything.
        const qint64 wide = qint64(1) << 32 | 77;
        QVERIFY(runTask(m_store->leaveTeam(wide)).error);
        QVERIFY(runTask(m_store->setDefaultTeam(wide)).error);
        const auto outcome = runTask(m_store->updateSharing(wide, true, true));
        try {
            // Rethrows the stored exception to test its type; any type but StoreError fails the
            // test.
            std::rethrow_exception(outcome.error);
        } catch (const StoreError &) {
        } catch (...) {
            QFAIL("not a StoreError");
        }
        QVERIFY(operations().isEmpty());
    }

    void detailOfAnUnknownTeamFailsAndTeam81HasNoDevices()
    {
        auto &unknown = m_store->detail(4242);
        // Team 4242 is unknown to the double, so the load ends in the error state.
        runTask(unknown.loadIfNeeded());
        QVERIFY(unknown.state().isError());

        auto &nightOwls = m_store->detail(81);
        runTask(nightOwls.loadIfNeeded());
        QVERIFY(nightOwls.state().hasValue());
        QCOMPARE(nightOwls.state().value()->name(), QStringLiteral("Night Owls"));
        QVERIFY(teamDeviceRows(*nightOwls.state().value()).empty());
        // The last FetchTeam request carried id 81, the key detail() was given.
        QCOMPARE(variablesOf(m_service->requests("FetchTeam").last()).value("id").toInt(), 81);
    }

    void invitationByToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("isOpen");
        QTest::newRow("pending") << "inv_6f1c2b9e8d7a4c3b" << "pending" << true;
        // The status still reads pending, yet isOpen is false, so openness depends on more than
        // status.
        QTest::newRow("expired") << "inv_1d2e3f4a5b6c7d8e" << "pending" << false;
        QTest::newRow("accepted") << "inv_9c0d1e2f3a4b5c6d" << "accepted" << false;
    }
    void invitationByToken()
    {
        QFETCH(QString, token);
        QFETCH(QString, status);
        QFETCH(bool, isOpen);
        // Goes through the store's loader directly, with the Cached fetch policy.
        const auto outcome = runTask(m_store->loader().fetchInvitation(token, FetchPolicy::Cached));
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value->status, status);
        // isOpen is judged at the moment passed in, here the current UTC time.
        QCOMPARE(outcome.value->isOpen(QDateTime::currentDateTimeUtc()), isOpen);
        QVERIFY(!outcome.value->token); // that document selects none
        QCOMPARE(outcome.value->teamName.isEmpty(), false);
    }

    void unknownTokenFails()
    {
        // A token the double does not know ends in an error outcome.
        QVERIFY(runTask(m_store->loader().fetchInvitation(QStringLiteral("inv_unknown"), FetchPolicy::Cached)).error);
    }
};

QTEST_GUILESS_MAIN(tst_TeamsStore)
#include "tst_TeamsStore.moc"
