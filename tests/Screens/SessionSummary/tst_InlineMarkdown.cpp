#include "Screens/SessionSummary/InlineMarkdown.h"

#include "ThreadCpuTime.h"

#include <QTest>

#include <algorithm>
#include <limits>

namespace {

// The markup between the wrapper that keeps white space.
QString body(const QString &markdown)
{
    const auto html = InlineMarkdown::toHtml(markdown);
    if (!html)
        return QStringLiteral("<failed>");
    const QString open = QStringLiteral("<div style=\"white-space: pre-wrap\">");
    if (!html->startsWith(open) || !html->endsWith(QStringLiteral("</div>")))
        return QStringLiteral("<no wrapper>");
    return html->mid(open.size(), html->size() - open.size() - 6);
}

} // namespace

class tst_InlineMarkdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inlineSyntax_data();
    void inlineSyntax();
    void linearInTheText_data();
    void linearInTheText();
};

void tst_InlineMarkdown::inlineSyntax_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html"); // "<failed>": shown plain by the caller
    QTest::newRow("plain text") << "Fixed the build." << "Fixed the build.";
    QTest::newRow("emphasis") << "a *b* _c_" << "a <i>b</i> <i>c</i>";
    QTest::newRow("strong") << "**bold** and __too__" << "<b>bold</b> and <b>too</b>";
    QTest::newRow("strong inside emphasis") << "*a **b** c*" << "<i>a <b>b</b> c</i>";
    QTest::newRow("triple run") << "***x** y*" << "<i><b>x</b> y</i>";
    QTest::newRow("unmatched marks stay") << "5 * 3 and *open" << "5 * 3 and *open";
    QTest::newRow("snake_case stays") << "call snake_case_name now" << "call snake_case_name now";
    QTest::newRow("code") << "run `make -j8` now" << "run <code>make -j8</code> now";
    QTest::newRow("code keeps marks literal") << "`*not* [x](y)`" << "<code>*not* [x](y)</code>";
    QTest::newRow("double backtick code") << "``a ` b``" << "<code>a ` b</code>";
    QTest::newRow("escaped mark") << "\\*literal\\*" << "*literal*";
    QTest::newRow("web link") << "see [the docs](https://example.com/a?b=1&c=2)"
                              << "see <a href=\"https://example.com/a?b=1&amp;c=2\">the docs</a>";
    QTest::newRow("link label with emphasis") << "[*x*](http://example.com)"
                                              << "<a href=\"http://example.com\"><i>x</i></a>";
    QTest::newRow("javascript link is text") << "[click](javascript:alert(1))" << "click";
    QTest::newRow("javascript link without parentheses") << "[click](javascript:void)" << "click";
    QTest::newRow("file link is text") << "[notes](file:///etc/passwd)" << "notes";
    QTest::newRow("bracket without link") << "[draft] done" << "[draft] done";
    QTest::newRow("link inside brackets") << "[a [b](https://e.com) c]" << "[a <a href=\"https://e.com\">b</a> c]";
    QTest::newRow("escaped bracket inside a label") << "[a\\]b](https://e.com)" << "<a href=\"https://e.com\">a]b</a>";
    QTest::newRow("emphasis ends runs of the other mark inside") << "*a _b* c_" << "<i>a _b</i> c_";
    QTest::newRow("closer pairs with the nearest opener") << "*a *b* c*" << "<i>a <i>b</i> c</i>";
    QTest::newRow("markup in the text is escaped") << "<b>x</b> & <script>" << "&lt;b&gt;x&lt;/b&gt; &amp; &lt;script&gt;";
    QTest::newRow("attribute injection") << "[x](https://e.com/\"onmouseover=\")"
                                         << "x"; // not a valid address: no anchor at all
    QTest::newRow("block syntax stays as typed") << "# Title\n- item\n\n  1. step"
                                                 << "# Title\n- item\n\n  1. step";
    QTest::newRow("unclosed code span fails") << "a `b" << "<failed>";
    QTest::newRow("unclosed link address fails") << "[a](https://example.com" << "<failed>";
}

void tst_InlineMarkdown::inlineSyntax()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    QCOMPARE(body(markdown), html);
}

void tst_InlineMarkdown::linearInTheText_data()
{
    QTest::addColumn<QString>("head"); // repeated n times
    QTest::addColumn<QString>("tail"); // then this, n times
    QTest::newRow("brackets that open no link") << "[" << "";
    QTest::newRow("nested brackets") << "[" << "]";
    QTest::newRow("closers with only the other mark open") << "_a " << "a* ";
    QTest::newRow("nested emphasis") << "*a " << "a* ";
    QTest::newRow("one long run against many closers") << "*" << "a*";
}

// Each of these texts once made the reader scan back or ahead over the rest of it for every
// mark, so 64 times the text took 4,096 times as long. Timing n against 64n shows the growth
// without an absolute limit. The time is the thread's own processor time, which a loaded machine
// does not stretch by running other processes in between; the bound (a quarter of the quadratic
// 4,096) leaves room for caches and memory that a larger text outgrows and that other processes
// share, and the best of a few runs keeps a busy moment from deciding.
void tst_InlineMarkdown::linearInTheText()
{
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const auto timeOnce = [](const QString &text) {
        const auto start = TestSupport::threadCpuTime();
        const auto html = InlineMarkdown::toHtml(text);
        const qint64 elapsed = (TestSupport::threadCpuTime() - start).count();
        if (!html)
            qFatal("the text failed to parse");
        return elapsed;
    };
    const QString small = head.repeated(625) + tail.repeated(625);
    const QString large = head.repeated(40000) + tail.repeated(40000);
    qint64 smallBest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run)
        smallBest = std::min(smallBest, timeOnce(small));
    qint64 largeBest = std::numeric_limits<qint64>::max();
    constexpr qint64 bound = 1024;
    for (int run = 0; run < 5 && largeBest >= bound * smallBest; ++run)
        largeBest = std::min(largeBest, timeOnce(large));
    QVERIFY2(largeBest < bound * smallBest,
             qPrintable(QStringLiteral("%1 ns for n, %2 ns for 64n").arg(smallBest).arg(largeBest)));
}

QTEST_GUILESS_MAIN(tst_InlineMarkdown)
#include "tst_InlineMarkdown.moc"
