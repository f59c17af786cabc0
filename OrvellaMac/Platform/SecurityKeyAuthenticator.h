#pragma once

#include "PasskeyAuthenticator.h"
#include "SecurityKeyDevice.h"
#include "SecurityKeyDevices.h"
#include "SecurityKeyPrompt.h"

#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>


// The passkey authenticator on FIDO2 security keys, through libfido2: it waits for a key, asks
// for its PIN when the key needs one, and runs the request while the user touches the key. As
// the prompt it tells the passkey sheet which step the ceremony is at. libfido2 blocks, so its
// calls run on this object's worker threads; the ceremony itself, its time limit and its cancel
// live on the GUI thread. main() owns one for the application's lifetime.
class SecurityKeyAuthenticator : public SecurityKeyPrompt, public PasskeyAuthenticator
{
    Q_OBJECT

public:
    // A ceremony whose options state no time limit ends after this one.
    static constexpr int defaultTimeoutMs = 120'000;

    // devices finds and opens the keys; null looks at the computer's HID devices.
    explicit SecurityKeyAuthenticator(std::unique_ptr<SecurityKeyDevices> devices = nullptr, QObject *parent = nullptr);
    ~SecurityKeyAuthenticator() override;

    QCoro::Task<PasskeyAssertion> getAssertion(PasskeyAssertionRequest request) override;
    QCoro::Task<PasskeyRegistration> makeCredential(PasskeyRegistrationRequest request) override;

    void providePin(const QString &pin) override;
    void cancel() override;

    // The client data a browser sends for a ceremony of type ("webauthn.get", "webauthn.create")
    // on the web site's origin, with the members in a browser's order.
    static QByteArray clientDataJSON(const char *type, const QByteArray &challenge);

Q_SIGNALS:
    // The PIN step ended: a PIN came, or the ceremony was cancelled or ran out of time.
    void pinStepEnded();

private:
    struct Session;
    // Runs on a worker: the device, whether the key verifies the user itself, the PIN, the time left.
    template<typename Result>
    using Request =
        std::function<SecurityKeyDevice::Outcome<Result>(SecurityKeyDevice &, bool, const std::optional<QString> &, int)>;

    template<typename Result>
    QCoro::Task<Result> run(Ceremony ceremony, std::optional<qint64> timeoutMs, QString userVerification,
                            Request<Result> request);
    template<typename Result>
    QCoro::Task<Result> runSteps(std::shared_ptr<Session> session, QString userVerification, Request<Result> request);
    template<typename Work>
    QCoro::Task<std::invoke_result_t<Work>> offThread(Work work);
    QCoro::Task<std::shared_ptr<SecurityKeyDevice>> waitForKey(std::shared_ptr<Session> session);
    QCoro::Task<QString> askForPin(std::shared_ptr<Session> session, bool wrong, int retries);
    void throwIfEnded(const Session &session) const;
    PasskeyAuthenticatorError failure(const Session &session, int status) const;
    void endSession();
    void timeOut();

    std::unique_ptr<SecurityKeyDevices> m_devices;
    QThreadPool m_workers;
    QTimer m_timeLimit;
    std::shared_ptr<Session> m_session;
};
