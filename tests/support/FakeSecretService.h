#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class SecretServiceCipher;

// A Secret Service on the test's session bus, in the test's own process, that can be made to
// misbehave: a locked keyring whose prompts are dismissed or never answered, no default keyring,
// no encryption, sessions it forgets, stored values of any size, a public key with a leading zero
// byte, calls it answers late or never, and leaving the bus. It counts the sessions opened and the
// prompts shown. Owned by the
// test; the test runs on a private bus (dbus-run-session), where nothing else owns the name.
class FakeSecretService : public QDBusVirtualObject
{
public:
    enum class PromptAnswer { Complete, Dismiss, Never };

    struct Item
    {
        QMap<QString, QString> attributes;
        QByteArray secret;
    };

    FakeSecretService();
    ~FakeSecretService() override;

    // Takes the Secret Service's name on a connection of its own; false when that failed.
    bool join();
    // Drops the connection: the name and every session go with it, the items stay.
    void leave();

    // How the service behaves from now on.
    bool locked = false;
    bool hasDefaultCollection = true;
    bool offersEncryption = true;
    PromptAnswer promptAnswer = PromptAnswer::Complete;
    // Sends its public key as 129 bytes, with a leading zero.
    bool padsPublicKey = false;
    // Calls of these members ("GetSecret"; "*" for every call) get no answer until
    // releaseHeld(): a slow keyring, or with nothing released one that never answers.
    QStringList heldMembers;
    int heldCalls() const { return int(m_held.size()); }
    // Answers the held calls now, as the service stands.
    void releaseHeld();

    // What it holds, by object path; tests may add and look.
    QMap<QString, Item> items;
    QString addItem(const QMap<QString, QString> &attributes, const QByteArray &secret);
    // Every item with these attributes (among others).
    QList<Item> itemsWith(const QMap<QString, QString> &attributes) const;

    // Forgets every session, as after a restart: requests naming one fail with NoSession.
    void forgetSessions();

    int sessionsOpened() const { return m_sessionsOpened; }
    int promptsShown() const { return m_promptsShown; }

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    enum class PromptAction { Unlock, CreateCollection };
    struct Prompt
    {
        PromptAction action;
        QList<QDBusObjectPath> objects;
    };

    QDBusMessage answer(const QDBusMessage &message);
    QDBusMessage openSession(const QDBusMessage &message);
    QDBusMessage searchItems(const QDBusMessage &message);
    QDBusMessage unlock(const QDBusMessage &message);
    QDBusMessage readAlias(const QDBusMessage &message);
    QDBusMessage createCollection(const QDBusMessage &message);
    QDBusMessage createItem(const QDBusMessage &message);
    QDBusMessage deleteItem(const QDBusMessage &message);
    QDBusMessage getSecret(const QDBusMessage &message);
    QDBusMessage showPrompt(const QDBusMessage &message);
    QString newPrompt(Prompt prompt);
    void completePrompt(const QString &path, const Prompt &prompt);
    static QDBusObjectPath noObject();

    struct HeldCall
    {
        QDBusMessage message;
        QDBusConnection connection;
    };

    void respond(const QDBusMessage &message, const QDBusConnection &connection);

    QList<HeldCall> m_held;
    QString m_connectionName;
    QHash<QString, std::shared_ptr<SecretServiceCipher>> m_sessions;
    QHash<QString, Prompt> m_prompts;
    int m_sessionsOpened = 0;
    int m_promptsShown = 0;
    int m_nextId = 1;
};
