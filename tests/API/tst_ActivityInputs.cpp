/*
 * Checks the pure builders that turn the activity screens' choices into request inputs: the
 * session filter, the session sort order, the team creation and invitation inputs, and the test of
 * whether a failure text means a private profile. Each result is serialized with the compact JSON
 * helper and compared as bytes, so every expected string pins both the values and the key order.
 * Rows that expect no filter at all use an empty expected array.
 */
#include "API/ActivityInputs.h"

#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;
using namespace OrvellaAPI::ActivityInputs;

namespace {
// QJsonObject keeps its keys sorted, so the compact text lists them alphabetically; that is why
// each expected string below is in key order whatever order the builder inserted them in.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

class tst_ActivityInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionFilter_data()
    {
        QTest::addColumn<std::optional<AICodeClientType>>("agent");
        QTest::addColumn<std::optional<QString>>("projectId");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<std::optional<QString>>("path");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QByteArray>("expected"); // empty: the whole filter is null

        // An empty agent and empty optionals mean no restriction, and the filter's JSON then
        // carries null for those members.
        const std::optional<AICodeClientType> anyAgent;
        const std::optional<QString> none;
        QTest::newRow("nothing set") << anyAgent << none << none << none << QString() << QByteArray();
        // Whitespace-only search counts as no search, so with nothing else set the builder is
        // expected to return a null filter rather than an object full of nulls.
        QTest::newRow("blank search only") << anyAgent << none << none << none << QStringLiteral(" \n\t ") << QByteArray();
        QTest::newRow("search trimmed")
            << anyAgent << none << none << none << QStringLiteral("  fix tests\n")
            << QByteArray(R"({"clientType":null,"host":null,"projectId":null,"prompt":"fix tests","pwd":null,"since":null,"until":null})");
        // The enum goes out as its wire text: codex as "codex", and in the last row claudeCode as
        // "claude_code".
        QTest::newRow("agent")
            << std::optional(AICodeClientType::codex) << none << none << none << QString()
            << QByteArray(R"({"clientType":"codex","host":null,"projectId":null,"prompt":null,"pwd":null,"since":null,"until":null})");
        QTest::newRow("host and path")
            << anyAgent << none << std::optional(QStringLiteral("atlas")) << std::optional(QStringLiteral("/src/app"))
            << QString()
            << QByteArray(R"({"clientType":null,"host":"atlas","projectId":null,"prompt":null,"pwd":"/src/app","since":null,"until":null})");
        // A project replaces the host and path filters.
        QTest::newRow("project drops host and path")
            << std::optional(AICodeClientType::claudeCode) << std::optional(QStringLiteral("p-7"))
            << std::optional(QStringLiteral("atlas")) << std::optional(QStringLiteral("/src")) << QString()
            << QByteArray(R"({"clientType":"claude_code","host":null,"projectId":"p-7","prompt":null,"pwd":null,"since":null,"until":null})");
    }

    void sessionFilter()
    {
        QFETCH(std::optional<AICodeClientType>, agent);
        QFETCH(std::optional<QString>, projectId);
        QFETCH(std::optional<QString>, host);
        QFETCH(std::optional<QString>, path);
        QFETCH(QString, search);
        QFETCH(QByteArray, expected);

        // The braces build the builder's options in the order agent, project, host, path, search.
        const Nullable<AICodeSessionFilter> filter =
            ActivityInputs::sessionFilter({agent, projectId, host, path, search});
        if (expected.isEmpty()) {
            QVERIFY(filter.isNull());
            return;
        }
        QVERIFY(filter.hasValue());
        // since and until are null in every row because the builder receives no time bounds here.
        QCOMPARE(json(filter.value().toJson()), expected);
    }

    void sessionOrder()
    {
        // The boolean is the ascending flag: false gives DESC and true gives ASC, while the column
        // name is sent in upper case.
        QCOMPARE(json(ActivityInputs::sessionOrder(SessionSortColumn::cost, false).toJson()),
                 QByteArray(R"({"direction":"DESC","field":"COST"})"));
        QCOMPARE(json(ActivityInputs::sessionOrder(SessionSortColumn::duration, true).toJson()),
                 QByteArray(R"({"direction":"ASC","field":"DURATION"})"));
    }

    void teamInputs()
    {
        // Names and slogans are trimmed; an empty slogan is sent as an empty string rather than
        // null, and avatar is null in both rows.
        QCOMPARE(json(createTeamInput(QStringLiteral("  Platform\n"), QString()).toJson()),
                 QByteArray(R"({"avatar":null,"name":"Platform","slogan":""})"));
        QCOMPARE(json(createTeamInput(QStringLiteral("Infra"), QStringLiteral(" ship it \n")).toJson()),
                 QByteArray(R"({"avatar":null,"name":"Infra","slogan":"ship it"})"));
        // The address is trimmed of the tab, spaces and line break, and the team id goes out as a
        // JSON number.
        QCOMPARE(json(inviteToTeamInput(12, QStringLiteral("\t ada@orvella.dev \n")).toJson()),
                 QByteArray(R"({"email":"ada@orvella.dev","teamId":12})"));
    }

    void privateProfile_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("isPrivate");
        // Matching is case-sensitive: the lower-case phrases mark a private profile, while "Not
        // Allowed" and a server error text do not.
        QTest::newRow("not allowed") << QStringLiteral("viewing this user is not allowed") << true;
        QTest::newRow("privacy") << QStringLiteral("blocked by privacy settings") << true;
        QTest::newRow("case matters") << QStringLiteral("Not Allowed") << false;
        QTest::newRow("other failure") << QStringLiteral("Server error (500)") << false;
    }

    void privateProfile()
    {
        QFETCH(QString, description);
        QFETCH(bool, isPrivate);
        QCOMPARE(isPrivateProfileFailure(description), isPrivate);
    }
};

QTEST_GUILESS_MAIN(tst_ActivityInputs)
#include "tst_ActivityInputs.moc"
