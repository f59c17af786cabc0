#include "UI/Palette.h"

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
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Dark), darkBorder);
        QColor lightBorder(0x0F, 0x17, 0x2A);
        lightBorder.setAlphaF(0.08f);
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Light), lightBorder);
        // No best match: the light pair.
        QCOMPARE(Palette::cardBorder.resolved(Appearance::Unknown), lightBorder);
        for (Appearance appearance : {Appearance::Dark, Appearance::Light})
            QCOMPARE(Palette::accentAmber.resolved(appearance), Palette::warning.resolved(appearance));
    }

    void appearanceFollowsWindowLightness()
    {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x0B0E14));
        QCOMPARE(Palette::appearanceOf(palette), Appearance::Dark);
        QCOMPARE(Palette::color(Palette::cardBackground, palette), QColor(0x121722));
        palette.setColor(QPalette::Window, QColor(0xEEF0F4));
        QCOMPARE(Palette::color(Palette::cardBackground, palette), QColor(0xFFFFFF));
    }
};

QTEST_GUILESS_MAIN(tst_Palette)
#include "tst_Palette.moc"
