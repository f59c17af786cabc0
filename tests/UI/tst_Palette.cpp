/*
 * Tests the Palette helpers: adaptive colors that resolve by appearance, and an appearance judged
 * from a palette's window color. It also tests a repair that makes placeholder text readable when
 * the placeholder color suits the other scheme. keepPlaceholderTextReadable applies that repair to
 * an application palette set after it is called.
 */
#include "UI/Palette.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

class tst_Palette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolvesByAppearance()
    {
        QColor darkBorder(255, 255, 255);
        darkBorder.setAlphaF(0.07f);
        // Each adaptive color holds a dark and a light value, and alpha is part of the comparison.
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Dark), darkBorder);
        QColor lightBorder(0x0F, 0x17, 0x2A);
        lightBorder.setAlphaF(0.08f);
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Light), lightBorder);
        // No best match: the light pair.
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Unknown), lightBorder);
        // accentAmber and warning resolve to the same color in both appearances.
        for (Appearance appearance : {Appearance::Dark, Appearance::Light})
            QCOMPARE(Palette::accentAmber.resolved(appearance), Palette::warning.resolved(appearance));
    }

    void appearanceFollowsWindowLightness()
    {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x0B0E14));
        // The appearance comes from the window color. color() resolves an adaptive color against
        // the appearance found in that way.
        QCOMPARE(Palette::appearanceOf(palette), Appearance::Dark);
        QCOMPARE(Palette::color(Palette::cardBackground, palette), QColor(0x121722));
        palette.setColor(QPalette::Window, QColor(0xEEF0F4));
        QCOMPARE(Palette::color(Palette::cardBackground, palette), QColor(0xFFFFFF));
    }

    void repairsUnreadablePlaceholderText_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("placeholder");
        QTest::addColumn<bool>("repaired");

        const QColor darkBase(0x1B, 0x1E, 0x20);
        const QColor lightBase(Qt::white);
        QColor halfBlack(Qt::black);
        halfBlack.setAlphaF(0.5f);
        QColor halfWhite(Qt::white);
        halfWhite.setAlphaF(0.5f);
        // A theme that sets a dark scheme but leaves the placeholder at its light default.
        QTest::newRow("dark scheme, light default") << darkBase << QColor(0xFC, 0xFC, 0xFC) << halfBlack << true;
        // After a switch back to light, a placeholder kept from the dark scheme.
        QTest::newRow("light scheme, kept from dark") << lightBase << QColor(Qt::black) << halfWhite << true;
        // Where the placeholder already contrasts with the base, the palette is left alone and
        // repair returns false.
        QTest::newRow("light scheme, readable") << lightBase << QColor(Qt::black) << halfBlack << false;
        QTest::newRow("dark scheme, readable") << darkBase << QColor(0xFC, 0xFC, 0xFC) << QColor(0xA0, 0xA0, 0xA0)
                                               << false;
    }

    void repairsUnreadablePlaceholderText()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, placeholder);
        QFETCH(bool, repaired);

        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::PlaceholderText, placeholder);
        // The return value says whether the palette was changed.
        QCOMPARE(Palette::repairPlaceholderText(palette), repaired);
        // A repaired placeholder is the text color at half alpha. For example, text of 0xFC per
        // channel gives 0xFC at alpha 0.5.
        QColor expected = text;
        expected.setAlphaF(0.5f);
        // The repair covers all three color groups, not just the active one.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(palette.color(group, QPalette::PlaceholderText), repaired ? expected : placeholder);
        // A repaired palette is left as it is.
        QVERIFY(!Palette::repairPlaceholderText(palette));
    }

    void applicationPlaceholderFollowsPaletteSwitch()
    {
        const QPalette original = QApplication::palette();
        // Installed before the switch, so it reacts to the later setPalette.
        Palette::keepPlaceholderTextReadable();

        QPalette dark = original;
        dark.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
        dark.setColor(QPalette::Text, QColor(0xFC, 0xFC, 0xFC));
        // Black at alpha 128 cannot be read on the dark base, so the switch must trigger the
        // repair.
        dark.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        QApplication::setPalette(dark);
        QColor readable(0xFC, 0xFC, 0xFC);
        readable.setAlphaF(0.5f);
        QCOMPARE(QApplication::palette().color(QPalette::PlaceholderText), readable);

        // Restores the application palette, so later tests see the original.
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(tst_Palette)
#include "tst_Palette.moc"
