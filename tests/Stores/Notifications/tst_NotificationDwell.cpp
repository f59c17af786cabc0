/*
 * Checks that NotificationDwell marks the selected unread notification read only after it has
 * stayed selected for a full second. A manual timer replaces real time: its Clock is shared
 * between the test and the timer, and advancing it fires the pending callback once the deadline is
 * reached. Each scenario is a list of timed steps. The test loads the double's inbox, checks the
 * three known ids, replays the steps, advances to the end time, then compares the read flags shown
 * at once with the MarkNotificationAsRead requests actually sent.
 */
#include "Stores/Notifications/NotificationDwell.h"
#include "Stores/Notifications/NotificationsStore.h"

#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QTest>

namespace {

// A one-shot timer that fires only when the test moves its clock past the deadline.
class ManualDwellTimer : public DwellTimer
{
public:
    // Shared state of the fake timer. It holds one pending deadline and its callback at most, and
    // a new start replaces both.
    struct Clock
    {
        std::chrono::milliseconds now{0};
        std::optional<std::chrono::milliseconds> deadline;
        std::function<void()> fire;

        // The callback fires once now reaches the deadline, including exact equality, which is why
        // a full 1000 ms marks the notification and 999 ms does not. The deadline is cleared and
        // the callback moved out before the call, so the callback can start a new wait without its
        // new state being wiped afterwards.
        void advance(std::chrono::milliseconds by)
        {
            now += by;
            if (deadline && now >= *deadline) {
                deadline.reset();
                auto callback = std::move(fire);
                callback();
            }
        }
    };

    explicit ManualDwellTimer(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) {}
    // Sets the deadline relative to the shared current time and replaces any wait that was still
    // pending.
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_clock->deadline = m_clock->now + interval;
        m_clock->fire = std::move(fire);
    }
    // Drops the pending deadline and callback, so a later advance fires nothing.
    void stop() override
    {
        m_clock->deadline.reset();
        m_clock->fire = {};
    }

private:
    std::shared_ptr<Clock> m_clock;
};

// Badge that always reports zero and ignores every update, so this test depends only on the dwell
// marking.
class NullBadge : public UnreadNotificationBadge
{
public:
    qint64 unreadNotificationCount() const override { return 0; }
    void setUnreadNotificationCount(qint64) override {}
    QCoro::Task<> refreshBadges() override { co_return; }
};

// Ids of the double's inbox: 9000 and 8997 are unread, 8964 came in read.
constexpr qint64 unreadA = 9000;
// Second unread id, used in the row where the selection moves from one unread notification to
// another.
constexpr qint64 unreadB = 8997;
// Already read in the double's data, so selecting it must never send a mark.
constexpr qint64 alreadyRead = 8964;

// One step of a scenario: at `at` ms do `action` ("select <id>", "deselect", "pause", "resume").
struct Step
{
    // Absolute time in ms since the scenario began, not a delay after the previous step.
    int at = 0;
    QString action;
};

} // namespace

// Registers the step list as a metatype so it can be used as a QTest data column.
Q_DECLARE_METATYPE(QList<Step>)

class tst_NotificationDwell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksAfterOneSecondOnly_data();
    void marksAfterOneSecondOnly();
};

// In the row that moves to 8997 at 900 ms, 9000 was held for only 0.9 s, while 8997 reaches a full
// second at 1900 ms, so only 8997 is marked. In the paused rows, resuming at 2000 starts a new
// second, so the mark comes at 3000 and not at 2999.
void tst_NotificationDwell::marksAfterOneSecondOnly_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("endAt");
    QTest::addColumn<QList<qint64>>("marked");
    QTest::newRow("unread kept one second") << QList<Step>{{0, "select 9000"}} << 1000 << QList<qint64>{unreadA};
    QTest::newRow("kept just under a second") << QList<Step>{{0, "select 9000"}} << 999 << QList<qint64>{};
    QTest::newRow("moved off at 0.9 s") << QList<Step>{{0, "select 9000"}, {900, "deselect"}} << 3000
                                        << QList<qint64>{};
    QTest::newRow("moved to another unread at 0.9 s")
        << QList<Step>{{0, "select 9000"}, {900, "select 8997"}} << 1900 << QList<qint64>{unreadB};
    QTest::newRow("a read one") << QList<Step>{{0, "select 8964"}} << 3000 << QList<qint64>{};
    // An open row menu pauses the wait; closing it starts a whole new second.
    QTest::newRow("paused and resumed")
        << QList<Step>{{0, "select 9000"}, {500, "pause"}, {2000, "resume"}} << 2999 << QList<qint64>{};
    QTest::newRow("paused and resumed, then a full second")
        << QList<Step>{{0, "select 9000"}, {500, "pause"}, {2000, "resume"}} << 3000 << QList<qint64>{unreadA};
}

void tst_NotificationDwell::marksAfterOneSecondOnly()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, endAt);
    QFETCH(QList<qint64>, marked);
    ServiceDouble service;
    QVERIFY(service.listen(0));
    NetworkService network([] { return std::optional<QString>(QStringLiteral("tok")); }, service.baseUrl());
    NullBadge badge;
    NotificationsStore store(network, 1842, &badge);
    // Selection only resolves against a loaded page, so the inbox is loaded before any id is
    // selected.
    TestSupport::runTask(store.load());
    QVERIFY(store.resource().hasValue());
    QCOMPARE(store.selectedItem(), std::nullopt);
    // Confirms that all three ids are listed with the expected read flag, so an empty result below
    // cannot come from a missing row.
    for (const qint64 id : {unreadA, unreadB, alreadyRead}) {
        store.setSelection(id);
        QVERIFY(store.selectedItem());
        QCOMPARE(store.selectedItem()->isRead, id == alreadyRead);
    }
    // The dwell starts with nothing selected; each scenario's first step makes the selection.
    store.setSelection(std::nullopt);

    auto clock = std::make_shared<ManualDwellTimer::Clock>();
    NotificationDwell dwell(store, std::make_unique<ManualDwellTimer>(clock));
    int now = 0;
    for (const Step &step : steps) {
        // Advancing by the gap before acting lets a pending deadline fire at its own time, before
        // the step changes the selection or pause state.
        clock->advance(std::chrono::milliseconds(step.at - now));
        now = step.at;
        if (step.action.startsWith(QLatin1String("select ")))
            store.setSelection(step.action.mid(7).toLongLong());
        else if (step.action == QLatin1String("deselect"))
            store.setSelection(std::nullopt);
        else
            dwell.setPaused(step.action == QLatin1String("pause"));
    }
    // Advances the last stretch, from the final step to the scenario's end time.
    clock->advance(std::chrono::milliseconds(endAt - now));
    // The mark shows at once, before the service is asked.
    QList<qint64> shownRead;
    for (const NotificationItem &item : *store.resource().state().value()) {
        if ((item.id == unreadA || item.id == unreadB) && item.isRead)
            shownRead.append(item.id);
    }
    QCOMPARE(shownRead, marked);
    // The mark request goes out asynchronously, so posted events are drained and the count is
    // polled until it matches.
    TestSupport::drainPostedEvents();
    QTRY_COMPARE(service.requests(QStringLiteral("MarkNotificationAsRead")).size(), marked.size());
    QList<qint64> sent;
    for (const auto &request : service.requests(QStringLiteral("MarkNotificationAsRead")))
        sent.append(request.json().value(QStringLiteral("variables")).toObject().value(QStringLiteral("id")).toInteger());
    QCOMPARE(sent, marked);
}

QTEST_GUILESS_MAIN(tst_NotificationDwell)
#include "tst_NotificationDwell.moc"
