#include "UI/PageSwap.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class tst_PageSwap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearLaterEmptiesNowAndDeletesLater();
    void aRowMayClearItsOwnLayout();
};

void tst_PageSwap::clearLaterEmptiesNowAndDeletesLater()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QLabel> first = new QLabel(QStringLiteral("one"), &host);
    QPointer<QLabel> second = new QLabel(QStringLiteral("two"), &host);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch(1);

    PageSwap::clearLater(layout);
    QCOMPARE(layout->count(), 0);
    // Still there until the event loop runs: a caller inside a row's handler keeps its row.
    QVERIFY(first && second);
    QTRY_VERIFY(!first && !second);
}

void tst_PageSwap::aRowMayClearItsOwnLayout()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QPushButton> row = new QPushButton(QStringLiteral("row"), &host);
    layout->addWidget(row);
    bool handled = false;
    connect(row, &QPushButton::clicked, &host, [&] {
        PageSwap::clearLater(layout);
        layout->addWidget(new QLabel(QStringLiteral("fresh"), &host));
        handled = true;
    });
    row->click();
    QVERIFY(handled);
    QCOMPARE(layout->count(), 1);
    QTRY_VERIFY(!row);
    QCOMPARE(host.findChildren<QLabel *>().size(), 1);
}

QTEST_MAIN(tst_PageSwap)
#include "tst_PageSwap.moc"
