/*
 * Checks that the eleven timeline tints resolve to eleven different colours in both light and dark
 * appearance. It also pins exact values for Blue in each appearance and for Red when the
 * appearance is Unknown.
 */
#include "Screens/Timeline/TimelineTone.h"

#include <QSet>
#include <QTest>

class tst_TimelineTone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timelineTintsAreElevenDistinctPairs()
    {
        const TimelineTint tints[]{TimelineTint::Blue, TimelineTint::Green,  TimelineTint::Purple, TimelineTint::Red,
                                   TimelineTint::Orange, TimelineTint::Pink, TimelineTint::Teal,  TimelineTint::Indigo,
                                   TimelineTint::Cyan, TimelineTint::Gray,   TimelineTint::Mint};
        // Sets collapse equal colours, so a size of 11 means no two tints share an RGBA value in
        // that appearance.
        QSet<QRgb> light;
        QSet<QRgb> dark;
        for (TimelineTint tint : tints) {
            light.insert(timelineTint(tint).resolved(Appearance::Light).rgba());
            dark.insert(timelineTint(tint).resolved(Appearance::Dark).rgba());
        }
        QCOMPARE(light.size(), 11);
        QCOMPARE(dark.size(), 11);
        QCOMPARE(timelineTint(TimelineTint::Blue).resolved(Appearance::Light), QColor(0x00, 0x7A, 0xFF));
        QCOMPARE(timelineTint(TimelineTint::Blue).resolved(Appearance::Dark), QColor(0x0A, 0x84, 0xFF));
        // Pins what Red resolves to when no appearance is known.
        QCOMPARE(timelineTint(TimelineTint::Red).resolved(Appearance::Unknown), QColor(0xFF, 0x3B, 0x30));
    }
};

QTEST_MAIN(tst_TimelineTone)
#include "tst_TimelineTone.moc"
