/*
 * Tests NotificationsStore over NetworkService against the ServiceDouble and, in two tests,
 * against a ShellFixture application model whose account status controller serves as the badge. A
 * RecordingBadge stands in for the badge in the other tests; init resets it along with a fresh
 * double and network service. makeStore builds a store for one account or none, and sentVariables
 * collects the GraphQL variables of each request for an operation. The tests cover the page
 * cursor, the first request and its effect on the badge, cached and retried loads, per-filter
 * resources, optimistic single and bulk marks with rollback and logging, and answers that arrive
 * after the store is gone.
 */
#include "Stores/Notifications/NotificationsStore.h"

#include "Core/TransportError.h"
#include "Services/NetworkService.h"

#include "LogCapture.h"
#include "ServiceDouble.h"
#include "ShellFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace NotificationsStoreTests {

namespace {

// The account id the double's fixture answers for; it appears in the expected request variables
// below.
constexpr qint64 userId = 1842;

// The badge as the store sees it: the count shown, and how often the service was asked again.
class RecordingBadge : public UnreadNotificationBadge
{
public:
    // Badge fake that keeps the shown count and counts refreshBadges calls. Its setter clamps
    // negative values to 0.
    qint64 unreadNotificationCount() const override { return count; }
    void setUnreadNotificationCount(qint64 value) override { count = std::max<qint64>(value, 0); }
    QCoro::Task<> refreshBadges() override
    {
        ++refreshes;
        co_return;
    }

    qint64 count = 0;
    int refreshes = 0;
};

// QJsonDocument writes keys in sorted order, so the expected variable strings below list keys
// alphabetically.
QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A minimal edge in which only the id, the read flag and the type vary.
QJsonObject edge(qint64 id, bool read, const char *type = "INFO")
{
    return QJsonObject{{"__typename", "Notification"}, {"id", id}, {"title", "T"}, {"content", "C"}, {"type", type},
                       {"actionUrl", QJsonValue::Null}, {"actionText", QJsonValue::Null}, {"read", read},
                       {"readAt", QJsonValue::Null}, {"expiresAt", QJsonValue::Null},
                       {"createdAt", "2026-12-14T09:27:00Z"}};
}

// A full fetch response whose totalCount is the number of edges given and whose unreadCount is set
// separately.
QJsonObject answer(const QJsonArray &edges, qint64 unread)
{
    const QJsonObject notifications{{"__typename", "NotificationConnection"}, {"edges", edges},
                                    {"totalCount", edges.size()}, {"unreadCount", unread}};
    return QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", userId},
                                                                       {"notifications", notifications}}}}}};
}

// Ids of the unread items in the current page, in list order. The list is empty when the store has
// no value.
QList<qint64> unreadIds(const NotificationsStore &store)
{
    QList<qint64> ids;
    if (const auto *items = store.resource().state().value()) {
        for (const NotificationItem &item : *items) {
            if (!item.isRead)
                ids.append(item.id);
        }
    }
    return ids;
}

} // namespace

class tst_NotificationsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nextCursor_data();
    void nextCursor();
    void firstRequestAndNextCursor_data();
    void firstRequestAndNextCursor();
    void loadKeepsAShownListAndRetriesAFailedOne();
    void filterChangedAndBackKeepsTheResource();
    void withoutUserNothingIsAsked();
    void markReadIsOptimisticAndStaysInAnUnreadList();
    void markReadOfReadOrUnknownSendsNothing_data();
    void markReadOfReadOrUnknownSendsNothing();
    void failedMarkReadAsksForTheBadgeAgain();
    void failedMarkAllReadRestoresDotsAndBadge();
    void markAllReadWithoutAPageStillSends();

    // Against the application model's account status controller.
    void markAllReadThroughTheStatusController_data();
    void markAllReadThroughTheStatusController();
    void droppedStoreStaysSilent();

private:
    // The default is the fixture account; passing nullopt builds a store with no account.
    std::unique_ptr<NotificationsStore> makeStore(std::optional<qint64> user = userId);
    QList<QJsonObject> sentVariables(const QString &operation) const;

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    RecordingBadge m_badge;
};

void tst_NotificationsStore::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    // Each test starts with a count of 0 and no refreshes.
    m_badge = RecordingBadge{};
}

void tst_NotificationsStore::cleanup()
{
    m_network.reset();
    m_double.reset();
}

std::unique_ptr<NotificationsStore> tst_NotificationsStore::makeStore(std::optional<qint64> user)
{
    return std::make_unique<NotificationsStore>(*m_network, user, &m_badge);
}

QList<QJsonObject> tst_NotificationsStore::sentVariables(const QString &operation) const
{
    QList<QJsonObject> all;
    for (const auto &request : m_double->requests(operation))
        all.append(request.json().value(QStringLiteral("variables")).toObject());
    return all;
}

// Items carry descending ids from 200. A full page of 50 ends at 151, and that id is the cursor;
// 49 items or none mean there is no further page.
void tst_NotificationsStore::nextCursor_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<std::optional<qint64>>("expected");
    QTest::newRow("50 items: the last id") << 50 << std::optional<qint64>(151);
    QTest::newRow("49 items: the end") << 49 << std::optional<qint64>();
    QTest::newRow("none") << 0 << std::optional<qint64>();
}

void tst_NotificationsStore::nextCursor()
{
    QFETCH(int, count);
    QFETCH(std::optional<qint64>, expected);
    std::vector<NotificationItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back(NotificationItem{.id = 200 - i});
    QCOMPARE(notificationsNextCursor(items), expected);
}

// Expected variables, first page size and badge count for each filter. The 46 unread items fit in
// one page. With a kind filter the badge keeps the preset 7.
void tst_NotificationsStore::firstRequestAndNextCursor_data()
{
    QTest::addColumn<bool>("unreadOnly");
    QTest::addColumn<std::optional<NotificationItem::Kind>>("kind");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("firstPageSize");
    QTest::addColumn<qint64>("badgeAfter");
    // The double holds 64 notifications, 46 of them unread; 16 are warnings.
    QTest::newRow("everything")
        << false << std::optional<NotificationItem::Kind>()
        << R"({"filter":{"type":null,"unreadOnly":false},"id":1842,"login":null,"pagination":{"lastId":0,"limit":50}})"
        << 50 << qint64(46);
    QTest::newRow("unread only still counts the badge")
        << true << std::optional<NotificationItem::Kind>()
        << R"({"filter":{"type":null,"unreadOnly":true},"id":1842,"login":null,"pagination":{"lastId":0,"limit":50}})"
        << 46 << qint64(46);
    QTest::newRow("a kind leaves the badge alone")
        << false << std::optional(NotificationItem::Kind::warning)
        << R"({"filter":{"type":"WARNING","unreadOnly":false},"id":1842,"login":null,"pagination":{"lastId":0,"limit":50}})"
        << 16 << qint64(7);
}

void tst_NotificationsStore::firstRequestAndNextCursor()
{
    QFETCH(bool, unreadOnly);
    QFETCH(std::optional<NotificationItem::Kind>, kind);
    QFETCH(QString, variables);
    QFETCH(int, firstPageSize);
    QFETCH(qint64, badgeAfter);
    // Preset to 7 so that a load which leaves the badge alone can be told apart from one that sets
    // it.
    m_badge.count = 7;
    auto store = makeStore();
    store->setFilter({unreadOnly, kind});
    QSignalSpy replaced(store.get(), &NotificationsStore::resourceChanged);
    TestSupport::runTask(store->load());
    // Only a filter that differs from the default replaces the resource when set, so the default
    // filter sees no resourceChanged.
    QCOMPARE(replaced.count(), unreadOnly || kind ? 1 : 0);

    QCOMPARE(sentVariables(QStringLiteral("FetchUserNotifications")).size(), 1);
    QCOMPARE(compactJson(sentVariables(QStringLiteral("FetchUserNotifications")).first()), variables);
    const auto *items = store->resource().state().value();
    QVERIFY(items);
    QCOMPARE(int(items->size()), firstPageSize);
    QCOMPARE(m_badge.count, badgeAfter);

    // A full page continues after its 50th item; the next page asks for exactly that.
    if (firstPageSize < 50) {
        QCOMPARE(store->resource().nextCursor(), std::nullopt);
        return;
    }
    const qint64 fiftieth = items->back().id;
    QCOMPARE(store->resource().nextCursor(), std::optional(fiftieth));
    // Set to 3 so that any change made by the second page would show.
    m_badge.count = 3;
    TestSupport::runTask(store->resource().loadMore());
    const QJsonObject second = sentVariables(QStringLiteral("FetchUserNotifications")).last();
    QCOMPARE(second.value("pagination").toObject().value("lastId").toInteger(), fiftieth);
    // 50 items from the first page plus the remaining 14 make 64, and no cursor is left.
    QCOMPARE(store->resource().state().value()->size(), size_t(64));
    QCOMPARE(store->resource().nextCursor(), std::nullopt);
    QCOMPARE(m_badge.count, 3); // a later page never touches the badge
}

// The first fetch fails once with 500 and leaves the resource in error. The next load retries and
// succeeds, and a third load asks nothing because a list is already shown, so the double sees 2
// requests.
void tst_NotificationsStore::loadKeepsAShownListAndRetriesAFailedOne()
{
    auto store = makeStore();
    ServiceDouble::Failure failure;
    failure.status = 500;
    m_double->setFailure(QStringLiteral("FetchUserNotifications"), failure, 1);
    TestSupport::runTask(store->load());
    QVERIFY(store->resource().state().isError());
    TestSupport::runTask(store->load());
    QVERIFY(store->resource().hasValue());
    TestSupport::runTask(store->load());
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 2);

    // An empty list is loaded again as well.
    m_double->setOperationResponse(QStringLiteral("FetchUserNotifications"), answer({}, 0));
    TestSupport::runTask(store->refresh());
    QVERIFY(store->resource().state().isEmpty());
    TestSupport::runTask(store->load());
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 4);
}

// Switching to unread only and back returns the same resource object, with no new request, so
// resources are kept per filter. A kind filter gives a different object, and the selection id
// survives even though no item matches it.
void tst_NotificationsStore::filterChangedAndBackKeepsTheResource()
{
    auto store = makeStore();
    TestSupport::runTask(store->load());
    const NotificationsStore::Resource *before = &store->resource();
    store->setSelection(9000);
    store->setFilter({true, std::nullopt});
    store->setFilter({false, std::nullopt});
    TestSupport::runTask(store->load());
    QCOMPARE(&store->resource(), before);
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 1);

    store->setFilter({false, NotificationItem::Kind::error});
    TestSupport::runTask(store->load());
    QVERIFY(&store->resource() != before);
    QCOMPARE(store->selection(), std::optional<qint64>(9000)); // kept, though not listed now
    QCOMPARE(store->selectedItem(), std::nullopt);
}

// With no account, load leaves the resource empty and sends no request of any kind.
void tst_NotificationsStore::withoutUserNothingIsAsked()
{
    auto store = makeStore(std::nullopt);
    TestSupport::runTask(store->load());
    QVERIFY(store->resource().state().isEmpty());
    QVERIFY(m_double->requests().isEmpty());
}

// Loaded unread only, the badge is 46. Marking one item shows it read and lowers the badge to 45
// before the answer. The item stays in the unread list until the next refresh, which lists 45.
void tst_NotificationsStore::markReadIsOptimisticAndStaysInAnUnreadList()
{
    auto store = makeStore();
    store->setFilter({true, std::nullopt});
    TestSupport::runTask(store->load());
    QCOMPARE(m_badge.count, 46);
    const qint64 id = store->resource().state().value()->front().id;
    store->setSelection(id);

    auto task = TestSupport::startTask(store->markRead(id));
    // Shown read, and the badge lowered, before the service answers.
    QVERIFY(!unreadIds(*store).contains(id));
    QCOMPARE(store->selectedItem()->isRead, true);
    QCOMPARE(m_badge.count, 45);
    QTRY_VERIFY(task->finished);
    QCOMPARE(sentVariables(QStringLiteral("MarkNotificationAsRead")),
             QList<QJsonObject>({QJsonObject{{"id", id}}}));
    // After a successful answer the page still holds 46 items, no error is recorded and the badge
    // is not asked to refresh.
    QCOMPARE(store->resource().state().value()->size(), size_t(46));
    QCOMPARE(store->marks().error(), std::nullopt);
    QCOMPARE(m_badge.refreshes, 0);

    // Loaded again, the service no longer lists it as unread.
    TestSupport::runTask(store->refresh());
    QCOMPARE(store->resource().state().value()->size(), size_t(45));
    QVERIFY(!unreadIds(*store).contains(id));
    QCOMPARE(m_badge.count, 45);
}

// Marking an already read item, an id missing from the page, or any id before a page is loaded
// must change nothing and send nothing.
void tst_NotificationsStore::markReadOfReadOrUnknownSendsNothing_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("already read") << qint64(2) << true;
    QTest::newRow("not in the list") << qint64(77) << true;
    QTest::newRow("no page") << qint64(1) << false;
}

void tst_NotificationsStore::markReadOfReadOrUnknownSendsNothing()
{
    QFETCH(qint64, id);
    QFETCH(bool, loaded);
    // Id 1 is unread and id 2 is read, with an unread count of 0.
    m_double->setOperationResponse(QStringLiteral("FetchUserNotifications"), answer({edge(1, false), edge(2, true)}, 0));
    auto store = makeStore();
    if (loaded)
        TestSupport::runTask(store->load());
    m_badge.count = 0;
    // Spying on stateChanged proves the page itself was not touched.
    QSignalSpy state(&store->resource(), &LoadableResourceBase::stateChanged);
    TestSupport::runTask(store->markRead(id));
    QVERIFY(m_double->requests(QStringLiteral("MarkNotificationAsRead")).isEmpty());
    QCOMPARE(state.count(), 0);
    QCOMPARE(m_badge.count, 0);

    // A shown count of 0 stays at 0.
    if (loaded) {
        TestSupport::runTask(store->markRead(1));
        QCOMPARE(m_badge.count, 0);
    }
}

// A GraphQL error on the mark puts the item back to unread, records the service's message, and
// asks the badge to refresh once. The count is 46 after the load and 45 after the optimistic step;
// the fake refresh leaves it there.
void tst_NotificationsStore::failedMarkReadAsksForTheBadgeAgain()
{
    auto store = makeStore();
    TestSupport::runTask(store->load());
    const qint64 id = store->resource().state().value()->at(1).id;
    ServiceDouble::Failure failure;
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Notification is locked"}}};
    m_double->setFailure(QStringLiteral("MarkNotificationAsRead"), failure, 1);
    LogCapture logs;

    TestSupport::runTask(store->markRead(id));
    QVERIFY(unreadIds(*store).contains(id));
    QVERIFY(store->marks().error());
    QCOMPARE(store->marks().error()->message(), QStringLiteral("Notification is locked"));
    QCOMPARE(m_badge.refreshes, 1);
    QCOMPARE(m_badge.count, 45); // what the refresh brings; this fake brings nothing
    const QStringList lines = logs.messages(QStringLiteral("NotificationsStore"));
    QCOMPARE(lines.size(), 1);
    // The service's text stays out of the log.
    QCOMPARE(lines.first(), QStringLiteral("Marking notification %1 read failed: <private>").arg(id));
}

// Marking all clears the dots and the badge before the answer. When the 503 arrives, the same
// unread ids and the earlier count of 46 come back, an error is recorded, and no badge refresh is
// asked for.
void tst_NotificationsStore::failedMarkAllReadRestoresDotsAndBadge()
{
    auto store = makeStore();
    TestSupport::runTask(store->load());
    const QList<qint64> unreadBefore = unreadIds(*store);
    // 37 of the first 50 listed items are unread in the double's data.
    QCOMPARE(unreadBefore.size(), 37); // of the first 50
    m_badge.count = 46;
    ServiceDouble::Failure failure;
    failure.status = 503;
    m_double->setFailure(QStringLiteral("MarkAllNotificationsAsRead"), failure, 1);

    auto task = TestSupport::startTask(store->markAllRead());
    QVERIFY(unreadIds(*store).isEmpty());
    QCOMPARE(m_badge.count, 0);
    QTRY_VERIFY(task->finished);
    QCOMPARE(unreadIds(*store), unreadBefore);
    QCOMPARE(m_badge.count, 46);
    QVERIFY(store->marks().error());
    QCOMPARE(m_badge.refreshes, 0); // the earlier count comes back, nothing is asked

    // Accepted: everything stays read, nothing is reloaded.
    TestSupport::runTask(store->markAllRead());
    QVERIFY(unreadIds(*store).isEmpty());
    QCOMPARE(m_badge.count, 0);
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 1);
    TestSupport::runTask(store->refresh());
    QVERIFY(unreadIds(*store).isEmpty());
    QCOMPARE(m_badge.count, 0);
}

// Even with no page loaded, marking all read clears the badge and sends the request.
void tst_NotificationsStore::markAllReadWithoutAPageStillSends()
{
    auto store = makeStore();
    m_badge.count = 5;
    TestSupport::runTask(store->markAllRead());
    QCOMPARE(m_badge.count, 0);
    QCOMPARE(m_double->requests(QStringLiteral("MarkAllNotificationsAsRead")).size(), 1);
}

// A refused request restores the controller's earlier count of 6, while an accepted one leaves it
// at 0.
void tst_NotificationsStore::markAllReadThroughTheStatusController_data()
{
    QTest::addColumn<bool>("serviceAccepts");
    QTest::addColumn<qint64>("badgeAfter");
    QTest::newRow("accepted") << true << qint64(0);
    QTest::newRow("refused: the badge comes back") << false << qint64(6);
}

// The shell client's answer throws a TransportError for a refused mark. The store catches it, so
// the task ends without error, and it records one error signal and one private log line.
void tst_NotificationsStore::markAllReadThroughTheStatusController()
{
    QFETCH(bool, serviceAccepts);
    QFETCH(qint64, badgeAfter);
    ShellFixture shell(true);
    shell.client.answer = [serviceAccepts](const OrvellaAPI::OperationRequest &request) -> QJsonObject {
        if (request.name == QLatin1String("MarkAllNotificationsAsRead") && !serviceAccepts)
            throw TransportError(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
        return QJsonObject{{QStringLiteral("markAllNotificationsAsRead"), true}};
    };
    AccountStatusController &status = shell.model->accountStatus();
    status.setUnreadNotificationCount(6);
    NotificationsStore store(shell.client, 1, &status);
    QSignalSpy errors(&store.marks(), &StoreMutations::errorChanged);
    LogCapture logs;

    auto task = TestSupport::startTask(store.markAllRead());
    // The badge clears before the service answers.
    QCOMPARE(shell.model->sidebarBadges().unreadNotifications, 0);
    QCOMPARE(shell.client.names().last(), QStringLiteral("MarkAllNotificationsAsRead"));
    shell.client.releaseAll();
    QTRY_VERIFY(task->finished);
    QVERIFY(!task->error);

    QCOMPARE(shell.model->sidebarBadges().unreadNotifications, badgeAfter);
    QCOMPARE(store.marks().error().has_value(), !serviceAccepts);
    QCOMPARE(errors.count(), serviceAccepts ? 0 : 1);
    const QStringList lines = logs.messages(QStringLiteral("NotificationsStore"));
    QCOMPARE(lines.size(), serviceAccepts ? 0 : 1);
    if (!serviceAccepts)
        QCOMPARE(lines.first(), QStringLiteral("Marking all notifications read failed: <private>"));
}

// The store is destroyed while its mark-all request is pending, and the answer is then refused.
// The badge stays at the optimistic 0 and nothing is logged for the store.
void tst_NotificationsStore::droppedStoreStaysSilent()
{
    ShellFixture shell(true);
    AccountStatusController &status = shell.model->accountStatus();
    status.setUnreadNotificationCount(3);
    auto store = std::make_unique<NotificationsStore>(shell.client, 1, &status);
    LogCapture logs;
    auto task = TestSupport::startTask(store->markAllRead());
    // The account changed while the request ran: its answer must not touch the new badge.
    store.reset();
    shell.client.answer = [](const OrvellaAPI::OperationRequest &) -> QJsonObject {
        throw TransportError(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
    };
    shell.client.releaseAll();
    QTRY_VERIFY(task->finished);
    QCOMPARE(shell.model->sidebarBadges().unreadNotifications, 0);
    QVERIFY(logs.messages(QStringLiteral("NotificationsStore")).isEmpty());
}

} // namespace NotificationsStoreTests

using NotificationsStoreTests::tst_NotificationsStore;

QTEST_MAIN(tst_NotificationsStore)
#include "tst_NotificationsStore.moc"
