/*
 * Plays the freedesktop Secret Service on the session bus for tests. It takes the service name on
 * a private connection and answers every method call under its root object through one entry
 * point. That entry point either parks the call or answers it, dispatching by interface and member
 * to one handler per method. Sessions, prompts and items are keyed by object paths cut from one
 * shared counter. Behaviour flags set by the test (locked, no default collection, no encryption,
 * prompt answers, held members) are read at answer time, so a change takes effect on the next
 * call.
 */
#include "FakeSecretService.h"

#include "Services/SecretServiceCipher.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Standard Secret Service bus name, object paths and interfaces; every item path is built under
// kCollection, and sessions and prompts under kRoot.
const QString kName = QStringLiteral("org.freedesktop.secrets");
const QString kRoot = QStringLiteral("/org/freedesktop/secrets");
const QString kCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");
const QString kService = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItem = QStringLiteral("org.freedesktop.Secret.Item");
const QString kSession = QStringLiteral("org.freedesktop.Secret.Session");
const QString kPrompt = QStringLiteral("org.freedesktop.Secret.Prompt");

using Attributes = QMap<QString, QString>;

// True when every wanted key is present with an equal value; an empty wanted map matches any item.
bool hasAll(const Attributes &attributes, const Attributes &wanted)
{
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        // The contains() check matters when a wanted value is empty: value() on a missing key also
        // yields an empty string, so without it {"k": ""} would match an item that has no "k" at
        // all.
        if (attributes.value(it.key(), QString()) != it.value() || !attributes.contains(it.key()))
            return false;
    }
    return true;
}

// Builds the Secret struct (session path, parameters, value, content type), always labelled
// text/plain.
QVariant secretStruct(const QString &session, const QByteArray &parameters, const QByteArray &value)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << QDBusObjectPath(session) << parameters << value << QStringLiteral("text/plain");
    argument.endStructure();
    return QVariant::fromValue(argument);
}

QVariant paths(const QList<QDBusObjectPath> &list)
{
    return QVariant::fromValue(list);
}

} // namespace

FakeSecretService::FakeSecretService()
{
    // Registers the marshalling for string-to-string maps, so qdbus_cast can read attribute
    // dictionaries out of incoming arguments.
    qDBusRegisterMetaType<Attributes>();
}

FakeSecretService::~FakeSecretService()
{
    leave();
}

bool FakeSecretService::join()
{
    // Leaving first lets join() be called again; the fresh connection name avoids connectToBus
    // handing back the old, disconnected connection registered under a reused name.
    leave();
    m_connectionName = QStringLiteral("fakeSecretService%1").arg(m_nextId++);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    // SubPath routes every path below the root (collection, items, sessions, prompts) to
    // handleMessage; the name is taken last, after the object is in place.
    return bus.isConnected() && bus.registerVirtualObject(kRoot, this, QDBusConnection::SubPath)
        && bus.registerService(kName);
}

void FakeSecretService::leave()
{
    // Never joined, or already left: nothing to drop.
    if (m_connectionName.isEmpty())
        return;
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
    m_sessions.clear();
    m_prompts.clear();
    // Held calls are discarded unanswered, since their connection is gone.
    m_held.clear();
}

QString FakeSecretService::addItem(const QMap<QString, QString> &attributes, const QByteArray &secret)
{
    // Sharing m_nextId with sessions and prompts keeps paths unique; with m_nextId at 3 this
    // yields ".../collection/login/i3".
    const QString path = kCollection + QStringLiteral("/i") + QString::number(m_nextId++);
    items.insert(path, Item{attributes, secret});
    return path;
}

QList<FakeSecretService::Item> FakeSecretService::itemsWith(const QMap<QString, QString> &attributes) const
{
    QList<Item> found;
    for (const Item &item : items) {
        if (hasAll(item.attributes, attributes))
            found.append(item);
    }
    return found;
}

void FakeSecretService::forgetSessions()
{
    m_sessions.clear();
}

// No introspection data is offered; calls are routed by handleMessage alone.
QString FakeSecretService::introspect(const QString &) const
{
    return {};
}

bool FakeSecretService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // Returning false leaves signals and replies to Qt.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (heldMembers.contains(message.member()) || heldMembers.contains(QStringLiteral("*"))) {
        // Returning true for a parked call keeps Qt from sending an error reply; the call waits
        // until releaseHeld().
        m_held.append({message, connection});
        return true;
    }
    respond(message, connection);
    return true;
}

void FakeSecretService::releaseHeld()
{
    // The list is emptied before answering; each answer reflects the service's state at release
    // time, not when the call arrived.
    const QList<HeldCall> held = std::exchange(m_held, {});
    for (const HeldCall &call : held)
        respond(call.message, call.connection);
}

void FakeSecretService::respond(const QDBusMessage &message, const QDBusConnection &connection)
{
    // The method reply goes out first, so a client waiting on Prompt() sees its reply before the
    // Completed signal.
    connection.send(answer(message));
    // A prompt answers with a signal after its call's reply.
    if (message.interface() == kPrompt && m_prompts.contains(message.path())) {
        // A Dismiss call always dismisses, whatever promptAnswer says.
        const bool dismissed = message.member() == QLatin1String("Dismiss") || promptAnswer == PromptAnswer::Dismiss;
        // Never leaves the prompt registered and sends no signal, so the client waits
        // indefinitely.
        if (!dismissed && promptAnswer == PromptAnswer::Never)
            return;
        // Taking the prompt means a second Prompt() call on the same path gets only a plain reply
        // and no signal.
        const Prompt prompt = m_prompts.take(message.path());
        QDBusMessage completed = QDBusMessage::createSignal(message.path(), kPrompt, QStringLiteral("Completed"));
        if (dismissed) {
            completed << true << QVariant::fromValue(QDBusVariant(QString()));
        } else {
            // The service's state changes before the signal, so a client reacting to Completed
            // already sees the keyring unlocked.
            completePrompt(message.path(), prompt);
            const QVariant result = prompt.action == PromptAction::Unlock ? paths(prompt.objects)
                                                                          : QVariant::fromValue(QDBusObjectPath(kCollection));
            completed << false << QVariant::fromValue(QDBusVariant(result));
        }
        connection.send(completed);
    }
}

QDBusMessage FakeSecretService::answer(const QDBusMessage &message)
{
    const QString member = message.member();
    if (message.interface() == kService) {
        if (member == QLatin1String("OpenSession"))
            return openSession(message);
        if (member == QLatin1String("SearchItems"))
            return searchItems(message);
        if (member == QLatin1String("Unlock"))
            return unlock(message);
        if (member == QLatin1String("ReadAlias"))
            return readAlias(message);
        if (member == QLatin1String("CreateCollection"))
            return createCollection(message);
    } else if (message.interface() == kCollectionInterface && member == QLatin1String("CreateItem")) {
        return createItem(message);
    } else if (message.interface() == kItem && member == QLatin1String("Delete")) {
        return deleteItem(message);
    } else if (message.interface() == kItem && member == QLatin1String("GetSecret")) {
        return getSecret(message);
    } else if (message.interface() == kSession && member == QLatin1String("Close")) {
        m_sessions.remove(message.path());
        return message.createReply();
    } else if (message.interface() == kPrompt) {
        return showPrompt(message);
    }
    // Anything else, including property reads, gets UnknownMethod.
    return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member);
}

QDBusMessage FakeSecretService::openSession(const QDBusMessage &message)
{
    // Counts every attempt, including ones that fail below.
    ++m_sessionsOpened;
    const QString algorithm = message.arguments().value(0).toString();
    const QString path = kRoot + QStringLiteral("/session/s") + QString::number(m_nextId++);
    auto cipher = std::make_shared<SecretServiceCipher>();
    QByteArray output;
    if (algorithm == QLatin1String(SecretServiceCipher::dhAlgorithm)) {
        // Refusing the encrypted algorithm lets a test push the client into plain sessions.
        if (!offersEncryption)
            return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), algorithm);
        const QByteArray input = qvariant_cast<QDBusVariant>(message.arguments().value(1)).variant().toByteArray();
        if (!cipher->generateKeyPair())
            return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), algorithm);
        output = cipher->publicKey();
        if (!cipher->agree(input))
            return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), algorithm);
        // A 128-byte key gets one zero byte in front, giving 129 bytes.
        if (padsPublicKey)
            output.prepend(QByteArray(129 - output.size(), '\0'));
    } else if (algorithm != QLatin1String(SecretServiceCipher::plainAlgorithm)) {
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), algorithm);
    }
    // Plain sessions are recorded too, so secret calls naming them find a cipher.
    m_sessions.insert(path, cipher);
    // A plain session has no output, so the reply carries an empty string.
    const QVariant outputValue = output.isNull() ? QVariant(QString()) : QVariant(output);
    return message.createReply({QVariant::fromValue(QDBusVariant(outputValue)), QVariant::fromValue(QDBusObjectPath(path))});
}

QDBusMessage FakeSecretService::searchItems(const QDBusMessage &message)
{
    const auto wanted = qdbus_cast<Attributes>(message.arguments().value(0));
    QList<QDBusObjectPath> found;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (hasAll(it->attributes, wanted))
            found.append(QDBusObjectPath(it.key()));
    }
    const QList<QDBusObjectPath> none;
    // Matches all land in one list: the unlocked list while open, the locked list while locked.
    return message.createReply({paths(locked ? none : found), paths(locked ? found : none)});
}

QDBusMessage FakeSecretService::unlock(const QDBusMessage &message)
{
    const auto objects = qdbus_cast<QList<QDBusObjectPath>>(message.arguments().value(0));
    // Already open: the objects come back as unlocked, with "/" meaning no prompt.
    if (!locked)
        return message.createReply({paths(objects), QVariant::fromValue(noObject())});
    // Locked: nothing is unlocked yet, and completing the returned prompt unlocks the whole
    // service, not just these objects.
    const QString prompt = newPrompt({PromptAction::Unlock, objects});
    return message.createReply({paths({}), QVariant::fromValue(QDBusObjectPath(prompt))});
}

QDBusMessage FakeSecretService::readAlias(const QDBusMessage &message)
{
    // The alias name argument is ignored; "/" says no such collection.
    return message.createReply(QVariant::fromValue(hasDefaultCollection ? QDBusObjectPath(kCollection) : noObject()));
}

QDBusMessage FakeSecretService::createCollection(const QDBusMessage &message)
{
    // Creation always goes through a prompt; the requested properties and alias are ignored.
    const QString prompt = newPrompt({PromptAction::CreateCollection, {}});
    return message.createReply({QVariant::fromValue(noObject()), QVariant::fromValue(QDBusObjectPath(prompt))});
}

QDBusMessage FakeSecretService::createItem(const QDBusMessage &message)
{
    if (locked)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.IsLocked"), QString());
    const auto properties = qdbus_cast<QVariantMap>(message.arguments().value(0));
    // Attributes sit inside the properties map under the Item.Attributes key.
    const auto attributes = qdbus_cast<Attributes>(properties.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes")));
    const auto secretArgument = qvariant_cast<QDBusArgument>(message.arguments().value(1));
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
    secretArgument.beginStructure();
    secretArgument >> session >> parameters >> value >> contentType;
    secretArgument.endStructure();
    const std::shared_ptr<SecretServiceCipher> cipher = m_sessions.value(session.path());
    // Fails with NoSession after forgetSessions() or leave(), or for a made-up path.
    if (!cipher)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.NoSession"), QString());
    const std::optional<QByteArray> secret = cipher->open({parameters, value});
    if (!secret)
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), QString());
    QString path;
    for (auto it = items.begin(); it != items.end(); ++it) {
        // With replace (argument 2) true, every item whose attributes are exactly equal (not
        // merely a superset) gets the new secret; the last such path is returned. With replace
        // false, an identical item is added alongside.
        if (message.arguments().value(2).toBool() && it->attributes == attributes) {
            it->secret = *secret;
            path = it.key();
        }
    }
    if (path.isEmpty())
        path = addItem(attributes, *secret);
    return message.createReply({QVariant::fromValue(QDBusObjectPath(path)), QVariant::fromValue(noObject())});
}

QDBusMessage FakeSecretService::deleteItem(const QDBusMessage &message)
{
    if (locked)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.IsLocked"), QString());
    // An unknown path is still answered with success.
    items.remove(message.path());
    return message.createReply(QVariant::fromValue(noObject()));
}

QDBusMessage FakeSecretService::getSecret(const QDBusMessage &message)
{
    // Checks run in order: lock, then session, then item, so a locked service reports IsLocked
    // even for a stale session.
    if (locked)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.IsLocked"), QString());
    const QString session = qvariant_cast<QDBusObjectPath>(message.arguments().value(0)).path();
    const std::shared_ptr<SecretServiceCipher> cipher = m_sessions.value(session);
    if (!cipher)
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.NoSession"), QString());
    const auto item = items.constFind(message.path());
    if (item == items.cend())
        return message.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject"), QString());
    const std::optional<SecretServiceCipher::Sealed> sealed = cipher->seal(item->secret);
    return message.createReply(secretStruct(session, sealed->parameters, sealed->value));
}

QDBusMessage FakeSecretService::showPrompt(const QDBusMessage &message)
{
    if (message.member() == QLatin1String("Prompt"))
        ++m_promptsShown;
    return message.createReply();
}

QString FakeSecretService::newPrompt(Prompt prompt)
{
    const QString path = kRoot + QStringLiteral("/prompt/p") + QString::number(m_nextId++);
    m_prompts.insert(path, std::move(prompt));
    return path;
}

// Both actions unlock the service; creating a collection also makes the default alias resolve.
void FakeSecretService::completePrompt(const QString &, const Prompt &prompt)
{
    if (prompt.action == PromptAction::Unlock) {
        locked = false;
    } else {
        hasDefaultCollection = true;
        locked = false;
    }
}

QDBusObjectPath FakeSecretService::noObject()
{
    // "/" is the Secret Service's placeholder for no object or no prompt.
    return QDBusObjectPath(QStringLiteral("/"));
}
