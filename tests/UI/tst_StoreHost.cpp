#include "Stores/MacStoreRegistry.h"
#include "UI/StoreHost.h"

#include "PseudoTranslator.h"
#include "TaskRunner.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace StoreHostTests {

// A store that says which one it is.
class NumberedStore : public QObject
{
public:
    explicit NumberedStore(int number) : number(number) {}
    const int number;
};

// A store kept under a key of its own.
class KeyedStore : public NumberedStore
{
public:
    static constexpr auto registryKey = "keyed";
    using NumberedStore::NumberedStore;
};

// A screen with something of each kind a user changes, its title translated as it is built.
QWidget *buildScreen(NumberedStore &store)
{
    auto *screen = new QWidget;
    auto *layout = new QVBoxLayout(screen);
    layout->addWidget(new QLabel(QCoreApplication::translate("StoreHostTests", "Sessions")));
    auto *search = new QLineEdit;
    search->setObjectName(QStringLiteral("search"));
    layout->addWidget(search);
    layout->addWidget(new QCheckBox(QCoreApplication::translate("StoreHostTests", "Archived")));
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWidget, QCoreApplication::translate("StoreHostTests", "Summary"));
    tabs->addTab(new QWidget, QCoreApplication::translate("StoreHostTests", "Timeline"));
    layout->addWidget(tabs);
    auto *model = new QStandardItemModel(300, 2, screen);
    for (int row = 0; row < model->rowCount(); ++row)
        model->setItem(row, 0, new QStandardItem(QStringLiteral("%1-%2").arg(store.number).arg(row)));
    auto *table = new QTableView;
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(table, 1);
    return screen;
}

class tst_StoreHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    // A new language builds the content again over the same store, and what the user had done
    // to the old one is carried over.
    void rebuildsForANewLanguageKeepingWhatTheUserDid()
    {
        MacStoreRegistry registry(1);
        int made = 0;
        StoreHost<NumberedStore> host(registry, QStringLiteral("numbers"), [&made] { return new NumberedStore(++made); },
                                      buildScreen);
        host.resize(500, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWidget *old = host.content();
        auto *table = old->findChild<QTableView *>();
        table->selectRow(180);
        table->verticalScrollBar()->setValue(150);
        auto *search = old->findChild<QLineEdit *>(QStringLiteral("search"));
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("deploy"));
        old->findChild<QCheckBox *>()->setChecked(true);
        old->findChild<QTabWidget *>()->setCurrentIndex(1);

        QSignalSpy replaced(&host, &StoreHostBase::contentReplaced);
        QCoreApplication::installTranslator(&m_translator);
        QTRY_COMPARE(replaced.size(), 1);
        QWidget *now = host.content();
        QVERIFY(now != old);
        QCOMPARE(made, 1);
        QVERIFY(PseudoTranslator::isWrapped(now->findChild<QLabel *>()->text()));
        QVERIFY(PseudoTranslator::isWrapped(now->findChild<QTabWidget *>()->tabText(1)));
        QCOMPARE(now->findChild<QLineEdit *>(QStringLiteral("search"))->text(), QStringLiteral("deploy"));
        QVERIFY(now->findChild<QCheckBox *>()->isChecked());
        QCOMPARE(now->findChild<QTabWidget *>()->currentIndex(), 1);
        auto *newTable = now->findChild<QTableView *>();
        QTRY_COMPARE(newTable->verticalScrollBar()->value(), 150);
        QCOMPARE(newTable->currentIndex().row(), 180);
        const QModelIndexList rows = newTable->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().row(), 180);
        QTRY_COMPARE(QApplication::focusWidget(), now->findChild<QLineEdit *>(QStringLiteral("search")));
    }

    // A sheet of the content stays open over it: the content beneath is built again once the
    // sheet has closed.
    void openSheetDefersTheRebuild()
    {
        MacStoreRegistry registry(1);
        StoreHost<NumberedStore> host(registry, QStringLiteral("numbers"), [] { return new NumberedStore(1); },
                                      [](NumberedStore &) {
                                          return new QLabel(QCoreApplication::translate("StoreHostTests", "Teams"));
                                      });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPointer<QDialog> sheet = new QDialog(host.content());
        sheet->setWindowModality(Qt::WindowModal);
        sheet->open();
        QSignalSpy replaced(&host, &StoreHostBase::contentReplaced);
        QCoreApplication::installTranslator(&m_translator);
        TestSupport::drainPostedEvents();
        QCOMPARE(replaced.size(), 0);
        QVERIFY(sheet && sheet->isVisible());
        sheet->reject();
        QTRY_COMPARE(replaced.size(), 1);
        QVERIFY(PseudoTranslator::isWrapped(qobject_cast<QLabel *>(host.content())->text()));
    }

    // A hidden host (a screen not in front) builds again only when it shows, and only once for
    // a translator swap, which announces itself twice.
    void hiddenHostRebuildsWhenShown()
    {
        MacStoreRegistry registry(1);
        int built = 0;
        StoreHost<NumberedStore> host(registry, QStringLiteral("numbers"), [] { return new NumberedStore(1); },
                                      [&built](NumberedStore &) {
                                          ++built;
                                          return new QLabel(QCoreApplication::translate("StoreHostTests", "Devices"));
                                      });
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::installTranslator(&m_translator);
        TestSupport::drainPostedEvents();
        QCOMPARE(built, 1);
        host.show();
        QCOMPARE(built, 2);
        QVERIFY(PseudoTranslator::isWrapped(qobject_cast<QLabel *>(host.content())->text()));
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::installTranslator(&m_translator);
        QTRY_COMPARE(built, 3);
        TestSupport::drainPostedEvents();
        QCOMPARE(built, 3);
    }

    // After a reset (another account) the content is rebuilt over a new store: nothing of the
    // dropped store's view survives, and the dropped store is released.
    void rebuildsForTheNewStoreAfterAReset()
    {
        MacStoreRegistry registry(1);
        int made = 0;
        QList<int> built;
        StoreHost<NumberedStore> host(
            registry, QStringLiteral("numbers"), [&made] { return new NumberedStore(++made); },
            [&built](NumberedStore &store) {
                built.append(store.number);
                return new QLabel(QString::number(store.number));
            });
        QSignalSpy replaced(&host, &StoreHostBase::contentReplaced);
        QPointer<QWidget> first = host.content();
        QCOMPARE(built, QList<int>{1});
        QPointer<NumberedStore> firstStore = registry.store<NumberedStore>(QStringLiteral("numbers"), [] {
            return new NumberedStore(-1);
        }).get();

        registry.reset(2);
        QCOMPARE(built, (QList<int>{1, 2}));
        QCOMPARE(replaced.size(), 1);
        // The dropped content is out of sight at once, not beside the new one until it is deleted.
        QVERIFY(first && !first->isVisibleTo(&host));
        QCOMPARE(qobject_cast<QLabel *>(host.content())->text(), QStringLiteral("2"));
        QTRY_VERIFY(!first);
        QTRY_VERIFY(!firstStore);
    }

    // A content that shares its store may hand it to work that outlives the content: the store
    // stays while that work holds it, after a reset has dropped it from the registry.
    void sharedContentKeepsTheStoreForItsWork()
    {
        MacStoreRegistry registry(1);
        int made = 0;
        std::vector<std::shared_ptr<NumberedStore>> work;
        StoreHost<NumberedStore> host(
            registry, QStringLiteral("numbers"), [&made] { return new NumberedStore(++made); },
            [&work](std::shared_ptr<NumberedStore> store) {
                auto *label = new QLabel(QString::number(store->number));
                work.push_back(std::move(store));
                return label;
            });
        QPointer<QWidget> first = host.content();
        QPointer<NumberedStore> firstStore = work.front().get();
        registry.reset(2);
        QCOMPARE(qobject_cast<QLabel *>(host.content())->text(), QStringLiteral("2"));
        QTRY_VERIFY(!first);
        QCoreApplication::processEvents();
        QVERIFY(firstStore);
        QCOMPARE(registry.store<NumberedStore>(QStringLiteral("numbers"), [] { return new NumberedStore(-1); })->number, 2);
        work.erase(work.begin());
        QTRY_VERIFY(!firstStore);
    }

    // Without a key the host asks the registry for the store under the store's own key.
    void storeUnderItsOwnKey()
    {
        MacStoreRegistry registry(1);
        StoreHost<KeyedStore> host(registry, [] { return new KeyedStore(7); },
                                   [](KeyedStore &store) { return new QLabel(QString::number(store.number)); });
        QCOMPARE(qobject_cast<QLabel *>(host.content())->text(), QStringLiteral("7"));
        QCOMPARE(registry.store<KeyedStore>(QStringLiteral("keyed"), [] { return new KeyedStore(-1); })->number, 7);
    }

private:
    PseudoTranslator m_translator;
};

} // namespace StoreHostTests

using StoreHostTests::tst_StoreHost;
QTEST_MAIN(tst_StoreHost)
#include "tst_StoreHost.moc"
