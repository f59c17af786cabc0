#include "UI/Layouts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

class tst_Layouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysOutTheOwnerAsAsked_data();
    void laysOutTheOwnerAsAsked();
    void defaultSpacingIsTheStyles();
    void nestedBoxHasNoOwner();
    void gridSpacesColumnsAndRowsApart();
};

void tst_Layouts::laysOutTheOwnerAsAsked_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("flush column") << true << 12 << QMargins();
    QTest::newRow("inset column") << true << 0 << QMargins(20, 10, 20, 0);
    QTest::newRow("flush row") << false << 6 << QMargins();
    QTest::newRow("inset row") << false << 8 << QMargins(12, 8, 12, 8);
}

void tst_Layouts::laysOutTheOwnerAsAsked()
{
    QFETCH(bool, vertical);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QWidget owner;
    QBoxLayout *box = vertical ? static_cast<QBoxLayout *>(Layouts::column(&owner, spacing, margins))
                               : Layouts::row(&owner, spacing, margins);

    QCOMPARE(owner.layout(), box);
    QCOMPARE(box->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(box->spacing(), spacing);
    QCOMPARE(box->contentsMargins(), margins);
}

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
    QCOMPARE(inner->spacing(), 10);
    QCOMPARE(inner->contentsMargins(), QMargins());
}

void tst_Layouts::gridSpacesColumnsAndRowsApart()
{
    QWidget owner;
    QGridLayout *grid = Layouts::grid(&owner, 16, 10);
    QCOMPARE(owner.layout(), grid);
    QCOMPARE(grid->horizontalSpacing(), 16);
    QCOMPARE(grid->verticalSpacing(), 10);
    QCOMPARE(grid->contentsMargins(), QMargins());

    QWidget inset;
    QCOMPARE(Layouts::grid(&inset, 22, 14, QMargins(24, 24, 24, 24))->contentsMargins(), QMargins(24, 24, 24, 24));
}

QTEST_MAIN(tst_Layouts)
#include "tst_Layouts.moc"
