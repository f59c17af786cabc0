/*
 * Checks SetupLogConsole as it is handed successive snapshots of a log through setLines with a
 * revision number. The shown text and text() must equal the latest list across appends, replaced
 * last lines, dropped oldest lines and a fresh run. Command lines take the accent colour, the copy
 * button follows whether there is any text, and a new revision scrolls to the end. Each test reads
 * the console back through textView() and copyButton().
 */
#include "UI/SetupLogConsole.h"

#include "UI/CopyButton.h"
#include "UI/Palette.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// The log console follows the set-up's log as it grows, as its last line is replaced by
// progress, and as its oldest lines are dropped, without redrawing what it already shows.
class tst_SetupLogConsole : public QObject
{
    Q_OBJECT

    static QStringList shownLines(const SetupLogConsole &console)
    {
        // Splitting on newlines yields one entry per block, empty lines included; an empty
        // document yields a single empty string.
        return console.textView()->toPlainText().split(QLatin1Char('\n'));
    }

private Q_SLOTS:
    void followsTheLog_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Starting from nothing, every line is new.
        QTest::newRow("first lines") << QStringList{} << QStringList{"$ orvella auth", "Waiting…"};
        QTest::newRow("appended") << QStringList{"$ orvella auth"} << QStringList{"$ orvella auth", "a", "b"};
        QTest::newRow("progress replaces the last line") << QStringList{"$ curl", "10%"} << QStringList{"$ curl", "20%"};
        QTest::newRow("progress then more") << QStringList{"$ curl", "10%"} << QStringList{"$ curl", "100%", "done"};
        QTest::newRow("only line replaced") << QStringList{"10%"} << QStringList{"20%"};
        QTest::newRow("empty line kept") << QStringList{"$ a"} << QStringList{"$ a", "", "b"};
        // The window slides by one: 1 is dropped and 4 appended, while 2 and 3 stay.
        QTest::newRow("oldest dropped") << QStringList{"1", "2", "3"} << QStringList{"2", "3", "4"};
        // 1 and 2 go from the front, 3 stays, 4% becomes 5%, and 6 is appended.
        QTest::newRow("two dropped, last replaced") << QStringList{"1", "2", "3", "4%"} << QStringList{"3", "5%", "6"};
        // The new list shares nothing with the old one, yet the result must still equal it
        // exactly.
        QTest::newRow("a new run") << QStringList{"$ a", "b"} << QStringList{"$ c"};
    }
    void followsTheLog()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        SetupLogConsole console(150, true);
        console.setLines(before, 1);
        // The first call sets the starting text; only what the second, later revision leaves shown
        // is checked.
        console.setLines(after, 2);
        QCOMPARE(shownLines(console), after);
        // text() joins the lines with newlines, so it matches the view's plain text.
        QCOMPARE(console.text(), after.join(QLatin1Char('\n')));
        // Every row's after list has at least one line, so copying has to be enabled.
        QVERIFY(console.copyButton()->isEnabled());
    }

    // Only a line that begins with a dollar sign and a space is a command.
    void commandsInTheAccentColour_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("command");
        QTest::newRow("command") << QStringLiteral("$ orvella cc install") << true;
        QTest::newRow("space before the dollar") << QStringLiteral(" $ orvella") << false;
        QTest::newRow("dollar without a space") << QStringLiteral("$HOME/bin") << false;
        QTest::newRow("output") << QStringLiteral("Installed orvella") << false;
    }
    void commandsInTheAccentColour()
    {
        QFETCH(QString, line);
        QFETCH(bool, command);
        SetupLogConsole console(150, false);
        // Added to a shown log, and replacing its last line: both paths colour it.
        console.setLines({QStringLiteral("first")}, 1);
        console.setLines({QStringLiteral("first"), line}, 2);
        console.setLines({QStringLiteral("first"), QStringLiteral("x"), line}, 3);
        // The expected colour is resolved against the console's own palette: accent blue for a
        // command, muted text for anything else.
        const QColor expected = Palette::color(command ? Palette::accentBlue : Palette::mutedText, console.palette());
        const QTextBlock block = console.textView()->document()->lastBlock();
        QCOMPARE(block.text(), line);
        // Only the first fragment of the last block is read, where the line's own format begins.
        QCOMPARE(block.begin().fragment().charFormat().foreground().color(), expected);
    }

    void emptyLogDisablesCopy()
    {
        SetupLogConsole console(140, true);
        // An empty first snapshot leaves copying disabled.
        console.setLines({}, 0);
        QVERIFY(!console.copyButton()->isEnabled());
        console.setLines({QStringLiteral("$ orvella auth")}, 1);
        QVERIFY(console.copyButton()->isEnabled());
        console.setLines({}, 2);
        QVERIFY(!console.copyButton()->isEnabled());
        // Going back to empty has to clear the view as well, not only disable the button.
        QCOMPARE(console.textView()->toPlainText(), QString());
    }

    // A new revision shows the last line, whatever the reader had scrolled to.
    void aNewRevisionScrollsToTheEnd()
    {
        SetupLogConsole console(140, false);
        console.resize(400, 140);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        QStringList lines;
        // Sixty one-number lines overflow a view 140 pixels high, so the scroll bar gets a range.
        for (int i = 0; i < 60; ++i)
            lines.append(QString::number(i));
        console.setLines(lines, 1);
        QScrollBar *bar = console.textView()->verticalScrollBar();
        // QTRY waits for the layout to give the bar a range before it is scrolled to the top.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(0);
        lines.append(QStringLiteral("60"));
        console.setLines(lines, 2);
        // One more line at revision 2 must bring the bar back to its maximum.
        QTRY_COMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(tst_SetupLogConsole)
#include "tst_SetupLogConsole.moc"
