/*
 * Checks the shell tokenizer and the document highlighter built on it. Each expected result is
 * written as "type:text" runs joined by "|", one letter per token type from typeCode, so a failing
 * row prints where splitting or classification went wrong. Further tests check that tokens lose no
 * characters, that a combining accent stays inside its word, and that a string opened on one
 * document line keeps its colour on the next.
 */
#include "UI/BashSyntaxHighlighter.h"
#include "UI/ShellSyntaxHighlighter.h"

#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

using BashSyntaxHighlighter::Token;
using Type = BashSyntaxHighlighter::TokenType;

Q_DECLARE_METATYPE(QList<Token>)

namespace {

char typeCode(Type type)
{
    switch (type) {
    case Type::plain: return 'p';
    case Type::comment: return '#';
    case Type::string: return 's';
    case Type::keyword: return 'k';
    case Type::variable: return 'v';
    case Type::number: return 'n';
    case Type::op: return 'o';
    case Type::command: return 'c';
    }
    // Reached only for a value outside the listed enumerators, which then shows as "?" in the run
    // text instead of stopping the test.
    return '?';
}

// Runs written as "type:text|type:text" so that a failing row shows where it went wrong.
QString describe(const QList<Token> &tokens)
{
    QStringList runs;
    for (const Token &token : tokens)
        runs.append(QString(QLatin1Char(typeCode(token.type))) + QLatin1Char(':') + token.text);
    return runs.join(QLatin1Char('|'));
}

} // namespace

class tst_BashSyntaxHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenize_data();
    void tokenize();
    void keepsEveryCharacter();
    void combiningMarksStayInOneWord();
    void documentHighlighterColoursRunsAcrossLines();
};

void tst_BashSyntaxHighlighter::tokenize_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("runs");
    // Only the first word is marked as a command; the rest of the line up to an operator stays one
    // plain run.
    QTest::newRow("command and arguments") << "ls -la ~/src" << "c:ls|p: -la ~/src";
    // Escaped quotes stay inside the double-quoted string, and "&&" starts a new command, so "npm"
    // is marked as a command again.
    QTest::newRow("escaped quotes in a message")
        << R"(git commit -m "fix \"quoted\" bug" && npm test)"
        << R"(c:git|p: commit -m |s:"fix \"quoted\" bug"|p: |o:&&|p: |c:npm|p: test)";
    QTest::newRow("variables and comment") << "echo $HOME ${PATH} $1 $? # note"
                                           << "c:echo|p: |v:$HOME|p: |v:${PATH}|p: |v:$1|p: |v:$?|p: |#:# note";
    // A "#" starts a comment only at the start of a word; inside "a#b" it is plain text.
    QTest::newRow("hash inside a word") << "echo a#b" << "c:echo|p: a#b";
    // After a keyword the next word is not taken as a command, so "echo" after "do" stays plain,
    // unlike after "&&".
    QTest::newRow("keywords set the command flag") << "for f in *.txt; do echo $f; done"
                                                   << "k:for|p: f |k:in|p: *.txt|o:;|p: |k:do|p: echo |v:$f|o:;|p: |k:done";
    // "<<" and ">" are operators, while the heredoc word "EOF" stays plain.
    QTest::newRow("redirections") << "cat <<EOF > out.txt" << "c:cat|p: |o:<<|p:EOF |o:>|p: out.txt";
    QTest::newRow("adjacent strings merge") << "echo 'it''s'" << "c:echo|p: |s:'it''s'";
    QTest::newRow("unterminated quote") << "echo \"open" << "c:echo|p: |s:\"open";
    QTest::newRow("unterminated brace") << "echo ${HOME" << "c:echo|p: |v:${HOME";
    QTest::newRow("comment to the end") << "# all of it" << "#:# all of it";
    QTest::newRow("comment ends at line break") << "ls # a\npwd" << "c:ls|p: |#:# a|p:\n|c:pwd";
    QTest::newRow("only blanks") << "   " << "p:   ";
    QTest::newRow("true is a keyword") << "true" << "k:true";
    QTest::newRow("capitalised If is a command") << "If x" << "c:If|p: x";
    QTest::newRow("keyword then plain") << "if test -f x" << "k:if|p: test -f x";
    // A positional variable takes one digit: "$10" splits into variable "$1" and number "0".
    QTest::newRow("dollar digit then number") << "echo $10" << "c:echo|p: |v:$1|n:0";
    QTest::newRow("lone dollar") << "echo $ $" << "c:echo|p: $ $";
    // "|" and "||" both start a new command; after "||", "true" is still marked as a keyword.
    QTest::newRow("pipe starts a new command") << "ps aux | grep x || true"
                                               << "c:ps|p: aux |o:||p: |c:grep|p: x |o:|||p: |k:true";
    QTest::newRow("numbers outside words") << "sleep 10" << "c:sleep|p: |n:10";
    QTest::newRow("digits inside a word") << "python3 x" << "c:python3|p: x";
    // A backslash inside single quotes does not escape, so the quote after it closes the string.
    QTest::newRow("single quotes do not escape") << R"(echo 'a\' b)" << R"(c:echo|p: |s:'a\'|p: b)";
}

void tst_BashSyntaxHighlighter::tokenize()
{
    QFETCH(QString, command);
    QTEST(describe(BashSyntaxHighlighter::highlight(command)), "runs");
}

void tst_BashSyntaxHighlighter::keepsEveryCharacter()
{
    QVERIFY(BashSyntaxHighlighter::highlight(QString()).isEmpty());
    const QString script = QStringLiteral("for i in 1 2; do\n  echo \"$i\" >> log # \"x\n done &\n${a");
    QString joined;
    for (const Token &token : BashSyntaxHighlighter::highlight(script))
        joined += token.text;
    // Joining every token's text must give back the script exactly, newlines and the unterminated
    // brace included, just as empty input gives no tokens.
    QCOMPARE(joined, script);
}

void tst_BashSyntaxHighlighter::combiningMarksStayInOneWord()
{
    // "e" with a combining acute accent is one letter, so the word is not split at the mark.
    const QString word = QStringLiteral("cafe\u0301 x");
    QCOMPARE(describe(BashSyntaxHighlighter::highlight(word)), QStringLiteral("c:cafe\u0301|p: x"));
}

void tst_BashSyntaxHighlighter::documentHighlighterColoursRunsAcrossLines()
{
    QTextDocument document;
    ShellSyntaxHighlighter highlighter(&document);
    document.setPlainText(QStringLiteral("echo \"one\ntwo\" # c"));
    // A document replaced wholesale is highlighted again on request, as the code block does.
    highlighter.rehighlight();
    const auto stringColour = BashSyntaxHighlighter::color(Type::string)->resolved(false);
    const QList<QTextLayout::FormatRange> second = document.lastBlock().layout()->formats();
    // The string opened on the first line still colours the start of the second.
    QVERIFY(!second.isEmpty());
    QCOMPARE(second.first().start, 0);
    // The string carried over from the first block closes at the quote after "two", four
    // characters in, which needs block state passed across lines.
    QCOMPARE(second.first().length, 4);
    QCOMPARE(second.first().format.foreground().color(), stringColour);
    // Plain tokens get no colour: color returns an empty optional for them.
    QVERIFY(!BashSyntaxHighlighter::color(Type::plain));
}

QTEST_MAIN(tst_BashSyntaxHighlighter)
#include "tst_BashSyntaxHighlighter.moc"
