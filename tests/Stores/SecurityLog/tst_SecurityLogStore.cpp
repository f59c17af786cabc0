/*
 * Checks SecurityLogStore's paged audit log against a scripted client that answers at once with
 * the answer set for FetchUserAuditLogs. init() sets a first page of 20 events, ids 900 down to
 * 881, with a total of 57, for account 7. The tests follow the cursor from page to page, check
 * that a category change starts afresh and clears the selection, and keep selected entries in list
 * order. They also check that the store sends no request when there is no account or the cursor is
 * out of range.
 */
#include "Stores/SecurityLog/SecurityLogStore.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace SecurityLogStoreTests {

using namespace TestSupport;

namespace {

const QString operation = QStringLiteral("FetchUserAuditLogs");

// A page of `count` events with ids first, first - 1, ...
QJsonObject page(int count, qint64 first, qint64 total)
{
    // Ids count down from first, so the last event in the page has the id first - count + 1.
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        edges.append(QJsonObject{{"id", first - i}, {"action", "login_success"}, {"actionType", "auth"},
                                 {"ipAddress", "203.0.113.5"}, {"status", "success"},
                                 {"createdAt", "2026-12-14T09:00:00Z"}});
    }
    return QJsonObject{{"fetchUser", QJsonObject{{"auditLogs", QJsonObject{{"edges", edges}, {"totalCount", total}}}}}};
}

// The pagination sent on every page: a limit of 20 and the id to continue after.
QJsonObject pagination(qint64 lastId)
{
    return QJsonObject{{"lastId", lastId}, {"limit", 20}};
}

} // namespace

class tst_SecurityLogStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(operation, page(20, 900, 57));
        store = std::make_unique<SecurityLogStore>(*client, 7);
    }

    void firstPageThenTheTwentiethIdAsCursor()
    {
        runTask(store->load());
        const QJsonObject first{{"id", 7}, {"login", QJsonValue::Null}, {"filter", QJsonValue::Null},
                                {"pagination", pagination(536870912)}};
        QCOMPARE(client->last(operation).variables(), first);
        QCOMPARE(store->resource().totalCount(), std::optional<qint64>(57));
        // The cursor is the id of the twentieth event: 900 - 19 = 881.
        QCOMPARE(store->resource().nextCursor(), std::optional<qint64>(881));

        client->answers.insert(operation, page(19, 880, 57));
        runTask(store->resource().loadMore());
        QCOMPARE(client->last(operation).variables().value("pagination").toObject(), pagination(881));
        // The 20 events already loaded plus the 19 new ones give 39.
        QCOMPARE(store->resource().state().value()->size(), 39u);
        QVERIFY(!store->resource().nextCursor()); // a page of 19 is the last
    }

    void fullLastPageEndsWithAnEmptyOne()
    {
        // 40 events fill exactly two pages, and the page after them comes back empty.
        client->answers.insert(operation, page(20, 20, 40));
        runTask(store->load());
        client->answers.insert(operation, page(0, 0, 40));
        runTask(store->resource().loadMore());
        // An empty page ends the list without changing it, so no cursor is left and the size stays
        // at 20.
        QVERIFY(!store->resource().nextCursor());
        QCOMPARE(store->resource().state().value()->size(), 20u);
    }

    void categorySendsOnlyActionTypeAndStartsAfresh()
    {
        runTask(store->load());
        store->setSelection({900, 899});
        QSignalSpy resourceChanges(store.get(), &SecurityLogStore::resourceChanged);
        // Changing the category clears the selection and replaces the resource, which emits
        // resourceChanged exactly once. The filter then sends only the lowercase action type.
        store->setCategory(AuditLogCategory::Security);
        runTask(store->load());
        QCOMPARE(client->last(operation).variables().value("filter").toObject(),
                 (QJsonObject{{"actionType", "security"}}));
        QVERIFY(store->selection().isEmpty());
        QCOMPARE(resourceChanges.count(), 1);

        store->setSelection({900});
        store->setCategory(std::nullopt);
        runTask(store->load());
        QVERIFY(store->selection().isEmpty());
        // With no category, the filter is sent as null.
        QCOMPARE(client->last(operation).variables().value("filter"), QJsonValue(QJsonValue::Null));
        // Shown, changed to a category and back: three first pages in all.
        QCOMPARE(client->count(operation), 3);
        // Coming back with the list loaded asks for nothing.
        runTask(store->load());
        QCOMPARE(client->count(operation), 3);
    }

    void selectedEntriesFollowListOrder()
    {
        runTask(store->load());
        // Ids 881 and 899 are both on the loaded page, while 4242 is not, so it is dropped.
        store->setSelection({881, 899, 4242});
        const auto selected = store->selectedEntries();
        QCOMPARE(selected.size(), 2u);
        // The list runs from newest to oldest id, so 899 comes before 881 whatever the order of
        // the set.
        QCOMPARE(selected.at(0).id, 899);
        QCOMPARE(selected.at(1).id, 881);
    }

    void noAccountIsEmptyWithoutARequest()
    {
        SecurityLogStore anonymous(*client, std::nullopt);
        runTask(anonymous.load());
        QVERIFY(anonymous.resource().state().isEmpty());
        QCOMPARE(client->count(operation), 0);
    }

    void outOfRangeCursorFailsWithoutARequest()
    {
        // The ids start at 2^32, so the next cursor is 2^32 - 19. The store sends no request for
        // it; loadMore fails with the generic message instead.
        client->answers.insert(operation, page(20, qint64(1) << 32, 57));
        runTask(store->load());
        client->clear();
        runTask(store->resource().loadMore());
        QCOMPARE(client->count(operation), 0);
        QCOMPARE(store->resource().loadMoreError()->message(), QStringLiteral("Something went wrong. Please try again."));
    }

private:
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<SecurityLogStore> store;
};

} // namespace SecurityLogStoreTests

using SecurityLogStoreTests::tst_SecurityLogStore;

QTEST_GUILESS_MAIN(tst_SecurityLogStore)
#include "tst_SecurityLogStore.moc"
