/*
 * Checks the Labels helpers on QLabel children of a throwaway parent widget. Each test builds a
 * label with Labels::plain or Labels::clamped, passes it through one helper, and reads back the
 * font, palette, interaction flags, focus policy or hit-testing the helper should leave. Most
 * helpers are expected to return the label they were given, so the tests compare that return with
 * the original pointer, which is what lets scaledAndWeightedCombine nest the calls. Each _data
 * function fills a table whose rows QFETCH reads in the matching test, and every row runs as its
 * own case with a fresh parent.
 */
#include "UI/ClampedLabel.h"
#include "UI/Labels.h"
#include "UI/VisualColors.h"

#include <QLabel>
#include <QTest>

class tst_Labels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizedSetsOnlyWhatIsAsked_data();
    void sizedSetsOnlyWhatIsAsked();
    void pointSizedSetsOnlyWhatIsAsked_data();
    void pointSizedSetsOnlyWhatIsAsked();
    void scaledAndWeightedCombine();
    void tintedTakesTheAppearancesColour_data();
    void tintedTakesTheAppearancesColour();
    void interactiveKeepsTheFocusItsFlagsBring_data();
    void interactiveKeepsTheFocusItsFlagsBring();
    void clampedHoldsItsLines_data();
    void clampedHoldsItsLines();
    void clickThroughLetsTheRowTakeThePointer();
};

// In each row, 0 pixels means leave the size alone and false means leave the weight alone, so the
// rows cover neither, either one, and both.
void tst_Labels::sizedSetsOnlyWhatIsAsked_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("semibold");
    QTest::newRow("unchanged") << 0 << false;
    QTest::newRow("size") << 22 << false;
    QTest::newRow("weight") << 0 << true;
    QTest::newRow("both") << 28 << true;
}

void tst_Labels::sizedSetsOnlyWhatIsAsked()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, semibold);
    QWidget parent;
    // The text holds markup so that the textFormat check below shows plain() treats it as literal
    // text rather than rich text.
    QLabel *label = Labels::plain(QStringLiteral("<b>Placeholder</b>"), &parent);
    const QFont before = label->font();
    // sized must hand back the same pointer so calls can be chained.
    QCOMPARE(Labels::sized(label, pixelSize, semibold), label);

    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A size of 0 keeps the label's earlier pixel size: row "size" expects 22, while row "weight"
    // expects whatever `before` held.
    QCOMPARE(label->font().pixelSize(), pixelSize > 0 ? pixelSize : before.pixelSize());
    QCOMPARE(label->font().weight(), semibold ? QFont::DemiBold : before.weight());
    // A label left as it was keeps following its parent's font.
    const bool changed = pixelSize > 0 || semibold;
    // Qt sets WA_SetFont only when a widget is given a font of its own, so the attribute must stay
    // clear in the "unchanged" row.
    QCOMPARE(label->testAttribute(Qt::WA_SetFont), changed);
    // Only for the untouched label: a 40 px font set on the parent afterwards must reach the
    // label, which proves it still inherits.
    if (!changed) {
        QFont larger = parent.font();
        larger.setPixelSize(40);
        parent.setFont(larger);
        QCOMPARE(label->font().pixelSize(), 40);
    }
}

// Sizes are qreal so a fractional size such as 19.5 reaches pointSizeF without rounding.
void tst_Labels::pointSizedSetsOnlyWhatIsAsked_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("semibold");
    QTest::newRow("unchanged") << qreal(0) << false;
    QTest::newRow("size") << qreal(19.5) << false;
    QTest::newRow("weight") << qreal(0) << true;
    QTest::newRow("both") << qreal(26) << true;
}

void tst_Labels::pointSizedSetsOnlyWhatIsAsked()
{
    QFETCH(qreal, points);
    QFETCH(bool, semibold);
    QWidget parent;
    QLabel *label = Labels::plain(QStringLiteral("Placeholder"), &parent);
    const QFont before = label->font();
    QCOMPARE(Labels::pointSized(label, points, semibold), label);

    QCOMPARE(label->font().pointSizeF(), points > 0 ? points : before.pointSizeF());
    QCOMPARE(label->font().weight(), semibold ? QFont::DemiBold : before.weight());
    // As with sized, any requested change must give the label its own font, and no change must
    // leave it inheriting.
    QCOMPARE(label->testAttribute(Qt::WA_SetFont), points > 0 || semibold);
}

void tst_Labels::scaledAndWeightedCombine()
{
    QWidget parent;
    // With a 10 pt base, scaling by 1.4 gives 14 pt. Scaling that by 0.5 gives 7 pt, not the 5 pt
    // that scaling the parent's 10 pt would give, so scaled works from the label's current size.
    QFont base = parent.font();
    base.setPointSizeF(10);
    parent.setFont(base);
    QLabel *label = Labels::weighted(Labels::scaled(Labels::plain(QStringLiteral("Total"), &parent), 1.4), QFont::Bold);

    QCOMPARE(label->font().pointSizeF(), 14.0);
    QCOMPARE(label->font().weight(), QFont::Bold);
    // Each trait keeps what the other set.
    Labels::scaled(label, 0.5);
    QCOMPARE(label->font().pointSizeF(), 7.0);
    QCOMPARE(label->font().weight(), QFont::Bold);
}

void tst_Labels::tintedTakesTheAppearancesColour_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("expected");
    // A colour with a light and a dark variant. The "light" row expects the first for a white
    // window, and the "dark" row expects the second for a 0x1E1E1E window.
    const DualColor colour{QColor(0xEEEEEE), QColor(0x222222)};
    QTest::newRow("light") << QColor(Qt::white) << colour.light;
    QTest::newRow("dark") << QColor(0x1E1E1E) << colour.dark;
}

void tst_Labels::tintedTakesTheAppearancesColour()
{
    QFETCH(QColor, window);
    QFETCH(QColor, expected);
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, window);
    // Window and text colours are set as a pair, so the palette describes a whole light or dark
    // appearance for tinted to read.
    palette.setColor(QPalette::WindowText, window == Qt::white ? Qt::black : Qt::white);
    parent.setPalette(palette);
    QLabel *label = Labels::plain(QStringLiteral("Due"), &parent);
    QCOMPARE(Labels::tinted(label, DualColor{QColor(0xEEEEEE), QColor(0x222222)}), label);
    // The tint lands in the label's WindowText role, the role a QLabel draws its text with.
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);
}

// Columns: the flags asked for, the flags applied at once, the focus policy at once, and the focus
// policy after the pointer enters.
void tst_Labels::interactiveKeepsTheFocusItsFlagsBring_data()
{
    QTest::addColumn<Qt::TextInteractionFlags>("flags");
    QTest::addColumn<Qt::TextInteractionFlags>("atOnce");
    QTest::addColumn<Qt::FocusPolicy>("focus");
    QTest::addColumn<Qt::FocusPolicy>("focusLater");
    const Qt::TextInteractionFlags none = Qt::NoTextInteraction;
    // Selection waits for the pointer and brings its focus (a click's) with it.
    QTest::newRow("mouse") << Qt::TextInteractionFlags(Qt::TextSelectableByMouse) << none << Qt::NoFocus
                           << Qt::ClickFocus;
    QTest::newRow("mouse and keyboard")
        << Qt::TextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard) << none << Qt::NoFocus
        << Qt::ClickFocus;
    // Tab reaches a link before the pointer ever does.
    const Qt::TextInteractionFlags links = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    // With links, the full flags and StrongFocus apply before any pointer event, so Tab can reach
    // the label.
    QTest::newRow("links") << links << links << Qt::StrongFocus << Qt::StrongFocus;
    const Qt::TextInteractionFlags linksInSelectable = links | Qt::TextSelectableByMouse;
    QTest::newRow("links in a selectable text") << linksInSelectable << linksInSelectable << Qt::StrongFocus
                                                << Qt::StrongFocus;
}

void tst_Labels::interactiveKeepsTheFocusItsFlagsBring()
{
    QFETCH(Qt::TextInteractionFlags, flags);
    QFETCH(Qt::TextInteractionFlags, atOnce);
    QFETCH(Qt::FocusPolicy, focus);
    QFETCH(Qt::FocusPolicy, focusLater);
    QWidget parent;
    QLabel *label = Labels::plain(QStringLiteral("first second"), &parent);
    // Puts the text at the top-left corner, where the enter event below is placed.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(Labels::interactive(label, flags), label);
    QCOMPARE(label->textInteractionFlags(), atOnce);
    QCOMPARE(label->focusPolicy(), focus);

    // Local, scene and global positions are all (2, 2). Sending the event directly stands in for
    // the pointer entering, without a shown window.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(label, &enter);
    // After the enter event, the deferred flags must be in place along with the focus they bring.
    QCOMPARE(label->textInteractionFlags(), flags);
    QCOMPARE(label->focusPolicy(), focusLater);
}

void tst_Labels::clampedHoldsItsLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void tst_Labels::clampedHoldsItsLines()
{
    QFETCH(int, lines);
    // The text carries markup and is far longer than one or three lines at a narrow width, so both
    // rows must truncate.
    const QString text = QStringLiteral("<b>A title</b> long enough to wrap onto many more lines than it may take in a narrow column");
    QWidget parent;
    // Arguments: the text, the line limit, the parent and the object name given to the label.
    QLabel *label = Labels::clamped(text, lines, &parent, QStringLiteral("title"));
    QCOMPARE(label->objectName(), QStringLiteral("title"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    auto *clamped = qobject_cast<ClampedLabel *>(label);
    QVERIFY(clamped);
    QCOMPARE(clamped->maximumLineCount(), lines);

    // The text laid out at 120 must give exactly `lines` lines, with the last ending in U+2026,
    // the horizontal ellipsis.
    const QStringList shown = clamped->shownLines(120);
    QCOMPARE(shown.size(), lines);
    QVERIFY(shown.last().endsWith(QChar(0x2026)));
    // Truncation is only in what is shown: text() still returns the whole string.
    QCOMPARE(label->text(), text);
}

// The label of a clickable row leaves the pointer to the row.
void tst_Labels::clickThroughLetsTheRowTakeThePointer()
{
    QWidget row;
    row.resize(200, 40);
    QLabel *label = Labels::plain(QStringLiteral("Session"), &row);
    label->setGeometry(0, 0, 200, 40);
    // Before clickThrough, the label covering the row is what a point inside the row hits.
    QCOMPARE(row.childAt(10, 10), label);
    QCOMPARE(Labels::clickThrough(label), label);
    // childAt passes over children that are transparent for mouse events, so null means presses at
    // that point reach the row itself.
    QCOMPARE(row.childAt(10, 10), nullptr);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the QObject class is declared in this .cpp file.
QTEST_MAIN(tst_Labels)
#include "tst_Labels.moc"
