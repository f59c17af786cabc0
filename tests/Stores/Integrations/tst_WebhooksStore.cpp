/*
 * Drives WebhooksStore against a scripted GraphQL client that answers, holds or fails each request
 * by operation name, and checks which requests go out and with which variables. Before every test,
 * init seeds the list and detail answers, loads the list once, and then clears the client's call
 * record so each test counts only its own calls. A held operation lets a test start one task, call
 * again while the first is blocked, and then release it to watch busy ids and the refreshes that
 * follow. Errors are injected per operation with failNext and checked both on the store and in the
 * captured log lines.
 */
#include "Stores/Integrations/WebhooksStore.h"

#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QTest>

namespace WebhooksStoreTests {

using namespace TestSupport;

namespace {

// These names are the keys into the client's answers, held set and call record, so they must match
// the operation names the store sends.
const QString listOperation = QStringLiteral("FetchUserWebhooks");
const QString detailOperation = QStringLiteral("FetchWebhookDetail");
const QString toggleOperation = QStringLiteral("ToggleWebhookStatus");
const QString deleteOperation = QStringLiteral("DeleteWebhook");
const QString createOperation = QStringLiteral("CreateWebhook");

// The name is built from the id, so webhook(2) is named "Hook 2"; every other field is the same
// for every id.
QJsonObject webhook(qint64 id)
{
    return QJsonObject{{"id", id}, {"name", QStringLiteral("Hook %1").arg(id)}, {"eventType", "command_finished"},
                       {"url", "https://hooks.example.com"}, {"active", true}, {"createdAt", 1767225600.0}};
}

// The count is taken from the edges given, so an empty array gives count 0, which the store
// reports as the empty state.
QJsonObject webhookList(QJsonArray edges)
{
    return QJsonObject{{"fetchUser", QJsonObject{{"webhooks", QJsonObject{{"count", edges.size()}, {"edges", edges}}}}}};
}

// The records count (120) differs from the single edge, so the check on totalDeliveries shows that
// it reads the count and not the number of edges.
QJsonObject detailAnswer(qint64 id)
{
    QJsonObject object = webhook(id);
    object.insert("creator", QJsonObject{{"login", "ada"}});
    object.insert("records", QJsonObject{{"count", 120}, {"edges", QJsonArray{QJsonObject{{"id", 1}, {"status", "success"}}}}});
    return QJsonObject{{"webhook", object}};
}

} // namespace

class tst_WebhooksStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The store is built for user id 7, which later appears as the list's id variable. The detail
    // answer set here is still used after clear(), so clear() drops the recorded calls but keeps
    // the answers.
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(listOperation, webhookList({webhook(1), webhook(2)}));
        client->answers.insert(detailOperation, detailAnswer(1));
        store = std::make_unique<WebhooksStore>(*client, 7);
        runTask(store->webhooks().loadCached());
        client->clear();
    }

    void listAndDetailRequests()
    {
        QCOMPARE(store->webhooks().state().value()->webhooks.size(), 2u);
        // An answer with no edges makes the refresh land in the empty state rather than in a value
        // with zero rows.
        client->answers.insert(listOperation, webhookList({}));
        runTask(store->webhooks().refresh());
        QVERIFY(store->webhooks().state().isEmpty());
        // The list query sends the user id and a null login.
        QCOMPARE(client->last(listOperation).variables(), (QJsonObject{{"id", 7}, {"login", QJsonValue::Null}}));

        // Calling detail() only creates the resource; it stays in the loading state until
        // loadCached is run.
        WebhooksStore::DetailResource &detail = store->detail(1);
        QVERIFY(detail.state().isLoading());
        QCOMPARE(client->count(detailOperation), 0); // asking for it starts nothing
        runTask(detail.loadCached());
        // The detail query asks for a page of 50 records, starting from the lastId value given
        // here.
        const QJsonObject pagination{{"lastId", 536870912}, {"limit", 50}};
        QCOMPARE(client->last(detailOperation).variables(), (QJsonObject{{"webhookId", 1}, {"pagination", pagination}}));
        QCOMPARE(detail.state().value()->totalDeliveries, 120);
        QCOMPARE(detail.state().value()->creator, QStringLiteral("ada"));
        // Asking again for the same id returns the same resource object.
        QCOMPARE(&store->detail(1), &detail);
    }

    // Toggle and list are held, so a second toggle of id 1 runs while the first is still in
    // flight, and it must send nothing. Details 1 and 2 are loaded first, so the refresh after the
    // toggle has two loaded details to choose from.
    void secondToggleSendsNothingAndBusyLastsThroughTheRefresh()
    {
        runTask(store->detail(1).loadCached());
        runTask(store->detail(2).loadCached());
        client->clear();
        client->held.insert(toggleOperation);
        client->held.insert(listOperation);
        auto first = startTask(store->toggle(1));
        runTask(store->toggle(1));
        QCOMPARE(client->count(toggleOperation), 1);
        // Releasing the toggle lets the store go on to the list refresh, and id 1 must stay busy
        // until that refresh is released too.
        client->release(client->last(toggleOperation));
        QTRY_COMPARE(client->count(listOperation), 1);
        QVERIFY(store->toggles().busyIds().contains(1));
        client->release(client->last(listOperation));
        // QTRY polls the event loop, because the first task finishes only after both held replies
        // have been delivered.
        QTRY_VERIFY(first->finished);
        QVERIFY(store->toggles().busyIds().isEmpty());
        // Only the toggled webhook's loaded detail is refreshed.
        QCOMPARE(client->names(), QStringList({toggleOperation, listOperation, detailOperation}));
        QCOMPARE(client->last(detailOperation).variables().value("webhookId").toInt(), 1);
    }

    // A failed toggle stores its error on the toggles tracker and logs it with the message
    // redacted. It also clears the busy id and sends no list refresh. A failed create is returned
    // only to its caller.
    void failedToggleIsRecordedAndFailedCreateIsNot()
    {
        LogCapture log;
        client->failNext(toggleOperation, StoreError(QStringLiteral("Webhook not found")));
        runTask(store->toggle(2));
        QCOMPARE(store->toggles().error()->message(), QStringLiteral("Webhook not found"));
        QCOMPARE(log.messages(QStringLiteral("WebhooksStore")),
                 QStringList({QStringLiteral("Failed to toggle webhook: <private>")}));
        QVERIFY(store->toggles().busyIds().isEmpty());
        QCOMPARE(client->count(listOperation), 0);

        const auto recorded = store->toggles().error();
        client->failNext(createOperation, StoreError(QStringLiteral("URL refused")));
        WebhookDraft draft;
        draft.name = QStringLiteral("Deploy");
        draft.url = QStringLiteral("https://hooks.example.com");
        auto outcome = runTask(store->create(draft));
        QCOMPARE(errorAs<StoreError>(outcome.error)->message(), QStringLiteral("URL refused"));
        // The comparison uses the error captured before create, so a create failure that replaced
        // the recorded toggle error would show up here.
        QCOMPARE(store->toggles().error(), recorded);
        QVERIFY(!store->isCreating());
    }

    // With the delete held, a second delete of the same id completes at once with false and sends
    // no request.
    void deleteDropsTheDetailAndRefusesASecondCall()
    {
        WebhooksStore::DetailResource *before = &store->detail(1);
        runTask(before->loadCached());
        client->held.insert(deleteOperation);
        auto first = startTask(store->deleteWebhook(1));
        auto second = runTask(store->deleteWebhook(1));
        QCOMPARE(*second.value, false);
        QCOMPARE(client->count(deleteOperation), 1);
        client->release(client->last(deleteOperation));
        QTRY_VERIFY(first->finished);
        QCOMPARE(*first->value, true);
        QVERIFY(store->deletions().busyIds().isEmpty());
        // After a successful delete the old resource is dropped, so detail(1) builds a new one
        // that starts in the loading state.
        QVERIFY(store->detail(1).state().isLoading()); // a new resource, nothing loaded
    }

    // Id 1 loads, id 2 fails and id 3 loads. The store-wide refresh then sends the list and
    // re-fetches only ids 1 and 3, in that order, skipping the detail that is in error.
    void refreshVisitsOnlyLoadedDetails()
    {
        runTask(store->detail(1).loadCached());
        client->failNext(detailOperation, StoreError(QStringLiteral("Gone")));
        runTask(store->detail(2).loadCached());
        QVERIFY(store->detail(2).state().isError());
        runTask(store->detail(3).loadCached());
        client->clear();
        runTask(store->refresh());
        QCOMPARE(client->names(), QStringList({listOperation, detailOperation, detailOperation}));
        QCOMPARE(client->calls(detailOperation).at(0)->variables().value("webhookId").toInt(), 1);
        QCOMPARE(client->calls(detailOperation).at(1)->variables().value("webhookId").toInt(), 3);
    }

    // An id of 2 to the 40th is refused before anything is sent. The toggle logs the same redacted
    // line as a service failure would, and the detail ends in error with the generic message.
    void outOfRangeIdFailsWithoutARequest()
    {
        LogCapture log;
        const qint64 huge = qint64(1) << 40;
        runTask(store->toggle(huge));
        QCOMPARE(client->count(toggleOperation), 0);
        QCOMPARE(log.messages(QStringLiteral("WebhooksStore")),
                 QStringList({QStringLiteral("Failed to toggle webhook: <private>")}));
        runTask(store->detail(huge).loadCached());
        QCOMPARE(store->detail(huge).state().errorMessage(), QStringLiteral("Something went wrong. Please try again."));
        QCOMPARE(client->count(detailOperation), 0);
    }

private:
    std::unique_ptr<ScriptedGraphQLClient> client;
    // Declared after client, so at teardown the store, which is built on *client, is destroyed
    // first.
    std::unique_ptr<WebhooksStore> store;
};

} // namespace WebhooksStoreTests

using WebhooksStoreTests::tst_WebhooksStore;

// Only an event loop is needed, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_WebhooksStore)
#include "tst_WebhooksStore.moc"
