/*
 * Tests that TextTint gives a label a text colour taken from a light and dark pair, chosen by how
 * light the parent's window colour is, and that it picks again whenever the parent's palette
 * changes. TextTint::apply keeps at most one TextTint child on the label, and TextTint::of reports
 * the pair in use. Applying std::nullopt removes the tint, so the label inherits its parent's text
 * colour again. setWindow gives a parent window a colour together with a text colour that
 * contrasts with it.
 */
#include "UI/Labels.h"
#include "UI/TextTint.h"

#include <QLabel>
#include <QTest>

class tst_TextTint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheAppearance_data();
    void followsTheAppearance();
    void noTintLeavesTheColour();
    void aSecondTintReplacesTheFirst();
    void noTintAfterATintInheritsAgain();
};

namespace {

// The light and dark members differ, so each check can tell which one was applied.
const DualColor kTint{QColor(0xEEEEEE), QColor(0x222222)};

// Text goes black on a window whose lightness is above 128 and white otherwise: white (255) gives
// black, and 0x1E1E1E (30) gives white.
void setWindow(QWidget &widget, const QColor &window)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, window.lightness() > 128 ? Qt::black : Qt::white);
    widget.setPalette(palette);
}

} // namespace

void tst_TextTint::followsTheAppearance_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("then");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light to dark") << QColor(Qt::white) << QColor(0x1E1E1E) << kTint.dark;
    QTest::newRow("dark to light") << QColor(0x1E1E1E) << QColor(Qt::white) << kTint.light;
    // 0xF5F5F5 has a lightness of 245, still above 128, so the label keeps the light member.
    QTest::newRow("light stays") << QColor(Qt::white) << QColor(0xF5F5F5) << kTint.light;
}

// The colour is resolved again when the parent's palette changes, while the window colour
// still comes from the parent.
void tst_TextTint::followsTheAppearance()
{
    QFETCH(QColor, first);
    QFETCH(QColor, then);
    QFETCH(QColor, expected);
    QWidget parent;
    setWindow(parent, first);
    QLabel *label = Labels::plain(QStringLiteral("Due"), &parent);
    TextTint::apply(label, kTint);
    // A white first window (lightness 255) gives the light member at apply time, and 0x1E1E1E (30)
    // gives the dark one.
    QCOMPARE(label->palette().color(QPalette::WindowText), first.lightness() > 128 ? kTint.light : kTint.dark);
    QCOMPARE(TextTint::of(label), std::optional<DualColor>(kTint));

    setWindow(parent, then);
    QCOMPARE(label->palette().color(QPalette::Window), then);
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);
}

void tst_TextTint::noTintLeavesTheColour()
{
    QWidget parent;
    setWindow(parent, Qt::white);
    QLabel *label = Labels::plain(QStringLiteral("Due"), &parent);
    TextTint::apply(label, std::nullopt);
    QVERIFY(!TextTint::of(label));
    // A missing tint leaves no TextTint child on the label.
    QVERIFY(!label->findChild<TextTint *>());
    // The label shows the black text it inherits from the white parent.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void tst_TextTint::aSecondTintReplacesTheFirst()
{
    QWidget parent;
    setWindow(parent, Qt::white);
    QLabel *label = Labels::plain(QStringLiteral("Due"), &parent);
    TextTint::apply(label, kTint);
    const DualColor other{QColor(0x00FF00), QColor(0x008000)};
    TextTint::apply(label, other);
    // The second apply replaces the first tint, so the label still has only one TextTint child.
    QCOMPARE(label->findChildren<TextTint *>().size(), 1);
    QCOMPARE(label->palette().color(QPalette::WindowText), other.light);
    setWindow(parent, QColor(0x1E1E1E));
    // The replacing pair also follows the parent when it switches to a dark window.
    QCOMPARE(label->palette().color(QPalette::WindowText), other.dark);
}

// A row of another tone goes back to its parent's text colour, and follows it from then on.
void tst_TextTint::noTintAfterATintInheritsAgain()
{
    QWidget parent;
    setWindow(parent, Qt::white);
    QLabel *label = Labels::plain(QStringLiteral("Due"), &parent);
    TextTint::apply(label, kTint);
    TextTint::apply(label, std::nullopt);
    QVERIFY(!TextTint::of(label));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    setWindow(parent, QColor(0x1E1E1E));
    // Once the tint is removed, the label picks up the white text that setWindow gives the dark
    // parent.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

QTEST_MAIN(tst_TextTint)
#include "tst_TextTint.moc"
