/*
 * Checks the generated GraphQL operation types: their static name, kind and document text, the
 * selection tree they expose, and the typed views built over a JSON answer. Each operation carries
 * compile-time facts plus a nested Data type whose accessors mirror the selected fields. Every
 * nested selection set is its own type, which can be built from a sub-object. The tests cover
 * nulls, absent fields, unknown enum values and 64-bit integers, identity taken from another
 * field, and equality and hashing that look only at selected fields.
 */
#include "API/Operations/AdminFetchFeatureFlags.h"
#include "API/Operations/AdminSetFeatureFlagArchived.h"
#include "API/Operations/FetchActivityCodingAgents.h"
#include "API/Operations/FetchCodingAgentSession.h"
#include "API/Operations/FetchCodingAgentSessionTimeline.h"
#include "API/Operations/FetchCodingAgentSessions.h"
#include "API/Operations/FetchCurrentUser.h"
#include "API/Operations/FetchMenuBarSessions.h"
#include "API/Operations/FetchSiteConfiguration.h"
#include "API/Operations/FetchUserShellAliases.h"

#include <QTest>

using namespace OrvellaAPI;

class tst_GeneratedOperation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staticFacts()
    {
        using Op = AdminSetFeatureFlagArchivedMutation;
        QCOMPARE(Op::operationName, QLatin1StringView("AdminSetFeatureFlagArchived"));
        QCOMPARE(Op::operationKind, OperationKind::Mutation);
        // The document is a single line with fields separated by blanks, and __typename is
        // requested alongside the selected fields.
        QCOMPARE(Op::operationDocument,
                 QLatin1StringView("mutation AdminSetFeatureFlagArchived($id: Int!, $archived: Boolean!) { "
                                   "setFeatureFlagArchived(id: $id, archived: $archived) { __typename id archived } }"));
        QCOMPARE(Op::Data::parentTypeName, QLatin1StringView("Mutation"));
        QCOMPARE(Op::Data::SetFeatureFlagArchived::parentTypeName, QLatin1StringView("FeatureFlag"));
        // parentType() is compared by address, so it must be the very object
        // SchemaMetadata::objectType returns for "FeatureFlag".
        QCOMPARE(&Op::Data::SetFeatureFlagArchived::parentType(), SchemaMetadata::objectType(u"FeatureFlag"));
        // These concept checks run at compile time, so a kind mismatch stops the build rather than
        // failing a test.
        static_assert(QueryOperation<FetchSiteConfigurationQuery> && !MutationOperation<FetchSiteConfigurationQuery>);
        static_assert(MutationOperation<Op>);

        const auto root = Op::Data::selections();
        // The mutation selects a single root field.
        QCOMPARE(root.size(), std::size_t(1));
        QCOMPARE(root[0].name, QLatin1StringView("setFeatureFlagArchived"));
        // The type string keeps GraphQL's non-null marker "!".
        QCOMPARE(root[0].type, QLatin1StringView("FeatureFlag!"));
        QCOMPARE(root[0].arguments.size(), std::size_t(2));
        QCOMPARE(root[0].arguments[1].name, QLatin1StringView("archived"));
        // A Variable argument's value names the variable ($archived) rather than holding a
        // literal.
        QCOMPARE(root[0].arguments[1].kind, Argument::Kind::Variable);
        QCOMPARE(root[0].arguments[1].value, QLatin1StringView("archived"));
        // Equal data pointers show that the root field's children are the same storage the nested
        // type exposes, not a copy.
        QCOMPARE(root[0].selections.data(), Op::Data::SetFeatureFlagArchived::selections().data());
        QStringList names;
        for (const FieldSelection &field : root[0].selections)
            names << QString(field.name);
        // Selections keep document order, with __typename first.
        QCOMPARE(names, (QStringList{"__typename", "id", "archived"}));
    }

    // Documents whose length is fixed; the current-user document is two pieces joined by a blank.
    void documentLength_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("length");
        QTest::newRow("FetchCodingAgentSessions") << QString(FetchCodingAgentSessionsQuery::operationDocument) << 478;
        QTest::newRow("FetchMenuBarSessions") << QString(FetchMenuBarSessionsQuery::operationDocument) << 315;
        QTest::newRow("FetchCodingAgentSession") << QString(FetchCodingAgentSessionQuery::operationDocument) << 958;
        QTest::newRow("FetchCodingAgentSessionTimeline") << QString(FetchCodingAgentSessionTimelineQuery::operationDocument) << 865;
        const QLatin1StringView first("query FetchCurrentUser($id: Int, $login: String) { fetchUser(id: $id, login: $login) "
                                      "{ __typename id avatar name email login url planEndAt");
        const QLatin1StringView second("isAdmin createdAt preference { __typename language timezone timezoneOffset } "
                                       "aggregated { __typename hourlyCountInLast7Days dailyCountInLast7Days "
                                       "topMainCommandsInLast7Days { __typename command count trend avgDuration } "
                                       "hostsInLast7Days { __typename hostname count host { __typename id alias hostname } } } } }");
        // The expected length is both pieces plus one joining character; the prefix and suffix
        // checks below pin the pieces in place.
        QTest::newRow("FetchCurrentUser") << QString(FetchCurrentUserQuery::operationDocument) << int(first.size() + 1 + second.size());
        QVERIFY(FetchCurrentUserQuery::operationDocument.startsWith(first));
        QVERIFY(FetchCurrentUserQuery::operationDocument.endsWith(second));
    }

    void documentLength()
    {
        QFETCH(QString, document);
        QFETCH(int, length);
        // QString::size counts UTF-16 units, which for these Latin-1 documents equals their byte
        // length.
        QCOMPARE(document.size(), length);
    }

    void typedView()
    {
        const QJsonObject host{{"__typename", "Host"}, {"id", 3}, {"alias", "work"}, {"hostname", "atlas"}};
        // location is an explicit null while description is absent; both read back as
        // std::nullopt.
        const QJsonObject alias{{"__typename", "ShellAlias"}, {"id", 9}, {"mappingKey", "gs"}, {"mappingValue", "git status"},
                                {"shellType", "zsh"}, {"location", QJsonValue::Null}, {"type", "function"},
                                {"status", "PAUSED"}, {"createdAt", 86400}, {"updatedAt", 86400.5}, {"host", host}};
        // The id 5000000000 lies beyond the qint32 range, so it only survives a 64-bit read.
        const QJsonObject answer{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 5000000000LL},
                                                            {"shellAliases", QJsonObject{{"__typename", "ShellAliasEdge"},
                                                                                         {"count", 120},
                                                                                         {"edges", QJsonArray{alias}}}}}}};
        const FetchUserShellAliasesQuery::Data data(answer);
        // Int answers are read as 64-bit integers.
        QCOMPARE(data.fetchUser().id(), 5000000000LL);
        const auto aliases = data.fetchUser().shellAliases();
        // count is the number sent in the answer (120), independent of the single edge actually
        // present.
        QCOMPARE(aliases.count(), 120);
        QCOMPARE(aliases.edges().size(), 1);
        const auto edge = aliases.edges().first();
        QCOMPARE(edge.mappingValue(), QStringLiteral("git status"));
        QCOMPARE(edge.location(), std::nullopt);
        QCOMPARE(edge.description(), std::nullopt);
        // A known enum value compares directly against its case.
        QVERIFY(edge.type() == ShellAliasType::function);
        // "PAUSED" matches no known case, so knownCase is empty while the raw text is kept.
        QCOMPARE(edge.status().knownCase(), std::nullopt);
        QCOMPARE(edge.status().rawValue(), QStringLiteral("PAUSED"));
        // A Float field keeps its fraction, 86400.5, rather than truncating.
        QCOMPARE(edge.updatedAt(), 86400.5);
        QCOMPARE(edge.host().hostname(), QStringLiteral("atlas"));

        // A nested set reads on its own, without its enclosing answer.
        const FetchUserShellAliasesQuery::Data::FetchUser::ShellAliases::Edge::Host alone(host);
        // The sub-object alone is enough; no enclosing answer or path is needed.
        QCOMPARE(alone.id(), 3);
    }

    // Some sets without an "id" field are identified by another of their fields.
    void identityFromAnotherField()
    {
        using Agents = FetchActivityCodingAgentsQuery::Data::FetchUser;
        // The set has no id field, so id() returns the updatedAt text.
        const Agents::AiCodeOtel::AnthropicBlockUsage usage(
            QJsonObject{{"__typename", "AnthropicBlockUsage"}, {"updatedAt", "2026-12-14T08:00:00Z"}});
        QCOMPARE(usage.id(), QStringLiteral("2026-12-14T08:00:00Z"));
        // Even without __typename, id() falls back to the language field.
        const Agents::AiCodeOtel::Analytics::TopLanguage language(QJsonObject{{"language", "C++"}});
        QCOMPARE(language.id(), QStringLiteral("C++"));
        const Agents::Activity::RangeStats::CodingAgentDetail detail(QJsonObject{{"totalCost", 12.5}});
        // The identity can be numeric: here id() is the totalCost value 12.5.
        QCOMPARE(detail.id(), 12.5);
        const Agents::Activity::RangeStats::CodingAgentDetail::ModelBreakdown model(QJsonObject{{"model", "opus"}});
        QCOMPARE(model.id(), QStringLiteral("opus"));
    }

    void selectionSetEquality()
    {
        using Flag = AdminFetchFeatureFlagsQuery::Data::FeatureFlag;
        const QJsonObject fields{{"__typename", "FeatureFlag"}, {"id", 1}, {"key", "beta"}, {"enabled", true},
                                 {"isGlobal", false}, {"scope", QJsonArray{7}}, {"archived", false},
                                 {"description", ""}, {"createdAt", "2026-01-01"}, {"updatedAt", "2026-01-02"}};
        QJsonObject extra = fields;
        // notSelected is not part of the selection, while the changed copy alters a selected
        // field.
        extra.insert("notSelected", 99);
        QJsonObject changed = fields;
        changed.insert("enabled", false);

        // The extra key is ignored, so the two views are equal and hash alike.
        QCOMPARE(Flag(fields), Flag(extra));
        QCOMPARE(qHash(Flag(fields)), qHash(Flag(extra)));
        QVERIFY(Flag(fields) != Flag(changed));
        // debugDescription carries the selected fields in JSON form, including "key":"beta".
        QCOMPARE(Flag(fields).debugDescription().contains(QStringLiteral("\"key\":\"beta\"")), true);

        // Nested sets compare through their own selections.
        const AdminFetchFeatureFlagsQuery::Data a(QJsonObject{{"featureFlags", QJsonArray{fields}}});
        const AdminFetchFeatureFlagsQuery::Data b(QJsonObject{{"featureFlags", QJsonArray{extra}}});
        const AdminFetchFeatureFlagsQuery::Data c(QJsonObject{{"featureFlags", QJsonArray{changed}}});
        QCOMPARE(a, b);
        QVERIFY(a != c);
    }
};

QTEST_GUILESS_MAIN(tst_GeneratedOperation)
#include "tst_GeneratedOperation.moc"
