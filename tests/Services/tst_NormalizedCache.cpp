/*
 * Tests NormalizedCache, which splits a query's answer into flat records and rebuilds it from a
 * selection and its variables. An object with `__typename` and `id` becomes a shared record such
 * as `User:7`, and its parent holds `{"__ref": "User:7"}`. Any other object is stored under its
 * path from the nearest record, such as `QUERY_ROOT.settings` or `Team:1.members.1`. Field slots
 * are named by `fieldKey`, so the same field with other arguments lands in another slot. `write`
 * stores everything. `writeHeld` only touches what is already cached. A read that finds any
 * selected field absent returns `std::nullopt` rather than a partial answer.
 */
#include "TestOperations.h"

#include "Services/NormalizedCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

namespace NormalizedCacheTests {

using namespace TestOperations;

namespace {

QJsonObject json(const char *text)
{
    // A malformed literal, or one that is not an object, parses to an empty object, so a typo here
    // shows up as a miss rather than a parse failure.
    return QJsonDocument::fromJson(text).object();
}

QJsonObject userData(const QString &id, const QString &name)
{
    // Carries `__typename` and `id`, so the cache files the user as the record `User:<id>` rather
    // than under a path.
    return {{QStringLiteral("user"),
             QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                         {QStringLiteral("id"), id},
                         {QStringLiteral("name"), name}}}};
}

QJsonObject idVariables(const QString &id)
{
    // Feeds the user field's `id` argument, which ends up inside the root's field key, as in
    // `user({"id":"7"})`.
    return {{QStringLiteral("id"), id}};
}

// Paths of objects without identity start from this root, as the `QUERY_ROOT.settings` record
// below shows.
const QString queryRoot(NormalizedCache::queryRoot);

// teams { __typename id name members { name } } — a list of objects, each with a nested list
// of objects that have no identity.
const FieldSelection memberFields[] = {{QLatin1StringView("name")}};
// Each entry gives a field name, no arguments, the field's GraphQL type and the fields selected
// below it; leaves give only a name.
const FieldSelection teamFields[] = {
    {QLatin1StringView("__typename")},
    {QLatin1StringView("id")},
    {QLatin1StringView("members"), {}, QLatin1StringView("[Member!]!"), memberFields},
};
// The `[Team]!` element type allows null elements, which the list test below writes and reads
// back.
const FieldSelection teamsSelection[] = {{QLatin1StringView("teams"), {}, QLatin1StringView("[Team]!"), teamFields}};

// account { plan teams { __typename id members { name } } } — the teams list again, below an
// object without identity that another selection (account { plan }) shares.
const FieldSelection planFields[] = {{QLatin1StringView("plan")}};
// Extends the account object of `planSelection` with a teams list, so the `writeHeld` test can
// answer with more than the cache holds under `account`.
const FieldSelection accountFields[] = {
    {QLatin1StringView("plan")},
    {QLatin1StringView("teams"), {}, QLatin1StringView("[Team]!"), teamFields},
};
const FieldSelection planSelection[] = {{QLatin1StringView("account"), {}, QLatin1StringView("Account!"), planFields}};
const FieldSelection accountSelection[] = {
    {QLatin1StringView("account"), {}, QLatin1StringView("Account!"), accountFields}};

} // namespace

class tst_NormalizedCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The answer's user is stored once as `User:7`, and the root keeps only a reference under the
    // argument-bearing key; reading follows that reference back to the object.
    void objectsWithTypeAndIdAreSharedRecords()
    {
        NormalizedCache cache;
        cache.write(queryRoot, userData("7", "Ada"), FetchUserQuery::Data::selections(), idVariables("7"));

        const QJsonObject root{{QStringLiteral("user({\"id\":\"7\"})"), json(R"({"__ref": "User:7"})")}};
        QCOMPARE(cache.record(queryRoot), root);
        QCOMPARE(cache.record(QStringLiteral("User:7")), json(R"({"__typename": "User", "id": "7", "name": "Ada"})"));
        QCOMPARE(cache.read(queryRoot, FetchUserQuery::Data::selections(), idVariables("7")), userData("7", "Ada"));
    }

    void objectsWithoutIdentityAreKeyedByPath()
    {
        NormalizedCache cache;
        const QJsonObject data = json(R"({"settings": {"theme": "dark"}})");
        cache.write(queryRoot, data, FetchSettingsQuery::Data::selections(), {});

        // Without an id, the object's record key is the root key joined to the field name with a
        // dot.
        QCOMPARE(cache.record(QStringLiteral("QUERY_ROOT.settings")), json(R"({"theme": "dark"})"));
        QCOMPARE(cache.read(queryRoot, FetchSettingsQuery::Data::selections(), {}), data);
    }

    void listsRoundTrip()
    {
        NormalizedCache cache;
        const QJsonObject data = json(R"({"teams": [
            {"__typename": "Team", "id": 1, "members": [{"name": "Ada"}, {"name": "Lin"}]},
            null,
            {"__typename": "Team", "id": 2, "members": []}]})");
        cache.write(queryRoot, data, teamsSelection, {});

        // Members have no identity, so each is keyed by its team's record, the field and its
        // index: index 1 of Team 1's members is Lin. The null element and the empty list must
        // survive the round trip too.
        QCOMPARE(cache.record(QStringLiteral("Team:1.members.1")), json(R"({"name": "Lin"})"));
        QCOMPARE(cache.read(queryRoot, teamsSelection, {}), data);
    }

    // Records are held as text: every kind of value reads back as it was written.
    void valuesReadBackAsWritten_data()
    {
        QTest::addColumn<QJsonValue>("value");
        // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold; stored as a double
        // it would read back as 9007199254740992.
        QTest::newRow("integer past a double's precision") << QJsonValue(qint64(9007199254740993));
        QTest::newRow("lowest integer") << QJsonValue(std::numeric_limits<qint64>::min());
        QTest::newRow("fraction") << QJsonValue(0.1);
        // These are the smallest subnormal double, the largest finite double and a small negative
        // fraction, so their text form must round-trip exactly.
        QTest::newRow("tiny and huge") << QJsonValue(QJsonArray{5e-324, 1.7976931348623157e308, -2.5e-7});
        QTest::newRow("text with escapes and non-Latin letters")
            << QJsonValue(QStringLiteral("tab\t \"q\" \\ \u0001 \u00e9\u65e5\U0001F600"));
        // An empty string is kept apart from the null row that follows.
        QTest::newRow("empty text") << QJsonValue(QString(""));
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("nested") << QJsonValue(QJsonObject{{QStringLiteral("a"), QJsonArray{QJsonArray{}, QJsonObject{}}}});
    }

    void valuesReadBackAsWritten()
    {
        QFETCH(QJsonValue, value);
        NormalizedCache cache;
        // The value sits at a leaf of the settings selection, so it is stored inside the
        // `QUERY_ROOT.settings` record's text.
        const QJsonObject data{{QStringLiteral("settings"), QJsonObject{{QStringLiteral("theme"), value}}}};
        cache.write(queryRoot, data, FetchSettingsQuery::Data::selections(), {});

        const std::optional<QJsonObject> read = cache.read(queryRoot, FetchSettingsQuery::Data::selections(), {});
        QVERIFY(read);
        const QJsonValue readValue = read->value(QStringLiteral("settings")).toObject().value(QStringLiteral("theme"));
        QCOMPARE(readValue, value);
        QCOMPARE(readValue.toVariant(), value.toVariant());
    }

    // A mutation's answer updates the record a query's answer points at.
    void mutationAnswerUpdatesQueryRecords()
    {
        NormalizedCache cache;
        cache.write(queryRoot, userData("7", "Ada"), FetchUserQuery::Data::selections(), idVariables("7"));
        const RenameUserMutation rename{QStringLiteral("7"), QStringLiteral("Grace")};
        cache.write(QString(NormalizedCache::mutationRoot),
                    json(R"({"renameUser": {"__typename": "User", "id": "7", "name": "Grace"}})"),
                    RenameUserMutation::Data::selections(), *rename.variables());

        // The mutation root keys its field by the mutation's variables, here an `input` object
        // holding `id` and `name`.
        QVERIFY(cache.record(QStringLiteral("MUTATION_ROOT"))
                    ->contains(QStringLiteral(R"(renameUser({"input":{"id":"7","name":"Grace"}}))")));
        // The mutation's answer carries `User:7`'s identity, so writing it overwrote the record
        // the query root already points at; the query now reads Grace without being written again.
        QCOMPARE(cache.read(queryRoot, FetchUserQuery::Data::selections(), idVariables("7")), userData("7", "Grace"));
    }

    // An answer fetched past the cache: what it replaces is written, what nobody cached is not
    // (a long list fetched page by page would be kept twice), and a record that exists is
    // updated wherever the answer holds it.
    void writeHeldStoresOnlyWhatItReplaces()
    {
        NormalizedCache cache;
        // The first write creates `QUERY_ROOT.account` holding only `plan`. The second creates
        // `Team:1` and a root teams list referring to it.
        cache.write(queryRoot, json(R"({"account": {"plan": "free"}})"), planSelection, {});
        cache.write(queryRoot, json(R"({"teams": [{"__typename": "Team", "id": 1, "members": [{"name": "Ada"}]}]})"),
                    teamsSelection, {});

        cache.writeHeld(queryRoot, json(R"({"account": {"plan": "pro", "teams": [
            {"__typename": "Team", "id": 1, "members": [{"name": "Lin"}]},
            {"__typename": "Team", "id": 3, "members": []}]}})"),
                        accountSelection, {});

        // The account record existed, so `plan` became `pro`. Its `teams` field was never cached,
        // so it is not added.
        QCOMPARE(cache.record(QStringLiteral("QUERY_ROOT.account")), json(R"({"plan": "pro"})"));
        // Team 3 appears only inside that uncached list, so no record is made for it.
        QCOMPARE(cache.record(QStringLiteral("Team:3")), std::nullopt);
        // `Team:1` already existed, so its members are updated even though the answer held it
        // under another path.
        QCOMPARE(cache.read(queryRoot, teamsSelection, {}),
                 json(R"({"teams": [{"__typename": "Team", "id": 1, "members": [{"name": "Lin"}]}]})"));
        // A read of the account with teams still misses, because `account.teams` was never stored.
        QCOMPARE(cache.read(queryRoot, accountSelection, {}), std::nullopt);
    }

    // A list the cache holds is replaced whole, with the records of its new elements, so a
    // cached read returns the new list.
    void writeHeldReplacesAHeldList()
    {
        NormalizedCache cache;
        cache.write(queryRoot, json(R"({"teams": [{"__typename": "Team", "id": 1, "members": [{"name": "Ada"}]}]})"),
                    teamsSelection, {});
        const QJsonObject refreshed = json(R"({"teams": [
            {"__typename": "Team", "id": 4, "members": [{"name": "Lin"}]},
            {"__typename": "Team", "id": 1, "members": []}]})");
        // The root teams list was held, so it is replaced whole: `Team:4` is created, and Team 1's
        // members become empty.
        cache.writeHeld(queryRoot, refreshed, teamsSelection, {});

        QCOMPARE(cache.read(queryRoot, teamsSelection, {}), refreshed);
    }

    void misses_data()
    {
        QTest::addColumn<QString>("writtenId");
        QTest::addColumn<QJsonObject>("writtenData");
        QTest::addColumn<QString>("readId");

        // The first row reads with other arguments, so it looks up the `user({"id":"8"})` slot,
        // which is absent. The second row's `User:7` lacks `name`. The third row has no user field
        // at all.
        QTest::newRow("other arguments") << "7" << userData("7", "Ada") << "8";
        QTest::newRow("field missing") << "7" << json(R"({"user": {"__typename": "User", "id": "7"}})") << "7";
        QTest::newRow("root field missing") << "7" << QJsonObject() << "7";
    }

    void misses()
    {
        QFETCH(QString, writtenId);
        QFETCH(QJsonObject, writtenData);
        QFETCH(QString, readId);

        NormalizedCache cache;
        cache.write(queryRoot, writtenData, FetchUserQuery::Data::selections(), idVariables(writtenId));
        // Each case misses as a whole; no partial object is returned.
        QCOMPARE(cache.read(queryRoot, FetchUserQuery::Data::selections(), idVariables(readId)), std::nullopt);
    }

    void clearEmptiesEverything()
    {
        NormalizedCache cache;
        cache.write(queryRoot, userData("7", "Ada"), FetchUserQuery::Data::selections(), idVariables("7"));
        QVERIFY(!cache.isEmpty());
        cache.clear();
        QVERIFY(cache.isEmpty());
        // After clearing, the read misses, since the root reference and `User:7` are gone
        // together.
        QCOMPARE(cache.read(queryRoot, FetchUserQuery::Data::selections(), idVariables("7")), std::nullopt);
    }

    void fieldKey_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QJsonObject>("variables");
        QTest::addColumn<QString>("key");

        const int variable = int(Argument::Kind::Variable);
        const int literal = int(Argument::Kind::Literal);
        // A given variable is substituted by its value, and a variable that is not given drops its
        // argument, leaving the bare name `f`. An explicit null is kept as null, unlike an absent
        // variable.
        QTest::newRow("variable") << variable << "n" << json(R"({"n": 20})") << R"(f({"a":20}))";
        QTest::newRow("variable not given") << variable << "n" << QJsonObject() << "f";
        QTest::newRow("null variable") << variable << "n" << json(R"({"n": null})") << R"(f({"a":null}))";
        QTest::newRow("scalar literal") << literal << "\"week\"" << QJsonObject() << R"(f({"a":"week"}))";
        // Literal text is parsed as JSON and its object keys sorted, so the key does not depend on
        // the order written.
        QTest::newRow("literal keys sorted") << literal << R"({"b": 1, "a": [2, 3]})" << QJsonObject()
                                             << R"(f({"a":{"a":[2,3],"b":1}}))";
        // A `$variable` placeholder inside a literal takes the variable's value. A missing one is
        // dropped from an object (`z` goes) but becomes null in an array (`y` keeps its element).
        QTest::newRow("literal with variables")
            << literal << R"({"x": {"$variable": "n"}, "y": [{"$variable": "m"}], "z": {"$variable": "m"}})"
            << json(R"({"n": "v"})") << R"(f({"a":{"x":"v","y":[null]}}))";
    }

    void fieldKey()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QJsonObject, variables);
        QFETCH(QString, key);

        // The argument's value view does not own its bytes, so this array must outlive the field
        // it is built into.
        const QByteArray valueText = value.toUtf8();
        const Argument arguments[] = {{QLatin1StringView("a"), Argument::Kind(kind), QLatin1StringView(valueText)}};
        const FieldSelection field{QLatin1StringView("f"), arguments};
        QCOMPARE(NormalizedCache::fieldKey(field, variables), key);
    }
};

} // namespace NormalizedCacheTests

using NormalizedCacheTests::tst_NormalizedCache;

QTEST_GUILESS_MAIN(tst_NormalizedCache)
#include "tst_NormalizedCache.moc"
