/*
 * Checks the CodeBlock widget, CopyButton and CopyableCommand through Qt Test. Each slot builds a
 * widget, finds its child controls by object name, drives them with clicks, and compares text,
 * tooltips, clipboard content, wrap modes and laid-out heights. The line count rows feed both the
 * free codeLineCount function and the block's "lineCount" label, so one table pins both. Tests
 * that read geometry show the widget first, so layout has run before any height is measured.
 */
#include "UI/ClampedLabel.h"
#include "UI/CodeBlock.h"
#include "UI/CodeText.h"
#include "UI/CopyButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

// Qt Test runs every private slot as a test, calling a slot's _data companion first to fill the
// rows it fetches.
class tst_CodeBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineCount_data();
    void lineCount();
    void headerAndCopy();
    void wrapToggle();
    void maxHeightLimitsTheTextArea();
    void wrappedTextFitsItsLaidOutWidth();
    void onlyShellTextIsColoured();
    void copyButtonFeedback();
    void copyButtonIdleAfterHiding();
    void copyableCommandCopiesTheWholeCommand();
};

// Each row pairs code with its expected line count. An empty string still counts as one line, and
// a trailing line feed opens one more empty line, so "a\nb\n" gives 3.
void tst_CodeBlock::lineCount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qsizetype>("lines");
    QTest::newRow("empty") << "" << qsizetype(1);
    QTest::newRow("one line") << "ls" << qsizetype(1);
    QTest::newRow("trailing line feed counts") << "a\nb\n" << qsizetype(3);
    // Windows line endings end lines like a line feed does.
    QTest::newRow("carriage return and line feed") << "a\r\nb" << qsizetype(2);
    // Three line ends, two of them carriage return and line feed pairs, each counted once: 4
    // lines, not 6.
    QTest::newRow("mixed endings") << "a\r\nb\nc\r\n" << qsizetype(4);
}

void tst_CodeBlock::lineCount()
{
    QFETCH(QString, code);
    QFETCH(qsizetype, lines);
    QCOMPARE(codeLineCount(code), lines);
    CodeBlock block(code, CodeBlock::Language::plain);
    // Only exactly one line takes the singular, so "a\nb\n" expects "3 lines" and "" expects "1
    // line".
    const QString expected = lines == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(lines);
    QCOMPARE(block.findChild<QLabel *>(QStringLiteral("lineCount"))->text(), expected);
}

void tst_CodeBlock::headerAndCopy()
{
    CodeBlock block(QStringLiteral("echo hi\necho there"), CodeBlock::Language::bash);
    auto *copy = block.findChild<CopyButton *>(QStringLiteral("copyButton"));
    auto *wrap = block.findChild<QToolButton *>(QStringLiteral("wrapToggle"));
    QVERIFY(copy && wrap);
    QCOMPARE(copy->toolTip(), "Copy");
    QCOMPARE(wrap->toolTip(), "Wrap Lines");
    QCOMPARE(block.textArea()->toPlainText(), block.code());
    QVERIFY(block.textArea()->isReadOnly());
    // The clipboard holds other text before the click, so the comparison below proves the copy
    // wrote it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    copy->click();
    // The copied text is the code exactly as passed, inner line feed included.
    QCOMPARE(QGuiApplication::clipboard()->text(), "echo hi\necho there");
}

void tst_CodeBlock::wrapToggle()
{
    // 400 characters with no break point, in a 300 pixel wide block, make wrapping observable.
    CodeBlock block(QString(400, QLatin1Char('x')), CodeBlock::Language::plain);
    block.resize(300, 200);
    // Wrapping is on by default, and while it wraps the horizontal scroll bar stays off.
    QVERIFY(block.wraps());
    QCOMPARE(block.textArea()->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(block.textArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // One click switches to no wrapping with the scroll bar as needed; a second click restores
    // widget-width wrapping.
    block.findChild<QToolButton *>(QStringLiteral("wrapToggle"))->click();
    QVERIFY(!block.wraps());
    QCOMPARE(block.textArea()->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(block.textArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    block.findChild<QToolButton *>(QStringLiteral("wrapToggle"))->click();
    QCOMPARE(block.textArea()->lineWrapMode(), QTextEdit::WidgetWidth);
}

void tst_CodeBlock::maxHeightLimitsTheTextArea()
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    // The third argument caps the text area at 120 pixels; sixty lines overflow it, so the area is
    // held at exactly 120.
    CodeBlock tall(lines.join(QLatin1Char('\n')), CodeBlock::Language::plain, 120);
    tall.resize(300, 400);
    tall.show();
    QCOMPARE(tall.textArea()->height(), 120);
    // Short text is not padded up to the cap: the area shrinks to its content.
    CodeBlock shortText(QStringLiteral("one"), CodeBlock::Language::plain, 120);
    shortText.resize(300, 400);
    shortText.show();
    QVERIFY(shortText.textArea()->height() < 120);
    // Without a cap the area grows past the 400 pixel height of the block around it.
    CodeBlock unlimited(lines.join(QLatin1Char('\n')), CodeBlock::Language::plain);
    unlimited.resize(300, 400);
    unlimited.show();
    QVERIFY(unlimited.textArea()->height() > 400);
}

// A wrapped block sized for the narrow width it had before it was laid out made the pane around
// it taller than asked; its height must follow the width it really gets.
void tst_CodeBlock::wrappedTextFitsItsLaidOutWidth()
{
    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    auto *block = new CodeBlock(QStringLiteral("# install and link\ncurl -fsSL https://example.invalid/install.sh | bash\n"
                                               "for f in *.log; do echo \"$f\" >> all.txt; done && export N=${COUNT:-10}"),
                                CodeBlock::Language::bash);
    layout->addWidget(block);
    layout->addStretch(1);
    panel.resize(460, 330);
    panel.show();
    // Waiting for exposure and then flushing events lets the layout give the block its final width
    // before heights are read.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    QCOMPARE(panel.size(), QSize(460, 330));
    // The whole text shows, in about as many lines as it wraps into at this width.
    const QTextDocument *document = block->textArea()->document();
    // The area must match the document's height at the laid-out width, rounded up; a height
    // computed at an earlier, narrower width would be taller.
    QCOMPARE(block->textArea()->height(), int(std::ceil(document->size().height())));
    QVERIFY(block->textArea()->height() < 200);
}

void tst_CodeBlock::onlyShellTextIsColoured()
{
    const QString command = QStringLiteral("git status && echo \"done\"");
    CodeBlock bash(command, CodeBlock::Language::bash);
    CodeBlock plain(command, CodeBlock::Language::plain);
    // Bash text gets format ranges in its first block's layout, while plain text gets none.
    QVERIFY(!bash.textArea()->document()->firstBlock().layout()->formats().isEmpty());
    QVERIFY(plain.textArea()->document()->firstBlock().layout()->formats().isEmpty());
}

void tst_CodeBlock::copyButtonFeedback()
{
    int copies = 0;
    // The callback counts its calls, so the test can see that each click copies.
    CopyButton button(QStringLiteral("Copy"), [&copies] { ++copies; });
    button.show();
    QCOMPARE(button.text(), "Copy");
    QCOMPARE(button.property("symbol").toString(), "doc.on.doc");
    // The feedback timer is found by object name so the test can inspect it and end it early.
    auto *feedback = button.findChild<QTimer *>(QStringLiteral("copyFeedbackTimer"));
    QVERIFY(feedback);
    button.click();
    QCOMPARE(button.text(), "Copied");
    QCOMPARE(button.toolTip(), "Copied");
    QCOMPARE(button.property("symbol").toString(), "checkmark");
    QVERIFY(feedback->isActive());
    QCOMPARE(feedback->interval(), CopyButton::feedbackMilliseconds);
    // The remaining time is taken before the second click; the later check uses <= because time
    // passes between the two reads.
    const int remaining = feedback->remainingTime();
    // A second click copies again but does not lengthen the feedback: the same timer runs on.
    button.click();
    QCOMPARE(copies, 2);
    QVERIFY(feedback->isActive());
    QVERIFY(feedback->remainingTime() <= remaining);
    // When the feedback's time is up, the button reads "Copy" again.
    feedback->start(0);
    QTRY_COMPARE(button.text(), QStringLiteral("Copy"));
    QCOMPARE(button.property("symbol").toString(), "doc.on.doc");
}

void tst_CodeBlock::copyButtonIdleAfterHiding()
{
    CopyButton button(QStringLiteral("Copy"), [] {});
    button.show();
    button.click();
    QVERIFY(button.didCopy());
    // Hiding and showing again clears the copied state even though the feedback time has not run
    // out.
    button.hide();
    button.show();
    QVERIFY(!button.didCopy());
    QCOMPARE(button.text(), "Copy");
}

void tst_CodeBlock::copyableCommandCopiesTheWholeCommand()
{
    const QString command = QStringLiteral("orvella auth --token-from-stdin --machine-name=\"a very long machine name\"");
    // With std::nullopt as the second argument, no "commandTitle" label is expected.
    CopyableCommand line(command, std::nullopt, false);
    // 160 by 40 pixels is too narrow for the command, so its label must clamp the text.
    line.resize(160, 40);
    line.show();
    QVERIFY(!line.findChild<QLabel *>(QStringLiteral("commandTitle")));
    auto *text = line.findChild<ClampedLabel *>(QStringLiteral("commandText"));
    QVERIFY(text);
    // QTRY_VERIFY waits until the label has clamped its shown text, marked by the Unicode ellipsis
    // character.
    QTRY_VERIFY(text->shownText().contains(QChar(0x2026)));
    auto *copy = line.findChild<CopyButton *>(QStringLiteral("copyButton"));
    QCOMPARE(copy->toolTip(), "Copy Command");
    copy->click();
    // The clipboard gets the whole command, not the clamped text on screen.
    QCOMPARE(QGuiApplication::clipboard()->text(), command);
    QCOMPARE(line.layout()->contentsMargins(), QMargins());
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_CodeBlock)
#include "tst_CodeBlock.moc"
