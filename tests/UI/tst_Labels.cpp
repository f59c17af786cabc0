#include "UI/Labels.h"

#include <QLabel>
#include <QTest>

class tst_Labels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizedSetsOnlyWhatIsAsked_data();
    void sizedSetsOnlyWhatIsAsked();
};

void tst_Labels::sizedSetsOnlyWhatIsAsked_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("semibold");
    QTest::newRow("unchanged") << 0 << false;
    QTest::newRow("size") << 22 << false;
    QTest::newRow("weight") << 0 << true;
    QTest::newRow("both") << 28 << true;
}

void tst_Labels::sizedSetsOnlyWhatIsAsked()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, semibold);
    QWidget parent;
    QLabel *label = Labels::plain(QStringLiteral("<b>Placeholder</b>"), &parent);
    const QFont before = label->font();
    QCOMPARE(Labels::sized(label, pixelSize, semibold), label);

    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().pixelSize(), pixelSize > 0 ? pixelSize : before.pixelSize());
    QCOMPARE(label->font().weight(), semibold ? QFont::DemiBold : before.weight());
    // A label left as it was keeps following its parent's font.
    const bool changed = pixelSize > 0 || semibold;
    QCOMPARE(label->testAttribute(Qt::WA_SetFont), changed);
    if (!changed) {
        QFont larger = parent.font();
        larger.setPixelSize(40);
        parent.setFont(larger);
        QCOMPARE(label->font().pixelSize(), 40);
    }
}

QTEST_MAIN(tst_Labels)
#include "tst_Labels.moc"
