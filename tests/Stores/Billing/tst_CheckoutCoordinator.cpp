/*
 * Drives the checkout coordinator through a checkout service whose transport is a coroutine
 * controlled by the test. A shell fixture records the links handed to the browser and holds the
 * auth state. init rebuilds the fixture, service and coordinator for each test. The transport
 * counts its calls, can be held until the test releases it, and then either rethrows a stored
 * failure or returns a stored answer. The tests cover opening the page the service returns,
 * dropping a second checkout while one is running, how each failure kind chooses between the
 * fallback page, an error or signing out, cancellation, and the email settings link.
 */
#include "Stores/Billing/CheckoutCoordinator.h"

#include "Services/CheckoutService.h"
#include "Stores/WebLinks.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include "LogCapture.h"
#include "ShellFixture.h"
#include "TaskRunner.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using TestSupport::runTask;
using TestSupport::startTask;

// Registered so the kind can serve as a QTest data column.
Q_DECLARE_METATYPE(CheckoutError::Kind)

namespace {

// Sent with every checkout; its text shows up in the cancellation log line.
const QString priceKey = QStringLiteral("pzawzg_zffc_481");
// The URL carried by the default answer's body, so a successful request must open exactly this
// page.
const QUrl checkoutPage(QStringLiteral("https://checkout.example.com/pay/1"));
// Fallback page that the coordinator opens for some failure kinds when one is given.
const QUrl fallbackPage(QStringLiteral("https://orvella.example.com/users/ada/settings/credits"));

// The answer of the checkout endpoint for an outcome, by HTTP status and body.
HttpResponse answerFor(CheckoutError::Kind kind)
{
    // A network failure has no HTTP answer; failures() throws a transport error for it instead, so
    // this case falls through to an empty response.
    switch (kind) {
    case CheckoutError::Kind::server:
        return {500, "{\"error\":\"stripe down\",\"code\":500}"};
    case CheckoutError::Kind::emailMissing:
        return {400, "{\"msg\":\"email not set\"}"};
    case CheckoutError::Kind::priceNotFound:
        return {404, {}};
    case CheckoutError::Kind::unauthorized:
        return {401, {}};
    case CheckoutError::Kind::network:
        break;
    }
    return {};
}

} // namespace

class tst_CheckoutCoordinator : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    // The endpoint answers once the test releases it; a null failure means `m_answer`.
    HttpResponse m_answer;
    // Exception rethrown after release in place of an answer; it is set for network failures.
    std::exception_ptr m_failure;
    // While false, the transport polls every 5 ms, which keeps a checkout in flight until the test
    // flips it or a stop is requested.
    bool m_released = true;
    // Lets tests wait until a request has started and confirm that a dropped checkout sent none.
    int m_requests = 0;
    std::unique_ptr<CheckoutService> m_service;
    std::unique_ptr<CheckoutCoordinator> m_coordinator;
    // Purchases reported through onCheckoutOpened, in the order they were reported.
    QList<BillingSync::Purchase> m_opened;

    // Links the fixture's browser was asked to open, whether or not opening succeeded.
    QList<QUrl> browserLinks() const { return m_shell->links.browserLinks; }

private Q_SLOTS:
    // Everything is rebuilt per test, so state from one data row cannot leak into the next.
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        // Default answer: status 200 with the checkout page under data.url.
        m_answer = {200, "{\"data\":{\"url\":\"https://checkout.example.com/pay/1\"}}"};
        m_failure = nullptr;
        m_released = true;
        m_requests = 0;
        m_service = std::make_unique<CheckoutService>(
            m_shell->model->services().keychain(), [this](HttpRequest, std::stop_token stop) -> QCoro::Task<HttpResponse> {
                ++m_requests;
                while (!m_released) {
                    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                    throwIfCancelled(stop);
                }
                if (m_failure)
                    std::rethrow_exception(m_failure);
                co_return HttpResponse(m_answer);
            });
        AppServices &services = m_shell->model->services();
        // The user web URL function is what builds the email settings page in openEmailSettings.
        m_coordinator = std::make_unique<CheckoutCoordinator>(*m_service, &services.auth(), services.browser(),
                                                              &WebLinks::userWebURL);
        m_opened.clear();
        m_coordinator->onCheckoutOpened = [this](BillingSync::Purchase purchase) { m_opened.append(purchase); };
    }
    // Torn down in reverse order of construction, because the coordinator refers to the service
    // and to the shell's services.
    void cleanup()
    {
        m_coordinator.reset();
        m_service.reset();
        m_shell.reset();
    }

    void opensTheMintedPage_data()
    {
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<bool>("watched");
        QTest::newRow("page opened") << true << true;
        // With no browser nothing can be bought: the purchase is not watched for.
        QTest::newRow("no browser") << false << false;
    }

    // An error is set beforehand to show that a successful checkout leaves it in place. isWorking
    // changes twice, on and then off. The page is handed to the browser even when it fails to
    // open, but the purchase is reported only when it opens.
    void opensTheMintedPage()
    {
        QFETCH(bool, browserOpens);
        QFETCH(bool, watched);
        m_shell->links.succeeds = browserOpens;
        m_coordinator->setError(CheckoutError::priceNotFound());
        QSignalSpy working(m_coordinator.get(), &CheckoutCoordinator::isWorkingChanged);
        runTask(m_coordinator->checkout(priceKey, fallbackPage, BillingSync::Purchase::topUp));
        QCOMPARE(browserLinks(), QList<QUrl>{checkoutPage});
        QCOMPARE(m_opened, watched ? QList<BillingSync::Purchase>{BillingSync::Purchase::topUp} : QList<BillingSync::Purchase>{});
        QCOMPARE(working.count(), 2);
        QVERIFY(!m_coordinator->isWorking());
        // An earlier error nobody cleared stays.
        QCOMPARE(m_coordinator->error()->kind(), CheckoutError::Kind::priceNotFound);
    }

    // The first request is held so it stays in flight. The second checkout then returns at once
    // without sending a request. After release, only the upgrade is reported and the request count
    // stays at 1.
    void secondCheckoutWhileMintingIsDropped()
    {
        m_released = false;
        auto first = startTask(m_coordinator->checkout(priceKey, std::nullopt, BillingSync::Purchase::upgrade));
        QTRY_COMPARE(m_requests, 1);
        QVERIFY(m_coordinator->isWorking());
        // runTask can finish here only because the second checkout is dropped rather than queued.
        runTask(m_coordinator->checkout(priceKey, std::nullopt, BillingSync::Purchase::topUp));
        QVERIFY(m_coordinator->isWorking());
        m_released = true;
        QTRY_VERIFY(first->finished);
        QCOMPARE(m_requests, 1);
        QCOMPARE(m_opened, QList<BillingSync::Purchase>{BillingSync::Purchase::upgrade});
    }

    // Server and price-not-found failures open the fallback when one is given, and otherwise set
    // an error. Email-missing sets an error even with a fallback. Unauthorized neither opens a
    // page nor sets an error, but signs the user out.
    void failures_data()
    {
        QTest::addColumn<CheckoutError::Kind>("kind");
        QTest::addColumn<bool>("withFallback");
        QTest::addColumn<bool>("opensFallback");
        QTest::addColumn<bool>("setsError");
        QTest::newRow("server, fallback") << CheckoutError::Kind::server << true << true << false;
        QTest::newRow("server, none") << CheckoutError::Kind::server << false << false << true;
        QTest::newRow("price not found, fallback") << CheckoutError::Kind::priceNotFound << true << true << false;
        QTest::newRow("network, none") << CheckoutError::Kind::network << false << false << true;
        QTest::newRow("email missing, fallback") << CheckoutError::Kind::emailMissing << true << false << true;
        QTest::newRow("unauthorized, fallback") << CheckoutError::Kind::unauthorized << true << false << false;
    }
    void failures()
    {
        QFETCH(CheckoutError::Kind, kind);
        QFETCH(bool, withFallback);
        QFETCH(bool, opensFallback);
        QFETCH(bool, setsError);
        // A network failure is a thrown transport error; every other kind is an HTTP answer.
        if (kind == CheckoutError::Kind::network)
            m_failure = std::make_exception_ptr(TransportError(QNetworkReply::HostNotFoundError, QStringLiteral("no host")));
        else
            m_answer = answerFor(kind);
        runTask(m_coordinator->checkout(priceKey, withFallback ? std::optional(fallbackPage) : std::nullopt,
                                        BillingSync::Purchase::upgrade));
        QCOMPARE(browserLinks(), opensFallback ? QList<QUrl>{fallbackPage} : QList<QUrl>{});
        // Opening the fallback counts as opening checkout, so the purchase is reported exactly
        // once.
        QCOMPARE(m_opened.size(), opensFallback ? 1 : 0);
        QCOMPARE(m_coordinator->error().has_value(), setsError);
        if (setsError)
            QCOMPARE(m_coordinator->error()->kind(), kind);
        QVERIFY(!m_coordinator->isWorking());
        // Only an unauthorized answer signs the user out.
        QCOMPARE(m_shell->model->services().auth().isAuthenticated(), kind != CheckoutError::Kind::unauthorized);
    }

    // A transport failure must read as this exact user-facing text.
    void networkErrorReadsAsTheNetworkText()
    {
        m_failure = std::make_exception_ptr(TransportError(QNetworkReply::HostNotFoundError, QStringLiteral("no host")));
        runTask(m_coordinator->checkout(priceKey, std::nullopt, BillingSync::Purchase::topUp));
        QCOMPARE(m_coordinator->error()->errorDescription(),
                 QStringLiteral("Can't reach the Orvella server right now. Please try again shortly."));
    }

    // Stopping a held request leaves no link, no error and a coordinator that is no longer
    // working, with one log line naming the price key.
    void cancelledMintLogsOnly()
    {
        m_released = false;
        std::stop_source stop;
        LogCapture logs;
        auto task = startTask(m_coordinator->checkout(priceKey, fallbackPage, BillingSync::Purchase::topUp, stop.get_token()));
        QTRY_COMPARE(m_requests, 1);
        stop.request_stop();
        QTRY_VERIFY(task->finished);
        QVERIFY(browserLinks().isEmpty());
        QVERIFY(!m_coordinator->error());
        QVERIFY(!m_coordinator->isWorking());
        QCOMPARE(logs.messages(QStringLiteral("CheckoutCoordinator")),
                 QStringList{QStringLiteral("Checkout for pzawzg_zffc_481 cancelled")});
    }

    // The email settings page needs a current login. Before one is loaded nothing opens.
    // Afterwards the profile settings page under that login opens with tip=email.
    void openEmailSettingsNeedsALogin()
    {
        m_coordinator->openEmailSettings();
        QVERIFY(browserLinks().isEmpty()); // the restored session has no login yet

        m_shell->loadCurrentUser(QStringLiteral("ada"));
        QCOMPARE(m_coordinator->currentLogin(), QStringLiteral("ada"));

        m_coordinator->openEmailSettings();
        QCOMPARE(browserLinks().size(), 1);
        const QUrl page = browserLinks().first();
        QVERIFY(page.path().endsWith(QLatin1String("/ada/settings/profile")));
        QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("tip")), QStringLiteral("email"));
    }
};

QTEST_MAIN(tst_CheckoutCoordinator)
#include "tst_CheckoutCoordinator.moc"
