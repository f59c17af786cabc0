/*
 * Checks TokenizedSearchState on its own, with no widgets. It covers token identity and display,
 * how insert orders tokens and drives out conflicting ones, how commitText turns kind:value words
 * of the text into tokens, and removeLastToken. A token's id is kind:value, while its display text
 * uses the label when there is one. sessionsState sets up the exclusive and single-value rules for
 * Project and Host that the conflict tests depend on.
 */
#include "UI/TokenizedSearchState.h"

#include <QTest>

using Kind = SearchToken::Kind;

namespace {
// Builds a token whose label defaults to none.
SearchToken token(Kind kind, const QString &value, std::optional<QString> label = std::nullopt)
{
    return SearchToken{kind, value, std::move(label)};
}

// Lists the token ids in order, so the tests compare order as well as content.
QStringList ids(const TokenizedSearchState &state)
{
    QStringList result;
    for (const SearchToken &t : state.tokens)
        result.append(t.id());
    return result;
}

TokenizedSearchState sessionsState()
{
    TokenizedSearchState state;
    // With both lists set to Project and Host, at most one token of either kind remains: a new
    // project or host token drives out any earlier project or host token.
    state.exclusiveKinds = {Kind::Project, Kind::Host};
    state.singleValueKinds = {Kind::Project, Kind::Host};
    return state;
}
} // namespace

class tst_TokenizedSearchState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenIdentityAndDisplay()
    {
        const SearchToken labelled = token(Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server"));
        QCOMPARE(labelled.id(), QStringLiteral("project:1f3c"));
        QCOMPARE(labelled.displayText(), QStringLiteral("project:api-server"));
        QCOMPARE(token(Kind::Host, QStringLiteral("build-01")).displayText(), QStringLiteral("host:build-01"));
        // Same identity, different label: not equal.
        QVERIFY(labelled != token(Kind::Project, QStringLiteral("1f3c")));
        // kindFromRawValue is case-sensitive: status parses and Project does not. commitText
        // below, by contrast, accepts keys in any case.
        QCOMPARE(SearchToken::kindFromRawValue(QStringLiteral("status")), std::optional(Kind::Status));
        QCOMPARE(SearchToken::kindFromRawValue(QStringLiteral("Project")), std::nullopt);
        // systemImage maps a kind to an icon name, here Host to desktopcomputer.
        QCOMPARE(SearchToken::systemImage(Kind::Host), QStringLiteral("desktopcomputer"));
    }

    void reinsertingMovesTokenToEndWithNewLabel()
    {
        TokenizedSearchState state;
        // Reinserting the same id removes the earlier token and appends the new one. So project:p1
        // moves after host:a and keeps only the new label.
        state.insert(token(Kind::Project, QStringLiteral("p1"), QStringLiteral("old")));
        state.insert(token(Kind::Host, QStringLiteral("a")));
        state.insert(token(Kind::Project, QStringLiteral("p1"), QStringLiteral("new")));
        QCOMPARE(ids(state), (QStringList{QStringLiteral("host:a"), QStringLiteral("project:p1")}));
        QCOMPARE(state.tokens.back().label, std::optional(QStringLiteral("new")));
    }

    void withoutRulesTokensAccumulate()
    {
        TokenizedSearchState state;
        // With no rules, tokens of one kind stack up in insertion order. values returns a kind's
        // values in that order, and an empty list for a kind that has no token.
        state.insert(token(Kind::Host, QStringLiteral("a")));
        state.insert(token(Kind::Host, QStringLiteral("b")));
        state.insert(token(Kind::Program, QStringLiteral("git")));
        QCOMPARE(ids(state), (QStringList{QStringLiteral("host:a"), QStringLiteral("host:b"), QStringLiteral("program:git")}));
        QCOMPARE(state.values(Kind::Host), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(state.values(Kind::Shell), QStringList{});
    }

    void exclusiveAndSingleValueKindsDriveOutConflicts()
    {
        TokenizedSearchState state = sessionsState();
        state.insert(token(Kind::Program, QStringLiteral("git")));
        state.insert(token(Kind::Project, QStringLiteral("p1")));
        state.insert(token(Kind::Shell, QStringLiteral("zsh")));
        state.insert(token(Kind::Host, QStringLiteral("h1")));
        state.insert(token(Kind::Status, QStringLiteral("0")));
        // Trace: host:h1 drives out project:p1, then project:p2 drives out host:h1. The program,
        // shell and status tokens are untouched and keep their order.
        state.insert(token(Kind::Project, QStringLiteral("p2")));
        QCOMPARE(ids(state), (QStringList{QStringLiteral("program:git"), QStringLiteral("shell:zsh"),
                                         QStringLiteral("status:0"), QStringLiteral("project:p2")}));
    }

    void commitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokenIds");
        QTest::addColumn<QString>("remaining");

        // Keys match in any case and are stored in lower case, while values keep their case. Plain
        // words stay as text.
        QTest::newRow("keys any case") << "PROJECT:x status:0 hello" << QStringList{"project:x", "status:0"} << "hello";
        QTest::newRow("value keeps case and colons") << "Project:api fix host:a:b" << QStringList{"project:api", "host:a:b"} << "fix";
        // A word becomes a token only with a known key and a non-empty value. An empty key, an
        // empty value, only colons, or an unknown key such as owner leaves the whole text
        // unchanged.
        QTest::newRow("not tokens") << "project: :x : ::project owner:me x" << QStringList{} << "project: :x : ::project owner:me x";
        // Leading colons before the key are dropped, while colons inside the value are kept, as in
        // host:a::b.
        QTest::newRow("leading colon skipped") << ":project:x" << QStringList{"project:x"} << "";
        QTest::newRow("leading colons skipped") << "::host:a::b y" << QStringList{"host:a::b"} << "y";
        // Once the leading colon is skipped, status has an empty value, so nothing commits and the
        // text keeps its colons.
        QTest::newRow("empty value after leading colon") << ":status:" << QStringList{} << ":status:";
        // The remaining text is trimmed and rejoined with single spaces, so runs of blanks
        // collapse.
        QTest::newRow("blanks normalised") << "  ls   -la  " << QStringList{} << "ls -la";
        // Only spaces split words, so a tab stays inside the value.
        QTest::newRow("tabs are no separators") << "host:a\tb" << QStringList{"host:a\tb"} << "";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }

    void commitText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokenIds);
        QFETCH(QString, remaining);

        TokenizedSearchState state;
        state.text = text;
        state.commitText();
        QCOMPARE(ids(state), tokenIds);
        QCOMPARE(state.text, remaining);
        // Tokens made from text never carry a label.
        for (const SearchToken &t : state.tokens)
            QCOMPARE(t.label, std::nullopt);
    }

    void commitTextAppliesRulesWordByWord()
    {
        TokenizedSearchState state = sessionsState();
        // Each word is inserted in turn under the rules. project:a goes in, host:b drives it out,
        // then project:c drives out host:b, leaving only project:c.
        state.text = QStringLiteral("project:a host:b project:c");
        state.commitText();
        QCOMPARE(ids(state), QStringList{QStringLiteral("project:c")});
    }

    void backspaceRemovesLastToken()
    {
        TokenizedSearchState state;
        // removeLastToken returns false on an empty state and true once it has removed a token.
        QVERIFY(!state.removeLastToken());
        state.insert(token(Kind::Host, QStringLiteral("a")));
        state.insert(token(Kind::Host, QStringLiteral("b")));
        QVERIFY(state.removeLastToken());
        QCOMPARE(ids(state), QStringList{QStringLiteral("host:a")});
    }
};

// QTEST_GUILESS_MAIN is enough here because no widget is created.
QTEST_GUILESS_MAIN(tst_TokenizedSearchState)
#include "tst_TokenizedSearchState.moc"
