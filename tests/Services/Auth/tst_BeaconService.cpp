/*
 * Runs BeaconService against the fixture's service double and checks how reply directives become
 * the pending challenge queue. Each test gets a fresh AuthFixture in init(), so its keychain,
 * network, scripted REST handlers and recorded requests start empty. Each test builds a
 * BeaconService on that fixture and drives send() to completion with runTask. The tests then read
 * pendingChallenges(), the recorded beacon requests, or both. A QSignalSpy counts
 * pendingChallengesChanged, to show the signal fires once per real change to the queue and not
 * once per send.
 */
#include "AuthFixture.h"
#include "Services/BeaconService.h"
#include "TaskRunner.h"

#include <QSignalSpy>
#include <QTimeZone>

using TestSupport::runTask;

namespace {

// Every beacon test installs its POST handler on this path and reads recorded requests back from
// it, so it must match the path the service posts to.
constexpr char beaconPath[] = "/api/v1/beacon";
using Challenges = QList<RegulationChallenge>;
constexpr auto bd = RegulationChallenge::ByteDance;
constexpr auto ali = RegulationChallenge::Alibaba;

} // namespace

class tst_BeaconService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture for every test function and every data row keeps handlers, stored tokens and
    // recorded requests from one case out of the next; cleanup() destroys it before the next
    // init().
    void init() { m_fixture = std::make_unique<AuthFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void directivesMerge_data();
    void directivesMerge();
    void requestCarriesTokenOnlyWhenStored();
    void transportFailureChangesNothing();
    void dismiss();

private:
    AuthFixture &f() { return *m_fixture; }
    std::unique_ptr<AuthFixture> m_fixture;
};

// The first row lists the ali directive before the bd one but expects bd first, so merged
// challenges are ordered by challenge and not by reply order. The "keeps order of pending" row
// shows that this ordering never moves an entry already queued: a pending ali stays ahead of a
// newly added bd. A flag sent as text makes the whole body undecodable, so the valid aliChallenge
// beside it is dropped too. A 500 reply's directives are still applied.
void tst_BeaconService::directivesMerge_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Challenges>("pendingBefore");
    QTest::addColumn<Challenges>("expected");
    QTest::newRow("bytedance always first") << 200 << QByteArray(R"({"directives":[{"aliChallenge":true},{"bdChallenge":true}]})")
                                            << Challenges{} << Challenges{bd, ali};
    QTest::newRow("only unset flags") << 200
                                      << QByteArray(R"({"directives":[{"bdChallenge":false},{"aliChallenge":null},{}]})")
                                      << Challenges{} << Challenges{};
    QTest::newRow("empty object") << 200 << QByteArray("{}") << Challenges{} << Challenges{};
    QTest::newRow("null directives") << 200 << QByteArray(R"({"directives":null})") << Challenges{} << Challenges{};
    QTest::newRow("flag as text: undecodable") << 200 << QByteArray(R"({"directives":[{"bdChallenge":"true"},{"aliChallenge":true}]})")
                                               << Challenges{} << Challenges{};
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << Challenges{} << Challenges{};
    QTest::newRow("500 still honoured") << 500 << QByteArray(R"({"directives":[{"bdChallenge":true}]})")
                                        << Challenges{} << Challenges{bd};
    QTest::newRow("no duplicate") << 200 << QByteArray(R"({"directives":[{"bdChallenge":true,"aliChallenge":true}]})")
                                  << Challenges{bd} << Challenges{bd, ali};
    QTest::newRow("keeps order of pending") << 200 << QByteArray(R"({"directives":[{"bdChallenge":true}]})")
                                            << Challenges{ali} << Challenges{ali, bd};
}

// When a row wants a queue before the call, a first send with a one-flag reply puts
// pendingBefore.first() in place. Only the first entry is seeded, which is enough because every
// non-empty pendingBefore in the table holds exactly one challenge; the QCOMPARE after the seeding
// send confirms it.
void tst_BeaconService::directivesMerge()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(Challenges, pendingBefore);
    QFETCH(Challenges, expected);
    BeaconService beacon(f().keychain, f().network, ClientPlatform::Macos);
    if (!pendingBefore.isEmpty()) {
        const QByteArray seed = pendingBefore.first() == bd ? R"({"directives":[{"bdChallenge":true}]})"
                                                            : R"({"directives":[{"aliChallenge":true}]})";
        f().service.setRestHandler("POST", QLatin1String(beaconPath),
                                   [=](const ServiceDouble::RecordedRequest &) { return ServiceDouble::Reply{200, seed}; });
        runTask(beacon.send());
        QCOMPARE(beacon.pendingChallenges(), pendingBefore);
    }
    f().service.setRestHandler("POST", QLatin1String(beaconPath),
                               [=](const ServiceDouble::RecordedRequest &) { return ServiceDouble::Reply{status, body}; });
    // The spy is created only after seeding, so emissions from the seeding send are not counted.
    QSignalSpy changes(&beacon, &BeaconService::pendingChallengesChanged);
    QVERIFY(runTask(beacon.send()).finished);
    QCOMPARE(beacon.pendingChallenges(), expected);
    // The expected signal count is the number of challenges added. For example, "no duplicate"
    // goes from {bd} to {bd, ali}, which is 2 - 1 = 1 emission, so receiving bd again while it is
    // queued must not emit. Rows that add nothing expect zero.
    QCOMPARE(changes.size(), expected.size() - pendingBefore.size());
}

// No handler is replaced here, so the fixture's default beacon reply answers both sends. The first
// send runs before any token is stored and must carry no Authorization header at all; the second
// carries "Bearer " followed by the stored token.
void tst_BeaconService::requestCarriesTokenOnlyWhenStored()
{
    BeaconService beacon(f().keychain, f().network, ClientPlatform::Macos);
    runTask(beacon.send());
    f().keychain.saveToken(QLatin1String(AuthEndpoints::regulatedToken));
    runTask(beacon.send());

    const auto requests = f().service.requests(QLatin1String(beaconPath));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).header("Authorization"), std::nullopt);
    QCOMPARE(requests.at(1).header("Authorization"),
             std::optional<QByteArray>(QByteArray("Bearer ") + AuthEndpoints::regulatedToken));
    // The expected body is built from QTimeZone::systemTimeZoneId(), the same source the request
    // uses, so the test passes on any machine's zone. "macos" follows from the
    // ClientPlatform::Macos passed to the constructor.
    const QJsonObject expected{{QStringLiteral("timezone"), QString::fromUtf8(QTimeZone::systemTimeZoneId())},
                               {QStringLiteral("source"), QStringLiteral("macos")}};
    QCOMPARE(requests.at(0).json(), expected);
    QCOMPARE(requests.at(0).header("Content-Type"), std::optional<QByteArray>("application/json"));
    // The regulated demo account's beacon asks for the ByteDance challenge.
    QCOMPARE(beacon.pendingChallenges(), Challenges{bd});
}

// The base-URL variable is set before the beacon is built or sent, so the request fails at the
// transport level. finished being true shows that send() still completes. The queue stays empty
// and the signal never fires.
void tst_BeaconService::transportFailureChangesNothing()
{
    qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:1");
    BeaconService beacon(f().keychain, f().network, ClientPlatform::Macos);
    QSignalSpy changes(&beacon, &BeaconService::pendingChallengesChanged);
    QVERIFY(runTask(beacon.send()).finished);
    QVERIFY(beacon.pendingChallenges().isEmpty());
    QCOMPARE(changes.size(), 0);
}

// The reply sets both flags, so the queue starts as {bd, ali}. The first dismiss removes bd and
// leaves ali, and the second empties the queue. The third runs on an empty queue, does nothing and
// emits nothing, which is why exactly 2 signals are expected for 3 calls.
void tst_BeaconService::dismiss()
{
    f().service.setRestHandler("POST", QLatin1String(beaconPath), [](const ServiceDouble::RecordedRequest &) {
        return ServiceDouble::Reply{200, R"({"directives":[{"bdChallenge":true,"aliChallenge":true}]})"};
    });
    BeaconService beacon(f().keychain, f().network, ClientPlatform::Macos);
    runTask(beacon.send());
    QSignalSpy changes(&beacon, &BeaconService::pendingChallengesChanged);
    beacon.dismissCurrentChallenge();
    QCOMPARE(beacon.pendingChallenges(), Challenges{ali});
    beacon.dismissCurrentChallenge();
    beacon.dismissCurrentChallenge();
    QVERIFY(beacon.pendingChallenges().isEmpty());
    QCOMPARE(changes.size(), 2);
}

QTEST_GUILESS_MAIN(tst_BeaconService)
#include "tst_BeaconService.moc"
