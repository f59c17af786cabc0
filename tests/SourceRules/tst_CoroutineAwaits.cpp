#include "SourceFiles.h"

#include <QRegularExpression>
#include <QTest>

// g++ 12 gets the lifetime of a closure made inside a `co_await` expression wrong: the coroutine
// frame keeps owning what the lambda (or a bound call) captured and destroys it again after the
// awaited task has, which AddressSanitizer reported twice (a remote picture's bytes, a saved
// model text). The task is made in a statement of its own and awaited after it:
//     QCoro::Task<bool> saving = m_save.run([this] { … });
//     co_return co_await std::move(saving);
// This reads every source for a lambda or a bound call inside a co_await expression.
namespace CoroutineAwaitsTests {

// The code with comments and the contents of string and character literals blanked out, so that
// neither a bracket nor a "co_await" in them counts; line breaks stay where they were.
QString codeOnly(const QString &source)
{
    QString code = source;
    const qsizetype n = code.size();
    auto blank = [&code](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (code[k] != QLatin1Char('\n'))
                code[k] = QLatin1Char(' ');
        }
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < n ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"')
                   && (i == 0 || !(source.at(i - 1).isLetterOrNumber() || source.at(i - 1) == QLatin1Char('_')))) {
            const qsizetype open = source.indexOf(QLatin1Char('('), i + 2);
            const QString delimiter = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            qsizetype end = source.indexOf(delimiter, open);
            end = end < 0 ? n : end + delimiter.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && source.at(i - 1).isDigit()))) {
            qsizetype end = i + 1;
            while (end < n && source.at(end) != c && source.at(end) != QLatin1Char('\n'))
                end += source.at(end) == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, std::min(end, n));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// Where the expression that starts at `from` ends: at a ';' or ',' outside brackets, or at the
// bracket that closes one opened before it (as in `if (co_await x)`).
qsizetype expressionEnd(const QString &code, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth < 0)
                return i;
        } else if ((c == QLatin1Char(';') || c == QLatin1Char(',')) && depth == 0) {
            return i;
        }
    }
    return code.size();
}

// A lambda's introducer (a capture list not following a name, a call or a subscript, then its
// parameters, body or template parameters) or a call bound with std::bind.
const QRegularExpression &closure()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w)\]\s])\s*\[[^\[\]]*\]\s*(\(|\{|<)|\bstd::bind(_front)?\s*\()"));
    return pattern;
}

// The 1-based lines of the co_await expressions in `source` that make a closure.
QList<int> closuresInAwaits(const QString &source)
{
    static const QRegularExpression await(QStringLiteral(R"(\bco_await\b)"));
    const QString code = codeOnly(source);
    QList<int> lines;
    for (auto it = await.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype from = match.capturedEnd();
        const QString expression = code.mid(from, expressionEnd(code, from) - from);
        // The introducer's look-behind needs the character before the expression too.
        if (closure().match(QLatin1Char(' ') + expression).hasMatch())
            lines.append(int(code.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1);
    }
    return lines;
}

} // namespace CoroutineAwaitsTests

using namespace CoroutineAwaitsTests;

class tst_CoroutineAwaits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsClosuresInAwaits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("capturing lambda") << "co_await m_save.run(send, [this] { return reload(); });" << true;
        QTest::newRow("lambda with parameters") << "co_return co_await fetch(client, [](const auto &r) { return r.x(); });" << true;
        QTest::newRow("init capture") << "co_await run(\n    [loader = m_loader](qint64 id) { return loader.go(id); });" << true;
        QTest::newRow("invoked coroutine lambda") << "co_await [&x]() -> QCoro::Task<> { co_return; }();" << true;
        QTest::newRow("template lambda") << "co_await start([]<typename T>(T t) { return t; });" << true;
        QTest::newRow("bound call") << "co_await run(std::bind(&Store::reload, this));" << true;
        QTest::newRow("in a condition") << "if (co_await confirm([this] { return ok(); })) {}" << true;
        QTest::newRow("task made before") << "QCoro::Task<> saving = run([this] { return reload(); });\nco_await std::move(saving);" << false;
        QTest::newRow("lambda after the await") << "co_await refresh();\nauto f = [this] { return 1; };" << false;
        QTest::newRow("await in a condition, lambda after") << "if (co_await confirm()) { run([this] {}); }" << false;
        QTest::newRow("subscript") << "co_await m_stores[index](stop);" << false;
        QTest::newRow("subscript of a call") << "co_await rows()[0].load();" << false;
        QTest::newRow("attribute") << "[[maybe_unused]] const auto x = co_await load();" << false;
        QTest::newRow("brace initialiser") << "co_await m_client.fetch(Query{first}, policy, stop);" << false;
        QTest::newRow("in a comment") << "co_await load(); // not [this] { here }" << false;
        QTest::newRow("in a string") << "co_await say(QStringLiteral(\"[x] {\"));" << false;
        QTest::newRow("in a raw string") << "co_await say(QStringLiteral(R\"([x] {)\"));" << false;
        QTest::newRow("argument after the await") << "call(co_await load(), [this] { done(); });" << false;
    }

    void findsClosuresInAwaits()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        QCOMPARE(!closuresInAwaits(code).isEmpty(), found);
    }

    void reportsTheAwaitsLine()
    {
        QCOMPARE(closuresInAwaits(QStringLiteral("a();\n/* [x] { */\nco_await run(\n  [this] { f(); });\n")), QList<int>{3});
    }

    void noAwaitMakesAClosure_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("application") << "OrvellaMac";
        QTest::newRow("tests") << "tests";
    }

    void noAwaitMakesAClosure()
    {
        QFETCH(QString, folder);
        const QList<SourceFiles::File> files =
            SourceFiles::read(QStringLiteral(ORVELLA_SOURCE_DIR "/") + folder, QStringLiteral("/tst_CoroutineAwaits.cpp"));
        QVERIFY2(!files.isEmpty(), qPrintable(folder));
        QStringList found;
        for (const SourceFiles::File &file : files) {
            if (!file.text.contains(QStringLiteral("co_await")))
                continue;
            for (int line : closuresInAwaits(file.text))
                found.append(QStringLiteral("%1:%2").arg(file.path).arg(line));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_CoroutineAwaits)
#include "tst_CoroutineAwaits.moc"
