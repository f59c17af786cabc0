/*
 * Exercises WrappingText, a text widget that wraps to its width, breaks words anywhere when they
 * are too long for a line, and lets text be selected and copied with the mouse and keyboard. init
 * gives every test a fresh widget 120 pixels wide holding one long word, with its height taken
 * from heightForWidth. Other tests check three things: lines break only where
 * LineBreaks::opportunities allows for the current locale, kept heights follow changes of text and
 * font, and a DualColor tint takes its light or dark colour from the parent's palette.
 */
#include "UI/LineBreaks.h"
#include "UI/VisualColors.h"
#include "UI/WrappingText.h"

#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

class tst_WrappingText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void longWordBreaksAnywhere_data();
    void longWordBreaksAnywhere();
    void dragSelectsAcrossWrappedLines();
    void doubleClickSelectsAWord();
    void keyboardSelectionCopiesTheText_data();
    void keyboardSelectionCopiesTheText();
    void newTextDropsTheSelection();
    void linesBreakWhereTheLanguageDoes_data();
    void linesBreakWhereTheLanguageDoes();
    void keptHeightsFollowTextAndFont();
    void tintFollowsTheAppearance();

private:
    std::unique_ptr<WrappingText> m_text;
};

void tst_WrappingText::init()
{
    // One long word with no spaces, so at 120 pixels it has to break inside the word.
    m_text = std::make_unique<WrappingText>(QStringLiteral("toolu_e1b3a4a0af458d702b19c7e6d2a4f8"));
    m_text->setFixedWidth(120);
    // The height from heightForWidth makes the widget exactly as tall as its wrapped lines.
    m_text->setFixedHeight(m_text->heightForWidth(120));
    m_text->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_text.get()));
}

void tst_WrappingText::longWordBreaksAnywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The first two rows are long words with no spaces. The third row has a newline and a wide
    // width, so it shows as exactly two lines.
    QTest::newRow("id") << "toolu_e1b3a4a0af458d702b19c7e6d2a4f8" << 80;
    QTest::newRow("path") << "OrvellaMac/Screens/TimelineInspector/SessionTimelineStore.cpp" << 100;
    QTest::newRow("lines") << "first line\nsecond line" << 400;
}

void tst_WrappingText::longWordBreaksAnywhere()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    WrappingText shown(text);
    const int line = shown.fontMetrics().height();
    const int textWidth = shown.fontMetrics().horizontalAdvance(text);
    // At least as many lines as the text is wider than the width, and each line in the width.
    const int lines = text.contains(QLatin1Char('\n')) ? 2 : (textWidth + width - 1) / width;
    QVERIFY2(shown.heightForWidth(width) >= lines * line,
             qPrintable(QStringLiteral("%1 for %2 lines").arg(shown.heightForWidth(width)).arg(lines)));
    // The minimum size hint is narrower than the tested width, so a long word does not force a
    // minimum width.
    QVERIFY(shown.minimumSizeHint().width() < width);
    // Wider, it needs fewer lines; and a text of one line asks for one line.
    QVERIFY(shown.heightForWidth(width * 4) <= shown.heightForWidth(width));
    // A short word fits on one line, giving exactly one line height.
    QCOMPARE(WrappingText(QStringLiteral("id")).heightForWidth(width), line);
    QCOMPARE(shown.text(), text);
}

void tst_WrappingText::dragSelectsAcrossWrappedLines()
{
    // At 120 pixels the long word wraps to at least three lines.
    QVERIFY(m_text->height() >= 3 * m_text->fontMetrics().height());
    // Sets the clipboard to a known value, so the checks below show that the copy actually wrote
    // to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mousePress(m_text.get(), Qt::LeftButton, {}, QPoint(0, 2));
    // A move event with the left button held, dragged to the bottom-right corner.
    QMouseEvent move(QEvent::MouseMove, QPointF(m_text->width() - 1, m_text->height() - 1),
                     m_text->mapToGlobal(QPointF(m_text->width() - 1, m_text->height() - 1)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(m_text.get(), &move);
    QTest::mouseRelease(m_text.get(), Qt::LeftButton, {}, QPoint(m_text->width() - 1, m_text->height() - 1));
    // Dragging from the first corner to the last selects the whole text across all wrapped lines.
    QCOMPARE(m_text->selection(), m_text->text());
    // Where the system has a primary selection (X11), the release puts the selection there.
    if (QGuiApplication::clipboard()->supportsSelection())
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), m_text->text());
    QTest::keyClick(m_text.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), m_text->text());
    QVERIFY(Screenshots::save(m_text.get(), QStringLiteral("kit-wrapping-text-selected")));
}

void tst_WrappingText::doubleClickSelectsAWord()
{
    m_text->setText(QStringLiteral("Merged 9f2c4e7a1b3d5f6e8a0c2b4d6f8e0a1c into main"));
    m_text->setFixedHeight(m_text->heightForWidth(m_text->width()));
    // Double-clicks 3 pixels in on the first line, inside the first word.
    QTest::mouseDClick(m_text.get(), Qt::LeftButton, {}, QPoint(3, m_text->fontMetrics().height() / 2));
    // Only the word is selected, not the space after it.
    QCOMPARE(m_text->selection(), QStringLiteral("Merged"));
}

void tst_WrappingText::keyboardSelectionCopiesTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rightPresses");
    QTest::addColumn<QString>("copied");
    // rightPresses of -1 means Ctrl+A instead of arrow keys. Five Shift+Right presses select the
    // first five characters.
    QTest::newRow("select all") << "toolu_e1b3a4a0af458d702b19c7e6d2a4f8" << -1
                                << "toolu_e1b3a4a0af458d702b19c7e6d2a4f8";
    QTest::newRow("line breaks kept") << "first\nsecond" << -1 << "first\nsecond";
    QTest::newRow("first characters") << "toolu_e1b3a4a0af458d702b19c7e6d2a4f8" << 5 << "toolu";
}

void tst_WrappingText::keyboardSelectionCopiesTheText()
{
    QFETCH(QString, text);
    QFETCH(int, rightPresses);
    QFETCH(QString, copied);
    m_text->setText(text);
    // Gives the widget focus so the key clicks reach it.
    m_text->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    if (rightPresses < 0)
        QTest::keyClick(m_text.get(), Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < rightPresses; ++i)
        QTest::keyClick(m_text.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_text.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void tst_WrappingText::newTextDropsTheSelection()
{
    m_text->selectWhole();
    QCOMPARE(m_text->selection(), m_text->text());
    // New text clears the selection, so the Ctrl+C below copies nothing and the clipboard still
    // holds before.
    m_text->setText(QStringLiteral("call_9"));
    QCOMPARE(m_text->selection(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_text->setFocus();
    QTest::keyClick(m_text.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}


void tst_WrappingText::linesBreakWhereTheLanguageDoes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("ja date") << "ja" << "最終更新 2026年12月9日 午後 2:41 にエージェントが記録";
    QTest::newRow("ja heading") << "ja" << "このコンピューターをセットアップしましょう";
    QTest::newRow("zh date") << "zh_CN" << "最后更新于2026年12月9日下午 2:41，由智能体记录";
}

// At every width where the text wraps and its pieces fit, a line starts only where the language
// breaks lines: never inside a date or between two kana of a phrase. The text is unchanged.
void tst_WrappingText::linesBreakWhereTheLanguageDoes()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // Keeps the default locale so it can be restored, since setDefault applies to the whole
    // process.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The allowed break positions are character offsets at which a line may start.
    const QList<int> allowed = LineBreaks::opportunities(text);
    WrappingText shown(text);
    QStringList faults;
    int wrapped = 0;
    // From the width of the widest piece the language keeps together: narrower, that piece
    // breaks anywhere, as any word wider than its line.
    int widest = 0;
    int from = 0;
    // Measures each piece between consecutive break positions, with the text's end added as the
    // last position. Pieces are trimmed so their blanks do not count.
    for (const int to : allowed + QList<int>{int(text.size())}) {
        widest = std::max(widest, shown.fontMetrics().horizontalAdvance(text.mid(from, to - from).trimmed()));
        from = to;
    }
    const int em = shown.fontMetrics().height();
    // Widths run from just above the widest piece up to 30 line heights, in steps of a third of a
    // line height.
    for (int width = widest + 2; width < 30 * em; width += em / 3) {
        const QStringList lines = shown.lines(width);
        // Counts the widths at which the text wraps at all, so the test fails if none of them
        // wraps.
        wrapped += lines.size() > 1 ? 1 : 0;
        int start = 0;
        for (const QString &line : lines) {
            // start adds up the lengths of the earlier lines, so each line after the first must
            // begin at an allowed break.
            if (start > 0 && !allowed.contains(start))
                faults.append(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(QLatin1Char('|'))));
            start += int(line.size());
        }
    }
    // Restored before the checks, because a failing check returns from the test.
    QLocale::setDefault(before);
    QVERIFY(wrapped > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(shown.text(), text);
}

// The heights kept for a few widths are never given for another text or font: each answer is
// the one a text measured afresh gives for the current text and font.
void tst_WrappingText::keptHeightsFollowTextAndFont()
{
    WrappingText text(QStringLiteral("one two three four five six"));
    const auto sameAsFresh = [&text](int width) {
        // A new widget with the same text and font has no kept heights, so its answer is the
        // reference.
        WrappingText fresh(text.text());
        fresh.setFont(text.font());
        return text.heightForWidth(width) == fresh.heightForWidth(width);
    };
    const int wide = text.heightForWidth(400);
    QVERIFY(sameAsFresh(400));
    QVERIFY(text.heightForWidth(40) > wide); // wrapped: another width, another answer
    // Revisits widths in mixed order, with 40 twice, so some answers may come from heights kept
    // earlier.
    for (int width : {40, 400, 60, 80, 100, 120, 40})
        QVERIFY2(sameAsFresh(width), qPrintable(QString::number(width)));
    // With new text, widths asked for before must be measured again.
    text.setText(QStringLiteral("one\ntwo\nthree"));
    QVERIFY(sameAsFresh(40)); // a width measured for the text before
    QVERIFY(sameAsFresh(120));
    // Three lines at 400 pixels are at least two line heights taller than the one line before.
    QVERIFY(text.heightForWidth(400) >= wide + 2 * text.fontMetrics().height());
    QFont larger = text.font();
    // Doubling the font size makes every kept height out of date.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    text.setFont(larger);
    QVERIFY(sameAsFresh(400));
    QVERIFY(sameAsFresh(40));
}

void tst_WrappingText::tintFollowsTheAppearance()
{
    // light applies on a light window and dark on a dark one.
    const DualColor tint{QColor(0xEEEEEE), QColor(0x222222)};
    QWidget parent;
    const auto setWindow = [&parent](const QColor &window, const QColor &text) {
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        parent.setPalette(palette);
    };
    setWindow(Qt::white, Qt::black);
    auto *text = new WrappingText(QStringLiteral("failed"), &parent);
    text->setTint(tint);
    // A white window with black text counts as light.
    QCOMPARE(text->palette().color(text->foregroundRole()), tint.light);
    setWindow(QColor(0x1E1E1E), Qt::white);
    // Changing the parent's palette picks the tint again, with no further call.
    QCOMPARE(text->palette().color(text->foregroundRole()), tint.dark);
    text->clearTint();
    // clearTint goes back to the palette's own text colour, white here from the dark window.
    QCOMPARE(text->palette().color(text->foregroundRole()), QColor(Qt::white));
}

QTEST_MAIN(tst_WrappingText)
#include "tst_WrappingText.moc"
