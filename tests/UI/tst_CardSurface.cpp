#include "UI/CardSurface.h"

#include <QTest>

class tst_CardSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framingKeepsTheBorderVisible_data();
    void framingKeepsTheBorderVisible();
};

void tst_CardSurface::framingKeepsTheBorderVisible_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::newRow("default") << qreal(14);
    QTest::newRow("tighter") << qreal(8);
}

void tst_CardSurface::framingKeepsTheBorderVisible()
{
    QFETCH(qreal, radius);
    auto *content = new QWidget;
    std::unique_ptr<CardSurface> card(CardSurface::framing(content, radius));
    QCOMPARE(content->parentWidget(), card.get());
    QCOMPARE(card->radius(), radius);
    card->resize(200, 100);
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card.get()));
    // The content leaves the card's one-point border uncovered on every side.
    QCOMPARE(content->geometry(), QRect(1, 1, 198, 98));
}

QTEST_MAIN(tst_CardSurface)
#include "tst_CardSurface.moc"
