/*
 * Checks the insights loading skeleton and its range picker. The data-driven test builds an
 * InsightsSkeleton with zero or four tiles and counts its named placeholder tiles and cards. The
 * second test builds the picker's menu, reads its three entries and triggers one, then checks the
 * new day count and that exactly one change signal fired.
 */
#include "UI/DashboardCard.h"
#include "UI/InsightsSkeleton.h"
#include "UI/StatTile.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

class tst_InsightsSkeleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeholders_data();
    void placeholders();
    void rangePickerOffersThreeRanges();
};

void tst_InsightsSkeleton::placeholders_data()
{
    QTest::addColumn<int>("tiles");
    QTest::newRow("no tiles") << 0;
    QTest::newRow("four tiles") << 4;
}

void tst_InsightsSkeleton::placeholders()
{
    QFETCH(int, tiles);
    InsightsSkeleton skeleton(tiles);
    QCOMPARE(skeleton.findChildren<StatTile *>(QStringLiteral("placeholderTile")).size(), tiles);
    const QList<DashboardCard *> cards = skeleton.findChildren<DashboardCard *>(QStringLiteral("placeholderCard"));
    QCOMPARE(cards.size(), 3); // the pair and the full-width card are there without tiles too
    QCOMPARE(cards.first()->header()->titleLabel()->text(), "Placeholder title");
    QCOMPARE(cards.first()->header()->subtitleLabel()->text(), "Placeholder subtitle");
}

void tst_InsightsSkeleton::rangePickerOffersThreeRanges()
{
    // Starting at 30 means picking the 90-day entry really changes the value, so exactly one
    // daysChanged is expected.
    InsightsRangePicker picker(30);
    QCOMPARE(picker.days(), 30);
    picker.rebuildMenu(); // the menu is built as it opens
    QStringList entries;
    for (QAction *action : picker.rangeMenu()->actions())
        entries.append(action->text());
    QCOMPARE(entries, QStringList({"Last 7 Days", "Last 30 Days", "Last 90 Days"}));
    QSignalSpy changed(&picker, &RangePicker::daysChanged);
    // Index 2 is the "Last 90 Days" entry, by the order compared just above.
    picker.rangeMenu()->actions().at(2)->trigger();
    QCOMPARE(picker.days(), 90);
    QCOMPARE(changed.size(), 1);
}

QTEST_MAIN(tst_InsightsSkeleton)
#include "tst_InsightsSkeleton.moc"
