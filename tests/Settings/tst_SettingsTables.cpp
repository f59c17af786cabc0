/*
 * Tests the table models and free helper functions behind the settings tables, each against fixed
 * inputs with no widgets shown. Data-driven rows check row heights, webhook status-code tones,
 * alert state badges and paired-phone mute cells. In the phone rows the time is given to the model
 * through a clock function, so "now" is fixed. QAbstractItemModelTester watches each model while
 * data is set, catching index and signal inconsistencies alongside the explicit cell checks.
 */
#include "Settings/PhoneTables.h"
#include "Settings/PreferencesPane.h"
#include "Settings/SettingsTable.h"
#include "Settings/WebhookDetailsSheet.h"

#include <QAbstractItemModelTester>
#include <QTest>

using StyledCell::Tone;

namespace {

// Builds a paired device with id 21 and a few defaults, so each test spells out only the fields it
// varies.
PairedDevice phone(std::optional<double> mutedUntil, bool pushEnabled = true, const QString &platform = "iOS",
                   const QString &name = "Maya's iPhone", const QString &version = "2.3.1")
{
    PairedDevice device;
    device.id = 21;
    device.name = name;
    device.platform = platform;
    device.appVersion = version;
    device.pushEnabled = pushEnabled;
    device.mutedUntil = mutedUntil;
    return device;
}

// Mute ends are milliseconds since the epoch held as a double, the type PairedDevice's mutedUntil
// takes.
double millis(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch());
}

} // namespace

class tst_SettingsTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heights_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 56;
        QTest::newRow("one") << 1 << 56;
        QTest::newRow("three") << 3 << 104;
        QTest::newRow("five") << 5 << 152;
        // The expected height grows 24 pixels per row from 56 at one row, so three rows give 56 +
        // 48 = 104. It stops at five rows' 152, and more rows scroll.
        QTest::newRow("seven scroll") << 7 << 152;
    }

    void heights()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        QCOMPARE(SettingsTableView::heightForRows(rows), height);
    }

    void statusCodeColours_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tone");
        QTest::newRow("204") << 204 << int(Tone::Success);
        QTest::newRow("302") << 302 << int(Tone::Info);
        QTest::newRow("404") << 404 << int(Tone::Warning);
        QTest::newRow("503") << 503 << int(Tone::Danger);
        // A 1xx code is expected to take the Danger tone, the same as 5xx. The 299 and 300 rows
        // pin the 2xx/3xx boundary.
        QTest::newRow("102") << 102 << int(Tone::Danger);
        QTest::newRow("299 edge") << 299 << int(Tone::Success);
        QTest::newRow("300 edge") << 300 << int(Tone::Info);
    }

    void statusCodeColours()
    {
        QFETCH(int, code);
        QFETCH(int, tone);
        QCOMPARE(int(webhookStatusCodeTone(code)), tone);
    }

    void deliveryCells()
    {
        QCOMPARE(webhookDeliveryBadge(WebhookDelivery::Status::Unknown),
                 (StyledCell::Badge{"Unknown", Tone::Secondary, {}}));
        QCOMPARE(webhookDeliveryBadge(WebhookDelivery::Status::Failed), (StyledCell::Badge{"Failed", Tone::Danger, "xmark"}));
        // Whole seconds and leftover milliseconds are shown together, a zero millisecond part is
        // dropped, and under a second only milliseconds show.
        QCOMPARE(webhookDurationText(std::chrono::milliseconds(1234)), QStringLiteral("1s 234ms"));
        QCOMPARE(webhookDurationText(std::chrono::milliseconds(180)), QStringLiteral("180ms"));
        QCOMPARE(webhookDurationText(std::chrono::milliseconds(2000)), QStringLiteral("2s"));

        WebhookDeliveriesModel model([] { return QDateTime(QDate(2026, 12, 14), QTime(12, 0)); });
        QAbstractItemModelTester tester(&model);
        WebhookDelivery bare;
        bare.id = 1;
        model.setDeliveries({bare});
        // A delivery with no status code or duration shows a dash, and its status cell takes the
        // Tertiary tone.
        QCOMPARE(model.index(0, WebhookDeliveriesModel::StatusCode).data().toString(), QStringLiteral("—"));
        QCOMPARE(model.index(0, WebhookDeliveriesModel::StatusCode).data(StyledCell::ToneRole).toInt(), int(Tone::Tertiary));
        QCOMPARE(model.index(0, WebhookDeliveriesModel::Duration).data().toString(), QStringLiteral("—"));
    }

    void alertStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tone");
        QTest::newRow("scheduled") << "scheduled" << "Scheduled" << int(Tone::Accent);
        QTest::newRow("pending") << "pending" << "Pending" << int(Tone::Accent);
        QTest::newRow("active") << "active" << "Active" << int(Tone::Accent);
        // The state is matched regardless of case, so "RETRY" still reads as Retrying.
        QTest::newRow("RETRY in capitals") << "RETRY" << "Retrying" << int(Tone::Warning);
        QTest::newRow("completed") << "completed" << "Completed" << int(Tone::Success);
        QTest::newRow("archived") << "archived" << "Archived" << int(Tone::Secondary);
        QTest::newRow("unknown word") << "failed" << "Failed" << int(Tone::Secondary);
        // An unrecognised state is title-cased word by word and shown in the Secondary tone.
        QTest::newRow("unknown words") << "waiting FOR retry" << "Waiting For Retry" << int(Tone::Secondary);
    }

    void alertStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, title);
        QFETCH(int, tone);
        const StyledCell::Badge badge = scheduledAlertBadge(state);
        QCOMPARE(badge.title, title);
        QCOMPARE(int(badge.tint), tone);
    }

    void alertCells()
    {
        QCOMPARE(scheduledAlertResetTypeText("seven_day"), QStringLiteral("7-Day"));
        // The match is case-sensitive, so only the exact lowercase "seven_day" reads 7-Day.
        // Anything else, including an empty string, reads 5-Hour.
        QCOMPARE(scheduledAlertResetTypeText("SEVEN_DAY"), QStringLiteral("5-Hour"));
        QCOMPARE(scheduledAlertResetTypeText(""), QStringLiteral("5-Hour"));
        ScheduledAlertsModel model({});
        QAbstractItemModelTester tester(&model);
        ScheduledAlert alert;
        alert.id = "a";
        alert.utilization = 150;
        model.setAlerts({alert});
        // Utilization is shown as given with a percent sign, even above 100.
        QCOMPARE(model.index(0, ScheduledAlertsModel::Utilization).data().toString(), QStringLiteral("150%"));
        QCOMPARE(model.index(0, ScheduledAlertsModel::FiresAt).data().toString(), QStringLiteral("—"));
    }

    void phoneCells_data()
    {
        const QDateTime now(QDate(2026, 12, 14), QTime(15, 0));
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<std::optional<double>>("mutedUntil");
        QTest::addColumn<bool>("pushEnabled");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("push");
        QTest::addColumn<bool>("tooltipHasDate");

        // The end of the last second of now's day, the end an "until end of today" mute carries.
        const double endOfToday = millis(QDateTime(now.date(), QTime(23, 59, 59)));
        QTest::newRow("not muted") << now << std::optional<double>() << true << "Not Muted" << "On" << false;
        QTest::newRow("push off") << now << std::optional<double>() << false << "Not Muted" << "Off" << false;
        QTest::newRow("muted today, push off reads muted")
            << now << std::optional(endOfToday) << false << "Until End of Today" << "Muted" << true;
        QTest::newRow("expired after midnight")
            << now.addDays(1).addSecs(-14 * 3600) << std::optional(endOfToday) << true << "Not Muted" << "On" << false;
        QTest::newRow("end of month")
            << now << std::optional(millis(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)))) << true
            << "Until End of This Month" << "Muted" << true;
        QTest::newRow("next year reads permanently")
            << now << std::optional(millis(QDateTime(QDate(2027, 3, 1), QTime(0, 0)))) << true << "Permanently"
            << "Muted" << false;
        QTest::newRow("year 9999") << now << std::optional(253370764800000.0) << true << "Permanently" << "Muted" << false;
    }

    void phoneCells()
    {
        QFETCH(QDateTime, now);
        QFETCH(std::optional<double>, mutedUntil);
        QFETCH(bool, pushEnabled);
        QFETCH(QString, picker);
        QFETCH(QString, push);
        QFETCH(bool, tooltipHasDate);
        // The model takes its clock as a function, so every row is judged against the row's fixed
        // now.
        PairedPhonesModel model([now] { return now; });
        QAbstractItemModelTester tester(&model);
        model.setDevices({phone(mutedUntil, pushEnabled)});
        QCOMPARE(model.index(0, PairedPhonesModel::MutedUntil).data().toString(), picker);
        QCOMPARE(model.index(0, PairedPhonesModel::Push).data().toString(), push);
        const QString tooltip = model.index(0, PairedPhonesModel::MutedUntil).data(Qt::ToolTipRole).toString();
        QCOMPARE(tooltip.startsWith(QStringLiteral("Muted until ")), tooltipHasDate);
        if (!tooltipHasDate)
            QCOMPARE(tooltip, QStringLiteral("Muted Until"));
    }

    void phoneNamesAndSymbols()
    {
        PairedPhonesModel model({});
        // The first device has an empty name and version, and the second an empty platform.
        model.setDevices({phone(std::nullopt, true, "iOS", "", ""), phone(std::nullopt, true, "")});
        QCOMPARE(model.index(0, PairedPhonesModel::Name).data().toString(), QStringLiteral("Unknown Device"));
        QCOMPARE(model.index(0, PairedPhonesModel::Name).data(StyledCell::SymbolRole).toString(), QStringLiteral("iphone"));
        QCOMPARE(model.index(0, PairedPhonesModel::AppVersion).data().toString(), QStringLiteral("—"));
        // An empty platform gets the plain phone symbol rather than the iOS one.
        QCOMPARE(model.index(1, PairedPhonesModel::Name).data(StyledCell::SymbolRole).toString(),
                 QStringLiteral("candybarphone"));
        QCOMPARE(muteOptionText(MuteOption::untilEndOfMonth), QStringLiteral("Until End of This Month"));
    }

    void languageList()
    {
        QStringList codes;
        QStringList names;
        for (const auto &[code, name] : PreferencesForm::languages()) {
            codes.append(code);
            names.append(name);
        }
        // Both the codes and their names are checked in order, so reordering the list fails the
        // test.
        QCOMPARE(codes, (QStringList{"en", "ja", "ko", "zh"}));
        QCOMPARE(names, (QStringList{"English", "日本語", "한국어", "中文"}));
    }
};

// Builds the test's main, which creates the application object and runs each private slot as a
// test function.
QTEST_MAIN(tst_SettingsTables)
#include "tst_SettingsTables.moc"
