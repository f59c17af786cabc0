/*
 * Checks that TimelineSkeleton paints, pixel for pixel, the same redacted image as a reference
 * card built from real labels. Both are wrapped in RedactedView so that text turns into redaction
 * blocks before the grabbed images are compared. The reference lays out sixteen rows of four
 * labels inside an inset card and strokes the card's rounded border itself. A second test checks
 * the skeleton's own block geometry: one block per label, each inside the card's 8-pixel inset.
 * cleanup puts the standard palette back after each data row, because the first test replaces the
 * application palette.
 */
#include "Screens/Timeline/SkeletonClip.h"
#include "Screens/Timeline/TimelineSkeleton.h"

#include "UI/Palette.h"
#include "UI/RedactedView.h"

#include "ScreenshotAppearance.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The placeholder as a card of labels, the redaction covering their texts: what the painted
// skeleton must look like wherever its rows fit.
class LabelledSkeleton : public QWidget
{
public:
    LabelledSkeleton()
    {
        auto *outer = new QVBoxLayout(this);
        // Leaves 20 pixels on each side and 16 below the card, so the card's geometry, and with it
        // the rounded border drawn in paintEvent, follows the widget size.
        outer->setContentsMargins(20, 0, 20, 16);
        m_card = new QWidget(this);
        outer->addWidget(m_card);
        auto *cardLayout = new QVBoxLayout(m_card);
        // The 8-pixel top and bottom inset is the one rowsStopAtTheCardsInset expects between
        // cardRect and rowsRect.
        cardLayout->setContentsMargins(0, 8, 0, 8);
        auto *rowsHost = new QWidget;
        auto *rows = new QVBoxLayout(rowsHost);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        // Rows 0, 5, 10 and 15 are 38-pixel turn rows and the other twelve are 30 pixels, 512
        // pixels in all, which fits the 620-pixel-high sizes with room to spare.
        for (int i = 0; i < 16; ++i)
            rows->addWidget(row(i % 5 == 0, rowsHost));
        // Keeps the rows packed at the top when the card is taller than they are.
        rows->addStretch(1);
        cardLayout->addWidget(new SkeletonClip(rowsHost, m_card));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
        painter.setBrush(Palette::color(Palette::cardBackground, palette()));
        // Moving the edges in by half a pixel centres the 1-pixel antialiased pen on whole pixels,
        // so the stroke stays inside the card's geometry.
        painter.drawRoundedRect(QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }

private:
    static QWidget *row(bool turn, QWidget *parent)
    {
        auto *row = new QWidget(parent);
        // A turn row carries a "#" title; every other row reads like an event.
        row->setFixedHeight(turn ? 38 : 30);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        line->setSpacing(16);
        auto *time = new QLabel(QStringLiteral("14:02:11"), row);
        time->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        line->addWidget(time);
        auto *title = new QLabel(turn ? QStringLiteral("#1") : QStringLiteral("Read"), row);
        QFont bold = title->font();
        bold.setWeight(QFont::DemiBold);
        title->setFont(bold);
        // A fixed title width makes every summary start at the same x, whether the title is "#1"
        // or "Read".
        title->setFixedWidth(76);
        line->addWidget(title);
        // Takes the summary from TimelineSkeleton's translation context.
        auto *summary = new QLabel(TimelineSkeleton::tr("A one-line summary of what this event did"), row);
        // A minimum width of 1 lets the summary shrink until it is cut, as in the 420-pixel
        // "summary cut" row.
        summary->setMinimumWidth(1);
        line->addWidget(summary);
        line->addStretch(1);
        line->addWidget(new QLabel(QStringLiteral("1.2s"), row));
        return row;
    }

    QWidget *m_card;
};

// Returns a null image if the window is never exposed; the caller checks that before comparing.
QImage rendering(RedactedView &view, const QSize &size)
{
    view.resize(size);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return {};
    return view.grab().toImage();
}

} // namespace

class tst_TimelineSkeleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row so a dark palette set by one row does not leak into the next test.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void paintsWhatTheRedactedLabelsShow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::newRow("roomy") << QSize(900, 620) << false;
        QTest::newRow("roomy, dark") << QSize(900, 620) << true;
        QTest::newRow("summary cut") << QSize(420, 620) << false;
    }

    void paintsWhatTheRedactedLabelsShow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QApplication::setPalette(screenshotPalette(dark));
        RedactedView labelled(new LabelledSkeleton);
        auto *skeleton = new TimelineSkeleton;
        RedactedView painted(skeleton);
        const QImage expected = rendering(labelled, size);
        QVERIFY(!expected.isNull());
        // The reference is rendered first and must not be null, so a failed grab cannot pass as
        // two equal empty images.
        QCOMPARE(rendering(painted, size), expected);
        // Drawn without a widget of its own.
        QVERIFY(skeleton->findChildren<QWidget *>().isEmpty());
    }

    void rowsStopAtTheCardsInset_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("blocks");
        // Each row has four labels (time, title, summary, duration), so sixteen rows give 64
        // blocks.
        QTest::newRow("room for every row") << QSize(700, 620) << 16 * 4;
        // The redaction covered every label, also those of rows the card had no room for: over
        // its edge and below it, or past its side where the rows are wider than the card.
        QTest::newRow("short") << QSize(700, 200) << 6 * 4;
        QTest::newRow("narrower than the rows") << QSize(260, 620) << 16 * 4;
    }

    void rowsStopAtTheCardsInset()
    {
        QFETCH(QSize, size);
        QFETCH(int, blocks);
        TimelineSkeleton skeleton;
        skeleton.resize(size);
        const QRect rows = skeleton.rowsRect();
        // rowsRect must be cardRect with 8 pixels taken off the top and bottom, matching the
        // labelled card's layout.
        QCOMPARE(rows, skeleton.cardRect().adjusted(0, 8, 0, -8));
        QCOMPARE(int(skeleton.blocks().size()), blocks);
        for (const QRect &block : skeleton.blocks())
            QVERIFY2(rows.contains(block), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(block.x()).arg(block.y()).arg(block.width()).arg(block.height())));
    }
};

QTEST_MAIN(tst_TimelineSkeleton)
#include "tst_TimelineSkeleton.moc"
