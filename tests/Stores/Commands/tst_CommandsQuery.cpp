/*
 * Tests CommandsQuery, the user's search over command history, and parseExitStatusToken.
 * commandFilter() turns a query into the JSON filter sent to the service. The tests compare the
 * compact JSON of that filter with one built by expected(), which starts from the eight lists the
 * filter always carries and puts in any list or key that a row sets. Other rows check when a query
 * counts as empty, that equality depends on list order and the exact text, and which tokens the
 * exit-status parser accepts.
 */
#include "Stores/Commands/CommandsQuery.h"
#include "OptionalMetaTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Registering the type lets whole queries serve as data columns.
Q_DECLARE_METATYPE(CommandsQuery)

namespace CommandsQueryTests {

namespace {

QString filterJson(const CommandsQuery &query)
{
    // Compact output of a QJsonObject lists keys sorted, so this string and the one from
    // expected() compare key for key whatever the insertion order.
    return QString::fromUtf8(QJsonDocument(query.commandFilter().toJson()).toJson(QJsonDocument::Compact));
}

// The eight lists sent empty by every filter, with the given lists and optional keys in place.
QString expected(const QJsonObject &overrides)
{
    QJsonObject filter{{"shell", QJsonArray()},    {"sessionId", QJsonArray()}, {"mainCommand", QJsonArray()},
                       {"hostname", QJsonArray()}, {"username", QJsonArray()},  {"ip", QJsonArray()},
                       {"result", QJsonArray()},   {"time", QJsonArray()}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        filter.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(filter).toJson(QJsonDocument::Compact));
}

// The arguments follow the aggregate order of CommandsQuery: text, programs, hostnames, shells,
// exit codes.
CommandsQuery queryOf(QString text, QStringList programs = {}, QStringList hostnames = {}, QStringList shells = {},
                      std::vector<qint64> codes = {})
{
    return CommandsQuery{std::move(text), std::move(programs), std::move(hostnames), std::move(shells),
                         std::move(codes)};
}

} // namespace

class tst_CommandsQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandFilter_data();
    void commandFilter();
    void isEmpty_data();
    void isEmpty();
    void listOrderMatters();
    void parseExitStatusToken_data();
    void parseExitStatusToken();
};

void tst_CommandsQuery::commandFilter_data()
{
    QTest::addColumn<CommandsQuery>("query");
    QTest::addColumn<QString>("json");
    QTest::newRow("empty query") << CommandsQuery{} << expected({});
    // Text that trims to nothing adds no command key; otherwise only its ends are trimmed and
    // inner spacing is kept.
    QTest::newRow("blank text leaves command out") << queryOf(QStringLiteral("  \n ")) << expected({});
    QTest::newRow("text trimmed, inner spaces kept")
        << queryOf(QStringLiteral("  git  commit \n")) << expected({{"command", "git  commit"}});
    QTest::newRow("shells in order, case kept")
        << queryOf({}, {}, {}, {QStringLiteral("bash"), QStringLiteral("zsh")})
        << expected({{"shell", QJsonArray{"bash", "zsh"}}});
    QTest::newRow("every list")
        << queryOf(QStringLiteral("log"), {QStringLiteral("git"), QStringLiteral("make")},
                   {QStringLiteral("devbox-01")}, {QStringLiteral("fish")}, {0, 127})
        << expected({{"mainCommand", QJsonArray{"git", "make"}}, {"hostname", QJsonArray{"devbox-01"}},
                     {"shell", QJsonArray{"fish"}}, {"result", QJsonArray{0, 127}}, {"command", "log"}});
    // An exit code that does not fit an Int never reaches the wire.
    QTest::newRow("codes beyond 32 bits dropped")
        << queryOf({}, {}, {}, {}, {4294967296LL, -1, 2147483647LL, -2147483649LL})
        << expected({{"result", QJsonArray{-1, 2147483647}}});
}

void tst_CommandsQuery::commandFilter()
{
    QFETCH(CommandsQuery, query);
    QTEST(filterJson(query), "json");
}

void tst_CommandsQuery::isEmpty_data()
{
    QTest::addColumn<CommandsQuery>("query");
    QTest::addColumn<bool>("isEmpty");
    QTest::newRow("initial") << CommandsQuery{} << true;
    // Whitespace alone does not make a query non-empty; any list entry, even exit code 0, does.
    QTest::newRow("spaces and a line break") << queryOf(QStringLiteral(" \n ")) << true;
    QTest::newRow("text") << queryOf(QStringLiteral("g")) << false;
    QTest::newRow("program") << queryOf({}, {QStringLiteral("git")}) << false;
    QTest::newRow("host") << queryOf({}, {}, {QStringLiteral("h")}) << false;
    QTest::newRow("shell") << queryOf({}, {}, {}, {QStringLiteral("zsh")}) << false;
    QTest::newRow("exit code") << queryOf({}, {}, {}, {}, {0}) << false;
}

void tst_CommandsQuery::isEmpty()
{
    QFETCH(CommandsQuery, query);
    QTEST(query.isEmpty(), "isEmpty");
}

void tst_CommandsQuery::listOrderMatters()
{
    const CommandsQuery a = queryOf({}, {QStringLiteral("git"), QStringLiteral("make")});
    const CommandsQuery b = queryOf({}, {QStringLiteral("make"), QStringLiteral("git")});
    // Queries compare their lists in order, so the same programs in another order are a different
    // query.
    QVERIFY(!(a == b));
    QVERIFY(a == queryOf({}, {QStringLiteral("git"), QStringLiteral("make")}));
    // The text is compared as typed, not trimmed.
    QVERIFY(!(queryOf(QStringLiteral("git")) == queryOf(QStringLiteral("git "))));
}

void tst_CommandsQuery::parseExitStatusToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("code");
    const std::optional<qint64> none;
    // Each of these three words maps to exit code 0.
    QTest::newRow("Success") << "Success" << std::optional<qint64>(0);
    QTest::newRow("OK") << "OK" << std::optional<qint64>(0);
    QTest::newRow("SUCCEEDED") << "SUCCEEDED" << std::optional<qint64>(0);
    QTest::newRow("127") << "127" << std::optional<qint64>(127);
    // A leading + or − is accepted; any sign not followed by digits is rejected.
    QTest::newRow("+2") << "+2" << std::optional<qint64>(2);
    QTest::newRow("-1") << "-1" << std::optional<qint64>(-1);
    QTest::newRow("0") << "0" << std::optional<qint64>(0);
    // The largest qint64 still parses, one more overflows and gives no code, while commandFilter
    // later drops anything beyond 32 bits.
    QTest::newRow("64-bit") << "9223372036854775807" << std::optional<qint64>(9223372036854775807LL);
    QTest::newRow("beyond 64 bits") << "9223372036854775808" << none;
    QTest::newRow("lone +") << "+" << none;
    QTest::newRow("lone -") << "-" << none;
    QTest::newRow("fraction") << "1.5" << none;
    QTest::newRow("trailing letter") << "12a" << none;
    QTest::newRow("empty") << "" << none;
    // The token is not trimmed, fractions and trailing letters fail, and only ASCII digits count
    // as digits.
    QTest::newRow("leading space") << " 12" << none;
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << none;
}

void tst_CommandsQuery::parseExitStatusToken()
{
    QFETCH(QString, text);
    QTEST(::parseExitStatusToken(text), "code");
}

} // namespace CommandsQueryTests

using CommandsQueryTests::tst_CommandsQuery;

QTEST_GUILESS_MAIN(tst_CommandsQuery)
#include "tst_CommandsQuery.moc"
