/*
 * Checks the key-value grid used for details. Long values in three forms must show their whole
 * text inside a 300-pixel pane, in light and dark, with the next row starting below them. Values
 * must be plain, wrapped and mouse-selectable. Plain values that become selectable only when the
 * pointer enters must draw exactly like labels made selectable from the start. The helpers build
 * value widgets and pick out value labels by leaving out those named propertyLabel.
 */
#include "UI/KeyValueGrid.h"
#include "UI/WrappingText.h"

#include "ScreenshotAppearance.h"
#include "WholeText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace KeyValueGridTests {

QLabel *monospacedValue(const QString &text)
{
    // Returns a WrappingText in the system fixed-pitch font, the form the monospaced rows use.
    auto *label = new WrappingText(text);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return label;
}

// A value made of a leading mark and the text after it in a row, as a place behind its flag.
QWidget *composedValue(const QString &text)
{
    auto *value = new QWidget;
    auto *row = new QHBoxLayout(value);
    // Zero margins keep the row's width to the mark and the text alone.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("\u25CF")));
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    // The stretch keeps both labels at the leading edge when the row is wider than they need.
    row->addStretch();
    return value;
}

// The grid a session's details make: plain labels for values, one of them monospaced.
void fillPlainRows(KeyValueGrid &grid)
{
    const auto plain = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    grid.addRow(QStringLiteral("Client"), plain(QStringLiteral("Terminal")), QStringLiteral("Terminal"));
    grid.addRow(QStringLiteral("Models"), plain(QStringLiteral("A model, another model, a third model with a long name")));
    QLabel *path = plain(QStringLiteral("/Users/someone/Projects/a-long-repository/Sources/Module/File.swift"));
    path->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grid.addRow(QStringLiteral("Directory"), path);
    grid.addRow(QStringLiteral("Place"), composedValue(QStringLiteral("Lisbon, Portugal")));
}

// findChildren searches recursively, so labels nested inside a composed value are returned too;
// only the key labels named propertyLabel are left out.
QList<QLabel *> valueLabels(const KeyValueGrid &grid)
{
    QList<QLabel *> values;
    for (QLabel *label : grid.findChildren<QLabel *>()) {
        if (label->objectName() != QLatin1String("propertyLabel"))
            values << label;
    }
    return values;
}

// QLabel keeps a private QWidgetTextControl child while it needs one, as for selectable text; that
// class is not public, so it is found by its meta-object class name.
bool holdsDocument(const QLabel *label)
{
    for (QObject *child : label->children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0)
            return true;
    }
    return false;
}

} // namespace KeyValueGridTests

using namespace KeyValueGridTests;

class tst_KeyValueGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longValuesWrapWhole_data();
    void longValuesWrapWhole();
    void valuesAreSelectable();
    void plainValuesLookAsSelectableAtOnce();
};

void tst_KeyValueGrid::longValuesWrapWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("form");
    QTest::newRow("hostname") << "Hostname" << "maya-macbook-pro-14-inch-studio-2026.local" << "monospaced";
    QTest::newRow("request id") << "Request ID" << "req_44fe5111e14504228837" << "monospaced";
    QTest::newRow("call id") << "Call ID" << "call_4901da06259f8d31" << "monospaced";
    // Identifiers and paths longer than the value column, with no place to break but anywhere.
    QTest::newRow("tool call id") << "Call ID" << "toolu_e1b3a4a0af458d702b19c7e6d2a4f8" << "monospaced";
    QTest::newRow("long request id") << "Request ID" << "req_011CUxq8v3WkT9hNn2bYz4pLmQeR7sDa" << "text";
    QTest::newRow("file path") << "file_path"
                               << "OrvellaMac/Stores/Timeline/SessionTimelineStoreSnapshotDiff.cpp" << "monospaced";
    QTest::newRow("hash in a sentence") << "Commit"
                                        << "Merged 9f2c4e7a1b3d5f6e8a0c2b4d6f8e0a1c3b5d7f9e into main" << "text";
    QTest::newRow("summary") << "Summary"
                             << "Refactored the token refresh so that a failed refresh signs the user out once "
                                "instead of retrying in a loop, and added tests for the expired-session path."
                             << "text";
    QTest::newRow("network") << "Network" << "AS3320 Deutsche Telekom AG, Bonn, Germany" << "text";
    QTest::newRow("active span") << "Active" << "Active Nov 16, 2026 \u2013 Dec 21, 2026" << "text";
    QTest::newRow("composed place") << "Location" << "Frankfurt am Main, Hesse, Germany" << "composed";
}

void tst_KeyValueGrid::longValuesWrapWhole()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, form);
    // Each case runs once per appearance, building a fresh pane each pass so nothing carries over
    // from light to dark.
    for (const bool dark : {false, true}) {
        setScreenshotAppearance(dark);
        // An inspector at its ideal width.
        QWidget pane;
        // A fixed width makes the wrap width the same on every screen; the later resize changes
        // only the height.
        pane.setFixedWidth(300);
        auto *layout = new QVBoxLayout(&pane);
        auto *grid = new KeyValueGrid;
        grid->addTextRow(QStringLiteral("Name"), QStringLiteral("Maya"));
        // The form picks how the value is added: a monospaced WrappingText, a composed row of mark
        // and text, or addTextRow with the value passed twice.
        if (form == QLatin1String("monospaced"))
            grid->addRow(label, monospacedValue(value), value);
        else if (form == QLatin1String("composed"))
            grid->addRow(label, composedValue(value), value);
        else
            grid->addTextRow(label, value, value);
        grid->addTextRow(QStringLiteral("After"), QStringLiteral("next row"));
        layout->addWidget(grid);
        layout->addStretch(1);
        pane.resize(300, 400);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));

        // The last label whose text equals the value is kept; for the composed form that is the
        // inner text label, not the mark.
        QLabel *shown = nullptr;
        for (QLabel *candidate : grid->findChildren<QLabel *>()) {
            if (candidate->text() == value)
                shown = candidate;
        }
        QVERIFY(shown);
        QVERIFY2(showsWholeText(shown), qPrintable(QStringLiteral("%1 shown in %2x%3")
                                                       .arg(value)
                                                       .arg(shown->width())
                                                       .arg(shown->height())));
        // The next row starts below the wrapped lines, not over them.
        for (QLabel *candidate : grid->findChildren<QLabel *>()) {
            if (candidate->text() == QLatin1String("next row"))
                QVERIFY(candidate->geometry().top() >= shown->geometry().bottom());
        }
        // Each screenshot is named from the data tag with spaces turned to hyphens plus the
        // appearance; "tool call id" in dark gives kit-keyvalue-tool-call-id-dark.
        QVERIFY(Screenshots::save(&pane, QStringLiteral("kit-keyvalue-%1-%2")
                                  .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')),
                                       dark ? QStringLiteral("dark") : QStringLiteral("light"))));
        if (form != QLatin1String("composed"))
            QVERIFY(copiesExactly(shown, value));
    }
}

void tst_KeyValueGrid::valuesAreSelectable()
{
    KeyValueGrid grid;
    grid.addTextRow(QStringLiteral("Call ID"), QStringLiteral("call_1"));
    grid.addRow(QStringLiteral("Event ID"), monospacedValue(QStringLiteral("evt_1")));
    const QList<QLabel *> labels = grid.findChildren<QLabel *>();
    // Counting makes sure both rows produced a value label; a grid that dropped one would pass the
    // loop but fail the final count.
    int values = 0;
    for (QLabel *label : labels) {
        if (label->objectName() == QLatin1String("propertyLabel"))
            continue;
        ++values;
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    QCOMPARE(values, 2);
}

// Its plain values wait for the pointer to become selectable, holding no text document until
// then, and show exactly as values made selectable at once, centred as a label is by default.
void tst_KeyValueGrid::plainValuesLookAsSelectableAtOnce()
{
    KeyValueGrid grid;
    fillPlainRows(grid);
    KeyValueGrid eager;
    fillPlainRows(eager);
    // The eager grid gets both selection flags at once, with left, vertically centred alignment,
    // so its image is the reference the deferred grid must match pixel for pixel.
    for (QLabel *label : valueLabels(eager)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    for (KeyValueGrid *each : {&grid, &eager}) {
        // heightForWidth(260) gives both grids the same size for that width, so their grabs can be
        // compared.
        each->resize(260, each->heightForWidth(260));
        each->show();
        QVERIFY(QTest::qWaitForWindowExposed(each));
    }
    int deferred = 0;
    for (QLabel *label : valueLabels(grid))
        deferred += holdsDocument(label) ? 0 : 1;
    // Three of the labels valueLabels returns from the shown grid must still hold no text control.
    QCOMPARE(deferred, 3);
    const QImage expected = eager.grab().toImage();
    QCOMPARE(grid.grab().toImage(), expected);

    for (QLabel *label : valueLabels(grid)) {
        // An enter event inside the label is what a deferred value waits for; afterwards each
        // label must have both selection flags, and the grab must still match the eager image.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(label, &enter);
        QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QCOMPARE(grid.grab().toImage(), expected);
}

QTEST_MAIN(tst_KeyValueGrid)
#include "tst_KeyValueGrid.moc"
