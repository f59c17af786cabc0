/*
 * Checks that DeferredTextSelection::apply lets a QLabel paint, measure and take focus exactly
 * like a label given the selection flags directly, while holding back the label's text document
 * until it is needed. Each test sets up a plain-text label with configure, applies the deferred
 * flags, and uses holdsDocument to tell whether the document exists yet. An enter event or a press
 * switches the label over. The cases cover hover, a press with no hover, a later alignment change,
 * and flags set between apply and the switch.
 */
#include "UI/DeferredTextSelection.h"

#include <QLabel>
#include <QTest>

namespace DeferredTextSelectionTests {

// Both selection flags together: the full set that looksAsSelectableAtOnce expects once the switch
// has happened.
constexpr Qt::TextInteractionFlags kMouseAndKeyboard = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// The text document a selectable label keeps lives in a control it parents.
bool holdsDocument(const QLabel &label)
{
    // Matches on the meta-object's class name string, so no header for that class is needed; any
    // one child of that class counts.
    for (QObject *child : label.children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0)
            return true;
    }
    // False means the label has no document yet, so its selection is still deferred.
    return false;
}

// Gives both labels in a comparison identical settings. Plain text keeps markup from being
// interpreted. Wrapping labels get an Ignored horizontal policy with height-for-width, so their
// height follows the width they are given.
void configure(QLabel &label, const QString &text, Qt::Alignment alignment, bool wraps, int pixelSize)
{
    label.setText(text);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(alignment);
    label.setWordWrap(wraps);
    if (wraps) {
        QSizePolicy policy = label.sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setHeightForWidth(true);
        label.setSizePolicy(policy);
    }
    // A pixel size fixes the glyph size that the data rows vary, for example 13 against 15.
    QFont font = label.font();
    font.setPixelSize(pixelSize);
    label.setFont(font);
}

// Sends the same point (2,2) as local, window and screen position; this enter event is what the
// deferred label waits for before turning selectable.
void sendEnter(QLabel &label)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&label, &enter);
}

} // namespace DeferredTextSelectionTests

using namespace DeferredTextSelectionTests;

class tst_DeferredTextSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAsSelectableAtOnce_data();
    void looksAsSelectableAtOnce();
    void pressSelectsWithoutHover();
    void laterChangeTurnsSelectableBeforeLayout();
    void flagsSetAfterwardsAreKept();
};

// The extra column is growth added to sizeHint for non-wrapping rows; (-1,-1) marks wrapped rows,
// which take their size from heightForWidth and ignore it. The deferred column says whether apply
// should hold the document back: top-aligned rows expect it to, while the vertically centred and
// bottom-aligned rows expect the document at once.
void tst_DeferredTextSelection::looksAsSelectableAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QSize>("extra");
    QTest::addColumn<bool>("deferred");

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    const QString sentence = QStringLiteral("A sentence long enough to wrap onto several lines in a narrow column of text.");
    const QString path = QStringLiteral("/Users/someone/Projects/a-rather-long-repository-name/Sources/Module/File.swift");
    QTest::newRow("top, single line") << QStringLiteral("Hello world gjy") << topLeft << false << 13 << QSize(0, 0) << true;
    QTest::newRow("top, taller and wider") << QStringLiteral("Hello world gjy") << topLeft << false << 13 << QSize(7, 5) << true;
    QTest::newRow("top right, odd font") << QStringLiteral("1,234 tokens") << Qt::Alignment(Qt::AlignRight | Qt::AlignTop) << false << 15 << QSize(3, 3) << true;
    QTest::newRow("top, two lines") << QStringLiteral("line one\nline two") << topLeft << false << 12 << QSize(0, 1) << true;
    QTest::newRow("top, wrapped sentence") << sentence << topLeft << true << 13 << QSize(-1, -1) << true;
    QTest::newRow("top, wrapped path") << path << topLeft << true << 12 << QSize(-1, -1) << true;
    QTest::newRow("top, wrapped, odd font") << sentence << topLeft << true << 15 << QSize(-1, -1) << true;
    // A centred text is rounded to other pixels by the document: selectable at once.
    QTest::newRow("centred, taller") << QStringLiteral("Hello") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << false << 13 << QSize(0, 3) << false;
    QTest::newRow("bottom") << QStringLiteral("Hello") << Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom) << false << 13 << QSize(0, 0) << false;
}

// Deferred, it paints and measures as a label made selectable at once, before and after it turns
// selectable, and then takes the focus as that one; it holds no document until then.
void tst_DeferredTextSelection::looksAsSelectableAtOnce()
{
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, wraps);
    QFETCH(int, pixelSize);
    QFETCH(QSize, extra);
    QFETCH(bool, deferred);

    QLabel eager;
    configure(eager, text, alignment, wraps, pixelSize);
    eager.setTextInteractionFlags(kMouseAndKeyboard);
    QLabel later;
    configure(later, text, alignment, wraps, pixelSize);
    DeferredTextSelection::apply(&later, kMouseAndKeyboard);
    // Right after apply, a deferred label has no document, and a non-deferred one already has one.
    QCOMPARE(holdsDocument(later), !deferred);

    // Sizes are compared before either label is resized, so the deferred label must report the
    // same metrics with no document behind it.
    QCOMPARE(later.minimumSizeHint(), eager.minimumSizeHint());
    const int width = 160;
    if (wraps) {
        QCOMPARE(later.heightForWidth(width), eager.heightForWidth(width));
    } else {
        QCOMPARE(later.sizeHint(), eager.sizeHint());
    }
    // A wrapped label gets width 160 and the height eager reports for that width; any other label
    // gets its size hint plus extra. For example, (7,5) makes the label 7 px wider and 5 px taller
    // than its hint, so the text is painted inside spare space.
    const QSize size = wraps ? QSize(width, eager.heightForWidth(width)) : eager.sizeHint() + extra;
    eager.resize(size);
    later.resize(size);
    const QImage expected = eager.grab().toImage();
    QCOMPARE(later.grab().toImage(), expected);
    // Sizing and grabbing must not build the document as a side effect.
    QCOMPARE(holdsDocument(later), !deferred);

    // After the enter event, the flags, focus policy and painted image must all match the eager
    // label, and the document now exists.
    sendEnter(later);
    QCOMPARE(later.textInteractionFlags(), kMouseAndKeyboard);
    QCOMPARE(later.focusPolicy(), eager.focusPolicy());
    QVERIFY(holdsDocument(later));
    QCOMPARE(later.grab().toImage(), expected);
}

// A press that comes without the pointer entering first (a touch) still selects.
void tst_DeferredTextSelection::pressSelectsWithoutHover()
{
    // The double-click at x=3, half-way down, falls on the first word. Selecting "first" shows
    // that the press alone makes the switch and still reaches the new document.
    QLabel label;
    configure(label, QStringLiteral("first second third"), Qt::AlignLeft | Qt::AlignTop, false, 13);
    DeferredTextSelection::apply(&label, Qt::TextSelectableByMouse);
    // Not shown, so that no pointer enters it.
    label.resize(label.sizeHint());
    QVERIFY(!holdsDocument(label));

    QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, label.height() / 2));
    QCOMPARE(label.selectedText(), QStringLiteral("first"));
    QCOMPARE(label.textInteractionFlags(), Qt::TextSelectableByMouse);
}

// The label starts top-aligned, so it is deferred. Switching it to centred, a case the data rows
// expect to be selectable at once, must build the document by the time ensurePolished returns,
// with no enter event.
void tst_DeferredTextSelection::laterChangeTurnsSelectableBeforeLayout()
{
    QLabel label;
    configure(label, QStringLiteral("centred later"), Qt::AlignLeft | Qt::AlignTop, false, 13);
    DeferredTextSelection::apply(&label, Qt::TextSelectableByMouse);
    QVERIFY(!holdsDocument(label));
    label.setAlignment(Qt::AlignCenter);
    label.ensurePolished();
    QVERIFY(holdsDocument(label));
    QCOMPARE(label.textInteractionFlags(), Qt::TextSelectableByMouse);
}

// Flags given after it (links) stay when the selection comes; ones given before are replaced,
// as setting the flags at once would.
void tst_DeferredTextSelection::flagsSetAfterwardsAreKept()
{
    QLabel label;
    configure(label, QStringLiteral("text"), Qt::AlignLeft | Qt::AlignTop, false, 13);
    // This flag is set before apply, and the expected flags at the end no longer include it.
    label.setTextInteractionFlags(Qt::TextEditable);
    DeferredTextSelection::apply(&label, Qt::TextSelectableByMouse);
    // Reads the current flags and adds the link flag after apply but before the switch.
    label.setTextInteractionFlags(label.textInteractionFlags() | Qt::LinksAccessibleByMouse);
    sendEnter(label);
    QCOMPARE(label.textInteractionFlags(), Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
}

QTEST_MAIN(tst_DeferredTextSelection)
#include "tst_DeferredTextSelection.moc"
