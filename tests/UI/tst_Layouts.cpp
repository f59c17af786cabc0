#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

class tst_Layouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultSpacingIsTheStyles();
    void nestedBoxHasNoOwner();
};

// Leaving the spacing out must not pin it: the box keeps what a box made by hand would have.
void tst_Layouts::defaultSpacingIsTheStyles()
{
    QWidget byHand;
    auto *expected = new QVBoxLayout(&byHand);
    QWidget owner;
    QVBoxLayout *box = Layouts::column(&owner);

    QCOMPARE(box->spacing(), expected->spacing());
    QCOMPARE(box->contentsMargins(), QMargins());
}

void tst_Layouts::nestedBoxHasNoOwner()
{
    QWidget owner;
    QVBoxLayout *outer = Layouts::column(&owner, 4);
    QHBoxLayout *inner = Layouts::row(nullptr, 10);
    QVERIFY(!inner->parent());
    outer->addLayout(inner);

    QCOMPARE(inner->parent(), outer);
    QCOMPARE(inner->contentsMargins(), QMargins());
}

QTEST_MAIN(tst_Layouts)
#include "tst_Layouts.moc"
