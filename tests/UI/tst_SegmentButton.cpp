/*
 * Checks that a SegmentButton row marks its checked segment with a fill clearly unlike the
 * unchecked ones, in both the light and the dark appearance. It also checks that a click moves the
 * check from one segment to another inside a QButtonGroup. The drawing test builds three buttons
 * in one exclusive group, grabs the row as an image and compares pixel colours. It then saves the
 * image as a screenshot and sets the light appearance back for what runs next.
 */
#include "UI/SegmentButton.h"

#include "ScreenshotAppearance.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QTest>

namespace SegmentButtonTests {

// Sums the absolute red, green and blue differences and ignores alpha, so the result runs from 0
// to 765; #202020 against #505050 gives 48 + 48 + 48 = 144.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace SegmentButtonTests

using namespace SegmentButtonTests;

class tst_SegmentButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectedSegmentStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The fault: the platform's checked tool button is shaded so little in the dark appearance
    // that the selected segment cannot be told from the others.
    void selectedSegmentStandsOut()
    {
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        QButtonGroup group;
        QList<SegmentButton *> segments;
        for (const QString &title : {QStringLiteral("Personal"), QStringLiteral("Team"), QStringLiteral("Global")}) {
            auto *segment = new SegmentButton(title, &row);
            group.addButton(segment);
            layout->addWidget(segment);
            segments.append(segment);
        }
        layout->setSpacing(0);
        segments.at(1)->setChecked(true);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        const QImage image = row.grab().toImage();
        // Above the title, inside the raised fill of the selected segment.
        const auto fillAt = [&image, &row](const QWidget *segment) {
            // The point is given in the segment's coordinates and mapped into the row's, because
            // the grabbed image has the row's size and origin.
            return image.pixel(segment->mapTo(&row, QPoint(segment->width() / 2, 4)));
        };
        // The checked middle segment must differ from the first unchecked one by a channel sum of
        // at least 60; on failure the message names both colours in hex.
        QVERIFY2(distance(fillAt(segments.at(1)), fillAt(segments.at(0))) >= 60,
                 qPrintable(QStringLiteral("selected %1, unselected %2")
                                .arg(QColor(fillAt(segments.at(1))).name(), QColor(fillAt(segments.at(0))).name())));
        // Both unchecked segments must share one fill, so the difference above comes from the
        // checked state alone.
        QCOMPARE(fillAt(segments.at(0)), fillAt(segments.at(2)));
        QVERIFY(Screenshots::save(image, QStringLiteral("kit-segments-") + (dark ? QStringLiteral("dark") : QStringLiteral("light"))));
        // Goes back to light so that later rows and tests do not inherit the dark appearance.
        setScreenshotAppearance(false);
    }

    void clickingSelects()
    {
        QWidget row;
        QButtonGroup group;
        auto *first = new SegmentButton(QStringLiteral("Week"), &row);
        auto *second = new SegmentButton(QStringLiteral("Month"), &row);
        group.addButton(first);
        group.addButton(second);
        first->setChecked(true);
        // A QButtonGroup is exclusive by default, so checking the second button has to uncheck the
        // first.
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
    }
};

QTEST_MAIN(tst_SegmentButton)
#include "tst_SegmentButton.moc"
