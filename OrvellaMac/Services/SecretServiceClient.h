#pragma once

#include <QByteArray>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class QDBusMessage;
class QDBusVariant;
class SecretServiceCipher;
class SecretServicePrompt;
class SecretServiceTimer;

// Why an exchange with the Secret Service failed. Thrown by SecretServiceClient.
class SecretServiceError
{
public:
    enum class Kind {
        // No Secret Service answers (none runs, or there is no session bus), or it has no
        // keyring to store into and none could be made.
        Unreachable = 1,
        // The keychain stayed locked, or the user dismissed its prompt.
        Locked = 2,
        // The Secret Service refused the request or answered with something unusable.
        Failed = 3,
        // The Secret Service no longer knows the session the request named (it restarted, or
        // closed it): the next exchange opens another.
        SessionClosed = 4,
        // There is no default keyring and the user dismissed the prompt that would have made it.
        NotCreated = 5,
        // The value is larger than a read accepts: stored, it could never be read back.
        TooLarge = 6,
    };

    SecretServiceError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail)) {}

    Kind kind() const { return m_kind; }
    // The D-Bus error's name or what was wrong with an answer; never a secret.
    const QString &detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

// Reads, stores and deletes the application's items in the freedesktop Secret Service over the
// session bus, awaiting every call (none blocks). Items are found by their service and key in
// the attributes earlier builds gave them (with or without the schema attribute, which other
// tools leave out), and stored the same way, so both read each other's.
// Secrets travel encrypted in a session opened on first use. Owned by the keychain backend,
// which runs one exchange at a time; GUI thread only. Every task throws SecretServiceError.
//
// Every call waits replyBound for its answer and then counts as unanswered (Unreachable), as
// D-Bus's own timeout would. A prompt of a store or an erase waits promptBound for the user's
// answer and is then dismissed, the exchange failing as Unreachable; a read's prompt waits until
// it is answered or dismissed (dismissOpenPrompt), the caller offering the user to go on.
class SecretServiceClient
{
public:
    static constexpr std::chrono::milliseconds replyBound{25000};
    static constexpr std::chrono::milliseconds promptBound{60000};
    // The largest secret, as it travels sealed, that is stored or read. No token comes near it:
    // a larger stored value (a hostile service's 40 MiB, say) is refused before it is decrypted,
    // and would otherwise travel in every request's Authorization header.
    static constexpr qsizetype maxSealedBytes = 12 * 1024;

    // The timer bounds the waits; it outlives the client.
    explicit SecretServiceClient(SecretServiceTimer &timer);
    ~SecretServiceClient();
    SecretServiceClient(const SecretServiceClient &) = delete;
    SecretServiceClient &operator=(const SecretServiceClient &) = delete;

    // The item's data; none when there is no such item.
    QCoro::Task<std::optional<QByteArray>> find(QString service, QString key);
    // Creates the item in the default collection, or replaces it. Throws TooLarge, before it
    // asks the keyring anything but a session, for data whose sealed secret is over
    // maxSealedBytes, and NotCreated when the default collection's creation was dismissed.
    QCoro::Task<> store(QString service, QString key, QByteArray data);
    // Deletes every item of this service and key; none is no error.
    QCoro::Task<> erase(QString service, QString key);

    // The value of a secret the Secret Service sent in a session under this cipher; none when it
    // is larger than any token or does not decrypt.
    static std::optional<QByteArray> readSecret(const SecretServiceCipher &cipher, const QByteArray &parameters,
                                                const QByteArray &value);
    // The data of an item stored as base64 text; none when it is not base64. The text, a
    // decrypted copy, is wiped.
    static std::optional<QByteArray> decodeStored(QByteArray encoded);

    // Opens later sessions without encryption, as with a Secret Service that supports none.
    void preferPlainSessions() { m_preferPlain = true; }

    // Once the user dismissed a prompt, no further prompt shows: the exchanges that would need
    // one fail as Locked at once, until the next request of the user's calls this.
    void forgetDismissedPrompt() { m_promptDismissed = false; }
    // Ends the prompt that shows now, if any, as dismissed (the caller gave up waiting for it).
    void dismissOpenPrompt();

private:
    struct Session;
    struct Found;

    QCoro::Task<QDBusMessage> call(QDBusMessage message, const char *replySignature);
    QCoro::Task<std::shared_ptr<Session>> session();
    QCoro::Task<std::shared_ptr<Session>> openSession(bool encrypted);
    QCoro::Task<Found> search(QMap<QString, QString> attributes);
    // The secret of an item with these attributes, unlocked first if need be; none without one.
    QCoro::Task<std::optional<QByteArray>> firstSecret(QMap<QString, QString> attributes);
    QCoro::Task<> unlock(QList<QDBusObjectPath> objects);
    QCoro::Task<std::optional<QDBusVariant>> prompt(QDBusObjectPath path);
    // The prompt's result; none-path prompts complete at once. Throws Locked when dismissed.
    QCoro::Task<std::optional<QDBusVariant>> completedPrompt(QDBusObjectPath path);
    QCoro::Task<> completePrompt(QDBusObjectPath path);
    // The collection new items go to; made when there is none.
    QCoro::Task<QDBusObjectPath> defaultCollection();
    // None when it could not be made; throws NotCreated when the user dismissed its prompt.
    QCoro::Task<std::optional<QDBusObjectPath>> createDefaultCollection();
    QCoro::Task<QByteArray> secretOf(QDBusObjectPath item);
    // Deletes the unlocked items of this service and key other than `kept` (items of another
    // type or without the schema, which CreateItem does not replace).
    QCoro::Task<> eraseOthers(QString service, QString key, QDBusObjectPath kept);

    SecretServiceTimer &m_timer;
    std::shared_ptr<Session> m_session;
    // The unique bus name of the Secret Service that answered last: its prompts' signals count.
    QString m_owner;
    QPointer<SecretServicePrompt> m_openPrompt;
    bool m_preferPlain = false;
    bool m_promptDismissed = false;
    // Whether the exchange under way gives up its prompts after promptBound.
    bool m_boundsPrompts = false;
};
