/*
 * Builds grids of figures in a padded window, grabs the window as an image and checks the pixel
 * colours. The one-pixel column between neighbouring cells of a row must match the card border
 * laid over the card background, and the cells on both sides must be card coloured. The pixels
 * just inside the card's corners must show the window background. A second test sizes a grid to
 * its height for a given width, checks that every stat label shows its whole text, and counts the
 * distinct rows by the labels' y positions. cleanup resets the appearance after each test so that
 * a dark row does not carry into the next.
 */
#include "UI/ClampedLabel.h"
#include "UI/Badges.h"
#include "UI/HairlineStatGrid.h"
#include "UI/Palette.h"
#include "UI/StatGridCard.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace HairlineGroundTests {

namespace {

// `top` (with its opacity) laid over the opaque `bottom`.
QColor over(const QColor &top, const QColor &bottom)
{
    // Source-over blending onto an opaque colour: each channel is top*a + bottom*(1-a). For
    // example, a border of alpha 0.25 and red 0.0 over a card of red 1.0 gives red 0.75, and the
    // result is opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)), float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// Largest per-channel difference in 0–255 units, ignoring alpha; the checks accept 2 or less to
// allow for rounding in blending and antialiasing.
int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Returns a new, unparented grid; the caller's layout takes it over when it adds the widget.
QWidget *makeGrid(const QString &kind)
{
    if (kind == QStringLiteral("stat grid card")) {
        // Five entries, matching the five cells the pixel test requires to find.
        return new StatGridCard({{QStringLiteral("Sessions"), QStringLiteral("128"), 0.12, std::nullopt, std::nullopt},
                                 {QStringLiteral("Tokens"), QStringLiteral("4.2M"), std::nullopt, std::nullopt, std::nullopt},
                                 {QStringLiteral("Cost"), QStringLiteral("$42.17"), std::nullopt, std::nullopt, std::nullopt},
                                 {QStringLiteral("Active Days"), QStringLiteral("6"), std::nullopt, std::nullopt, std::nullopt},
                                 {QStringLiteral("Members"), QStringLiteral("3"), std::nullopt, std::nullopt, std::nullopt}},
                                180);
    }
    // Any kind other than the stat grid card string falls through to a HairlineStatGrid built from
    // five stats that all share the same value.
    std::vector<HairlineStat> stats;
    for (const char *label : {"Coding Time", "Languages", "Projects", "Files", "Focus"})
        stats.push_back({QString::fromLatin1(label), QStringLiteral("12"), std::nullopt, std::nullopt});
    // setCardShape(14) is called so that this grid, like the stat grid card, is checked for
    // corners that show the window background.
    auto *grid = new HairlineStatGrid(stats, 3, 150, 20);
    grid->setCardShape(14);
    return grid;
}

} // namespace

// The grids of figures whose one-point gaps are their hairlines: between the cells of a row as
// well as between rows, and nothing square past the card's rounded corners.
class tst_HairlineGround : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test may switch to the dark appearance; resetting here makes the following tests and
    // data rows start from light.
    void cleanup() { setScreenshotAppearance(false); }

    // A row holds fewer cells rather than cutting a label, and as many as the texts allow.
    void rowsGiveWayToWholeLabels_data()
    {
        // At 460 points the four labels are expected to need two rows; at 1400 points they fit in
        // one.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rowsAtLeast");
        QTest::newRow("narrow") << 460 << 2;
        QTest::newRow("wide") << 1400 << 1;
    }
    void rowsGiveWayToWholeLabels()
    {
        QFETCH(int, width);
        QFETCH(int, rowsAtLeast);
        std::vector<HairlineStat> stats;
        for (const char *label : {"Commands (7 Days)", "Top Command", "Total Commands", "of 12,873 globally"})
            stats.push_back({QString::fromLatin1(label), QStringLiteral("1,761"), std::nullopt, std::nullopt});
        // The height comes from heightForWidth so the grid gets all the height its rows need at
        // this width, rather than squeezing the labels.
        HairlineStatGrid grid(stats, 4, 110, 20);
        grid.resize(width, grid.heightForWidth(width));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSet<int> rows;
        // Only labels named statLabel count. shownText equal to text means nothing was cut, and
        // each label's top y in grid coordinates identifies its row, so the size of the set is the
        // number of rows.
        for (auto *label : grid.findChildren<ClampedLabel *>(QStringLiteral("statLabel"))) {
            QCOMPARE(label->shownText(), label->text());
            rows.insert(label->mapTo(&grid, QPoint()).y());
        }
        QCOMPARE(rows.size(), rowsAtLeast);
    }

    void hairlinesBetweenCellsAndRoundedCorners_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        // Four rows per kind (light and dark at two widths each), eight in all.
        for (const char *kind : {"stat grid card", "hairline grid card"}) {
            // Widths whose cells fall on fractional points: edges rounded outwards on both sides
            // of a gap close it.
            for (int width : {821, 823}) {
                QTest::addRow("%s, light, %d", kind, width) << QString::fromLatin1(kind) << false << width;
                QTest::addRow("%s, dark, %d", kind, width) << QString::fromLatin1(kind) << true << width;
            }
        }
    }

    void hairlinesBetweenCellsAndRoundedCorners()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dark);
        QFETCH(int, width);
        // Set before anything is built, so the window and the grid start in the chosen appearance.
        setScreenshotAppearance(dark);
        QWidget window;
        // Filling the background gives the pixels outside the card the Window palette colour,
        // which the corner check compares against.
        window.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&window);
        // The 10-point margins leave window background all around the card, so the pixels just
        // inside its corners have background to show.
        layout->setContentsMargins(10, 10, 10, 10);
        QWidget *grid = makeGrid(kind);
        layout->addWidget(grid);
        // The stretch keeps the grid at its preferred height at the top instead of growing it to
        // fill the 400-point window.
        layout->addStretch(1);
        window.resize(width, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // All the colour checks below read this single rendered image.
        const QImage image = window.grab().toImage();

        // The gap is expected to show the border colour composited over the card colour, so the
        // border is blended with over() before comparing.
        const QColor cell = Palette::cardBackground.resolved(window.palette());
        const QColor hairline = over(Palette::cardBorder.resolved(window.palette()), cell);
        QList<QWidget *> cells;
        // Cells are found by object name, and either grid type's cell name counts; exactly five
        // are required, one per stat.
        for (QWidget *child : grid->findChildren<QWidget *>()) {
            if (child->objectName() == QStringLiteral("statGridItem") || child->objectName() == QStringLiteral("hairlineStat"))
                cells.append(child);
        }
        QVERIFY(cells.size() == 5);
        int verticalHairlines = 0;
        // Every ordered pair is tried. Only pairs that share a top edge, with the right cell
        // starting past the left one's right edge by at most 2 pixels, count as row neighbours.
        // For example, with a.right()=400, b.left()=402 passes and 403 is skipped.
        for (QWidget *left : cells) {
            for (QWidget *right : cells) {
                const QRect a(left->mapTo(&window, QPoint(0, 0)), left->size());
                const QRect b(right->mapTo(&window, QPoint(0, 0)), right->size());
                if (a.top() != b.top() || b.left() <= a.right())
                    continue;
                if (b.left() - a.right() > 2)
                    continue;
                // Neighbours in a row: the pixel column between them is a hairline, and the
                // cells on both sides are card coloured.
                const int y = a.top() + 4;
                // Sampled 4 pixels below the cells' top edge, in the column just right of the left
                // cell.
                QVERIFY2(channelDistance(image.pixelColor(a.right() + 1, y), hairline) <= 2,
                         qPrintable(QStringLiteral("gap at %1 is %2").arg(a.right() + 1).arg(image.pixelColor(a.right() + 1, y).name())));
                QVERIFY(channelDistance(image.pixelColor(a.right(), y), cell) <= 2);
                QVERIFY(channelDistance(image.pixelColor(b.left(), y), cell) <= 2);
                ++verticalHairlines;
            }
        }
        // At least two neighbouring pairs must be found, so the test fails if the layout stacks
        // every cell alone.
        QVERIFY2(verticalHairlines >= 2, qPrintable(QString::number(verticalHairlines)));

        // Points one pixel diagonally inside each corner of the grid's rectangle; on a rounded
        // card these lie outside the curve and must still show the window colour.
        const QColor background = window.palette().color(QPalette::Window);
        const QRect card(grid->mapTo(&window, QPoint(0, 0)), grid->size());
        for (const QPoint corner : {card.topLeft() + QPoint(1, 1), card.topRight() + QPoint(-1, 1),
                                    card.bottomLeft() + QPoint(1, -1), card.bottomRight() + QPoint(-1, -1)})
            QVERIFY2(channelDistance(image.pixelColor(corner), background) <= 2,
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(corner.x()).arg(corner.y()).arg(image.pixelColor(corner).name())));
    }
};

} // namespace HairlineGroundTests

using HairlineGroundTests::tst_HairlineGround;

QTEST_MAIN(tst_HairlineGround)
#include "tst_HairlineGround.moc"
