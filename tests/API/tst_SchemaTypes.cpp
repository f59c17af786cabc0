/*
 * Checks the schema enums and type metadata. Raw text maps to enum cases only by exact,
 * case-sensitive match, and case lists and raw values are fixed. EnumValue keeps unknown raw text
 * and compares by it. Object types are found by their exact typename.
 */
#include "API/Schema/Enums.h"
#include "API/SchemaMetadata.h"

#include <QTest>

using namespace OrvellaAPI;

namespace {

// Which enumerations have a case whose raw value is exactly this text.
QStringList enumsMatching(const QString &raw)
{
    QStringList names;
    // Each enum is tried on its own, so one raw text can appear in several results, in the order
    // tried here.
    if (enumCase<AICodeSortDirection>(raw)) names << "AICodeSortDirection";
    if (enumCase<ShareLevel>(raw)) names << "ShareLevel";
    if (enumCase<VisibilityType>(raw)) names << "VisibilityType";
    if (enumCase<AICallStatus>(raw)) names << "AICallStatus";
    if (enumCase<Status>(raw)) names << "Status";
    if (enumCase<WebhookRecordStatus>(raw)) names << "WebhookRecordStatus";
    if (enumCase<NotificationType>(raw)) names << "NotificationType";
    if (enumCase<DownloadRange>(raw)) names << "DownloadRange";
    if (enumCase<TimeFormat>(raw)) names << "TimeFormat";
    return names;
}

} // namespace

class tst_SchemaTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rawValueMatchesExactly_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("enums");

        QTest::newRow("ASC") << "ASC" << QStringList{"AICodeSortDirection"};
        // Letter case matters: "asc" matches no case, even though AICodeSortDirection has a case
        // named asc.
        QTest::newRow("asc") << "asc" << QStringList{};
        QTest::newRow("public") << "public" << QStringList{"ShareLevel"};
        QTest::newRow("PUBLIC") << "PUBLIC" << QStringList{"VisibilityType"};
        // One raw value shared by three enums yields all three, in the order enumsMatching tries
        // them.
        QTest::newRow("success") << "success" << QStringList{"AICallStatus", "Status", "WebhookRecordStatus"};
        QTest::newRow("SUCCESS") << "SUCCESS" << QStringList{"NotificationType"};
        QTest::newRow("last7days") << "last7days" << QStringList{"DownloadRange"};
        QTest::newRow("LAST7DAYS") << "LAST7DAYS" << QStringList{};
        QTest::newRow("last_7_days") << "last_7_days" << QStringList{};
        QTest::newRow("H24") << "H24" << QStringList{"TimeFormat"};
        QTest::newRow("h24") << "h24" << QStringList{};
        // Nothing is trimmed, so a blank before or after the text makes it match nothing.
        QTest::newRow("leading blank") << " ASC" << QStringList{};
        QTest::newRow("trailing blank") << "public " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void rawValueMatchesExactly()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, enums);
        QCOMPARE(enumsMatching(raw), enums);
    }

    void casesAndRawValues()
    {
        constexpr auto events = allCases<AICodeEventType>();
        // The case list is fixed at 43, from userPrompt to other, so adding or reordering a case
        // must update these checks.
        QCOMPARE(events.size(), std::size_t(43));
        QCOMPARE(events.front(), AICodeEventType::userPrompt);
        QCOMPARE(events.back(), AICodeEventType::other);
        // Raw values follow no single rule from case names: turn_ttft is lower snake case, while
        // START_TIME is upper case.
        QCOMPARE(rawValue(AICodeEventType::turnTtft), QLatin1StringView("turn_ttft"));
        QCOMPARE(allCases<ScheduledJobType>().size(), std::size_t(1));
        QCOMPARE(rawValue(AICodeSessionOrderField::startTime), QLatin1StringView("START_TIME"));
        QCOMPARE(rawValue(AICodeClientType::claudeCode), QLatin1StringView("claude_code"));
        // Cases that are C++ keywords keep their raw values.
        QCOMPARE(rawValue(ShareLevel::public_), QLatin1StringView("public"));
        QCOMPARE(rawValue(VisibilityType::private_), QLatin1StringView("PRIVATE"));
    }

    void enumValueEquality()
    {
        // An unknown raw value keeps its text but has no known case. It never equals a case, even
        // one whose raw text differs only in letter case. Two unknown values with the same text
        // are equal and hash alike.
        const EnumValue<AICodeSortDirection> unknown(QStringLiteral("asc"));
        QCOMPARE(unknown.knownCase(), std::nullopt);
        QCOMPARE(unknown.rawValue(), QStringLiteral("asc"));
        QVERIFY(!(unknown == AICodeSortDirection::asc));
        QVERIFY(unknown != EnumValue<AICodeSortDirection>(AICodeSortDirection::asc));
        QCOMPARE(unknown, EnumValue<AICodeSortDirection>(QStringLiteral("asc")));
        QCOMPARE(qHash(unknown), qHash(EnumValue<AICodeSortDirection>(QStringLiteral("asc"))));

        // Known raw text resolves to its case, then equals and hashes like a value built from that
        // case.
        const EnumValue<AICodeSortDirection> known(QStringLiteral("DESC"));
        QCOMPARE(known.knownCase(), AICodeSortDirection::desc);
        QCOMPARE(known, EnumValue<AICodeSortDirection>(AICodeSortDirection::desc));
        QCOMPARE(qHash(known), qHash(EnumValue<AICodeSortDirection>(AICodeSortDirection::desc)));

        // An empty optional compares unequal to a case rather than failing.
        const std::optional<EnumValue<ThemeType>> absent;
        QVERIFY(!(absent == ThemeType::system));
    }

    void typenameLookup_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("found");
        QTest::newRow("User") << "User" << true;
        QTest::newRow("first in order") << "AICall" << true;
        // Lookup finds an object type whatever its role elsewhere.
        QTest::newRow("never selected") << "TeamDeviceConnection" << true;
        QTest::newRow("other letter case") << "user" << false;
        QTest::newRow("unknown") << "Spaceship" << false;
        QTest::newRow("empty") << "" << false;
        // Input objects are not object types, so lookup returns null for them.
        QTest::newRow("input object") << "InputPagination" << false;
    }

    void typenameLookup()
    {
        QFETCH(QString, typeName);
        QFETCH(bool, found);
        const ObjectType *type = SchemaMetadata::objectType(typeName);
        QCOMPARE(type != nullptr, found);
        if (type) {
            QCOMPARE(QString(type->typeName), typeName);
            // For these found types there are no interfaces and no key fields, so no cache key is
            // built even when the object has an id.
            QVERIFY(type->implementedInterfaces.empty());
            QVERIFY(!type->keyFields);
            QCOMPARE(SchemaConfiguration::cacheKey(*type, QJsonObject{{"id", 1}}), std::nullopt);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SchemaTypes)
#include "tst_SchemaTypes.moc"
