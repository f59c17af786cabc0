/*
 * Checks SegmentedPicker's options and its signalling: a minimum segment width, whether it starts
 * with no segment selected, and that currentIndexChanged reports only a user's click, not
 * setCurrentIndex from code. Each test reads the picker back through count, currentIndex and
 * segment(i).
 */
#include "UI/SegmentedPicker.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class tst_SegmentedPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options_data()
    {
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<bool>("startsUnselected");
        QTest::addColumn<int>("initialIndex");
        QTest::newRow("defaults") << 0 << false << 0;
        // With startsUnselected the current index is -1, so the loop below expects no segment to
        // be checked.
        QTest::newRow("settings form") << 64 << true << -1;
    }

    void options()
    {
        QFETCH(int, minimumWidth);
        QFETCH(bool, startsUnselected);
        QFETCH(int, initialIndex);
        SegmentedPicker picker(QStringLiteral("Time Format"), {QStringLiteral("12"), QStringLiteral("24")},
                               SegmentedPicker::Options{minimumWidth, startsUnselected});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.count(), 2);
        QCOMPARE(picker.currentIndex(), initialIndex);
        for (int i = 0; i < picker.count(); ++i) {
            QCOMPARE(picker.segment(i)->isChecked(), i == initialIndex);
            QVERIFY(picker.segment(i)->width() >= minimumWidth);
        }
        if (minimumWidth > 0) // wider than the short titles need
            QCOMPARE(picker.segment(0)->minimumWidth(), minimumWidth);
    }

    void onlyTheUsersPickIsAnnounced()
    {
        SegmentedPicker picker(QStringLiteral("Theme"),
                               {QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")},
                               SegmentedPicker::Options{.startsUnselected = true});
        QSignalSpy announced(&picker, &SegmentedPicker::currentIndexChanged);
        picker.setCurrentIndex(1);
        QCOMPARE(picker.currentIndex(), 1);
        // Selecting from code changes the index but emits nothing.
        QVERIFY(announced.isEmpty());
        QTest::mouseClick(picker.segment(2), Qt::LeftButton);
        QCOMPARE(picker.currentIndex(), 2);
        QVERIFY(!picker.segment(1)->isChecked());
        QCOMPARE(announced.size(), 1);
        // The signal's first argument carries the new index, 2 here.
        QCOMPARE(announced.at(0).at(0).toInt(), 2);
    }
};

QTEST_MAIN(tst_SegmentedPicker)
#include "tst_SegmentedPicker.moc"
