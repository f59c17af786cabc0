/*
 * Checks how generated operations build their variables map and how they compare. The sent helper
 * renders variables() compactly, or returns "none" when no map comes back, so each row compares
 * byte strings. Rows cover operations without variables, nullable arguments left out with {}
 * versus set to null with nullptr, input objects, enums given as a known case or as raw text, and
 * default lists. The last test shows that equality and hashing follow the same split between
 * omitted, null and set values.
 */
#include "API/Operations/AdminCreateFeatureFlag.h"
#include "API/Operations/AdminSetFeatureFlagArchived.h"
#include "API/Operations/AdminUpdateFeatureFlag.h"
#include "API/Operations/CreateOpenToken.h"
#include "API/Operations/FetchCommands.h"
#include "API/Operations/FetchCurrentUser.h"
#include "API/Operations/FetchSiteConfiguration.h"
#include "API/Operations/FetchUserAuditLogs.h"
#include "API/Operations/FetchUserDevices.h"
#include "API/Operations/MarkAllNotificationsAsRead.h"
#include "API/Operations/MuteDevice.h"
#include "API/Operations/UpdateUserPreference.h"

#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;

namespace {

// The variables JSON as sent (keys sorted), or "none" when no variables map is sent at all.
template<Operation Op>
QByteArray sent(const Op &operation)
{
    const std::optional<QJsonObject> variables = operation.variables();
    return variables ? QJsonDocument(*variables).toJson(QJsonDocument::Compact) : QByteArray("none");
}

} // namespace

class tst_OperationVariables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void variablesJson_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");

        // Operations without variables return no map at all, rather than an empty object.
        QTest::newRow("no variables: query") << sent(FetchSiteConfigurationQuery{}) << QByteArray("none");
        QTest::newRow("no variables: mutation") << sent(MarkAllNotificationsAsReadMutation{}) << QByteArray("none");
        QTest::newRow("plain values") << sent(AdminSetFeatureFlagArchivedMutation{7, true})
                                      << QByteArray(R"({"archived":true,"id":7})");
        // nullptr sends the key with a JSON null.
        QTest::newRow("nullable value and null") << sent(FetchCurrentUserQuery{42, nullptr})
                                                 << QByteArray(R"({"id":42,"login":null})");
        // {} leaves the key out entirely.
        QTest::newRow("nullable omitted") << sent(FetchCurrentUserQuery{42, {}}) << QByteArray(R"({"id":42})");
        // The nullable filter is omitted while the required pagination object is always written.
        QTest::newRow("nullable input object omitted")
            << sent(FetchUserDevicesQuery{42, {}, {10, 0}}) << QByteArray(R"({"id":42,"jobsPagination":{"limit":10,"offset":0}})");
        QTest::newRow("nullable input object null")
            << sent(FetchUserDevicesQuery{42, nullptr, {10, 0}})
            << QByteArray(R"({"id":42,"jobsFilter":null,"jobsPagination":{"limit":10,"offset":0}})");
        // The enum case is written as its raw GraphQL name.
        QTest::newRow("nullable input object with enum")
            << sent(FetchUserDevicesQuery{42, ScheduledJobFilter{ScheduledJobType::anthropicUsageReset}, {10, 0}})
            << QByteArray(R"({"id":42,"jobsFilter":{"type":"ANTHROPIC_USAGE_RESET"},"jobsPagination":{"limit":10,"offset":0}})");
        // Designated initializers set only actionType; the filter's other fields stay omitted.
        QTest::newRow("filter with one field, others omitted")
            << sent(FetchUserAuditLogsQuery{42, nullptr, AuditLogFilter{.actionType = QStringLiteral("security")}, {536870912, 20}})
            << QByteArray(R"({"filter":{"actionType":"security"},"id":42,"login":null,"pagination":{"lastId":536870912,"limit":20}})");
        // An input field set to nullptr is written as null.
        QTest::newRow("input field null, never left out")
            << sent(MuteDeviceMutation{{12, nullptr}}) << QByteArray(R"({"input":{"id":12,"mutedUntil":null}})");
        // A whole-valued double is printed by compact JSON without a fraction.
        QTest::newRow("input field Float value")
            << sent(MuteDeviceMutation{{12, 253370764800000.0}})
            << QByteArray(R"({"input":{"id":12,"mutedUntil":253370764800000}})");
        // An empty description QString goes out as "".
        QTest::newRow("input list empty and values")
            << sent(AdminCreateFeatureFlagMutation{{QStringLiteral("beta"), true, false, QList<qint32>{7, 12}, QString()}})
            << QByteArray(R"({"input":{"description":"","enabled":true,"isGlobal":false,"key":"beta","scope":[7,12]}})");
        // Only enabled is set, so the input object carries that one key.
        QTest::newRow("input with only one field set")
            << sent(AdminUpdateFeatureFlagMutation{5, {.enabled = false}}) << QByteArray(R"({"id":5,"input":{"enabled":false}})");
        // EnumValue built from unknown text passes that text through unchanged.
        QTest::newRow("input enum case and unknown raw text")
            << sent(UpdateUserPreferenceMutation{{.theme = ThemeType::dark, .visible = EnumValue<VisibilityType>(QStringLiteral("TEAM"))}})
            << QByteArray(R"({"input":{"theme":"DARK","visible":"TEAM"}})");
        // The nullable Int field given {} is left out of args.
        QTest::newRow("input nullable Int omitted")
            << sent(CreateOpenTokenMutation{{QStringLiteral("CI"), QString(), {}}})
            << QByteArray(R"({"args":{"description":"","name":"CI"}})");
        // A default-constructed filter still writes every required list as [].
        QTest::newRow("input object defaults: required lists empty")
            << sent(FetchCommandsQuery{1, {0, 50}, {}})
            << QByteArray(R"({"filter":{"hostname":[],"ip":[],"mainCommand":[],"result":[],"sessionId":[],"shell":[],"time":[],"username":[]},"id":1,"pagination":{"lastId":0,"limit":50}})");
    }

    void variablesJson()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        // actual is computed in the data function, so this slot only compares bytes.
        QCOMPARE(actual, expected);
    }

    // Equality follows what is sent: omitted and null differ, equal variables hash alike.
    void equalityFollowsVariables()
    {
        const FetchCurrentUserQuery omitted{42, {}};
        const FetchCurrentUserQuery null{42, nullptr};
        const FetchCurrentUserQuery value{42, QStringLiteral("mira")};
        // Omitted, null and a value are three distinct states, and each pair compares unequal.
        QVERIFY(omitted != null);
        QVERIFY(null != value);
        QVERIFY(omitted != value);
        QCOMPARE(null, (FetchCurrentUserQuery{42, nullptr}));
        QCOMPARE(qHash(null), qHash(FetchCurrentUserQuery{42, nullptr}));

        const AdminSetFeatureFlagArchivedMutation archive{7, true};
        QCOMPARE(archive, (AdminSetFeatureFlagArchivedMutation{7, true}));
        QCOMPARE(qHash(archive), qHash(AdminSetFeatureFlagArchivedMutation{7, true}));
        // Changing either argument, the id or the flag, breaks equality.
        QVERIFY(archive != (AdminSetFeatureFlagArchivedMutation{8, true}));
        QVERIFY(archive != (AdminSetFeatureFlagArchivedMutation{7, false}));
        QCOMPARE(FetchSiteConfigurationQuery{}, FetchSiteConfigurationQuery{});

        const AuditLogFilter omittedField{.actionType = QStringLiteral("auth")};
        const AuditLogFilter nullField{.actionType = QStringLiteral("auth"), .action = nullptr};
        // Inside an input object, an omitted field and a null field also differ.
        QVERIFY(omittedField != nullField);
        // Equal filters built separately hash alike.
        QCOMPARE(qHash(omittedField), qHash(AuditLogFilter{.actionType = QStringLiteral("auth")}));
    }
};

QTEST_GUILESS_MAIN(tst_OperationVariables)
#include "tst_OperationVariables.moc"
