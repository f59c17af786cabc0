/*
 * Tests OutputLineSplitter, which takes raw process output in arbitrary chunks and calls back once
 * per finished line. It strips escape sequences, control bytes and trailing spaces, drops lines
 * that are not valid UTF-8 and cuts lines longer than maxLineBytes. Text after a carriage return
 * comes out flagged as replacing the line before, as progress output needs. Rows feed
 * '|'-separated chunks through split(), which flushes at the end unless told not to. A timing test
 * checks that a long unfinished line fed in small reads is not searched again on every read.
 */
#include "Stores/LocalSetup/OutputLineSplitter.h"

#include "ThreadCpuTime.h"

#include <QTest>

#include <algorithm>
#include <chrono>

using Lines = QList<OutputLine>;
// Lets Lines be a QTest data column.
Q_DECLARE_METATYPE(Lines)

namespace {
// Each fed chunk is separated by '|' in the row, so lines cut across reads are covered too.
Lines split(const QByteArray &chunks, bool flush = true)
{
    Lines lines;
    // The callback appends each finished line in the order the splitter emits it.
    OutputLineSplitter splitter([&](const OutputLine &line) { lines.append(line); });
    for (const QByteArray &chunk : chunks.split('|'))
        splitter.append(chunk);
    // Without the flush, a trailing piece with no line end stays inside the splitter and is not
    // returned.
    if (flush)
        splitter.flush();
    return lines;
}
// Builds an expected line; replaces marks a line that overwrites the previous one after a carriage
// return.
OutputLine line(const char *text, bool replaces = false)
{
    return OutputLine{QString::fromUtf8(text), replaces};
}
OutputLine line(const QByteArray &text, bool replaces = false)
{
    return OutputLine{QString::fromUtf8(text), replaces};
}
// Lines are cut at this many bytes; the long-line rows build their input around it.
constexpr qsizetype bound = OutputLineSplitter::maxLineBytes;
} // namespace

class tst_OutputLineSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsAndCleans_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<Lines>("expected");
        QTest::newRow("lines across reads") << QByteArray("one\ntw|o\nthr|ee") << Lines{line("one"), line("two"), line("three")};
        // In a carriage-return run only the first line is unflagged; every later one replaces the
        // line before it.
        QTest::newRow("progress replaces") << QByteArray("10%\r20%\rdone\n")
                                           << Lines{line("10%"), line("20%", true), line("done", true)};
        QTest::newRow("CR LF is one line") << QByteArray("a\r\nb\n") << Lines{line("a"), line("b")};
        QTest::newRow("colour sequences") << QByteArray("\x1b[1;32mgreen\x1b[0m\n") << Lines{line("green")};
        QTest::newRow("window title then text") << QByteArray("\x1b]0;title\atext\n") << Lines{line("text")};
        QTest::newRow("title ended by ST") << QByteArray("\x1b]0;t\x1b\\after\n") << Lines{line("after")};
        // Only the escape and the one character after it go, so the B stays.
        QTest::newRow("two-character escape keeps the third") << QByteArray("\x1b(Bx\n") << Lines{line("Bx")};
        QTest::newRow("escape at the end") << QByteArray("end\x1b\n") << Lines{line("end")};
        QTest::newRow("tab and trailing spaces") << QByteArray("a\tb   \n") << Lines{line("a b")};
        QTest::newRow("leading spaces stay") << QByteArray("  indented\n") << Lines{line("  indented")};
        QTest::newRow("control characters go") << QByteArray("a\x01\x7f" "b\n") << Lines{line("ab")};
        QTest::newRow("non-ASCII stays") << QByteArray("caf\xc3\xa9 \xe2\x9c\x93\n") << Lines{line("café ✓")};
        // A line with bytes that are not UTF-8 is dropped whole, not repaired, and its neighbours
        // are kept.
        QTest::newRow("invalid UTF-8 drops the line") << QByteArray("ok\nbad\xff\xfe\nnext\n") << Lines{line("ok"), line("next")};
        // An empty line ended by a line feed closes the open progress line.
        QTest::newRow("blank line closes the open line") << QByteArray("50%\r\x1b[0m\nnext\n") << Lines{line("50%"), line("next")};
        // A carriage-return line that is blank after cleaning emits nothing and keeps the run
        // open, so 60% still replaces 50%.
        QTest::newRow("blank CR keeps it open") << QByteArray("50%\r   \r60%\n") << Lines{line("50%"), line("60%", true)};
        // The flush emits the trailing piece, still flagged as replacing.
        QTest::newRow("trailing partial after CR") << QByteArray("1\r2") << Lines{line("1"), line("2", true)};
    }
    void splitsAndCleans()
    {
        QFETCH(QByteArray, output);
        QFETCH(Lines, expected);
        QCOMPARE(split(output), expected);
    }

    // A line past the bound keeps its first bytes, never half a character, and the next line is
    // whole again.
    void longLinesAreCut_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<Lines>("expected");
        const QByteArray full(bound, 'a');
        const QByteArray shortOfOne(bound - 1, 'a');
        QTest::newRow("at the bound") << full + "\nnext\n" << Lines{line(full), line("next")};
        // Everything past the bound up to the line feed is thrown away, and the next line is
        // whole.
        QTest::newRow("past the bound") << full + "bcd\nnext\n" << Lines{line(full), line("next")};
        // Reads of bound - 1 bytes, then 2, then 3 × bound: the cut still lands at exactly bound
        // bytes, in the second read.
        QTest::newRow("past the bound across reads")
            << shortOfOne + "|ab|" + QByteArray(3 * bound, 'c') + "|d\nnext\n" << Lines{line(full), line("next")};
        // The multi-byte character would end one byte past the bound, so it is left out with the
        // rest, giving bound - 1 bytes.
        QTest::newRow("character straddling the bound") << shortOfOne + "\xc3\xa9z\n" << Lines{line(shortOfOne)};
        QTest::newRow("straddling character across reads")
            << shortOfOne + "\xc3|\xa9z\n" << Lines{line(shortOfOne)};
        QTest::newRow("four-byte character at the bound")
            << QByteArray(bound - 2, 'a') + "\xf0\x9f|\x98\x80\n" << Lines{line(QByteArray(bound - 2, 'a'))};
        // Here the character ends exactly at the bound and is kept, while the byte after it is
        // cut.
        QTest::newRow("character ending at the bound")
            << QByteArray(bound - 2, 'a') + "\xc3\xa9z\n" << Lines{line(QByteArray(bound - 2, 'a') + "\xc3\xa9")};
        QTest::newRow("long progress line replaced")
            << full + "x\rdone\n" << Lines{line(full), line("done", true)};
        QTest::newRow("long partial line flushed") << full + "|xyz" << Lines{line(full)};
    }
    void longLinesAreCut()
    {
        QFETCH(QByteArray, output);
        QFETCH(Lines, expected);
        QCOMPARE(split(output), expected);
    }

    // One 8 MiB line in 4 KiB reads once took minutes on the GUI thread: each read searched the
    // whole unfinished line again. Measured against the same bytes cut into lines, the one long
    // line must cost about as much, not the thousand times more a search per read costs.
    void longLineInSmallReadsIsQuick()
    {
        // Best of three runs of thread CPU time, so scheduling noise and other threads do not
        // count; each run makes 2048 reads and then a line feed.
        const auto cost = [](const QByteArray &read, Lines *lines) {
            std::chrono::nanoseconds least = std::chrono::nanoseconds::max();
            for (int run = 0; run < 3; ++run) {
                lines->clear();
                OutputLineSplitter splitter([lines](const OutputLine &l) { lines->append(l); });
                const std::chrono::nanoseconds start = TestSupport::threadCpuTime();
                for (int i = 0; i < 2048; ++i)
                    splitter.append(read);
                splitter.append("\n");
                least = std::min(least, TestSupport::threadCpuTime() - start);
            }
            return least;
        };
        Lines lines;
        // 2048 reads of 4095 bytes plus a line feed give 2048 × 4096 bytes, the same 8 MiB as the
        // single long line below.
        const std::chrono::nanoseconds cutIntoLines = cost(QByteArray(4095, 'x') + '\n', &lines);
        QCOMPARE(lines.size(), 2048);
        const std::chrono::nanoseconds oneLongLine = cost(QByteArray(4096, 'x'), &lines);
        // The 8 MiB line comes out as one line cut to bound bytes.
        QCOMPARE(lines, Lines{line(QByteArray(bound, 'x'))});
        // A factor of ten leaves room for noise, yet is far below the cost of searching the line
        // again on every read.
        QVERIFY2(oneLongLine < cutIntoLines * 10,
                 qPrintable(QStringLiteral("one long line %1 µs, the same bytes in lines %2 µs")
                                .arg(oneLongLine.count() / 1000)
                                .arg(cutIntoLines.count() / 1000)));
    }

    void partialLineWaitsForFlush()
    {
        QCOMPARE(split("no newline", false), Lines{});
        QCOMPARE(split("no newline"), Lines{line("no newline")});
    }

    void collectedOutputKeepsTheLastOfAProgressRun()
    {
        CollectedOutput collected;
        OutputLineSplitter splitter([&](const OutputLine &l) { collected.append(l); });
        // Of 1, 2 and 3 only 3 is kept, since each replaces the last; 4 follows as a line of its
        // own.
        splitter.append("1\r2\r3\n4\n");
        QCOMPARE(collected.lines(), QStringList({QStringLiteral("3"), QStringLiteral("4")}));
    }
};

QTEST_GUILESS_MAIN(tst_OutputLineSplitter)
#include "tst_OutputLineSplitter.moc"
