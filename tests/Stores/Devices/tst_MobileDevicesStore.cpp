/*
 * Tests MobileDevicesStore and its mute helpers. It checks how a MuteOption turns into the
 * mutedUntil timestamp sent to the service, how a stored timestamp reads back as an option
 * relative to now, and the options' raw string values. It also checks the store's loading, muting
 * and alert cancelling over a ScriptedGraphQLClient. Time arithmetic uses Europe/Berlin local
 * times, so day and month ends are wall-clock ends in that zone. Store slots check the variables
 * sent, the order of calls, the refresh that follows a success, the changes tracker's busy ids and
 * error, and the redacted log lines.
 */
#include "Stores/Devices/MobileDevicesStore.h"

#include "Core/Cancellation.h"
#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace MobileDevicesStoreTests {

using TestSupport::runTask;

namespace {

const QString devicesOp = QStringLiteral("FetchUserDevices");
const QString muteOp = QStringLiteral("MuteDevice");
const QString cancelOp = QStringLiteral("CancelScheduledJob");
// Every local time in the slots is Berlin wall-clock time.
const QTimeZone berlin("Europe/Berlin");

// Berlin local time, to the second.
QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), berlin);
}

// Milliseconds since the epoch as a double, the form that mutedUntil takes.
double ms(const QDateTime &date) { return double(date.toMSecsSinceEpoch()); }

// When withPhone is set, adds one android device with id 12 and no mute; there are always two
// usage-reset alerts, the first with an unparsable scheduledAt and the second with an ISO time in
// UTC carrying 250 ms.
QJsonObject devicesAnswer(bool withPhone)
{
    QJsonArray devices;
    if (withPhone) {
        devices.append(QJsonObject{{"__typename", "Device"}, {"id", 12}, {"deviceName", "Pixel"},
                                   {"platform", "android"}, {"appVersion", "2.1"}, {"pushEnabled", true},
                                   {"mutedUntil", QJsonValue::Null}, {"lastSeenAt", 1700000000000.0},
                                   {"createdAt", 1690000000000.0}});
    }
    const QJsonArray jobs{
        QJsonObject{{"__typename", "ScheduledJob"}, {"id", "job-1"}, {"type", "ANTHROPIC_USAGE_RESET"},
                    {"resetType", "seven_day"}, {"utilization", 93}, {"scheduledAt", "not a date"},
                    {"state", "scheduled"}},
        QJsonObject{{"__typename", "ScheduledJob"}, {"id", "job-2"}, {"type", "ANTHROPIC_USAGE_RESET"},
                    {"resetType", "five_hour"}, {"utilization", 80}, {"scheduledAt", "2026-12-14T12:00:00.250Z"},
                    {"state", "pending"}}};
    return QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 7}, {"devices", devices},
                                                 {"scheduledJobs", QJsonObject{{"__typename", "ScheduledJobList"},
                                                                               {"edges", jobs},
                                                                               {"totalCount", 2}}}}}};
}

// Compact JSON bytes, so variables compare as exact text, with keys in QJsonObject's sorted order.
QByteArray compact(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace

class tst_MobileDevicesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentTimestamp_data();
    void sentTimestamp();
    void optionFromTimestamp_data();
    void optionFromTimestamp();
    void rawValues();
    void loadsPhonesAndAlerts();
    void noPhoneIsEmptyWhateverTheAlerts();
    void muteSendsItsTimestampThenRefreshes_data();
    void muteSendsItsTimestampThenRefreshes();
    void failedMuteIsReportedWithoutRefresh();
    void cancelledMuteStaysSilent();
    void cancelAlert();
};

void tst_MobileDevicesStore::sentTimestamp_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<double>("sent");

    const QDateTime morning = at(2025, 1, 31, 10);
    // Day and month ends fall at 23:59:59 local time; on a month's last day the month's end is the
    // same instant as the day's end.
    QTest::newRow("end of today") << int(MuteOption::untilEndOfToday) << morning << ms(at(2025, 1, 31, 23, 59, 59));
    QTest::newRow("end of month on its last day")
        << int(MuteOption::untilEndOfMonth) << morning << ms(at(2025, 1, 31, 23, 59, 59));
    // In a leap year, February's end falls on its 29th.
    QTest::newRow("end of a leap February")
        << int(MuteOption::untilEndOfMonth) << at(2024, 2, 3, 8) << ms(at(2024, 2, 29, 23, 59, 59));
    // permanently sends one fixed far-future value, the same value that optionFromTimestamp's year
    // 9999 row uses.
    QTest::newRow("permanently") << int(MuteOption::permanently) << morning << 253370764800000.0;
}

void tst_MobileDevicesStore::sentTimestamp()
{
    QFETCH(int, option);
    QFETCH(QDateTime, now);
    QFETCH(double, sent);
    // The option is stored as an int in the table and cast back here.
    QCOMPARE(muteOptionMutedUntil(MuteOption(option), now), std::optional<double>(sent));
}

void tst_MobileDevicesStore::optionFromTimestamp_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<double>("mutedUntil"); // NaN for none
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("hasEndDate");

    const QDateTime now = at(2025, 6, 10, 10);
    const double none = qQNaN();
    QTest::newRow("none") << now << none << int(MuteOption::active) << false;
    // Reading back, no value or a past value means active; the fixed far value or anything later
    // means permanently, with no end date.
    QTest::newRow("a second ago") << now << ms(now) - 1000 << int(MuteOption::active) << false;
    QTest::newRow("year 9999") << now << 253370764800000.0 << int(MuteOption::permanently) << false;
    QTest::newRow("after 9999") << now << 253370764800001.0 << int(MuteOption::permanently) << false;
    // A value at today's or the month's 23:59:59 reads as that option and yields it as an end date
    // equal to the stored milliseconds.
    QTest::newRow("end of today") << now << ms(at(2025, 6, 10, 23, 59, 59)) << int(MuteOption::untilEndOfToday)
                                  << true;
    QTest::newRow("end of month") << now << ms(at(2025, 6, 30, 23, 59, 59)) << int(MuteOption::untilEndOfMonth)
                                  << true;
    // Any other future time reads as permanently, without an end date.
    QTest::newRow("next month") << now << ms(at(2025, 7, 2, 12)) << int(MuteOption::permanently) << false;
    // Once midnight has passed, the previous day's end lies in the past, so the device reads as
    // active.
    QTest::newRow("yesterday's end of today, read after midnight")
        << at(2025, 6, 11, 0, 30) << ms(at(2025, 6, 10, 23, 59, 59)) << int(MuteOption::active) << false;
    // When the day's end and the month's end coincide, the value reads as untilEndOfToday.
    QTest::newRow("month end on the month's last day reads as today")
        << at(2025, 1, 31, 10) << ms(at(2025, 1, 31, 23, 59, 59)) << int(MuteOption::untilEndOfToday) << true;
}

void tst_MobileDevicesStore::optionFromTimestamp()
{
    QFETCH(QDateTime, now);
    QFETCH(double, mutedUntil);
    QFETCH(int, option);
    QFETCH(bool, hasEndDate);
    PairedDevice device;
    // NaN rows leave mutedUntil unset.
    if (!qIsNaN(mutedUntil))
        device.mutedUntil = mutedUntil;
    QCOMPARE(int(device.muteOption(now)), option);
    QCOMPARE(device.mutedUntilDate(now).has_value(), hasEndDate);
    if (hasEndDate)
        QCOMPARE(double(device.mutedUntilDate(now)->toMSecsSinceEpoch()), mutedUntil);
}

void tst_MobileDevicesStore::rawValues()
{
    QStringList raws;
    // Each option's raw value parses back to that same option, in allMuteOptions' order.
    for (const MuteOption option : allMuteOptions) {
        raws.append(muteOptionRawValue(option));
        QCOMPARE(muteOptionFromRawValue(raws.last()), std::optional(option));
    }
    QCOMPARE(raws, QStringList({"active", "untilEndOfToday", "untilEndOfMonth", "permanently"}));
    // Parsing is case-sensitive, so "Active" matches nothing.
    QCOMPARE(muteOptionFromRawValue(QStringLiteral("Active")), std::nullopt);
}

void tst_MobileDevicesStore::loadsPhonesAndAlerts()
{
    ScriptedGraphQLClient client;
    client.answers[devicesOp] = devicesAnswer(true);
    MobileDevicesStore store(client, 7);
    runTask(store.devices().loadIfNeeded());

    // Besides the user id, the fetch asks for usage-reset jobs, ten of them from offset 0.
    QCOMPARE(compact(client.last(devicesOp).variables()),
             QByteArray(R"({"id":7,"jobsFilter":{"type":"ANTHROPIC_USAGE_RESET"},"jobsPagination":{"limit":10,"offset":0}})"));
    const PairedDevicesData *data = store.devices().state().value();
    QVERIFY(data);
    QCOMPARE(data->devices.size(), size_t(1));
    QCOMPARE(data->devices[0].name, QStringLiteral("Pixel"));
    // A null mutedUntil reads as none, and lastSeenAt is taken as milliseconds.
    QCOMPARE(data->devices[0].mutedUntil, std::nullopt);
    QCOMPARE(data->devices[0].lastSeenAt->toMSecsSinceEpoch(), qint64(1700000000000));
    QCOMPARE(data->alerts.size(), size_t(2));
    // An unparsable scheduledAt leaves firesAt empty but keeps the alert; the ISO time keeps its
    // milliseconds.
    QCOMPARE(data->alerts[0].firesAt, std::nullopt);
    QCOMPARE(data->alerts[0].resetType, QStringLiteral("seven_day"));
    QCOMPARE(data->alerts[1].firesAt->toMSecsSinceEpoch(),
             QDateTime(QDate(2026, 12, 14), QTime(12, 0, 0, 250), Qt::UTC).toMSecsSinceEpoch());
}

void tst_MobileDevicesStore::noPhoneIsEmptyWhateverTheAlerts()
{
    ScriptedGraphQLClient client;
    client.answers[devicesOp] = devicesAnswer(false);
    MobileDevicesStore store(client, 7);
    runTask(store.devices().loadIfNeeded());
    // With no device the state is empty, even though two alerts came back.
    QVERIFY(store.devices().state().isEmpty());
}

void tst_MobileDevicesStore::muteSendsItsTimestampThenRefreshes_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QByteArray>("input");
    // active sends mutedUntil as null, and permanently sends the fixed far-future value.
    QTest::newRow("active") << int(MuteOption::active) << QByteArray(R"({"input":{"id":12,"mutedUntil":null}})");
    QTest::newRow("permanently") << int(MuteOption::permanently)
                                 << QByteArray(R"({"input":{"id":12,"mutedUntil":253370764800000}})");
}

void tst_MobileDevicesStore::muteSendsItsTimestampThenRefreshes()
{
    QFETCH(int, option);
    QFETCH(QByteArray, input);
    ScriptedGraphQLClient client;
    client.answers[devicesOp] = devicesAnswer(true);
    // MuteDevice calls wait until released.
    client.held.insert(muteOp);
    // Clock fixed for the store's mute arithmetic.
    MobileDevicesStore store(client, 7, [] { return at(2025, 6, 10, 10); });
    PairedDevice phone;
    phone.id = 12;

    auto running = TestSupport::startTask(store.mute(phone, MuteOption(option)));
    // The device's id is busy from the start of the call.
    QCOMPARE(store.changes().busyIds(), QSet<qint64>({12}));
    runTask(store.mute(phone, MuteOption::untilEndOfToday)); // ignored while the first runs
    // Only the first mute was sent, with that row's variables.
    QCOMPARE(client.count(muteOp), 1);
    QCOMPARE(compact(client.last(muteOp).variables()), input);

    client.release(client.last(muteOp));
    QTRY_VERIFY(running->finished);
    // After the mute succeeds, the store refreshes the devices from the network, in that order.
    QCOMPARE(client.names(), QStringList({muteOp, devicesOp}));
    QCOMPARE(client.last(devicesOp).policy, std::optional(CachePolicy::NetworkOnly));
    QVERIFY(store.changes().busyIds().isEmpty());
}

void tst_MobileDevicesStore::failedMuteIsReportedWithoutRefresh()
{
    ScriptedGraphQLClient client;
    // The next MuteDevice fails with this message.
    client.failNext(muteOp, StoreError(QStringLiteral("Device not found")));
    MobileDevicesStore store(client, 7);
    LogCapture log;
    PairedDevice phone;
    phone.id = 12;

    runTask(store.mute(phone, MuteOption::permanently));
    QCOMPARE(store.changes().error()->message(), QStringLiteral("Device not found"));
    // A failed mute sends no refresh and clears the busy ids.
    QCOMPARE(client.count(devicesOp), 0);
    QVERIFY(store.changes().busyIds().isEmpty());
    // The service's message stays out of the log, as with every store action's failure.
    QCOMPARE(log.messages("MobileDevicesStore"), QStringList({"Failed to mute device: <private>"}));
}

void tst_MobileDevicesStore::cancelledMuteStaysSilent()
{
    ScriptedGraphQLClient client;
    // A cancellation is not reported as an error and writes no log line.
    client.failNext(muteOp, CancellationError());
    MobileDevicesStore store(client, 7);
    LogCapture log;
    PairedDevice phone;
    phone.id = 12;

    runTask(store.mute(phone, MuteOption::untilEndOfToday));
    QCOMPARE(store.changes().error(), std::nullopt);
    QVERIFY(log.messages("MobileDevicesStore").isEmpty());
    QVERIFY(store.changes().busyIds().isEmpty());
}

void tst_MobileDevicesStore::cancelAlert()
{
    ScriptedGraphQLClient client;
    client.answers[devicesOp] = devicesAnswer(true);
    client.answers[cancelOp] = QJsonObject{{"cancelScheduledJob", true}};
    MobileDevicesStore store(client, 7);
    ScheduledAlert alert;
    alert.id = QStringLiteral("job-1");

    runTask(store.cancelAlert(alert));
    // The alert's id is sent as taskId, and a success is followed by a devices refresh.
    QCOMPARE(compact(client.last(cancelOp).variables()), QByteArray(R"({"taskId":"job-1"})"));
    QCOMPARE(client.names(), QStringList({cancelOp, devicesOp}));
    // No alert remains marked as being cancelled once the call has ended.
    QVERIFY(store.cancellingAlertIds().isEmpty());

    client.failNext(cancelOp, StoreError(QStringLiteral("gone")));
    // The log is captured only from the failing cancel onward.
    LogCapture log;
    runTask(store.cancelAlert(alert));
    QCOMPARE(log.messages("MobileDevicesStore"), QStringList({"Failed to cancel scheduled alert: <private>"}));
    // The failure logs the redacted line and sends no further refresh, so the devices count stays
    // at one.
    QCOMPARE(client.count(devicesOp), 1);
}

} // namespace MobileDevicesStoreTests

using MobileDevicesStoreTests::tst_MobileDevicesStore;

QTEST_GUILESS_MAIN(tst_MobileDevicesStore)
#include "tst_MobileDevicesStore.moc"
