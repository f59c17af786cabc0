#include "UI/Palette.h"

#include <QPalette>
#include <QSet>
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

    void timelineTintsAreElevenDistinctPairs()
    {
        const TimelineTint tints[]{TimelineTint::Blue, TimelineTint::Green,  TimelineTint::Purple, TimelineTint::Red,
                                   TimelineTint::Orange, TimelineTint::Pink, TimelineTint::Teal,  TimelineTint::Indigo,
                                   TimelineTint::Cyan, TimelineTint::Gray,   TimelineTint::Mint};
        QSet<QRgb> light;
        QSet<QRgb> dark;
        for (TimelineTint tint : tints) {
            light.insert(Palette::timelineTint(tint).resolved(Appearance::Light).rgba());
            dark.insert(Palette::timelineTint(tint).resolved(Appearance::Dark).rgba());
        }
        QCOMPARE(light.size(), 11);
        QCOMPARE(dark.size(), 11);
        QCOMPARE(Palette::timelineTint(TimelineTint::Blue).resolved(Appearance::Light), QColor(0x00, 0x7A, 0xFF));
        QCOMPARE(Palette::timelineTint(TimelineTint::Blue).resolved(Appearance::Dark), QColor(0x0A, 0x84, 0xFF));
        QCOMPARE(Palette::timelineTint(TimelineTint::Red).resolved(Appearance::Unknown), QColor(0xFF, 0x3B, 0x30));
    }
};

QTEST_GUILESS_MAIN(tst_Palette)
#include "tst_Palette.moc"
