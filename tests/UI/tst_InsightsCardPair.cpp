/*
 * Checks InsightsCardPair's arithmetic without showing any widget. From a minimum card width, a
 * spacing and optional weights, widths() splits a width among the cards, and fitsSideBySide()
 * decides from those widths whether the cards share one row. place() turns a rectangle into
 * frames, and sizeThatFits() reports the size the cards need, with the measure callback giving
 * each card's height by index. Stacked cards each take the full width and are separated by the
 * spacing, while side-by-side cards share the row's height.
 */
#include "UI/InsightsCardPair.h"

#include <QTest>

class tst_InsightsCardPair : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrangement_data()
    {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<double>("minimumWidth");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QList<double>>("frameWidths");

        // 824 = 400 + 24 + 400 is the narrowest width at which two equal cards keep their
        // 400-point minimum; one point less and they stack at full width.
        QTest::newRow("equal pair fits at 824") << QList<double>{} << 400.0 << 24.0 << 2 << 824.0 << true << QList<double>{400, 400};
        QTest::newRow("equal pair stacks at 823") << QList<double>{} << 400.0 << 24.0 << 2 << 823.0 << false << QList<double>{823, 823};
        // Weights 1 and 2 split 976 - 16 = 960 into 320 and 640, the smaller exactly at its
        // minimum. At 656, the remaining 640 splits into about 213.3 and 426.7, below 320, so the
        // cards stack.
        QTest::newRow("weights 1 and 2 at 976") << QList<double>{1, 2} << 320.0 << 16.0 << 2 << 976.0 << true << QList<double>{320, 640};
        QTest::newRow("weights 1 and 2 at 656") << QList<double>{1, 2} << 320.0 << 16.0 << 2 << 656.0 << false << QList<double>{656, 656};
        QTest::newRow("zero weight forces stacking") << QList<double>{1, 0} << 10.0 << 0.0 << 2 << 1000.0 << false << QList<double>{1000, 1000};
        // When no weight is positive, the cards split equally: (100 - 0) / 2 = 50 each.
        QTest::newRow("all weights non-positive split equally") << QList<double>{0, -1} << 10.0 << 0.0 << 2 << 100.0 << true << QList<double>{50, 50};
        // Three cards with one weight: the two missing weights count as 1, so weights 2, 1 and 1
        // share 400 as 200, 100 and 100.
        QTest::newRow("missing weights count as 1") << QList<double>{2} << 10.0 << 0.0 << 3 << 400.0 << true << QList<double>{200, 100, 100};
        // A single card is never side by side and fills the width; no cards give no frames at all.
        QTest::newRow("one card always stacks") << QList<double>{} << 10.0 << 0.0 << 1 << 400.0 << false << QList<double>{400};
        QTest::newRow("no cards") << QList<double>{} << 10.0 << 0.0 << 0 << 400.0 << false << QList<double>{};
    }

    void arrangement()
    {
        QFETCH(QList<double>, weights);
        QFETCH(double, minimumWidth);
        QFETCH(double, spacing);
        QFETCH(int, count);
        QFETCH(double, width);
        QFETCH(bool, sideBySide);
        QFETCH(QList<double>, frameWidths);

        // Every card measures 100 points tall here, so only the widths differ between rows.
        const InsightsCardPair layout(minimumWidth, spacing, std::vector<double>(weights.begin(), weights.end()));
        QCOMPARE(layout.fitsSideBySide(layout.widths(count, width)), sideBySide);
        const auto frames = layout.place(QRectF(0, 0, width, 300), count, [](int, double) { return 100.0; });
        QList<double> actual;
        for (const QRectF &frame : frames)
            actual.append(frame.width());
        QCOMPARE(actual, frameWidths);
    }

    void stackedFramesAreSpacedAndSized()
    {
        // No weights are given, so both cards share the width equally.
        const InsightsCardPair layout(400, 24);
        const auto measure = [](int index, double) { return index == 0 ? 100.0 : 60.0; };
        // At 823 the pair stacks. The second frame starts at 20 + 100 + 24 = 144, and the total
        // height is 100 + 24 + 60 = 184.
        const auto frames = layout.place(QRectF(10, 20, 823, 500), 2, measure);
        QCOMPARE(frames[0], QRectF(10, 20, 823, 100));
        QCOMPARE(frames[1], QRectF(10, 144, 823, 60));
        QCOMPARE(layout.sizeThatFits(823.0, 2, measure), QSizeF(823, 184));
    }

    void sideBySideCardsGetTheRowHeight()
    {
        const InsightsCardPair layout(400, 24);
        const auto measure = [](int index, double) { return index == 0 ? 100.0 : 60.0; };
        // Side by side, the height is the taller measure, 100, and the second card starts at 400 +
        // 24 = 424.
        QCOMPARE(layout.sizeThatFits(824.0, 2, measure), QSizeF(824, 100));
        const auto frames = layout.place(QRectF(0, 0, 824, 100), 2, measure);
        QCOMPARE(frames[1], QRectF(424, 0, 400, 100));
        // Without a proposal the ideal width (400 * 2) leaves the cards too narrow: stacked.
        QCOMPARE(layout.sizeThatFits(std::nullopt, 2, measure), QSizeF(800, 184));
        // With no cards and no proposal, the reported width is the 400-point minimum and the
        // height is 0.
        QCOMPARE(layout.sizeThatFits(std::nullopt, 0, measure), QSizeF(400, 0));
    }
};

QTEST_GUILESS_MAIN(tst_InsightsCardPair)
#include "tst_InsightsCardPair.moc"
