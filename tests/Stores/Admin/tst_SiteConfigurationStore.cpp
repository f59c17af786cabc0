/*
 * Drives the site configuration store, which holds a baseline read from the service and an
 * editable draft of the AI model and its on switch, against the scripted GraphQL client. Each test
 * gets a fresh client that answers the fetch with large-1 enabled and a store that has loaded
 * nothing. The tests pin down when the draft counts as changed, when a load or refresh replaces
 * it, and what a save sends and leaves behind on success, refusal or cancellation.
 */
#include "Stores/Admin/SiteConfigurationStore.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonDocument>
#include <QTest>

namespace SiteConfigurationStoreTests {

using namespace TestSupport;

namespace {

const QString fetchOperation = QStringLiteral("FetchSiteConfiguration");
const QString updateOperation = QStringLiteral("UpdateSiteConfiguration");

// Nests the answer under admin and siteConfiguration, the shape the store reads for the fetch.
QJsonObject configuration(const QString &model, bool enabled)
{
    return QJsonObject{{"admin", QJsonObject{{"siteConfiguration", QJsonObject{{"aiModel", model},
                                                                               {"aiEnabled", enabled},
                                                                               {"updatedAt", "2026-11-28T13:40:00Z"}}}}}};
}

} // namespace

class tst_SiteConfigurationStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(fetchOperation, configuration(QStringLiteral("large-1"), true));
        store = std::make_unique<SiteConfigurationStore>(*client);
    }

    // Before any load there is no baseline, so an edit neither counts as unsaved nor lets save
    // send anything.
    void newStoreSavesNothing()
    {
        store->setDraftModel(QStringLiteral("other"));
        QVERIFY(!store->hasUnsavedChanges());
        QVERIFY(!store->canSave());
        QVERIFY(!runTask(store->save()).value.value_or(true));
        QCOMPARE(client->count(updateOperation), 0);
    }

    // The model is compared after trimming but with case kept: blanks around large-1 still match
    // it, Large-1 does not; a model of only blanks is a change that cannot be saved.
    void unsavedAndCanSave_data()
    {
        QTest::addColumn<QString>("draftModel");
        QTest::addColumn<bool>("draftEnabled");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("canSave");

        QTest::newRow("as loaded") << "large-1" << true << false << false;
        QTest::newRow("blanks around the id") << "  large-1\n" << true << false << false;
        QTest::newRow("letter case") << "Large-1" << true << true << true;
        QTest::newRow("only blanks") << "   " << true << true << false;
        QTest::newRow("switch only") << "large-1" << false << true << true;
    }

    void unsavedAndCanSave()
    {
        QFETCH(QString, draftModel);
        QFETCH(bool, draftEnabled);
        QFETCH(bool, unsaved);
        QFETCH(bool, canSave);
        runTask(store->load());
        QCOMPARE(store->draftModel(), QStringLiteral("large-1"));
        store->setDraftModel(draftModel);
        store->setDraftEnabled(draftEnabled);
        QCOMPARE(store->hasUnsavedChanges(), unsaved);
        QCOMPARE(store->canSave(), canSave);
    }

    // A second load after one has succeeded fetches nothing and leaves the edited draft alone.
    void loadOnceLeavesADirtyDraft()
    {
        runTask(store->load());
        store->setDraftModel(QStringLiteral("edited"));
        runTask(store->load());
        QCOMPARE(client->count(fetchOperation), 1);
        QCOMPARE(store->draftModel(), QStringLiteral("edited"));
    }

    // A refresh moves the baseline each time, but the draft follows it only while unedited; once
    // the service reaches the draft's value, the draft is clean again.
    void refreshMovesTheBaselineAndKeepsEdits()
    {
        runTask(store->load());
        client->answers.insert(fetchOperation, configuration(QStringLiteral("large-2"), true));
        runTask(store->refresh());
        QCOMPARE(store->draftModel(), QStringLiteral("large-2"));   // clean: follows the service
        store->setDraftModel(QStringLiteral("large-3"));
        client->answers.insert(fetchOperation, configuration(QStringLiteral("large-4"), true));
        runTask(store->refresh());
        QCOMPARE(store->draftModel(), QStringLiteral("large-3"));   // dirty: kept
        QCOMPARE(store->baselineModel(), QStringLiteral("large-4"));
        client->answers.insert(fetchOperation, configuration(QStringLiteral("large-3"), true));
        runTask(store->refresh());
        QVERIFY(!store->hasUnsavedChanges());
    }

    void saveSendsBothFieldsTrimmedAndOnlyOnce()
    {
        runTask(store->load());
        store->setDraftEnabled(false);
        store->setDraftModel(QStringLiteral("  large-9 "));
        // The held update lets a second save run while the first is pending; that save returns
        // false without sending, so the count stays at 1.
        client->held.insert(updateOperation);
        auto first = startTask(store->save());
        QVERIFY(store->isSaving());
        QVERIFY(!runTask(store->save()).value.value_or(true));
        QCOMPARE(client->count(updateOperation), 1);
        QCOMPARE(QJsonDocument(client->last(updateOperation).variables()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"input":{"aiEnabled":false,"aiModel":"large-9"}})"));
        // After release the store refetches past the cache, and the draft matches the new
        // baseline, large-9 turned off.
        client->answers.insert(fetchOperation, configuration(QStringLiteral("large-9"), false));
        client->release(client->last(updateOperation));
        QTRY_VERIFY(first->finished);
        QVERIFY(first->value.value_or(false));
        QCOMPARE(client->last(fetchOperation).policy, std::optional(CachePolicy::NetworkOnly));
        QCOMPARE(store->draftModel(), QStringLiteral("large-9"));
        QVERIFY(!store->hasUnsavedChanges());
        QVERIFY(!store->isSaving());
    }

    void failedSaveKeepsTheDraft_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("refused") << false;
        QTest::newRow("cancelled") << true;
    }

    void failedSaveKeepsTheDraft()
    {
        QFETCH(bool, cancelled);
        runTask(store->load());
        store->setDraftModel(QStringLiteral("large-2"));
        if (cancelled)
            client->failNext(updateOperation, CancellationError());
        else
            client->failNext(updateOperation, StoreError(QStringLiteral("Unknown model")));
        // Either way the draft keeps large-2 and the baseline stays large-1; only a refusal leaves
        // an error to show.
        QVERIFY(!runTask(store->save()).value.value_or(true));
        QCOMPARE(store->saveError().has_value(), !cancelled);
        QVERIFY(store->hasUnsavedChanges());
        QVERIFY(!store->isSaving());
        QCOMPARE(store->baselineModel(), QStringLiteral("large-1"));
    }

    void retryAfterAFailedFirstLoadAdopts()
    {
        // The first load fails, leaving the resource in error with no baseline; a second load
        // fetches again rather than treating the store as loaded.
        client->failNext(fetchOperation, StoreError(QStringLiteral("Offline")));
        runTask(store->load());
        QCOMPARE(store->resource().stateKind(), PageStateKind::Error);
        QVERIFY(!store->hasBaseline());
        runTask(store->load());
        QVERIFY(store->hasBaseline());
        QCOMPARE(store->draftModel(), QStringLiteral("large-1"));
    }

private:
    // Declared before the store, so it outlives the store built over it.
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<SiteConfigurationStore> store;
};

} // namespace SiteConfigurationStoreTests

using SiteConfigurationStoreTests::tst_SiteConfigurationStore;

QTEST_GUILESS_MAIN(tst_SiteConfigurationStore)
#include "tst_SiteConfigurationStore.moc"
