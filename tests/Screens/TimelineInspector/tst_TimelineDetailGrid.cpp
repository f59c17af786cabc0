/*
 * Checks that a TimelineDetailGrid in a pane 260 wide wraps long values instead of cutting them,
 * in both light and dark appearance, and that each value keeps its copy text, accessible name,
 * tone and place below the row before it. Each data row sets the appearance before building the
 * pane, and cleanup resets it afterwards. A second setRows on the same grid must replace the
 * values, so the helper that finds a value counts only labels visible within the pane.
 */
#include "Screens/TimelineInspector/InspectorHeaderView.h"
#include "Screens/TimelineInspector/TimelineDetailGrid.h"

#include "ScreenshotAppearance.h"
#include "WholeText.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using InspectorTexts::Tone;

namespace TimelineDetailGridTests {

const QString kCallId = QStringLiteral("toolu_e1b3a4a0af458d702b19c7e6d2a4f8");
const QString kPath = QStringLiteral("OrvellaMac/Screens/TimelineInspector/SessionTimelineStore.cpp");

// Returns the first "detailValue" label whose text matches exactly and that is visible within
// root, or nullptr. A label hidden after a later setRows therefore does not count as shown.
QLabel *valueShowing(QWidget *root, const QString &text)
{
    for (QLabel *value : root->findChildren<QLabel *>(QStringLiteral("detailValue"))) {
        if (value->text() == text && value->isVisibleTo(root))
            return value;
    }
    return nullptr;
}

} // namespace TimelineDetailGridTests

using namespace TimelineDetailGridTests;

class tst_TimelineDetailGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, so the dark row's appearance does not carry into the next row or
    // test.
    void cleanup() { setScreenshotAppearance(false); }
    void longIdentifiersShowWhole_data();
    void longIdentifiersShowWhole();
};

void tst_TimelineDetailGrid::longIdentifiersShowWhole_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_TimelineDetailGrid::longIdentifiersShowWhole()
{
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    // An inspector at its narrowest.
    QWidget pane;
    pane.setFixedWidth(260);
    auto *layout = new QVBoxLayout(&pane);
    auto *grid = new TimelineDetailGrid;
    layout->addWidget(grid);
    // The stretch takes the spare height, so each value label gets its own wrapped height rather
    // than a share of the 400 points.
    layout->addStretch(1);
    // Four rows in order; the two long identifiers pass true and their own text as copy text, and
    // Status passes no copy text.
    grid->setRows(std::vector<InspectorTexts::Property>{
        {QStringLiteral("Tool"), QStringLiteral("Read"), Tone::Primary, false, QStringLiteral("Read")},
        {QStringLiteral("Call ID"), kCallId, Tone::Primary, true, kCallId},
        {QStringLiteral("Status"), QStringLiteral("Failed"), Tone::Failure, false, std::nullopt},
        {QStringLiteral("file_path"), kPath, Tone::Secondary, true, kPath},
    });
    pane.resize(260, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));

    QLabel *callId = valueShowing(&pane, kCallId);
    QVERIFY(callId);
    QVERIFY2(showsWholeText(callId), qPrintable(QStringLiteral("%1x%2").arg(callId->width()).arg(callId->height())));
    // Two line heights at least: the identifier takes two or more lines at this width instead of
    // one clipped line.
    QVERIFY(callId->height() >= 2 * callId->fontMetrics().height()); // wrapped, not cut
    QCOMPARE(callId->property("copyText").toString(), kCallId);
    QCOMPARE(callId->accessibleName(), QStringLiteral("Call ID"));
    QVERIFY(Screenshots::save(&pane, QStringLiteral("timeline-detail-grid-long-ids-%1").arg(QTest::currentDataTag())));
    QVERIFY(copiesExactly(callId, kCallId));
    QLabel *path = valueShowing(&pane, kPath);
    QVERIFY(path);
    QVERIFY(showsWholeText(path));
    // The rows stack below each other's wrapped lines and keep their tones.
    QLabel *status = valueShowing(&pane, QStringLiteral("Failed"));
    QVERIFY(status);
    // geometry().bottom() is top + height - 1, so a row that starts right under the one above
    // passes.
    QVERIFY(status->geometry().top() >= callId->geometry().bottom());
    QVERIFY(path->geometry().top() >= status->geometry().bottom());
    QCOMPARE(status->palette().color(QPalette::WindowText), inspectorToneColor(Tone::Failure, grid->palette()));

    // The same grid given a shorter item: its rows take the new values, on one line each.
    grid->setRows(std::vector<InspectorTexts::Property>{
        {QStringLiteral("Call ID"), QStringLiteral("call_9"), Tone::Primary, true, QStringLiteral("call_9")},
    });
    // Retried on the event loop, because the new value may only become visible after the grid
    // relays out.
    QTRY_VERIFY(valueShowing(&pane, QStringLiteral("call_9")));
    QLabel *shortId = valueShowing(&pane, QStringLiteral("call_9"));
    // One row with a short value settles to exactly one line of text.
    QTRY_COMPARE(shortId->height(), shortId->fontMetrics().height());
    // The path row from the first call is gone or hidden now that the grid holds one row.
    QVERIFY(!valueShowing(&pane, kPath));
    QVERIFY(copiesExactly(shortId, QStringLiteral("call_9")));
}

QTEST_MAIN(tst_TimelineDetailGrid)
#include "tst_TimelineDetailGrid.moc"
