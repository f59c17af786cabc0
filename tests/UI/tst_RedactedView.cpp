#include "UI/CardSurface.h"
#include "UI/LoadingPlaceholder.h"
#include "UI/Palette.h"
#include "UI/RedactedView.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

namespace RedactedViewTests {

namespace {

QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)), float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

// The loading skeleton drawn redacted: each text becomes a rounded block in the palette's
// placeholder tone on the card it sits on, in both appearances and at any width.
class tst_RedactedView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setScreenshotAppearance(false); }

    void blocksAreRoundedInThePlaceholderTone_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("light") << false << 700;
        QTest::newRow("dark") << true << 700;
        QTest::newRow("dark, narrower than the text") << true << 260;
    }

    void blocksAreRoundedInThePlaceholderTone()
    {
        QFETCH(bool, dark);
        QFETCH(int, width);
        setScreenshotAppearance(dark);
        RedactedView view(new LoadingPlaceholder);
        view.setAutoFillBackground(true);
        view.resize(width, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.width(), width);
        const QImage image = view.grab().toImage();

        auto *card = view.findChild<CardSurface *>();
        QVERIFY(card);
        const QColor fill = card->fill().resolved(view.palette());
        const QColor block = over(Palette::trackFill.resolved(view.palette()), fill);
        const QRect cardRect(card->mapTo(&view, QPoint(0, 0)), card->size());
        QVERIFY(cardRect.right() < width);
        for (QLabel *label : card->findChildren<QLabel *>()) {
            const QRect text(label->mapTo(&view, label->contentsRect().topLeft()),
                             label->fontMetrics().boundingRect(label->text()).size().boundedTo(label->contentsRect().size()));
            // The block's middle is in the placeholder tone, so no text is seen there either ...
            const QPoint middle(text.left() + std::min(text.width() / 2, 30), text.center().y());
            QVERIFY2(channelDistance(image.pixelColor(middle), block) <= 3, qPrintable(image.pixelColor(middle).name()));
            // ... its corner is rounded off onto the card, with no square box around it ...
            const QPoint corner(text.left(), text.top() + 2);
            QVERIFY2(channelDistance(image.pixelColor(corner), fill) <= 4, qPrintable(image.pixelColor(corner).name()));
            // ... and it ends before the card's inset, however long the text.
            for (int x = cardRect.right() - 15; x < cardRect.right() - 1; ++x)
                QVERIFY2(channelDistance(image.pixelColor(x, middle.y()), fill) <= 2, qPrintable(QString::number(x)));
        }
    }
};

} // namespace RedactedViewTests

using RedactedViewTests::tst_RedactedView;

QTEST_MAIN(tst_RedactedView)
#include "tst_RedactedView.moc"
