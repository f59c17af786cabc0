/*
 * Drives parsePatchFileHeaders with a table of patch texts and expected results. Lines that start
 * with "*** Update File: ", "*** Add File: " or "*** Delete File: " yield their paths, trimmed,
 * joined by ", ", in order and with duplicates kept. A text without such a header yields its first
 * non-blank line, trimmed. A text of only whitespace yields no value at all. The rows pin down the
 * edges: CRLF endings, indentation, letter case, the space after the colon, empty and padded
 * paths, and the 120-character cut.
 */
#include "Stores/Timeline/PatchFileHeaders.h"

#include <QTest>

class tst_PatchFileHeaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headers_data()
    {
        QTest::addColumn<QString>("patch");
        // headers() turns this marker into std::nullopt; any other string is the exact text
        // expected.
        QTest::addColumn<QString>("result"); // "<none>" for none
        QTest::newRow("update then add") << "*** Begin Patch\n*** Update File: a/one.txt\n@@\n-x\n+y\n*** Add File: b/two.txt\n+new\n*** End Patch"
                                         << "a/one.txt, b/two.txt";
        QTest::newRow("delete alone") << "*** Begin Patch\n*** Delete File: old.txt\n*** End Patch" << "old.txt";
        // A repeated path is listed again, not merged.
        QTest::newRow("same path twice") << "*** Update File: a\n*** Update File: a" << "a, a";
        // The carriage return before each newline must not end up in the path.
        QTest::newRow("crlf endings") << "*** Update File: a.txt\r\n*** Add File: b.txt\r\n" << "a.txt, b.txt";
        // An indented header is not a header, so the trimmed first line is returned as plain text.
        QTest::newRow("indented header is text") << "  *** Update File: a.txt\nmore" << "*** Update File: a.txt";
        QTest::newRow("other case is text") << "*** update file: a.txt" << "*** update file: a.txt";
        QTest::newRow("no space after colon") << "*** Add File:b.txt" << "*** Add File:b.txt";
        // An empty path still counts as a header and gives an empty string rather than no value.
        QTest::newRow("only an empty path") << "*** Add File: " << "";
        QTest::newRow("empty path between others") << "*** Add File: a\n*** Add File: \n*** Add File: b" << "a, , b";
        QTest::newRow("spaces inside stay, ends are trimmed") << "*** Add File:  a \n*** Add File: b  " << "a , b";
        // A result of more than 120 characters keeps 119 and gains an ellipsis (U+2026), which
        // brings it back to 120: 121 x's become 119 x's plus the ellipsis.
        QTest::newRow("121 characters are cut") << "*** Add File: " + QString(121, QLatin1Char('x'))
                                                << QString(119, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("120 characters stay") << "*** Add File: " + QString(120, QLatin1Char('x')) << QString(120, QLatin1Char('x'));
        QTest::newRow("a plain note") << "\n   \n  Remember to rebase  \nlater" << "Remember to rebase";
        // The "Move to" line is not one of the three headers, so only the source path appears.
        QTest::newRow("a moved file is listed once") << "*** Update File: a.txt\n*** Move to: b.txt" << "a.txt";
        // A combining accent right after the prefix's space makes the line plain text, returned
        // whole up to its newline.
        QTest::newRow("combining mark on the prefix") << QStringLiteral("*** Add File: \u0301x\nnote") << QStringLiteral("*** Add File: \u0301x");
        QTest::newRow("empty") << "" << "<none>";
        QTest::newRow("blank") << " \n\t\n" << "<none>";
    }

    void headers()
    {
        QFETCH(QString, patch);
        QFETCH(QString, result);
        // Both sides are std::optional<QString>, so an empty result and no result do not compare
        // equal.
        QCOMPARE(parsePatchFileHeaders(patch), result == QLatin1String("<none>") ? std::nullopt : std::optional(result));
    }
};

QTEST_GUILESS_MAIN(tst_PatchFileHeaders)
#include "tst_PatchFileHeaders.moc"
