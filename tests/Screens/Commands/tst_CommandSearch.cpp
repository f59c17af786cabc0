/*
 * Tests the free functions of CommandSearch, which turn typed text and search tokens into labels,
 * suggestions and queries. Two fixtures stand in for loaded data: hosts() feeds host labels and
 * host suggestions, and topCommands() feeds program suggestions. The later tests check both
 * directions between tokens and CommandsQuery, and check that a query rebuilt from its own search
 * state equals the query it came from.
 */
#include "Screens/Commands/CommandSearch.h"

#include "App/Navigation/FilterSeeds.h"

#include <QTest>

// QTest data columns of type SearchToken need the type registered as a metatype.
Q_DECLARE_METATYPE(SearchToken)

namespace CommandSearchTests {

using namespace CommandSearch;

namespace {

// The hostname maya-mbp.local appears twice, so the tests can show that the first alias wins.
// devbox-01's alias equals its hostname, and mac-mini has an empty alias; both are cases where
// only the hostname is shown.
HostList hosts()
{
    auto host = [](const char *hostname, const char *alias) {
        return HostsData::HostEdge(QJsonObject{{"hostname", hostname}, {"alias", alias}});
    };
    return {host("maya-mbp.local", "MacBook Pro"), host("devbox-01", "devbox-01"), host("build-01", "build"),
            host("maya-mbp.local", "Other"), host("mac-mini", "")};
}

// Of the four programs, only k1ctl contains a "1", which lets the "1" suggestion row show programs
// ranked ahead of hosts and statuses.
QList<TopCommandData> topCommands()
{
    QList<TopCommandData> list;
    for (const char *program : {"git", "cmake", "k1ctl", "docker"})
        list.append(TopCommandData{program, program, 10, 0, 0});
    return list;
}

// The label defaults to none, and a token with no label compares unequal to one that carries a
// label.
SearchToken token(SearchToken::Kind kind, const QString &value, std::optional<QString> label = std::nullopt)
{
    return SearchToken{kind, value, std::move(label)};
}

// displayText shows the label where one exists, so exit 0 reads "status:success".
QStringList displayTexts(const std::vector<SearchToken> &tokens)
{
    QStringList texts;
    for (const SearchToken &t : tokens)
        texts.append(t.displayText());
    return texts;
}

// id is built from kind and value and ignores the label, so exit 0 is "status:0" here.
QStringList ids(const std::vector<SearchToken> &tokens)
{
    QStringList texts;
    for (const SearchToken &t : tokens)
        texts.append(t.id());
    return texts;
}

} // namespace

class tst_CommandSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatusLabel_data();
    void exitStatusLabel();
    void hostDisplayLabel_data();
    void hostDisplayLabel();
    void suggestions_data();
    void suggestions();
    void suggestionsSkipTokensInTheField();
    void normalizedToken_data();
    void normalizedToken();
    void queryFromTokens();
    void searchStateFromQuery();
    void seededSearchState();
    void selectedTokenValues();
};

void tst_CommandSearch::exitStatusLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << "0" << "Success";
    // A leading plus sign still parses as 0.
    QTest::newRow("+0") << "+0" << "Success";
    QTest::newRow("1") << "1" << "Exit 1 (error)";
    QTest::newRow("2") << "2" << "Exit 2 (misuse)";
    QTest::newRow("126") << "126" << "Exit 126 (not executable)";
    QTest::newRow("127") << "127" << "Exit 127 (not found)";
    QTest::newRow("130") << "130" << "Exit 130 (interrupted)";
    QTest::newRow("137") << "137" << "Exit 137 (killed)";
    QTest::newRow("143") << "143" << "Exit 143 (terminated)";
    // A code with no known meaning gets only its number.
    QTest::newRow("3") << "3" << "Exit 3";
    QTest::newRow("-1") << "-1" << "Exit -1";
    QTest::newRow("word") << "success" << "success";
    QTest::newRow("empty") << "" << "";
    // A value too large for 64 bits does not parse, so it comes back as typed, like a word.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << "99999999999999999999";
}

void tst_CommandSearch::exitStatusLabel()
{
    QFETCH(QString, text);
    QTEST(CommandSearch::exitStatusLabel(text), "label");
}

void tst_CommandSearch::hostDisplayLabel_data()
{
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("label");
    QTest::newRow("distinct alias, first match wins") << "maya-mbp.local" << "MacBook Pro (maya-mbp.local)";
    QTest::newRow("alias equals hostname") << "devbox-01" << "devbox-01";
    QTest::newRow("empty alias") << "mac-mini" << "mac-mini";
    QTest::newRow("unknown host") << "elsewhere" << "elsewhere";
}

void tst_CommandSearch::hostDisplayLabel()
{
    QFETCH(QString, hostname);
    QTEST(CommandSearch::hostDisplayLabel(hostname, hosts()), "label");
}

void tst_CommandSearch::suggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("only spaces") << "   " << QStringList();
    // maya-mbp.local is listed once. An alias that differs from its hostname is shown as "alias
    // (hostname)", e.g. "build (build-01)".
    QTest::newRow("every host for host:")
        << "host:"
        << QStringList{"host:MacBook Pro (maya-mbp.local)", "host:devbox-01", "host:build (build-01)", "host:mac-mini"};
    QTest::newRow("kind and query ignore case")
        << "HOST:Mac" << QStringList{"host:MacBook Pro (maya-mbp.local)", "host:mac-mini"};
    // "succ" matches the label of exit 0, not its value.
    QTest::newRow("success by its label") << "succ" << QStringList{"status:success"};
    QTest::newRow("programs first, at most twelve")
        << "1"
        << QStringList{"program:k1ctl", "host:devbox-01", "host:build (build-01)", "status:1",
                       "status:126",    "status:127",     "status:130",            "status:137",
                       "status:143"};
    QTest::newRow("no project candidates") << "project:x" << QStringList();
    // The colons in front of the key are dropped before "shell" is read as a kind.
    QTest::newRow("leading colons skipped") << "::shell:" << QStringList{"shell:zsh", "shell:bash", "shell:fish"};
    QTest::newRow("unknown key is plain text") << "colour:" << QStringList();
}

void tst_CommandSearch::suggestions()
{
    QFETCH(QString, text);
    QTEST(displayTexts(CommandSearch::suggestions(text, {}, topCommands(), hosts())), "shown");
}

void tst_CommandSearch::suggestionsSkipTokensInTheField()
{
    const std::vector<SearchToken> inField{token(SearchToken::Kind::Shell, QStringLiteral("zsh")),
                                           token(SearchToken::Kind::Status, QStringLiteral("success"))};
    // status:success differs from status:0, so exit code 0 is still offered.
    QCOMPARE(ids(CommandSearch::suggestions(QStringLiteral("shell:"), inField, {}, {})),
             (QStringList{"shell:bash", "shell:fish"}));
    // Exit code 130 is offered because its text contains the typed "0". Codes 1, 126, 127, 137 and
    // 143 do not contain it, so they are not offered.
    QCOMPARE(ids(CommandSearch::suggestions(QStringLiteral("status:0"), inField, {}, {})),
             (QStringList{"status:0", "status:130"}));

    QList<TopCommandData> many;
    for (int i = 0; i < 20; ++i)
        many.append(TopCommandData{QStringLiteral("p%1").arg(i), QStringLiteral("p%1").arg(i), 1, 0, 0});
    // All 20 programs match "p", so the result is cut to twelve.
    QCOMPARE(CommandSearch::suggestions(QStringLiteral("p"), {}, many, {}).size(), size_t(12));
}

void tst_CommandSearch::normalizedToken_data()
{
    QTest::addColumn<SearchToken>("in");
    QTest::addColumn<SearchToken>("out");
    using K = SearchToken::Kind;
    // The word "OK" becomes exit code 0 and takes the label "success".
    QTest::newRow("status word") << token(K::Status, "OK") << token(K::Status, "0", QStringLiteral("success"));
    QTest::newRow("status sign") << token(K::Status, "+127") << token(K::Status, "127");
    // A value that cannot be read as a status keeps its value and its label unchanged.
    QTest::newRow("unreadable status kept") << token(K::Status, "abc", QStringLiteral("x"))
                                            << token(K::Status, "abc", QStringLiteral("x"));
    // A shell name is lower-cased and its label is dropped.
    QTest::newRow("shell lower-cased") << token(K::Shell, "ZSH", QStringLiteral("Z")) << token(K::Shell, "zsh");
    QTest::newRow("host gets its label") << token(K::Host, "build-01")
                                         << token(K::Host, "build-01", QStringLiteral("build (build-01)"));
    // A host with no distinct alias loses any label it carried.
    QTest::newRow("host without alias") << token(K::Host, "mac-mini", QStringLiteral("stale"))
                                        << token(K::Host, "mac-mini");
    QTest::newRow("program unchanged") << token(K::Program, "Git") << token(K::Program, "Git");
}

void tst_CommandSearch::normalizedToken()
{
    QFETCH(SearchToken, in);
    QFETCH(SearchToken, out);
    QCOMPARE(CommandSearch::normalizedToken(in, hosts()), out);
}

void tst_CommandSearch::queryFromTokens()
{
    using K = SearchToken::Kind;
    // The text passes through untrimmed. Programs keep their duplicates, "success" becomes 0,
    // "abc" is dropped, shells are lower-cased, and the host label is ignored.
    const CommandsQuery q = CommandSearch::query(
        QStringLiteral(" log "),
        {token(K::Project, "p"), token(K::Status, "success"), token(K::Host, "h1", QStringLiteral("Alias (h1)")),
         token(K::Shell, "ZSH"), token(K::Program, "git"), token(K::Status, "abc"), token(K::Status, "127"),
         token(K::Program, "git")});
    QCOMPARE(q.text, QStringLiteral(" log "));
    QCOMPARE(q.programs, (QStringList{"git", "git"}));
    QCOMPARE(q.hostnames, QStringList{"h1"});
    QCOMPARE(q.shells, QStringList{"zsh"});
    QCOMPARE(q.exitCodes, (std::vector<qint64>{0, 127}));
}

void tst_CommandSearch::searchStateFromQuery()
{
    // The aggregate order is text, programs, hostnames, shells, exit codes.
    const CommandsQuery q{QStringLiteral("x"), {"git", "git"}, {"h1"}, {"bash"}, {0, 3}};
    const TokenizedSearchState state = CommandSearch::searchState(q);
    QCOMPARE(state.text, QStringLiteral("x"));
    // Tokens come out grouped by kind in the order program, host, shell, status, and exit 0 shows
    // as success.
    QCOMPARE(displayTexts(state.tokens),
             (QStringList{"program:git", "program:git", "host:h1", "shell:bash", "status:success", "status:3"}));
    QVERIFY(state.exclusiveKinds.empty() && state.singleValueKinds.empty());
    // The state shows the query it came from.
    QCOMPARE(CommandSearch::query(state.text, state.tokens), q);
}

void tst_CommandSearch::seededSearchState()
{
    // Each field that is set adds one token, and the shell is lower-cased the same way as a typed
    // token.
    CommandsFilterSeed seed;
    seed.program = QStringLiteral("git");
    seed.host = QStringLiteral("devbox-01");
    seed.shell = QStringLiteral("ZSH");
    seed.exitStatus = 0;
    const TokenizedSearchState state = CommandSearch::seededSearchState(seed);
    QCOMPARE(state.text, QString());
    QCOMPARE(displayTexts(state.tokens),
             (QStringList{"program:git", "host:devbox-01", "shell:zsh", "status:success"}));
    // A seed with no fields set yields no tokens.
    QCOMPARE(ids(CommandSearch::seededSearchState(CommandsFilterSeed{}).tokens), QStringList());
}

void tst_CommandSearch::selectedTokenValues()
{
    using K = SearchToken::Kind;
    // Values are normalized before they are collected. "ok" and "+0" both give "0", so the set
    // holds it once. "abc" is left out, and the host "Mac" keeps its case.
    const std::vector<SearchToken> tokens{token(K::Status, "ok"), token(K::Status, "+0"), token(K::Status, "abc"),
                                          token(K::Status, "127"), token(K::Shell, "ZSH"), token(K::Host, "Mac")};
    QCOMPARE(CommandSearch::selectedTokenValues(K::Status, tokens), (QSet<QString>{"0", "127"}));
    QCOMPARE(CommandSearch::selectedTokenValues(K::Shell, tokens), QSet<QString>{"zsh"});
    QCOMPARE(CommandSearch::selectedTokenValues(K::Host, tokens), QSet<QString>{"Mac"});
    QCOMPARE(CommandSearch::selectedTokenValues(K::Program, tokens), QSet<QString>());
}

} // namespace CommandSearchTests

using CommandSearchTests::tst_CommandSearch;

// Only free functions are tested, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_CommandSearch)
#include "tst_CommandSearch.moc"
