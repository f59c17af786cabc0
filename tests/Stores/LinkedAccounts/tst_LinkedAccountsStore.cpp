/*
 * Exercises LinkedAccountsStore with a scripted GraphQL client for account data, renames and
 * deletes, and with a fake for the passkey, password and reset actions the store hands off. init
 * loads the account once and clears the call record, keeping a raw pointer to the fake after its
 * ownership moves into the store. Tests check how identities and passkeys are mapped, the guards
 * that refuse a second action while one is running, and which failures are recorded on the change
 * tracker, only logged, or returned. They also check when the account is reloaded bypassing the
 * cache.
 */
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"

#include "Core/AwaitSignal.h"
#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include "Core/ErrorMessages.h"
#include "Core/TransportError.h"
#include "Services/PasskeyService.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace LinkedAccountsStoreTests {

using namespace TestSupport;

namespace {

// The account load, and each reload after a successful change, is recorded under this name.
const QString identitiesOperation = QStringLiteral("FetchUserIdentities");

// Account actions whose outcome the test sets; a registration may be held until released.
class FakeAccountActions : public QObject, public AccountActions
{
    Q_OBJECT

public:
    // calls records each action with its arguments in call order. nextFailure, when set, is thrown
    // by the next action only. holdRegistration makes registerPasskey wait for
    // releaseRegistration.
    QStringList calls;
    std::exception_ptr nextFailure;
    bool holdRegistration = false;

    void releaseRegistration() { Q_EMIT released(); }

    // The call is recorded before the wait, so a test can see it while the registration is held.
    QCoro::Task<> registerPasskey(QString name, std::stop_token) override
    {
        calls.append(QStringLiteral("register ") + name);
        if (holdRegistration)
            co_await awaitSignal(this, &FakeAccountActions::released);
        rethrowNext();
    }
    QCoro::Task<> changePassword(std::optional<QString> current, QString newPassword, std::stop_token) override
    {
        calls.append(QStringLiteral("password %1 %2").arg(current.value_or(QStringLiteral("<none>")), newPassword));
        rethrowNext();
        // co_return makes the body a coroutine, so a rethrown failure is carried by the task and
        // reaches the awaiting caller.
        co_return;
    }
    QCoro::Task<> sendPasswordResetRequest(QString email, std::stop_token) override
    {
        calls.append(QStringLiteral("reset ") + email);
        rethrowNext();
        co_return;
    }

Q_SIGNALS:
    void released();

private:
    // std::exchange clears nextFailure before the rethrow, so each injected failure hits exactly
    // one action.
    void rethrowNext()
    {
        if (auto failure = std::exchange(nextFailure, nullptr))
            std::rethrow_exception(failure);
    }
};

// The first method has an empty username and avatar and a createdAt with milliseconds. The second
// has a last login and a createdAt that cannot be parsed. The passkey's createdAt is a number of
// milliseconds ending in 500.
QJsonObject identities(bool hasPassword = true)
{
    const QJsonArray methods{
        QJsonObject{{"id", 1}, {"provider", "GITHUB"}, {"providerUsername", ""}, {"providerEmail", "ada@example.com"},
                    {"providerAvatar", ""}, {"isPrimary", true}, {"lastLoginAt", QJsonValue::Null},
                    {"createdAt", "2025-03-01T10:00:00.250Z"}},
        QJsonObject{{"id", 2}, {"provider", "gitLab"}, {"providerUsername", "ada"}, {"providerEmail", "a@b.c"},
                    {"providerAvatar", "https://avatars.example.com/ada.png"}, {"isPrimary", false},
                    {"lastLoginAt", "2026-01-02T03:04:05Z"}, {"createdAt", "not a date"}}};
    const QJsonArray passkeys{
        QJsonObject{{"id", 11}, {"name", "MacBook"}, {"createdAt", 1767225600500.0}, {"lastUsedAt", QJsonValue::Null}}};
    return QJsonObject{{"fetchUser", QJsonObject{{"id", 7}, {"login", "ada"}, {"email", "ada@example.com"},
                                                 {"hasPassword", hasPassword}, {"identities", methods},
                                                 {"passkeys", passkeys}}}};
}

} // namespace

class tst_LinkedAccountsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fake is moved into the store, and actions keeps a non-owning pointer that stays valid as
    // long as store does.
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(identitiesOperation, identities());
        auto fake = std::make_unique<FakeAccountActions>();
        actions = fake.get();
        store = std::make_unique<LinkedAccountsStore>(*client, std::move(fake), 7);
        runTask(store->account().loadCached());
        client->clear();
    }

    // An empty username falls back to the email, and an empty avatar gives no URL. Fractional
    // seconds in ISO dates are kept, while an unparseable date gives no value.
    void mapsTheAccount()
    {
        const AccountSignInData &account = *store->account().state().value();
        QCOMPARE(account.login, QStringLiteral("ada"));
        QCOMPARE(account.methods.size(), 2u);
        const SignInMethod &github = account.methods.at(0);
        QCOMPARE(github.displayName, QStringLiteral("ada@example.com"));
        QVERIFY(!github.avatarURL);
        QCOMPARE(github.providerName(), QStringLiteral("GitHub"));
        QCOMPARE(github.linkedAt->toMSecsSinceEpoch() % 1000, 250);
        const SignInMethod &gitlab = account.methods.at(1);
        QCOMPARE(gitlab.providerName(), QStringLiteral("Gitlab"));
        QCOMPARE(gitlab.avatarURL, std::optional(QUrl("https://avatars.example.com/ada.png")));
        QVERIFY(gitlab.lastLoginAt);
        QVERIFY(!gitlab.linkedAt);
        const PasskeyItem &passkey = account.passkeys.front();
        QCOMPARE(passkey.createdAt.toMSecsSinceEpoch(), 1767225600500); // milliseconds, half second kept
        QVERIFY(!passkey.lastUsedAt);
    }

    // Without a user id the load fails with the no-user message and sends nothing.
    void withoutUserTheLoadFails()
    {
        LinkedAccountsStore anonymous(*client, std::make_unique<FakeAccountActions>(), std::nullopt);
        runTask(anonymous.account().loadCached());
        QCOMPARE(anonymous.account().state().errorMessage(), QStringLiteral("No user information available."));
        QCOMPARE(client->count(identitiesOperation), 0);
    }

    // While the first registration is held, a second addPasskey returns false without calling the
    // fake, and the first uses the default name "My Passkey". After release the account reloads
    // network-only.
    void addPasskeyGuardsAndReloads()
    {
        actions->holdRegistration = true;
        auto first = startTask(store->addPasskey());
        auto second = runTask(store->addPasskey());
        QCOMPARE(*second.value, false);
        QCOMPARE(actions->calls, QStringList({"register My Passkey"}));
        QVERIFY(store->isAddingPasskey());
        actions->releaseRegistration();
        QTRY_VERIFY(first->finished);
        QCOMPARE(*first->value, true);
        QVERIFY(!store->isAddingPasskey());
        QCOMPARE(client->last(identitiesOperation).policy, std::optional(CachePolicy::NetworkOnly));
    }

    // A cancelled passkey dialog returns false and records no error; it is only logged.
    void dismissedPasskeyDialogOnlyLogs()
    {
        LogCapture log;
        actions->nextFailure = std::make_exception_ptr(PasskeyError(PasskeyError::Kind::Cancelled));
        auto outcome = runTask(store->addPasskey(QStringLiteral("Work")));
        QCOMPARE(*outcome.value, false);
        QVERIFY(!store->changes().error());
        QCOMPARE(log.messages(QStringLiteral("LinkedAccountsStore")),
                 QStringList({QStringLiteral("Passkey registration cancelled")}));
    }

    // Names are trimmed first. A blank name, or one equal to the current name after trimming,
    // sends nothing and still succeeds. A changed name sends the rename and then reloads the
    // account.
    void renameTrimsAndSkipsUnchangedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonObject>("sent"); // empty when nothing is sent
        QTest::newRow("blank") << QStringLiteral(" \n\t") << QJsonObject();
        QTest::newRow("current name with blanks") << QStringLiteral("  MacBook ") << QJsonObject();
        QTest::newRow("trimmed") << QStringLiteral("  Work laptop\n") << QJsonObject{{"id", 11}, {"name", "Work laptop"}};
    }
    void renameTrimsAndSkipsUnchangedNames()
    {
        QFETCH(QString, name);
        QFETCH(QJsonObject, sent);
        const PasskeyItem passkey = store->account().state().value()->passkeys.front();
        auto outcome = runTask(store->renamePasskey(passkey, name));
        QVERIFY(!outcome.error);
        if (sent.isEmpty()) {
            QCOMPARE(client->names(), QStringList());
        } else {
            QCOMPARE(client->names(), QStringList({"RenamePasskey", identitiesOperation}));
            QCOMPARE(client->last("RenamePasskey").variables(), sent);
        }
        QVERIFY(store->changes().busyIds().isEmpty());
    }

    // The second delete finishes at once, without sending, while the first is held.
    void twoQuickDeletesSendOneRequest()
    {
        client->held.insert(QStringLiteral("DeletePasskey"));
        const PasskeyItem passkey = store->account().state().value()->passkeys.front();
        auto first = startTask(store->deletePasskey(passkey));
        auto second = startTask(store->deletePasskey(passkey));
        QVERIFY(second->finished);
        QCOMPARE(client->count("DeletePasskey"), 1);
        QCOMPARE(client->last("DeletePasskey").variables(), (QJsonObject{{"id", 11}}));
        client->release(client->last("DeletePasskey"));
        QTRY_VERIFY(first->finished);
        QVERIFY(store->changes().busyIds().isEmpty());
    }

    // The failure is recorded and logged in redacted form. No reload follows, so the cached
    // account still lists the passkey.
    void failedDeleteIsRecordedAndKeepsThePasskey()
    {
        LogCapture log;
        client->failNext(QStringLiteral("DeletePasskey"), StoreError(QStringLiteral("Passkey in use")));
        const PasskeyItem passkey = store->account().state().value()->passkeys.front();
        runTask(store->deletePasskey(passkey));
        QCOMPARE(store->changes().error()->message(), QStringLiteral("Passkey in use"));
        QCOMPARE(log.messages(QStringLiteral("LinkedAccountsStore")),
                 QStringList({QStringLiteral("Failed to delete passkey: <private>")}));
        QCOMPARE(client->count(identitiesOperation), 0);
        QCOMPARE(store->account().state().value()->passkeys.size(), 1u);
        QVERIFY(store->changes().busyIds().isEmpty());
    }

    // The first change passes no current password, and the network-only reload that follows flips
    // hasPassword. A failed change goes back to the caller and is not recorded.
    void passwordChangeReloadsBypassingTheCache()
    {
        client->answers.insert(identitiesOperation, identities(false));
        runTask(store->account().loadCached());
        QVERIFY(!store->account().state().value()->hasPassword);
        client->answers.insert(identitiesOperation, identities(true));
        client->clear();
        auto outcome = runTask(store->changePassword(std::nullopt, QStringLiteral("new secret")));
        QVERIFY(!outcome.error);
        QCOMPARE(actions->calls, QStringList({"password <none> new secret"}));
        QCOMPARE(client->last(identitiesOperation).policy, std::optional(CachePolicy::NetworkOnly));
        QVERIFY(store->account().state().value()->hasPassword);

        actions->nextFailure = std::make_exception_ptr(StoreError(QStringLiteral("Current password is incorrect")));
        outcome = runTask(store->changePassword(QStringLiteral("x"), QStringLiteral("y")));
        QCOMPARE(errorAs<StoreError>(outcome.error)->message(), QStringLiteral("Current password is incorrect"));
        QVERIFY(!store->changes().error());
    }

    // The offline failure is recorded with the same text userFacingErrorMessage gives for that
    // error. A later cancellation returns false and leaves the recorded error unchanged.
    void resetRequestOfflineIsRecorded()
    {
        actions->nextFailure =
            std::make_exception_ptr(TransportError(QNetworkReply::HostNotFoundError, QStringLiteral("offline")));
        auto outcome = runTask(store->requestPasswordReset(QStringLiteral("ada@example.com")));
        QCOMPARE(*outcome.value, false);
        QVERIFY(store->changes().error());
        QCOMPARE(store->changes().error()->message(),
                 userFacingErrorMessage(std::make_exception_ptr(
                     TransportError(QNetworkReply::HostNotFoundError, QStringLiteral("offline")))));
        QVERIFY(!store->isSendingReset());
        QCOMPARE(client->count(identitiesOperation), 0);

        actions->nextFailure = std::make_exception_ptr(CancellationError());
        const auto before = store->changes().error();
        outcome = runTask(store->requestPasswordReset(QStringLiteral("ada@example.com")));
        QCOMPARE(*outcome.value, false);
        QCOMPARE(store->changes().error(), before);
    }

    // The flag signals twice, on and then off. The immediate argument is passed through as given,
    // and no reload follows.
    void deleteAccountAlwaysSendsImmediate()
    {
        QSignalSpy deleting(store.get(), &LinkedAccountsStore::isDeletingAccountChanged);
        runTask(store->deleteAccount(false));
        QCOMPARE(client->last("DeleteAccount").variables(), (QJsonObject{{"immediate", false}}));
        QCOMPARE(deleting.count(), 2);
        QCOMPARE(client->count(identitiesOperation), 0);
    }

private:
    std::unique_ptr<ScriptedGraphQLClient> client;
    FakeAccountActions *actions = nullptr;
    // Declared after client, so at teardown the store, and the fake it owns, are destroyed before
    // the client.
    std::unique_ptr<LinkedAccountsStore> store;
};

} // namespace LinkedAccountsStoreTests

using LinkedAccountsStoreTests::tst_LinkedAccountsStore;

QTEST_GUILESS_MAIN(tst_LinkedAccountsStore)
#include "tst_LinkedAccountsStore.moc"
