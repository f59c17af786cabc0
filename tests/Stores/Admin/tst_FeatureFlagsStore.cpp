/*
 * Drives a feature-flag store against a scripted GraphQL client that answers each operation by
 * name from a table, records every call with its variables and cache policy, and can fail the next
 * call or hold one until released. Each test gets a fresh client primed with two flags, alpha off
 * and beta on, and a store built over it. runTask runs a store task to its end; startTask leaves
 * it running so that a held call can be inspected first. The tests check what is sent, in what
 * order, and what the store's list, change and save state show afterwards.
 */
#include "Stores/Admin/FeatureFlagsStore.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace FeatureFlagsStoreTests {

using namespace TestSupport;

namespace {

const QString fetchOperation = QStringLiteral("AdminFetchFeatureFlags");
const QString createOperation = QStringLiteral("AdminCreateFeatureFlag");
const QString updateOperation = QStringLiteral("AdminUpdateFeatureFlag");
const QString archiveOperation = QStringLiteral("AdminSetFeatureFlagArchived");

// Builds one flag as the service would answer it; the scope is given as 42 then 7, out of order,
// so tests can see where the store sorts it and where it keeps it.
QJsonObject flag(qint64 id, const QString &key, bool enabled, bool archived = false)
{
    return QJsonObject{{"__typename", "FeatureFlag"}, {"id", id}, {"key", key}, {"enabled", enabled},
                       {"isGlobal", false}, {"scope", QJsonArray{42, 7}}, {"archived", archived},
                       {"description", "d"}, {"createdAt", "2026-01-01T00:00:00Z"},
                       {"updatedAt", "2026-02-01T00:00:00Z"}};
}

QJsonObject flagsAnswer(const QJsonArray &flags)
{
    return QJsonObject{{"featureFlags", flags}};
}

// QJsonObject keeps its keys sorted, so the expected byte strings below list keys alphabetically,
// not in the order the store builds them.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Reads the enabled switch of each row of the current list in order; it is empty when nothing has
// loaded, so a comparison with two values also proves the list loaded.
QList<bool> enabledColumn(FeatureFlagsStore &store)
{
    QList<bool> values;
    if (const auto *flags = store.currentList().state().value()) {
        for (const FeatureFlagItem &item : *flags)
            values.append(item.enabled);
    }
    return values;
}

} // namespace

class tst_FeatureFlagsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function, so each one starts with a new call log and a
    // store that has loaded nothing.
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(fetchOperation, flagsAnswer({flag(1, "alpha", false), flag(2, "beta", true)}));
        store = std::make_unique<FeatureFlagsStore>(*client);
    }

    // The scope error is reported even when a global flag makes the scope irrelevant to saving; an
    // empty scope is valid, a blank key is not.
    void draftRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isGlobal");
        QTest::addColumn<QString>("scopeText");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QString>("scopeError");

        QTest::newRow("scoped") << "beta" << false << "1, 2 3" << true << "";
        QTest::newRow("blank key") << "  \n" << false << "" << false << "";
        QTest::newRow("bad scope") << "beta" << false << "12;13" << false << "Invalid user id: \"12;13\"";
        QTest::newRow("global ignores a bad scope") << "beta" << true << "x" << true << "Invalid user id: \"x\"";
        QTest::newRow("empty scope") << "beta" << false << "" << true << "";
    }

    void draftRules()
    {
        QFETCH(QString, key);
        QFETCH(bool, isGlobal);
        QFETCH(QString, scopeText);
        QFETCH(bool, canSave);
        QFETCH(QString, scopeError);
        FeatureFlagDraft draft;
        draft.key = key;
        draft.isGlobal = isGlobal;
        draft.scopeText = scopeText;
        QCOMPARE(draft.canSave(), canSave);
        QCOMPARE(draft.scopeError().value_or(QString()), scopeError);
    }

    // The draft's text keeps the service's order 42, 7 for editing, while the parsed ids come back
    // sorted as 7, 42.
    void draftFromItemKeepsTheScopeOrder()
    {
        const FeatureFlagItem item{9, "k", true, false, {42, 7}, false, "note", "2026"};
        const FeatureFlagDraft draft = FeatureFlagDraft::fromItem(item);
        QCOMPARE(draft.scopeText, QStringLiteral("42, 7"));
        QCOMPARE(draft.id, std::optional<qint64>(9));
        QCOMPARE(*draft.scopeIds(), (QList<qint32>{7, 42}));
    }

    // Both lists send includeArchived, false for the current one and true once the key is
    // switched; loading uses CacheFirst and refresh forces NetworkOnly.
    void listsAlwaysSendIncludeArchived()
    {
        runTask(store->currentList().loadCached());
        QCOMPARE(client->last(fetchOperation).variables(), (QJsonObject{{"includeArchived", false}}));
        store->lists().setKey(true);
        runTask(store->currentList().loadIfNeeded());
        QCOMPARE(client->last(fetchOperation).variables(), (QJsonObject{{"includeArchived", true}}));
        QCOMPARE(client->last(fetchOperation).policy, std::optional(CachePolicy::CacheFirst));
        runTask(store->refresh());
        QCOMPARE(client->last(fetchOperation).policy, std::optional(CachePolicy::NetworkOnly));
    }

    void saveSendsCreateOrUpdate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("variables");

        // Only the key is trimmed, from two spaces on each side down to beta; the description
        // keeps its spaces, and the scope goes out sorted.
        QTest::newRow("create trims the key, keeps the description")
            << false << createOperation
            << QByteArray(R"({"input":{"description":" note ","enabled":true,"isGlobal":false,"key":"beta","scope":[7,42]}})");
        QTest::newRow("update never sends the key")
            << true << updateOperation
            << QByteArray(R"({"id":5,"input":{"description":" note ","enabled":true,"isGlobal":false,"scope":[7,42]}})");
    }

    void saveSendsCreateOrUpdate()
    {
        QFETCH(bool, existing);
        QFETCH(QString, operation);
        QFETCH(QByteArray, variables);
        runTask(store->currentList().loadCached());
        // Fields in order: id, key, description, enabled, isGlobal, scope text.
        FeatureFlagDraft draft{existing ? std::optional<qint64>(5) : std::nullopt, "  beta  ", " note ", true, false,
                               "42, 7"};
        const auto saved = runTask(store->save(draft));
        QVERIFY(saved.value.value_or(false));
        QCOMPARE(compact(client->last(operation).variables()), variables);
        // A successful save reloads the list past the cache.
        QCOMPARE(client->last(fetchOperation).policy, std::optional(CachePolicy::NetworkOnly));
        QVERIFY(!store->isSaving());
    }

    void refusedSaveKeepsItsErrorUntilCleared()
    {
        FeatureFlagDraft draft{std::nullopt, "beta", "", false, true, ""};
        client->failNext(createOperation, StoreError(QStringLiteral("Key taken")));
        QVERIFY(!runTask(store->save(draft)).value.value_or(true));
        QVERIFY(!store->isSaving());
        QCOMPARE(store->saveError()->message(), QStringLiteral("Key taken"));
        // The second save succeeds, yet the first refusal's message is still there: a successful
        // save does not reset saveError.
        QVERIFY(runTask(store->save(draft)).value.value_or(false));
        QCOMPARE(store->saveError()->message(), QStringLiteral("Key taken"));

        // A blank key fails before anything is sent, so the create count taken just before stays
        // the same.
        FeatureFlagDraft blank{std::nullopt, "   ", "", false, true, ""};
        const int sent = client->count(createOperation);
        QVERIFY(!runTask(store->save(blank)).value.value_or(true));
        QCOMPARE(client->count(createOperation), sent);
    }

    void idOutsideThirtyTwoBitsSendsNothing()
    {
        // 1 << 40 is 1,099,511,627,776, past the 2,147,483,647 a signed 32-bit id can hold, so the
        // store refuses it locally: no update goes out and an error is set.
        FeatureFlagDraft draft{qint64(1) << 40, "beta", "", false, true, ""};
        QVERIFY(!runTask(store->save(draft)).value.value_or(true));
        QCOMPARE(client->count(updateOperation), 0);
        QVERIFY(store->saveError());

        // The switch path refuses the same id and leaves no row marked busy that would never be
        // released.
        const FeatureFlagItem item{qint64(1) << 40, "big", false, false, {}, false, {}, {}};
        runTask(store->setEnabled(item, true));
        QCOMPARE(client->count(updateOperation), 0);
        QVERIFY(store->changes().error());
        QVERIFY(store->changes().busyIds().isEmpty());
    }

    void switchIsOptimisticAndSendsOnlyEnabled()
    {
        runTask(store->currentList().loadCached());
        const FeatureFlagItem alpha = store->currentList().state().value()->front();
        // Holding the update keeps it pending, so the row state can be checked while the change is
        // in flight.
        client->held.insert(updateOperation);
        auto first = startTask(store->setEnabled(alpha, true));
        // alpha shows on before any answer arrives, and its id 1 is busy.
        QCOMPARE(enabledColumn(*store), (QList<bool>{true, true}));
        QVERIFY(store->changes().busyIds().contains(1));
        // A second change of the same flag while the first runs is dropped.
        runTask(store->setEnabled(alpha, false));
        QCOMPARE(client->count(updateOperation), 1);
        // The switch sends only enabled, not the rest of the flag.
        QCOMPARE(compact(client->last(updateOperation).variables()), QByteArray(R"({"id":1,"input":{"enabled":true}})"));

        // The reload after release returns alpha on, so the optimistic value is confirmed rather
        // than reverted.
        client->answers.insert(fetchOperation, flagsAnswer({flag(1, "alpha", true), flag(2, "beta", true)}));
        client->release(client->last(updateOperation));
        QTRY_VERIFY(first->finished);
        QVERIFY(store->changes().busyIds().isEmpty());
        QCOMPARE(enabledColumn(*store), (QList<bool>{true, true}));
    }

    void refusedOrCancelledSwitchRestoresTheRow_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("refused") << false;
        QTest::newRow("cancelled") << true;
    }

    void refusedOrCancelledSwitchRestoresTheRow()
    {
        QFETCH(bool, cancelled);
        runTask(store->currentList().loadCached());
        const int loads = client->count(fetchOperation);
        const FeatureFlagItem alpha = store->currentList().state().value()->front();
        if (cancelled)
            client->failNext(updateOperation, CancellationError());
        else
            client->failNext(updateOperation, StoreError(QStringLiteral("Forbidden")));
        runTask(store->setEnabled(alpha, true));
        // The row returns to the item read before the switch and no reload is fetched; a refusal
        // leaves an error to show, a cancellation does not.
        QCOMPARE(store->currentList().state().value()->front(), alpha);
        QCOMPARE(store->changes().error().has_value(), !cancelled);
        QCOMPARE(client->count(fetchOperation), loads);
        QVERIFY(store->changes().busyIds().isEmpty());
    }

    void archiveReloadsTheOtherListOnlyWhenLoaded()
    {
        runTask(store->currentList().loadCached());
        const FeatureFlagItem beta = store->currentList().state().value()->back();
        runTask(store->setArchived(beta, true));
        // Archiving beta sends its id and the flag; the fetch count of 2 is the first load plus
        // one reload of the only list loaded so far.
        QCOMPARE(compact(client->last(archiveOperation).variables()), QByteArray(R"({"archived":true,"id":2})"));
        QCOMPARE(client->count(fetchOperation), 2);

        // Once the archived list has loaded too, archiving reloads both, the current list first
        // and then the archived one.
        store->lists().setKey(true);
        runTask(store->currentList().loadCached());
        store->lists().setKey(false);
        const int before = client->count(fetchOperation);
        runTask(store->setArchived(beta, true));
        QCOMPARE(client->count(fetchOperation), before + 2);
        QStringList archivedFlags;
        for (const auto *call : client->calls(fetchOperation))
            archivedFlags.append(call->variables().value("includeArchived").toBool() ? "with" : "without");
        QCOMPARE(archivedFlags.mid(before), (QStringList{"without", "with"}));
    }

private:
    // Members are destroyed in reverse order, so the store, which is built over this client, goes
    // before it.
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<FeatureFlagsStore> store;
};

} // namespace FeatureFlagsStoreTests

using FeatureFlagsStoreTests::tst_FeatureFlagsStore;

QTEST_GUILESS_MAIN(tst_FeatureFlagsStore)
#include "tst_FeatureFlagsStore.moc"
