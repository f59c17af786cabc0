/*
 * Tests KeyedResource<int, int>, which keeps one LoadableResource per key and a current key that
 * starts at 30. init() supplies a factory that records each key it is asked for and gives every
 * resource it makes its own FetchScript in m_scripts. That lets a test answer each key's fetch
 * separately. The tests check that resources are made lazily and once per key, that they are kept
 * across key switches, that keyChanged fires only on a real change, and that a load started under
 * one key lands in that key's resource.
 */
#include "FetchScript.h"
#include "TaskRunner.h"

#include "Stores/KeyedResource.h"

#include <QSignalSpy>
#include <QTest>

#include <map>

using TestSupport::startTask;

namespace {

using Keyed = KeyedResource<int, int>;

} // namespace

// The resources of a range picker: one per number of days, each fetching with its own key.
class tst_KeyedResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void makesNothingAtCreation();
    void makesOncePerKeyAndKeepsIt();
    void keyNotifiesOnlyOnChange();
    void loadOfPreviousKeyLandsInItsOwnResource();

private:
    // Filled by the factory, one script per key it made; each resource's fetch lambda reaches its
    // script through a raw pointer.
    std::map<int, std::unique_ptr<FetchScript<std::optional<int>>>> m_scripts;
    QList<int> m_made;
    std::unique_ptr<Keyed> m_keyed;
};

void tst_KeyedResource::init()
{
    m_scripts.clear();
    m_made.clear();
    m_keyed = std::make_unique<Keyed>(30, [this](const int &days) {
        m_made.append(days);
        // operator[] creates the slot for a new key, so later m_scripts[days] lookups in the tests
        // find this script.
        auto &script = m_scripts[days];
        script = std::make_unique<FetchScript<std::optional<int>>>();
        return std::make_unique<LoadableResource<int>>(
            QStringLiteral("Stats"), nullptr, [fetchScript = script.get()](FetchPolicy policy, std::stop_token stop) {
                return fetchScript->fetch(std::nullopt, policy, stop);
            });
    });
}

void tst_KeyedResource::makesNothingAtCreation()
{
    QCOMPARE(m_keyed->key(), 30);
    QCOMPARE(m_keyed->resourceCount(), 0u);
    QVERIFY(m_made.isEmpty());
}

void tst_KeyedResource::makesOncePerKeyAndKeepsIt()
{
    LoadableResource<int> &thirty = m_keyed->current();
    auto load = startTask(thirty.loadIfNeeded());
    // Answering call 0 with 300 brings key 30's resource to loaded before any switch.
    m_scripts[30]->answer(0, 300);

    LoadableResource<int> &seven = m_keyed->resource(7);
    QCOMPARE(m_keyed->key(), 30); // asking for another key does not switch to it
    m_keyed->setKey(7);
    QCOMPARE(&m_keyed->current(), &seven);
    // The key 7 resource was made by resource(7) but has not loaded yet, so it still shows its
    // initial loading state.
    QVERIFY(seven.state().isLoading());

    m_keyed->setKey(30);
    QCOMPARE(&m_keyed->current(), &thirty);
    // The value 300 survived the round trip through key 7, so switching keeps each resource and
    // its state.
    QCOMPARE(*m_keyed->current().state().value(), 300);
    // Going back shows what was loaded: loadIfNeeded asks nothing again.
    auto again = startTask(m_keyed->current().loadIfNeeded());
    QCOMPARE(m_scripts[30]->count(), 1);

    // The factory ran once for 30 and once for 7, although current() and resource() were called
    // more often.
    QCOMPARE(m_made, (QList<int>{30, 7}));
    QCOMPARE(m_keyed->resourceCount(), 2u);
}

void tst_KeyedResource::keyNotifiesOnlyOnChange()
{
    QSignalSpy keyChanged(m_keyed.get(), &KeyedResourceBase::keyChanged);
    m_keyed->setKey(30);
    QCOMPARE(keyChanged.count(), 0);
    m_keyed->setKey(90);
    QCOMPARE(keyChanged.count(), 1);
    QCOMPARE(m_keyed->key(), 90);
    QVERIFY(m_made.isEmpty()); // writing the key makes no resource by itself
}

void tst_KeyedResource::loadOfPreviousKeyLandsInItsOwnResource()
{
    // loadCached on key 30, then on key 7 after the switch, leaves one pending fetch in each key's
    // script.
    auto loadThirty = startTask(m_keyed->current().loadCached());
    m_keyed->setKey(7);
    auto loadSeven = startTask(m_keyed->current().loadCached());

    // Each key has its own coordinator, so the second load cancelled nothing.
    QVERIFY(!m_scripts[30]->call(0).stop.stop_requested());
    m_scripts[30]->answer(0, 300);
    QCOMPARE(*m_keyed->resource(30).state().value(), 300);
    QVERIFY(m_keyed->current().state().isLoading());
    m_scripts[7]->answer(0, 70);
    QCOMPARE(*m_keyed->current().state().value(), 70);
}

QTEST_GUILESS_MAIN(tst_KeyedResource)
#include "tst_KeyedResource.moc"
