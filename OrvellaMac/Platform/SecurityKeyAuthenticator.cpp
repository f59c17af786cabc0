/*
 * Carries out passkey sign-in and registration on a FIDO2 security key through libfido2, one
 * request at a time. getAssertion and makeCredential build and hash the client data, then hand a
 * device call to run(). run() opens a Session with a deadline and a single-shot timer. runSteps
 * waits for a key, decides whether a PIN is needed, and loops over PIN prompts and device calls on
 * worker threads. cancel(), timeOut() and providePin() change the shared Session, and each await
 * is followed by throwIfEnded, so a cancel or time-out ends the ceremony with an error.
 */
#include "SecurityKeyAuthenticator.h"

#include "Core/AwaitSignal.h"
#include "Core/LogCategory.h"
#include "Core/ServiceConfiguration.h"
#include "SecurityKeyDevices.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

#include "Fido2Library.h"

Q_LOGGING_CATEGORY(lcSecurityKey, "SecurityKeyAuthenticator")

namespace {

using namespace std::chrono_literals;

// How often the computer is looked at again while no key is plugged in.
constexpr auto keyPollInterval = 250ms;
// The longest time limit a service's options may set.
constexpr qint64 longestTimeoutMs = 600'000;

// Serialises the text as a one-element JSON array and drops the brackets, leaving a quoted,
// escaped JSON string: abc becomes ["abc"], which becomes "abc" with its quotes.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The origin of the web site, as a browser writes it: no default port, no path.
QString webOrigin()
{
    const QUrl site = ServiceConfiguration::webBaseUrl();
    const int defaultPort = site.scheme() == QLatin1String("https") ? 443 : 80;
    QString origin = site.scheme() + QStringLiteral("://") + site.host(QUrl::FullyEncoded);
    if (site.port() != -1 && site.port() != defaultPort)
        origin += u':' + QString::number(site.port());
    return origin;
}

int timeLeft(const QDeadlineTimer &deadline)
{
    // Once the deadline has passed this is 0, so a late retry hands the key no time.
    return int(deadline.remainingTime());
}

// Awaits the work's result in a coroutine of its own: a coroutine taking the work itself would
// keep a lambda, a type of no linkage, in its frame, which g++ warns of.
template<typename Result>
QCoro::Task<Result> resultOf(QFuture<Result> future)
{
    co_return co_await future;
}

} // namespace

// Held through a shared_ptr by both the authenticator and the running coroutines. The flags set by
// cancel() or timeOut() therefore stay readable by a coroutine still suspended after m_session is
// reset.
struct SecurityKeyAuthenticator::Session
{
    QDeadlineTimer deadline;
    bool cancelled = false;
    bool timedOut = false;
    std::optional<QString> pin;
    // The opened key, for cancel(); a worker holds its own share while it uses it.
    std::shared_ptr<SecurityKeyDevice> device;
};

// A null devices argument gets the default SecurityKeyDevices; tests can pass their own.
SecurityKeyAuthenticator::SecurityKeyAuthenticator(std::unique_ptr<SecurityKeyDevices> devices, QObject *parent)
    : SecurityKeyPrompt(parent), m_devices(devices ? std::move(devices) : std::make_unique<SecurityKeyDevices>())
{
    // Single-shot: each session gets one time-out, started by run() with that session's limit.
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &SecurityKeyAuthenticator::timeOut);
}

SecurityKeyAuthenticator::~SecurityKeyAuthenticator()
{
    // A worker still in a request returns once the key hears the cancel (or its time is up).
    cancel();
    // Blocks until every worker thread has returned. No worker touches the device or this object
    // after destruction; the earlier cancel() makes a key that is waiting give up.
    m_workers.waitForDone();
}

QCoro::Task<PasskeyAssertion> SecurityKeyAuthenticator::getAssertion(PasskeyAssertionRequest request)
{
    // Only the hash goes to the key. The exact hashed bytes are returned as rawClientDataJSON so
    // the service can recompute the same hash.
    const QByteArray clientData = clientDataJSON("webauthn.get", request.challenge);
    const QByteArray hash = QCryptographicHash::hash(clientData, QCryptographicHash::Sha256);
    // The request and hash are captured by value because the lambda runs later on a worker thread.
    Request<PasskeyAssertion> assert = [request, hash](SecurityKeyDevice &device, bool verify,
                                                       const std::optional<QString> &pin, int timeoutMs) {
        return device.getAssertion(request, hash, verify, pin, timeoutMs);
    };
    // Every task here is made apart from its co_await: g++ 12 destroys a temporary argument
    // inside a co_await a second time, after the task's own copy (the sanitizer build saw the
    // worker's request freed twice).
    auto ceremony = run(Ceremony::SignIn, request.timeoutMs, request.userVerification, std::move(assert));
    PasskeyAssertion assertion = co_await std::move(ceremony);
    // The device's answer carries no client data, so it is filled in here from the bytes that were
    // hashed.
    assertion.rawClientDataJSON = clientData;
    co_return assertion;
}

QCoro::Task<PasskeyRegistration> SecurityKeyAuthenticator::makeCredential(PasskeyRegistrationRequest request)
{
    const QByteArray clientData = clientDataJSON("webauthn.create", request.challenge);
    const QByteArray hash = QCryptographicHash::hash(clientData, QCryptographicHash::Sha256);
    Request<PasskeyRegistration> create = [request, hash](SecurityKeyDevice &device, bool verify,
                                                          const std::optional<QString> &pin, int timeoutMs) {
        return device.makeCredential(request, hash, verify, pin, timeoutMs);
    };
    auto ceremony = run(Ceremony::Registration, request.timeoutMs, request.userVerification, std::move(create));
    PasskeyRegistration registration = co_await std::move(ceremony);
    registration.rawClientDataJSON = clientData;
    co_return registration;
}

void SecurityKeyAuthenticator::providePin(const QString &pin)
{
    // A PIN arriving when no PIN prompt is showing is dropped. pinStepEnded wakes the waiting
    // askForPin.
    if (!m_session || step() != Step::EnterPin)
        return;
    m_session->pin = pin;
    Q_EMIT pinStepEnded();
}

void SecurityKeyAuthenticator::cancel()
{
    // A cancel after a time-out does nothing, so the error reported stays the time-out.
    if (!m_session || m_session->cancelled || m_session->timedOut)
        return;
    logInfo(lcSecurityKey, "Security key request cancelled");
    m_session->cancelled = true;
    // Cancelling the device interrupts a worker's blocking call. While the authenticator is still
    // waiting for a key there is no device, and the flag ends the wait at the next poll.
    if (m_session->device)
        m_session->device->cancel();
    Q_EMIT pinStepEnded();
}

void SecurityKeyAuthenticator::timeOut()
{
    if (!m_session || m_session->cancelled)
        return;
    logInfo(lcSecurityKey, "Security key request timed out");
    m_session->timedOut = true;
    if (m_session->device)
        m_session->device->cancel();
    Q_EMIT pinStepEnded();
}

QByteArray SecurityKeyAuthenticator::clientDataJSON(const char *type, const QByteArray &challenge)
{
    // The challenge is base64url without padding. The result is
    // {"type":...,"challenge":...,"origin":...,"crossOrigin":false}, with the keys in this fixed
    // order.
    const QString encoded =
        QString::fromLatin1(challenge.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return QByteArray(R"({"type":)") + jsonString(QString::fromLatin1(type)) + R"(,"challenge":)" + jsonString(encoded)
           + R"(,"origin":)" + jsonString(webOrigin()) + R"(,"crossOrigin":false})";
}

template<typename Work>
QCoro::Task<std::invoke_result_t<Work>> SecurityKeyAuthenticator::offThread(Work work)
{
    // Work runs on m_workers rather than the global pool, so the destructor can wait for exactly
    // these threads.
    return resultOf(QtConcurrent::run(&m_workers, std::move(work)));
}

template<typename Result>
QCoro::Task<Result> SecurityKeyAuthenticator::run(Ceremony ceremony, std::optional<qint64> timeoutMs,
                                                  QString userVerification, Request<Result> request)
{
    // Only one m_session exists, so a second request while one runs fails instead of sharing the
    // key.
    if (m_session)
        throw PasskeyAuthenticatorError(PasskeyAuthenticatorError::Kind::Failed,
                                        tr("Another security key request is already running."));
    if (!Fido2Library::get())
        throw PasskeyAuthenticatorError(PasskeyAuthenticatorError::Kind::Failed,
                                        tr("Security keys can't be used on this computer: libfido2 is not installed."));
    // Examples: 900000 becomes 600000, 30000 stays 30000, and 0, a negative value or no value at
    // all gives defaultTimeoutMs.
    const qint64 limit = timeoutMs && *timeoutMs > 0 ? std::min(*timeoutMs, longestTimeoutMs) : defaultTimeoutMs;
    auto session = std::make_shared<Session>();
    // The timer ends the session from the GUI thread, while the deadline tells each device call
    // how much time is left.
    session->deadline = QDeadlineTimer(limit);
    m_session = session;
    m_timeLimit.start(int(limit));
    startCeremony(ceremony);
    // endSession runs on both success and failure, so the timer stops, m_session clears and
    // finishCeremony is called even when an error is thrown.
    try {
        auto steps = runSteps(session, std::move(userVerification), std::move(request));
        Result result = co_await std::move(steps);
        endSession();
        co_return result;
    } catch (...) {
        endSession();
        throw;
    }
}

template<typename Result>
QCoro::Task<Result> SecurityKeyAuthenticator::runSteps(std::shared_ptr<Session> session, QString userVerification,
                                                       Request<Result> request)
{
    std::shared_ptr<SecurityKeyDevice> device = co_await waitForKey(session);
    // An empty or "preferred" preference counts as wanted but not required; "discouraged" counts
    // as neither.
    const bool wanted = userVerification != QLatin1String("discouraged");
    const bool required = userVerification == QLatin1String("required");
    // A key with a PIN makes no credential without it; a key that verifies by itself needs none.
    const bool verifyByKey = wanted && device->hasBuiltInVerification();
    // Examples: a "discouraged" sign-in on a key with a PIN sends no PIN, but a "discouraged"
    // registration on the same key does. When verification is wanted and the key can verify by
    // itself, no PIN is asked for.
    bool needsPin = !verifyByKey && device->hasPin() && (wanted || ceremony() == Ceremony::Registration);
    if (required && !verifyByKey && !device->hasPin())
        throw PasskeyAuthenticatorError(PasskeyAuthenticatorError::Kind::Failed,
                                        tr("Set a PIN on your security key to use it for passkeys."));
    bool wrongPin = false;
    // Stays -1 until a wrong PIN makes the key report its remaining retries.
    int retries = -1;
    for (;;) {
        std::optional<QString> pin;
        if (needsPin)
            pin = co_await askForPin(session, wrongPin, retries);
        setStep(Step::Touch);
        // Each try gets only what is left of the deadline, so PIN retries share one time limit.
        const int timeoutMs = timeLeft(session->deadline);
        // The captured device shared_ptr keeps the key open for the worker even if the session
        // ends meanwhile.
        auto work = offThread([device, request, verifyByKey, pin, timeoutMs] {
            return request(*device, verifyByKey, pin, timeoutMs);
        });
        auto outcome = co_await std::move(work);
        // If the user cancelled or time ran out while the worker ran, the device's outcome is
        // dropped and that error is thrown instead.
        throwIfEnded(*session);
        if (outcome.status == FIDO_OK)
            co_return std::move(outcome.value);
        // A wrong PIN fetches the retry count and loops back to the prompt, which then shows the
        // wrong-PIN flag and the count.
        if (outcome.status == FIDO_ERR_PIN_INVALID) {
            wrongPin = true;
            auto asked = offThread([device] { return device->pinRetries(); });
            retries = co_await std::move(asked);
            throwIfEnded(*session);
            continue;
        }
        // A key that demands a PIN this code did not plan to send gets one more try with a prompt.
        // needsPin becomes true, so this branch cannot repeat.
        if (outcome.status == FIDO_ERR_PIN_REQUIRED && !needsPin && device->hasPin()) {
            needsPin = true;
            continue;
        }
        throw failure(*session, outcome.status);
    }
}

QCoro::Task<std::shared_ptr<SecurityKeyDevice>> SecurityKeyAuthenticator::waitForKey(std::shared_ptr<Session> session)
{
    SecurityKeyDevices *devices = m_devices.get();
    for (;;) {
        // The key list is polled on a worker every keyPollInterval, and the first key listed is
        // used.
        auto listing = offThread([devices] { return devices->paths(); });
        const QStringList paths = co_await std::move(listing);
        throwIfEnded(*session);
        if (!paths.isEmpty()) {
            const QString path = paths.first();
            auto opening = offThread([devices, path] { return SecurityKeyDevice::open(*devices, path); });
            auto opened = co_await std::move(opening);
            throwIfEnded(*session);
            if (!opened.value) {
                logWarning(lcSecurityKey, "Could not open the security key: %s", fido2().fido_strerr(opened.status));
                throw failure(*session, opened.status);
            }
            // Stored in the session so that cancel() and timeOut() can interrupt it.
            session->device = opened.value;
            co_return opened.value;
        }
        // The insert-key prompt appears only after a listing comes back empty.
        setStep(Step::InsertKey);
        co_await QCoro::sleepFor(keyPollInterval);
        throwIfEnded(*session);
    }
}

QCoro::Task<QString> SecurityKeyAuthenticator::askForPin(std::shared_ptr<Session> session, bool wrong, int retries)
{
    // Clears any earlier PIN so that an old one is not sent again after a wrong-PIN answer.
    session->pin.reset();
    setStep(Step::EnterPin, wrong, retries);
    // pinStepEnded is also emitted by cancel() and timeOut(). After each wake either a PIN is set
    // or throwIfEnded throws.
    while (!session->pin) {
        throwIfEnded(*session);
        co_await awaitSignal(this, &SecurityKeyAuthenticator::pinStepEnded);
    }
    throwIfEnded(*session);
    // The PIN stays no longer than the request that needs it.
    co_return *std::exchange(session->pin, std::nullopt);
}

// A cancel gives the Cancelled kind; a time-out is reported as Failed.
void SecurityKeyAuthenticator::throwIfEnded(const Session &session) const
{
    using Kind = PasskeyAuthenticatorError::Kind;
    if (session.cancelled)
        throw PasskeyAuthenticatorError(Kind::Cancelled, tr("The security key request was cancelled."));
    if (session.timedOut)
        throw PasskeyAuthenticatorError(Kind::Failed, tr("The security key request timed out."));
}

PasskeyAuthenticatorError SecurityKeyAuthenticator::failure(const Session &session, int status) const
{
    using Kind = PasskeyAuthenticatorError::Kind;
    logInfo(lcSecurityKey, "Security key request failed: %s", fido2().fido_strerr(status));
    switch (status) {
    case FIDO_ERR_PIN_BLOCKED:
        return {Kind::Failed, tr("Your security key's PIN is blocked. Reset the key to use it again.")};
    case FIDO_ERR_PIN_AUTH_BLOCKED:
        return {Kind::Failed, tr("Too many wrong PINs. Remove and reinsert your security key, then try again.")};
    case FIDO_ERR_PIN_NOT_SET:
        return {Kind::Failed, tr("Set a PIN on your security key to use it for passkeys.")};
    case FIDO_ERR_NO_CREDENTIALS:
        return {Kind::Failed, tr("Your security key holds no passkey for this account.")};
    case FIDO_ERR_CREDENTIAL_EXCLUDED:
        return {Kind::Failed, tr("Your security key already holds a passkey for this account.")};
    case FIDO_ERR_UNSUPPORTED_ALGORITHM:
        return {Kind::Failed, tr("Your security key supports none of the key types the service accepts.")};
    case FIDO_ERR_OPERATION_DENIED:
    case FIDO_ERR_NOT_ALLOWED:
    case FIDO_ERR_KEEPALIVE_CANCEL:
        return {Kind::Failed, tr("Your security key refused the request.")};
    case FIDO_ERR_USER_ACTION_TIMEOUT:
    case FIDO_ERR_ACTION_TIMEOUT:
    case FIDO_ERR_TIMEOUT:
        return {Kind::Failed, tr("The security key request timed out.")};
    default:
        break;
    }
    // A key that stays silent ends libfido2's read at the same deadline as the time limit.
    if ((status == FIDO_ERR_RX || status == FIDO_ERR_TX) && session.deadline.remainingTime() < 100)
        return {Kind::Failed, tr("The security key request timed out.")};
    return {Kind::Failed, tr("Your security key could not complete the request (%1).").arg(QString::fromUtf8(fido2().fido_strerr(status)))};
}

void SecurityKeyAuthenticator::endSession()
{
    // The timer stops first, so no late timeOut reaches the next request. m_session is then
    // cleared, which lets a new request start.
    m_timeLimit.stop();
    m_session.reset();
    finishCeremony();
}
