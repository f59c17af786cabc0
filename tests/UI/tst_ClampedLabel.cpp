/*
 * Tests ClampedLabel, a label that cuts its text to fit its width. The table rows vary the line
 * limit, the elide mode and the width, given as a share of the text's full advance. Each row
 * checks which lines are shown, where the ellipsis goes and how tall the label is. Further tests
 * cover a label sized to its sizeHint for scripts and fallback glyphs, the tooltip showing the
 * whole text only when it is cut, and link activation by mouse and keys.
 */
#include "UI/ClampedLabel.h"
#include "UI/PlainToolTip.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

class tst_ClampedLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutsWhereItsModeAndLinesSay_data();
    void cutsWhereItsModeAndLinesSay();
    void wholeAtItsSizeHint_data();
    void wholeAtItsSizeHint();
    void toolTipShowsTheWholeTextWhenCut_data();
    void toolTipShowsTheWholeTextWhenCut();
    void linkReportsClicksAndKeys_data();
    void linkReportsClicksAndKeys();
};

namespace {

const QString kText = QStringLiteral("alpha bravo charlie delta echo foxtrot golf hotel");
// The ellipsis character U+2026, which marks a cut in the shown text.
const QChar kEllipsis(0x2026);

} // namespace

void tst_ClampedLabel::cutsWhereItsModeAndLinesSay_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<Qt::TextElideMode>("mode");
    // For example, 0.5 gives the label half the pixels the whole text needs on one line, and 1.2
    // gives it room to spare.
    QTest::addColumn<double>("share"); // of the text's width
    QTest::addColumn<int>("shownLines");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fits") << 1 << Qt::ElideRight << 1.2 << 1 << false;
    QTest::newRow("end") << 1 << Qt::ElideRight << 0.5 << 1 << true;
    QTest::newRow("middle") << 1 << Qt::ElideMiddle << 0.5 << 1 << true;
    QTest::newRow("start") << 1 << Qt::ElideLeft << 0.5 << 1 << true;
    QTest::newRow("two lines, whole") << 2 << Qt::ElideRight << 0.7 << 2 << false;
    QTest::newRow("two lines, cut") << 2 << Qt::ElideRight << 0.3 << 2 << true;
    // Several lines always end the last one, whatever the mode says about a single line.
    QTest::newRow("two lines, middle mode") << 2 << Qt::ElideMiddle << 0.3 << 2 << true;
}

void tst_ClampedLabel::cutsWhereItsModeAndLinesSay()
{
    QFETCH(int, lines);
    QFETCH(Qt::TextElideMode, mode);
    QFETCH(double, share);
    QFETCH(int, shownLines);
    QFETCH(bool, elided);
    ClampedLabel label(kText, mode);
    label.setMaximumLineCount(lines);
    const int width = int(label.fontMetrics().horizontalAdvance(kText) * share);
    // Uses heightForWidth when the label reports one, and otherwise a fixed 20-pixel height.
    label.resize(width, label.heightForWidth(width) > 0 ? label.heightForWidth(width) : 20);

    // text() keeps the full string, while shownLines and shownText report what is drawn.
    QCOMPARE(label.text(), kText); // whole, however it is cut
    const QStringList shown = label.shownLines();
    QCOMPARE(shown.size(), shownLines);
    QCOMPARE(label.isElided(), elided);
    for (const QString &line : shown)
        QVERIFY2(label.fontMetrics().horizontalAdvance(line) <= width, qPrintable(line));
    const QString last = shown.last();
    if (!elided) {
        QVERIFY(!label.shownText().contains(kEllipsis));
    } else if (lines > 1 || mode == Qt::ElideRight) {
        QVERIFY2(last.endsWith(kEllipsis), qPrintable(last));
        QVERIFY(shown.first().startsWith(QStringLiteral("alpha")));
    } else if (mode == Qt::ElideMiddle) {
        // A middle cut keeps the "a" of "alpha" at the start and the "l" ending "hotel", with the
        // ellipsis between.
        QVERIFY2(last.startsWith(QLatin1Char('a')) && last.endsWith(QLatin1Char('l')) && last.contains(kEllipsis),
                 qPrintable(last));
    } else {
        // A start cut keeps the end of the text and puts the ellipsis first.
        QVERIFY2(last.startsWith(kEllipsis) && last.endsWith(QStringLiteral("hotel")), qPrintable(last));
    }
    // As tall as the lines it draws.
    const QFontMetrics metrics = label.fontMetrics();
    const int drawn = int(shown.size());
    // The height is the drawn lines plus the leading between them, with negative leading counted
    // as zero. For example, two lines with height 17 and lineSpacing 19 give 2 × 17 + 1 × 2 = 36.
    QCOMPARE(label.heightForWidth(width) > 0 ? label.heightForWidth(width) : label.sizeHint().height(),
             drawn * metrics.height() + (drawn - 1) * std::max(0, metrics.lineSpacing() - metrics.height()));
}

void tst_ClampedLabel::wholeAtItsSizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("latin") << QStringLiteral("Showing the newest 100 of 250 aliases") << false;
    QTest::newRow("size") << QStringLiteral("32 KB") << false;
    // The arrow comes from a fallback font, whose advance is a fraction of a pixel.
    QTest::newRow("fallback glyph") << QStringLiteral("Sorted by Start Time \u2193") << false;
    QTest::newRow("hangul") << QStringLiteral("3\uAC1C \uC0AC\uC6A9 \uC911") << false;
    QTest::newRow("han") << QStringLiteral("\u201C\u6D3B\u8DC3\u201D\u8868\u793A\u6700\u8FD1 30 \u5929\u5185\u4F7F\u7528\u8FC7") << false;
    QTest::newRow("bold hangul") << QStringLiteral("3\uAC1C \uC0AC\uC6A9 \uC911") << true;
}

// A label given the width it asks for draws its text whole: asking for the width rounded to
// the nearest pixel left texts of a fractional width a fraction short, cut to "3\uAC1C \uC0AC\u2026".
void tst_ClampedLabel::wholeAtItsSizeHint()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    ClampedLabel label(text);
    QFont font = label.font();
    font.setBold(bold);
    label.setFont(font);
    // Given exactly the size it asks for, the label must not elide. Here a fractional width
    // rounded down would cut the last glyph.
    label.resize(label.sizeHint());
    QVERIFY2(!label.isElided(), qPrintable(label.shownText()));
    QCOMPARE(label.shownText(), text);
    // The minimum width it asks for must never exceed the width it prefers.
    QVERIFY(label.minimumSizeHint().width() <= label.sizeHint().width());
}

void tst_ClampedLabel::toolTipShowsTheWholeTextWhenCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("ownToolTip");
    QTest::addColumn<QString>("expected");
    const QString markup = QStringLiteral("<b>bold</b> is not markup here, however long the line runs");
    // Expected texts go through plainToolTip too, so the comparison matches however that function
    // escapes or wraps the text.
    QTest::newRow("cut") << kText << 0.5 << QString() << plainToolTip(kText);
    // The text fits at 1.2, so no tooltip is shown and the expected text is empty.
    QTest::newRow("fits") << kText << 1.2 << QString() << QString();
    // An explicitly set tooltip wins over the automatic one even when the text is cut.
    QTest::newRow("own tooltip") << kText << 0.5 << QStringLiteral("Repository") << QStringLiteral("Repository");
    // The service's text is shown as written, never read as markup.
    QTest::newRow("markup") << markup << 0.5 << QString() << plainToolTip(markup);
}

void tst_ClampedLabel::toolTipShowsTheWholeTextWhenCut()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    QFETCH(QString, ownToolTip);
    QFETCH(QString, expected);
    // Hides any tooltip left by an earlier row so that the poll below does not read a stale one.
    QToolTip::hideText();
    ClampedLabel label(text);
    label.setToolTip(ownToolTip);
    label.resize(int(label.fontMetrics().horizontalAdvance(text) * share), 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&label, &help);
    // The poll reads an empty string while no tooltip is visible, so the "fits" row passes only if
    // none appears.
    QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), expected);
    QToolTip::hideText();
}

void tst_ClampedLabel::linkReportsClicksAndKeys_data()
{
    QTest::addColumn<bool>("isLink");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("activations");
    QTest::newRow("click") << true << "left click" << 1;
    QTest::newRow("right click") << true << "right click" << 0;
    QTest::newRow("return") << true << "return" << 1;
    QTest::newRow("enter") << true << "enter" << 1;
    QTest::newRow("space") << true << "space" << 1;
    QTest::newRow("other key") << true << "a" << 0;
    QTest::newRow("plain text, click") << false << "left click" << 0;
    QTest::newRow("plain text, return") << false << "return" << 0;
}

void tst_ClampedLabel::linkReportsClicksAndKeys()
{
    QFETCH(bool, isLink);
    QFETCH(QString, input);
    QFETCH(int, activations);
    ClampedLabel label(QStringLiteral("github.com/orvella/cli"), Qt::ElideMiddle);
    if (isLink)
        label.setLink(QColor(0x3B82F6));
    QCOMPARE(label.isLink(), isLink);
    // Only a link takes focus, and only by Tab, so the key rows can reach it while plain text
    // stays out of the focus chain.
    QCOMPARE(label.focusPolicy(), isLink ? Qt::TabFocus : Qt::NoFocus);
    if (isLink)
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x3B82F6));
    label.resize(label.sizeHint());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy activated(&label, &ClampedLabel::activated);
    if (input == QLatin1String("left click"))
        QTest::mouseClick(&label, Qt::LeftButton);
    else if (input == QLatin1String("right click"))
        QTest::mouseClick(&label, Qt::RightButton);
    else if (input == QLatin1String("return"))
        QTest::keyClick(&label, Qt::Key_Return);
    else if (input == QLatin1String("enter"))
        QTest::keyClick(&label, Qt::Key_Enter);
    else if (input == QLatin1String("space"))
        QTest::keyClick(&label, Qt::Key_Space);
    else
        QTest::keyClick(&label, Qt::Key_A);
    // A left click, Return, Enter or Space on a link each emit activated once. A right click,
    // another key, or any input on plain text emit nothing.
    QCOMPARE(activated.size(), activations);
}

QTEST_MAIN(tst_ClampedLabel)
#include "tst_ClampedLabel.moc"
