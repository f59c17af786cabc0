/*
 * Tests MacStoreRegistry and SettingsRouter. The registry hands out one store per pair of name and
 * class and calls the factory only on the first request. reset() drops the stores, raises the
 * generation and reports an account change only when the id differs. The last slot checks that
 * SettingsRouter.open ignores a pane that is not offered and does not notify again when the same
 * pane and webhook are opened a second time.
 */
#include "Stores/MacStoreRegistry.h"
#include "App/Navigation/SettingsRouter.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Empty QObject types that exist only as two distinct classes to register under one name.
struct CommandsStore : QObject
{
};
struct OtherStore : QObject
{
};

} // namespace

class tst_MacStoreRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneStorePerNameAndClass();
    void resetDropsStoresAndNotifies_data();
    void resetDropsStoresAndNotifies();
    void settingsRouterOpen();
};

void tst_MacStoreRegistry::oneStorePerNameAndClass()
{
    MacStoreRegistry registry;
    int made = 0;
    // Counts how many times the registry builds a store, so that reuse can be told apart from
    // rebuilding.
    auto make = [&made] {
        ++made;
        return new CommandsStore;
    };
    const auto first = registry.store<CommandsStore>(QStringLiteral("commands"), make);
    const auto second = registry.store<CommandsStore>(QStringLiteral("commands"), make);
    QCOMPARE(first.get(), second.get());
    QCOMPARE(made, 1);

    // The same name with another class gives a separate store, so the registry holds two.
    const auto other = registry.store<OtherStore>(QStringLiteral("commands"), [] { return new OtherStore; });
    QVERIFY(static_cast<QObject *>(other.get()) != static_cast<QObject *>(first.get()));
    QCOMPARE(registry.storeCount(), 2);
}

void tst_MacStoreRegistry::resetDropsStoresAndNotifies_data()
{
    QTest::addColumn<std::optional<qint64>>("before");
    QTest::addColumn<std::optional<qint64>>("after");
    QTest::addColumn<int>("accountSignals");
    // The generation signal fires on every reset; the account signal fires only when the id
    // changes, and sign-out counts as a change.
    QTest::newRow("same account") << std::optional<qint64>(7) << std::optional<qint64>(7) << 0;
    QTest::newRow("new account") << std::optional<qint64>(7) << std::optional<qint64>(8) << 1;
    QTest::newRow("sign-out") << std::optional<qint64>(7) << std::optional<qint64>() << 1;
}

void tst_MacStoreRegistry::resetDropsStoresAndNotifies()
{
    QFETCH(std::optional<qint64>, before);
    QFETCH(std::optional<qint64>, after);
    QFETCH(int, accountSignals);

    MacStoreRegistry registry(before);
    // QPointer becomes null once the QObject is deleted, which shows the dropped store is really
    // freed.
    QPointer<CommandsStore> old = registry.store<CommandsStore>(QStringLiteral("c"), [] { return new CommandsStore; }).get();
    QSignalSpy account(&registry, &MacStoreRegistry::accountIdChanged);
    QSignalSpy generation(&registry, &MacStoreRegistry::generationChanged);

    registry.reset(after);

    QCOMPARE(registry.accountId(), after);
    QCOMPARE(account.count(), accountSignals);
    QCOMPARE(generation.count(), 1);
    // One reset takes the generation to 1.
    QCOMPARE(registry.generation(), 1);
    QTRY_VERIFY(old.isNull()); // released, deleted on the event loop
    // After the reset the same key builds a new store instead of returning the dropped one.
    const auto fresh = registry.store<CommandsStore>(QStringLiteral("c"), [] { return new CommandsStore; });
    QVERIFY(fresh);
}

void tst_MacStoreRegistry::settingsRouterOpen()
{
    SettingsRouter router;
    QSignalSpy pane(&router, &SettingsRouter::paneChanged);
    QSignalSpy webhook(&router, &SettingsRouter::focusWebhookIdChanged);

    // Advanced is not among the offered panes, so the pane stays at general and no signal fires.
    router.open(SettingsPane::advanced);
    QCOMPARE(router.pane(), SettingsPane::general);
    QCOMPARE(pane.count(), 0);

    // Opening integrations with webhook 7 changes both the pane and the focused webhook, one
    // signal each.
    router.open(SettingsPane::integrations, 7);
    router.open(SettingsPane::integrations, 7); // nobody is notified again
    QCOMPARE(pane.count(), 1);
    QCOMPARE(webhook.count(), 1);

    // Opening a pane without a webhook id clears the focus.
    router.open(SettingsPane::account);
    QCOMPARE(router.pane(), SettingsPane::account);
    QVERIFY(!router.focusWebhookId());
    QCOMPARE(SettingsPanes::offeredPanes().size(), 6);
    QVERIFY(!SettingsPanes::offeredPanes().contains(SettingsPane::advanced));
}

QTEST_GUILESS_MAIN(tst_MacStoreRegistry)
#include "tst_MacStoreRegistry.moc"
