/*
 * Tests a layout base class through a subclass that adds only a size hint. It covers taking one
 * item out at indices inside and outside the list, and what deleting the layout leaves behind.
 * shownNames reads the remaining items' widget names in order, so each case compares them with an
 * expected list.
 */
#include "UI/ItemListLayout.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// The only override is an empty size hint, so the item handling under test all comes from
// ItemListLayout.
class ListOnlyLayout : public ItemListLayout
{
public:
    using ItemListLayout::ItemListLayout;

    QSize sizeHint() const override { return {}; }
};

// Every item these tests add holds a widget, so widget() is not checked for null.
QStringList shownNames(const QLayout &layout)
{
    QStringList names;
    for (int i = 0; i < layout.count(); ++i)
        names.append(layout.itemAt(i)->widget()->objectName());
    return names;
}

} // namespace

class tst_ItemListLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takeAtHandsOverOneItem_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("left");
        const QStringList all{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("first") << 0 << QStringLiteral("a") << QStringList{QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("last") << 2 << QStringLiteral("c") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("before the first") << -1 << QString() << all;
        QTest::newRow("past the last") << 3 << QString() << all;
    }

    void takeAtHandsOverOneItem()
    {
        QFETCH(int, index);
        QFETCH(QString, taken);
        QFETCH(QStringList, left);
        QWidget host;
        auto *layout = new ListOnlyLayout(&host);
        for (const char *name : {"a", "b", "c"}) {
            auto *label = new QLabel(&host);
            label->setObjectName(QString::fromLatin1(name));
            layout->addWidget(label);
        }

        // The unique_ptr takes ownership of the returned item, which is null when the index is out
        // of range; for -1 and 3 all three items stay.
        std::unique_ptr<QLayoutItem> item(layout->takeAt(index));

        QCOMPARE(item ? item->widget()->objectName() : QString(), taken);
        QCOMPARE(shownNames(*layout), left);
        // Asking for the index one past the end must give null, even right after an item was
        // removed.
        QCOMPARE(layout->itemAt(layout->count()), nullptr);
    }

    // The layout owns its items, not the widgets in them: those stay with their parent.
    void deletingTheLayoutKeepsItsWidgets()
    {
        QWidget host;
        auto *layout = new ListOnlyLayout(&host);
        QPointer<QLabel> label = new QLabel(&host);
        layout->addWidget(label);
        delete layout;
        QVERIFY(label);
        QCOMPARE(label->parent(), &host);
    }
};

QTEST_MAIN(tst_ItemListLayout)
#include "tst_ItemListLayout.moc"
