/*
 * Tests the PageSwap helpers that swap what a layout holds. clearLater empties a layout at once
 * and hides its widgets, but leaves their deletion to the event loop, so a widget's own handler
 * may clear the layout it sits in. replace takes the old page out of the layout and its host
 * before calling the builder, then adds the new page and stores it in a QPointer slot, which may
 * be of a concrete type. Deletion is observed through QPointers turning null.
 */
#include "UI/PageSwap.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

class tst_PageSwap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearLaterEmptiesNowAndDeletesLater();
    void aRowMayClearItsOwnLayout();
    void replaceTakesTheOldPageOutAtOnce();
    void aPageMayBeReplacedFromItsOwnHandler();
    void aTypedSlotHoldsTheNewPage();
};

void tst_PageSwap::clearLaterEmptiesNowAndDeletesLater()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QLabel> first = new QLabel(QStringLiteral("one"), &host);
    QPointer<QLabel> second = new QLabel(QStringLiteral("two"), &host);
    layout->addWidget(first);
    layout->addWidget(second);
    // The stretch is a non-widget item; a count of 0 afterwards shows clearLater removes it too.
    layout->addStretch(1);

    host.show();
    PageSwap::clearLater(layout);
    QCOMPARE(layout->count(), 0);
    QVERIFY(first->isHidden() && second->isHidden());
    // Still there until the event loop runs: a caller inside a row's handler keeps its row.
    QVERIFY(first && second);
    // QTRY_VERIFY spins the event loop, which runs the deferred deletes.
    QTRY_VERIFY(!first && !second);
}

void tst_PageSwap::aRowMayClearItsOwnLayout()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QPushButton> row = new QPushButton(QStringLiteral("row"), &host);
    layout->addWidget(row);
    bool handled = false;
    // The handler clears the layout holding the clicked button itself, then adds a new label in
    // the same turn.
    connect(row, &QPushButton::clicked, &host, [&] {
        PageSwap::clearLater(layout);
        layout->addWidget(new QLabel(QStringLiteral("fresh"), &host));
        handled = true;
    });
    row->click();
    QVERIFY(handled);
    // Only the fresh label is left in the layout; the button is out of it but not yet deleted.
    QCOMPARE(layout->count(), 1);
    QTRY_VERIFY(!row);
    // Once the button is deleted, the host holds just the one fresh label.
    QCOMPARE(host.findChildren<QLabel *>().size(), 1);
}

// A lookup or a rendering made in the same turn sees the new page alone, not the old one beside
// it until the event loop deletes it.
void tst_PageSwap::replaceTakesTheOldPageOutAtOnce()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QWidget> slot;
    PageSwap::replace(slot, layout, [] { return new QLabel(QStringLiteral("old")); });
    QPointer<QWidget> old = slot;
    // The builder returns an unparented label; adding it to the layout parents it to host.
    QCOMPARE(old->parentWidget(), &host);

    // -1 shows whether the builder ran at all.
    qsizetype seenWhileBuilding = -1;
    PageSwap::replace(slot, layout, [&host, &seenWhileBuilding] {
        seenWhileBuilding = host.findChildren<QLabel *>().size();
        return new QLabel(QStringLiteral("new"));
    });
    // The builder runs with the old page gone already.
    QCOMPARE(seenWhileBuilding, 0);
    QVERIFY(old);
    QVERIFY(old->isHidden());
    // The old page is detached from host, so findChildren no longer finds it, though it lives
    // until its deferred delete.
    QCOMPARE(old->parentWidget(), nullptr);
    const QList<QLabel *> labels = host.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("new"));
    QCOMPARE(slot.data(), labels.first());
    QTRY_VERIFY(!old);

    // A builder returning null empties the slot and leaves nothing in host.
    PageSwap::replace(slot, layout, [] { return nullptr; });
    QVERIFY(!slot);
    QCOMPARE(host.findChildren<QLabel *>().size(), 0);
}

void tst_PageSwap::aPageMayBeReplacedFromItsOwnHandler()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QWidget> slot;
    int built = 0;
    // The builder captures itself by reference, so each page's button can rebuild the page from
    // its own click handler.
    std::function<QWidget *()> build = [&]() -> QWidget * {
        auto *button = new QPushButton(QStringLiteral("page %1").arg(++built));
        connect(button, &QPushButton::clicked, &host, [&] { PageSwap::replace(slot, layout, build); });
        return button;
    };
    PageSwap::replace(slot, layout, build);
    QPointer<QWidget> first = slot;
    // The click replaces the first page while its clicked signal is still being delivered. The old
    // page is only deleted later, so its handler finishes before it goes.
    qobject_cast<QPushButton *>(first.data())->click();
    QCOMPARE(built, 2);
    QVERIFY(slot && slot != first);
    QCOMPARE(qobject_cast<QPushButton *>(slot.data())->text(), QStringLiteral("page 2"));
    QTRY_VERIFY(!first);
}

void tst_PageSwap::aTypedSlotHoldsTheNewPage()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // A slot of the concrete page type, which replace fills with the builder's QLabel.
    QPointer<QLabel> slot;
    PageSwap::replace(slot, layout, [] { return new QLabel(QStringLiteral("one")); });
    QPointer<QLabel> first = slot;
    QVERIFY(first);
    PageSwap::replace(slot, layout, [] { return new QLabel(QStringLiteral("two")); });
    QVERIFY(slot && slot != first);
    QCOMPARE(slot->text(), QStringLiteral("two"));
    // The new page sits at index 0, where the old one was, and is the layout's only item.
    QCOMPARE(layout->indexOf(slot.data()), 0);
    QCOMPARE(layout->count(), 1);
    PageSwap::replace(slot, layout, [] { return nullptr; });
    QVERIFY(!slot);
}

QTEST_MAIN(tst_PageSwap)
#include "tst_PageSwap.moc"
