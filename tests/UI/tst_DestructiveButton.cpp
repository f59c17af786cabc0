/*
 * Renders DestructiveButton rows in the light and dark screenshot appearances and checks their
 * colours. A disabled title must read much weaker than an enabled one, and the enabled title must
 * be red. The soft emphasis must give a faint red wash close to the window colour. The palette
 * must follow an appearance change. Each rendered row is also saved through Screenshots::save, and
 * the save must succeed.
 */
#include "UI/DestructiveButton.h"

#include "ScreenshotAppearance.h"

#include <QHBoxLayout>
#include <QTest>

namespace DestructiveButtonTests {

// How far the title's strongest pixel stands from the button's face (taken at its middle,
// left of the title): a title that reads as enabled stands far off.
int titleStrength(const QImage &image, const QRect &button)
{
    const QRgb face = image.pixel(button.left() + 6, button.center().y());
    int strongest = 0;
    // Scans inside the button, 4 px in from the top and bottom and 6 px in from the sides, to keep
    // clear of the border. Strength is the sum of the absolute differences of the three channels,
    // so it runs from 0 to 765; white on black scores 765.
    for (int y = button.top() + 4; y < button.bottom() - 4; ++y) {
        for (int x = button.left() + 6; x < button.right() - 6; ++x) {
            const QRgb pixel = image.pixel(x, y);
            strongest = std::max(strongest, std::abs(qRed(pixel) - qRed(face)) + std::abs(qGreen(pixel) - qGreen(face))
                                                + std::abs(qBlue(pixel) - qBlue(face)));
        }
    }
    return strongest;
}

} // namespace DestructiveButtonTests

using namespace DestructiveButtonTests;

class tst_DestructiveButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void disabledReadsAsDisabled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The fault: a title tinted for every colour group stays red and strong while disabled.
    void disabledReadsAsDisabled()
    {
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        QWidget row;
        // Fills the row with its window colour, so the grab holds that background behind the
        // buttons.
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        auto *enabled = new DestructiveButton(QStringLiteral("Delete Account…"), &row);
        auto *disabled = new DestructiveButton(QStringLiteral("Delete Account…"), &row);
        disabled->setEnabled(false);
        layout->addWidget(enabled);
        layout->addWidget(disabled);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        const QImage image = row.grab().toImage();
        // geometry() is relative to row, which is the widget that was grabbed.
        const int enabledStrength = titleStrength(image, enabled->geometry());
        const int disabledStrength = titleStrength(image, disabled->geometry());
        // The disabled title must score under 60% of the enabled one. If the enabled title scores
        // 500, the disabled one must be below 300, since 10·d < 3000.
        QVERIFY2(disabledStrength * 10 < enabledStrength * 6,
                 qPrintable(QStringLiteral("enabled %1, disabled %2").arg(enabledStrength).arg(disabledStrength)));
        // Enabled, the title is red in either appearance.
        const QColor title = enabled->palette().color(QPalette::Active, QPalette::ButtonText);
        // The red channel must exceed green and blue each by more than 60.
        QVERIFY(title.red() > title.green() + 60 && title.red() > title.blue() + 60);
        QVERIFY(Screenshots::save(image, QStringLiteral("kit-destructive-") + (dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }

    // Reuses the same light and dark rows.
    void softFaceIsAFaintWashOfRed_data() { disabledReadsAsDisabled_data(); }

    void softFaceIsAFaintWashOfRed()
    {
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        auto *plain = new DestructiveButton(QStringLiteral("Delete Account…"), &row);
        auto *soft = new DestructiveButton(QStringLiteral("Sign Out…"), DestructiveButton::Emphasis::soft, &row);
        layout->addWidget(plain);
        layout->addWidget(soft);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QColor window = row.palette().color(QPalette::Window);
        const QColor face = soft->palette().color(QPalette::Active, QPalette::Button);
        // Redder than the window, yet close to it: a wash, not a filled red button.
        QVERIFY(face.red() - face.green() > window.red() - window.green());
        // Lightness runs from 0 to 255, so the face must stay within 40 of the window's.
        QVERIFY(qAbs(face.lightness() - window.lightness()) < 40);
        // The soft button keeps the plain button's title colour; only its face changes.
        QCOMPARE(soft->palette().color(QPalette::Active, QPalette::ButtonText),
                 plain->palette().color(QPalette::Active, QPalette::ButtonText));
        QVERIFY(Screenshots::save(&row, QStringLiteral("kit-destructive-soft-") + (dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }

    void followsTheAppearance()
    {
        setScreenshotAppearance(false);
        DestructiveButton button(QStringLiteral("Delete"));
        const QColor light = button.palette().color(QPalette::Active, QPalette::ButtonText);
        setScreenshotAppearance(true);
        // QTRY waits, because the new palette may come through events after the switch rather than
        // within the call.
        QTRY_VERIFY(button.palette().color(QPalette::Active, QPalette::ButtonText) != light);
        // Restores the light appearance so later tests start from it.
        setScreenshotAppearance(false);
    }
};

QTEST_MAIN(tst_DestructiveButton)
#include "tst_DestructiveButton.moc"
