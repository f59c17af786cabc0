#pragma once

#include "PasskeyAuthenticator.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

class SecurityKeyDevices;
struct fido_dev;

// One opened FIDO2 security key and the two requests of the passkey ceremonies, over libfido2.
// Every call but cancel() blocks and belongs on a worker thread; cancel() may come from any
// thread while one of them runs. Results carry libfido2's status (FIDO_OK or a FIDO_ERR_ code).
// The authenticator's running ceremony holds it, shared with the worker that uses it.
class SecurityKeyDevice
{
public:
    template<typename T>
    struct Outcome
    {
        int status = 0;
        T value{};
    };

    // Opens the key at path; a null device and libfido2's status when that fails.
    static Outcome<std::shared_ptr<SecurityKeyDevice>> open(SecurityKeyDevices &devices, const QString &path);
    ~SecurityKeyDevice();
    SecurityKeyDevice(const SecurityKeyDevice &) = delete;
    SecurityKeyDevice &operator=(const SecurityKeyDevice &) = delete;

    bool hasPin() const;
    bool hasBuiltInVerification() const;
    // The PIN attempts left, or -1 when the key does not say.
    int pinRetries();
    void cancel();

    // The assertion without its client data, which the caller made and hashed. verify asks for
    // user verification by the key itself (a PIN verifies instead when one is given).
    Outcome<PasskeyAssertion> getAssertion(const PasskeyAssertionRequest &request, const QByteArray &clientDataHash,
                                           bool verify, const std::optional<QString> &pin, int timeoutMs);
    Outcome<PasskeyRegistration> makeCredential(const PasskeyRegistrationRequest &request,
                                                const QByteArray &clientDataHash, bool verify,
                                                const std::optional<QString> &pin, int timeoutMs);

private:
    explicit SecurityKeyDevice(fido_dev *device);

    int makeCredentialWith(const PasskeyRegistrationRequest &request, const QByteArray &clientDataHash, bool verify,
                           const std::optional<QString> &pin, int algorithm, PasskeyRegistration &registration);

    fido_dev *m_device;
    // Serialises cancel() against the device's closing.
    std::mutex m_cancelMutex;
};
