/*
 * Unit tests for the profile screens' geometry and display helpers, with no service and no window.
 * FlowLayout's static rows and sizeThatFits are checked on plain sizes, and then the same
 * placement on real child widgets. The remaining tests check DotGrid's dot centres, the colours
 * and sizes of ShieldsBadgePreview, and which day ProfileActivityChart highlights.
 */
#include "Screens/Profiles/DotGrid.h"
#include "UI/FlowLayout.h"
#include "Screens/Profiles/ProfileActivityChart.h"
#include "Screens/Profiles/ShieldsBadgePreview.h"

#include <QTest>

using Rows = std::vector<FlowLayout::Row>;

class tst_ProfileWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flowRows()
    {
        const std::vector<QSizeF> three{{40, 10}, {40, 20}, {40, 16}};
        // Width 100, with 12 between items and 8 between rows. Each row lists its item indices, y,
        // width and height. The first two items need 40 + 12 + 40 = 92; the third would need 144,
        // so it wraps to y = 20 + 8 = 28.
        QCOMPARE(FlowLayout::rows(three, 100.0, 12, 8),
                 (Rows{{{0, 1}, 0, 92, 20}, {{2}, 28, 40, 16}}));
        // Without a width everything shares one row.
        QCOMPARE(FlowLayout::rows(three, std::nullopt, 12, 8), (Rows{{{0, 1, 2}, 0, 144, 20}}));
        // An item wider than the layout sits alone at its own width.
        QCOMPARE(FlowLayout::rows({{30, 10}, {150, 10}, {30, 10}}, 100.0, 12, 8),
                 (Rows{{{0}, 0, 30, 10}, {{1}, 18, 150, 10}, {{2}, 36, 30, 10}}));
        QVERIFY(FlowLayout::rows({}, 100.0, 12, 8).empty());
        // With a width the size takes that width (100, not the 92 used) and the height 28 + 16 =
        // 44. Without a width it is the single row's 144 by 20.
        QCOMPARE(FlowLayout::sizeThatFits(three, 100.0, 12, 8), QSizeF(100, 44));
        QCOMPARE(FlowLayout::sizeThatFits(three, std::nullopt, 12, 8), QSizeF(144, 20));
    }

    void flowPlacesItemsCentredInTheirRow()
    {
        QWidget host;
        auto *flow = new FlowLayout(12, 8, &host);
        std::vector<QWidget *> children;
        for (QSize size : {QSize(40, 10), QSize(40, 20), QSize(40, 16)}) {
            auto *child = new QWidget(&host);
            child->setFixedSize(size);
            flow->addWidget(child);
            children.push_back(child);
        }
        flow->setGeometry(QRect(0, 0, 100, 100));
        // Items are centred vertically in their row: the 10-high item sits at (20 − 10) / 2 = 5.
        // The second starts at 40 + 12 = 52.
        QCOMPARE(children[0]->geometry(), QRect(0, 5, 40, 10));
        QCOMPARE(children[1]->geometry(), QRect(52, 0, 40, 20));
        QCOMPARE(children[2]->geometry(), QRect(0, 28, 40, 16));
        QCOMPARE(flow->heightForWidth(100), 44);
        // The minimum is the largest item: the height comes from the width, not from one item
        // per row (which left a page's height of blank space under a word cloud).
        QCOMPARE(flow->minimumSize(), QSize(40, 20));
    }

    void dotGrid()
    {
        // For 30 by 16 there are two centres, 14 apart, both at y = 7. For 7 by 100 there are
        // none.
        QCOMPARE(DotGrid::dotCenters(30, 16), (std::vector<QPointF>{{7, 7}, {21, 7}}));
        QVERIFY(DotGrid::dotCenters(7, 100).empty());
        QCOMPARE(DotGrid::dotCenters(8, 22).size(), size_t(2));
    }

    void shieldsPreview()
    {
        ShieldsBadgePreview none(EmbedBadgePreview{"AITokens", std::nullopt, EmbedBadgePreview::Tone::value}, 1);
        // A preview with no message shows three bullets in place of the value.
        QCOMPARE(none.messageText(), QStringLiteral("\u2022\u2022\u2022"));
        QCOMPARE(none.messageBackground(), QColor(0x007EC6));
        ShieldsBadgePreview empty(EmbedBadgePreview{"AI", QStringLiteral("no data"), EmbedBadgePreview::Tone::empty}, 2);
        QCOMPARE(empty.messageBackground(), QColor(0x9F9F9F));
        // The scale of 2 doubles the preview's height.
        QCOMPARE(empty.sizeHint().height(), 40);
        ShieldsBadgePreview blank(EmbedBadgePreview{"", QString(), EmbedBadgePreview::Tone::value}, 1);
        QCOMPARE(blank.sizeHint().width(), 24); // two empty parts: their side margins alone
    }

    void activityChartHighlightsTheBusiestOrHoveredDay()
    {
        const QDate monday(2026, 12, 7);
        std::vector<ProfileDailyCount> days;
        for (int i = 0; i < 4; ++i)
            days.push_back({monday.addDays(i).startOfDay(), i == 1 || i == 3 ? 50 : 10});
        ProfileActivityChart chart(days);
        QCOMPARE(chart.highlightedDate(), monday.addDays(1)); // the earlier of two maxima
        chart.setHoveredDate(monday.addDays(2));
        QCOMPARE(chart.highlightedDate(), monday.addDays(2));
        chart.setHoveredDate(QDate(2020, 1, 1)); // no such day: the busiest again
        QCOMPARE(chart.highlightedDate(), monday.addDays(1));
        // An empty chart highlights nothing and has an empty accessibility value.
        QCOMPARE(ProfileActivityChart({}).highlightedDate(), std::nullopt);
        QCOMPARE(ProfileActivityChart({}).accessibilityValue(), QString());
    }
};

QTEST_MAIN(tst_ProfileWidgets)
#include "tst_ProfileWidgets.moc"
