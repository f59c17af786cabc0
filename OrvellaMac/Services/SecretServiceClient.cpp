#include "SecretServiceClient.h"

#include "Core/AwaitSignal.h"
#include "Core/LogCategory.h"
#include "SecretServiceCipher.h"
#include "SecretServicePrompt.h"
#include "SecretServiceTimer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariantMap>

#include <string.h>

#include <utility>

// A secret as the Secret Service passes it: the session, its parameters, its value and the
// value's content type.
struct SecretServiceSecret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(SecretServiceSecret)

QDBusArgument &operator<<(QDBusArgument &argument, const SecretServiceSecret &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SecretServiceSecret &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

struct SecretServiceClient::Session
{
    QDBusObjectPath path;
    SecretServiceCipher cipher;
};

struct SecretServiceClient::Found
{
    QList<QDBusObjectPath> unlocked;
    QList<QDBusObjectPath> locked;
};

namespace {

using Kind = SecretServiceError::Kind;
using Attributes = QMap<QString, QString>;

constexpr char kServiceName[] = "org.freedesktop.secrets";
constexpr char kServicePath[] = "/org/freedesktop/secrets";
constexpr char kServiceInterface[] = "org.freedesktop.Secret.Service";
constexpr char kCollectionInterface[] = "org.freedesktop.Secret.Collection";
constexpr char kItemInterface[] = "org.freedesktop.Secret.Item";
constexpr char kPromptInterface[] = "org.freedesktop.Secret.Prompt";
constexpr char kSessionInterface[] = "org.freedesktop.Secret.Session";
constexpr char kNotSupported[] = "org.freedesktop.DBus.Error.NotSupported";
constexpr char kNoSession[] = "org.freedesktop.Secret.Error.NoSession";
constexpr char kIsLocked[] = "org.freedesktop.Secret.Error.IsLocked";
constexpr char kNoObject[] = "/";
constexpr char kDefaultAlias[] = "default";
constexpr char kNoReply[] = "org.freedesktop.DBus.Error.NoReply";

// The attributes every build of this application has stored its items with. The data is kept
// as base64 text ("base64"); an item of text ("plaintext") holds the data itself.
constexpr char kSchema[] = "org.qt.keychain";
constexpr char kBase64[] = "base64";
constexpr char kPlainText[] = "plaintext";
constexpr char kContentType[] = "text/plain";

Q_LOGGING_CATEGORY(lcSecretServiceClient, "Keychain")

} // namespace

// Types a coroutine's frame holds: named rather than file-local, since g++ warns of a frame
// field whose type is in an anonymous namespace.
namespace SecretServiceClientFrame {

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Overwrites a decrypted copy that nothing else shares before it is dropped (with glibc's
// explicit_bzero, which the compiler may not leave out, so plain sessions need no libcrypto).
struct WipeOnDrop
{
    QByteArray &bytes;
    ~WipeOnDrop()
    {
        if (bytes.isDetached() && !bytes.isEmpty())
            explicit_bzero(bytes.data(), size_t(bytes.size()));
    }
};

} // namespace SecretServiceClientFrame

namespace {

using SecretServiceClientFrame::DeleteLater;
using SecretServiceClientFrame::WipeOnDrop;

// What the items of this service and key are found by: items stored without the schema
// attribute (by secret-tool, say) match too.
Attributes searchAttributes(const QString &service, const QString &key, const char *type)
{
    Attributes attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), key}};
    if (type)
        attributes.insert(QStringLiteral("type"), QLatin1String(type));
    return attributes;
}

Attributes itemAttributes(const QString &service, const QString &key, const char *type)
{
    Attributes attributes = searchAttributes(service, key, type);
    attributes.insert(QStringLiteral("xdg:schema"), QLatin1String(kSchema));
    return attributes;
}

// An item as earlier builds stored it: labelled with its service.
QVariantMap itemProperties(const QString &service, const QString &key)
{
    return {
        {QStringLiteral("org.freedesktop.Secret.Item.Label"), service},
        {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(itemAttributes(service, key, kBase64))},
    };
}

QVariantMap defaultCollectionProperties()
{
    return {{QStringLiteral("org.freedesktop.Secret.Collection.Label"), QStringLiteral("Default keyring")}};
}

QVariant argument(const QVariant &value)
{
    return value;
}

template<typename T>
QVariant argument(const T &value)
{
    return QVariant::fromValue(value);
}

// The arguments' list is made here, not in the awaiting coroutine: g++ 12 cannot keep the array
// behind a braced list in a coroutine's frame across a suspension.
template<typename... Args>
QDBusMessage method(const QString &path, const char *interface, const char *member, const Args &...arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path, QLatin1String(interface),
                                                          QLatin1String(member));
    message.setArguments({argument(arguments)...});
    return message;
}

bool isUnreachable(const QString &errorName)
{
    // A service that never answers is as good as none: the wait ends with NoReply.
    return errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || errorName == QLatin1String(kNoReply)
        || errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.Disconnected")
        || errorName.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}

SecretServiceError errorFor(const QString &errorName)
{
    if (isUnreachable(errorName))
        return {Kind::Unreachable, errorName};
    if (errorName == QLatin1String(kNoSession))
        return {Kind::SessionClosed, errorName};
    return {errorName == QLatin1String(kIsLocked) ? Kind::Locked : Kind::Failed, errorName};
}

// Arguments are read only once the reply's signature matched, so these casts never guess.
QDBusObjectPath pathAt(const QDBusMessage &reply, int index)
{
    return qvariant_cast<QDBusObjectPath>(reply.arguments().at(index));
}

QList<QDBusObjectPath> pathsAt(const QDBusMessage &reply, int index)
{
    return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(index));
}

bool isNoObject(const QDBusObjectPath &path)
{
    return path.path().isEmpty() || path.path() == QLatin1String(kNoObject);
}

} // namespace

SecretServiceClient::SecretServiceClient(SecretServiceTimer &timer) : m_timer(timer)
{
    qDBusRegisterMetaType<SecretServiceSecret>();
    qDBusRegisterMetaType<Attributes>();
}

SecretServiceClient::~SecretServiceClient()
{
    // The Secret Service also closes it when this connection ends; nothing waits for the answer.
    if (m_session)
        QDBusConnection::sessionBus().send(method(m_session->path.path(), kSessionInterface, "Close"));
}

QCoro::Task<std::optional<QByteArray>> SecretServiceClient::find(QString service, QString key)
{
    m_boundsPrompts = false;
    std::optional<QByteArray> encoded = co_await firstSecret(searchAttributes(service, key, kBase64));
    if (encoded) {
        std::optional<QByteArray> decoded = decodeStored(std::move(*encoded));
        if (!decoded)
            throw SecretServiceError(Kind::Failed, QStringLiteral("an item's data is not base64"));
        co_return decoded;
    }
    co_return co_await firstSecret(searchAttributes(service, key, kPlainText));
}

std::optional<QByteArray> SecretServiceClient::readSecret(const SecretServiceCipher &cipher, const QByteArray &parameters,
                                                          const QByteArray &value)
{
    if (value.size() > maxSealedBytes)
        return std::nullopt;
    return cipher.open({parameters, value});
}

std::optional<QByteArray> SecretServiceClient::decodeStored(QByteArray encoded)
{
    const WipeOnDrop wipeEncoded{encoded};
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        const WipeOnDrop wipeDecoded{decoded.decoded};
        return std::nullopt;
    }
    return std::move(decoded.decoded);
}

QCoro::Task<> SecretServiceClient::store(QString service, QString key, QByteArray data)
{
    m_boundsPrompts = true;
    const std::shared_ptr<Session> current = co_await session();
    QByteArray encoded = data.toBase64();
    const WipeOnDrop wipeEncoded{encoded};
    const std::optional<SecretServiceCipher::Sealed> sealed = current->cipher.seal(encoded);
    if (!sealed)
        throw SecretServiceError(Kind::Failed, QStringLiteral("the secret could not be encrypted"));
    // The bound every read applies: an item over it would be stored and lost at the next start.
    if (sealed->value.size() > maxSealedBytes)
        throw SecretServiceError(Kind::TooLarge, QStringLiteral("%1 bytes sealed").arg(sealed->value.size()));
    const QDBusObjectPath collection = co_await defaultCollection();
    co_await unlock(QList<QDBusObjectPath>(1, collection));
    const SecretServiceSecret secret{current->path, sealed->parameters, sealed->value, QLatin1String(kContentType)};
    // CreateItem replaces the item of the same attributes, so nothing is deleted first: a
    // failed store leaves the stored item as it was.
    const QDBusMessage reply = co_await call(method(collection.path(), kCollectionInterface, "CreateItem",
                                                    itemProperties(service, key), secret, true),
                                             "oo");
    QDBusObjectPath created = pathAt(reply, 0);
    if (isNoObject(created)) {
        const std::optional<QDBusVariant> answer = co_await completedPrompt(pathAt(reply, 1));
        if (answer && answer->variant().metaType() == QMetaType::fromType<QDBusObjectPath>())
            created = qvariant_cast<QDBusObjectPath>(answer->variant());
    }
    if (!isNoObject(created))
        co_await eraseOthers(service, key, created);
}

QCoro::Task<> SecretServiceClient::eraseOthers(QString service, QString key, QDBusObjectPath kept)
{
    // Locked items elsewhere stay: removing them is not worth a prompt.
    const Found found = co_await search(searchAttributes(service, key, nullptr));
    for (const QDBusObjectPath &item : found.unlocked) {
        if (item == kept)
            continue;
        const QDBusMessage reply = co_await call(method(item.path(), kItemInterface, "Delete"), "o");
        co_await completePrompt(pathAt(reply, 0));
    }
}

QCoro::Task<> SecretServiceClient::erase(QString service, QString key)
{
    m_boundsPrompts = true;
    const Found found = co_await search(searchAttributes(service, key, nullptr));
    if (!found.locked.isEmpty())
        co_await unlock(found.locked);
    const QList<QDBusObjectPath> items = found.unlocked + found.locked;
    for (const QDBusObjectPath &item : items) {
        const QDBusMessage reply = co_await call(method(item.path(), kItemInterface, "Delete"), "o");
        co_await completePrompt(pathAt(reply, 0));
    }
}

QCoro::Task<QDBusMessage> SecretServiceClient::call(QDBusMessage message, const char *replySignature)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw SecretServiceError(Kind::Unreachable, QStringLiteral("no session bus"));
    const std::unique_ptr<QDBusPendingCallWatcher, DeleteLater> watcher(
        new QDBusPendingCallWatcher(bus.asyncCall(message, int(replyBound.count()))));
    const std::unique_ptr<SecretServiceWait> wait = m_timer.start(replyBound);
    QObject::connect(watcher.get(), &QDBusPendingCallWatcher::finished, wait.get(), &SecretServiceWait::end);
    if (!wait->hasEnded())
        co_await awaitSignal(wait.get(), &SecretServiceWait::ended);
    if (!watcher->isFinished()) {
        m_session.reset();
        throw SecretServiceError(Kind::Unreachable, QLatin1String(kNoReply));
    }
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // The Secret Service restarted, or closed the session: the next exchange opens another.
        // A service gone from the bus took its sessions with it.
        const SecretServiceError error = errorFor(reply.errorName());
        if (error.kind() == Kind::SessionClosed || error.kind() == Kind::Unreachable)
            m_session.reset();
        throw error;
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String(replySignature))
        throw SecretServiceError(Kind::Failed, QStringLiteral("unexpected answer to %1").arg(message.member()));
    m_owner = reply.service();
    co_return reply;
}

QCoro::Task<std::shared_ptr<SecretServiceClient::Session>> SecretServiceClient::session()
{
    // A copy: QCoro moves from whatever lvalue co_return names, and the member must stay.
    if (m_session)
        co_return std::shared_ptr<Session>(m_session);
    std::shared_ptr<Session> opened;
    if (!m_preferPlain) {
        try {
            opened = co_await openSession(true);
        } catch (const SecretServiceError &error) {
            // Only a Secret Service without encryption gets the secrets in the clear.
            if (error.detail() != QLatin1String(kNotSupported))
                throw;
            logWarning(lcSecretServiceClient,
                      "The Secret Service offers no encrypted session: secrets travel unencrypted on the session bus");
        }
    }
    if (!opened)
        opened = co_await openSession(false);
    m_session = opened;
    co_return opened;
}

QCoro::Task<std::shared_ptr<SecretServiceClient::Session>> SecretServiceClient::openSession(bool encrypted)
{
    auto opened = std::make_shared<Session>();
    QVariant input = QVariant::fromValue(QDBusVariant(QString()));
    if (encrypted) {
        if (!opened->cipher.generateKeyPair())
            throw SecretServiceError(Kind::Failed, QStringLiteral("no key pair for the session"));
        input = QVariant::fromValue(QDBusVariant(opened->cipher.publicKey()));
    }
    const char *algorithm = encrypted ? SecretServiceCipher::dhAlgorithm : SecretServiceCipher::plainAlgorithm;
    const QDBusMessage reply =
        co_await call(method(QLatin1String(kServicePath), kServiceInterface, "OpenSession", QString::fromLatin1(algorithm), input), "vo");
    const QVariant output = qvariant_cast<QDBusVariant>(reply.arguments().at(0)).variant();
    if (encrypted && (output.metaType() != QMetaType::fromType<QByteArray>() || !opened->cipher.agree(output.toByteArray())))
        throw SecretServiceError(Kind::Failed, QStringLiteral("the session's key is unusable"));
    opened->path = pathAt(reply, 1);
    co_return opened;
}

QCoro::Task<SecretServiceClient::Found> SecretServiceClient::search(QMap<QString, QString> attributes)
{
    const QDBusMessage reply = co_await call(
        method(QLatin1String(kServicePath), kServiceInterface, "SearchItems", attributes), "aoao");
    co_return Found{pathsAt(reply, 0), pathsAt(reply, 1)};
}

QCoro::Task<std::optional<QByteArray>> SecretServiceClient::firstSecret(QMap<QString, QString> attributes)
{
    const Found found = co_await search(std::move(attributes));
    if (!found.unlocked.isEmpty())
        co_return co_await secretOf(found.unlocked.first());
    if (found.locked.isEmpty())
        co_return std::nullopt;
    co_await unlock(QList<QDBusObjectPath>(1, found.locked.first()));
    co_return co_await secretOf(found.locked.first());
}

QCoro::Task<> SecretServiceClient::unlock(QList<QDBusObjectPath> objects)
{
    const QDBusMessage reply =
        co_await call(method(QLatin1String(kServicePath), kServiceInterface, "Unlock", objects), "aoo");
    co_await completePrompt(pathAt(reply, 1));
}

QCoro::Task<std::optional<QDBusVariant>> SecretServiceClient::prompt(QDBusObjectPath path)
{
    // One dismissed prompt answers for the rest of its request.
    if (m_promptDismissed)
        co_return std::nullopt;
    if (m_owner.isEmpty())
        throw SecretServiceError(Kind::Failed, QStringLiteral("the prompt cannot be followed"));
    const std::unique_ptr<SecretServicePrompt, DeleteLater> listener(
        new SecretServicePrompt(QDBusConnection::sessionBus(), m_owner, path.path()));
    if (!listener->isListening())
        throw SecretServiceError(Kind::Failed, QStringLiteral("the prompt cannot be followed"));
    // Listening before the prompt shows: its answer may come at once.
    const std::unique_ptr<SecretServiceWait> wait =
        m_boundsPrompts ? m_timer.start(promptBound) : std::make_unique<SecretServiceWait>();
    std::optional<std::tuple<bool, QDBusVariant>> answer;
    QObject::connect(listener.get(), &SecretServicePrompt::completed, wait.get(),
                     [&answer, waiting = wait.get()](bool dismissed, const QDBusVariant &result) {
                         if (!waiting->hasEnded())
                             answer.emplace(dismissed, result);
                         waiting->end();
                     });
    m_openPrompt = listener.get();
    co_await call(method(path.path(), kPromptInterface, "Prompt", QString()), "");
    if (!wait->hasEnded())
        co_await awaitSignal(wait.get(), &SecretServiceWait::ended);
    if (!answer) {
        // Nobody answered in time: its dialog goes, and the request goes on as with a keyring that
        // does not answer.
        logWarning(lcSecretServiceClient, "A keyring prompt was not answered in time and was dismissed");
        QDBusConnection::sessionBus().send(method(path.path(), kPromptInterface, "Dismiss"));
        throw SecretServiceError(Kind::Unreachable, QStringLiteral("the prompt was not answered in time"));
    }
    if (std::get<0>(*answer)) {
        m_promptDismissed = true;
        co_return std::nullopt;
    }
    co_return std::get<1>(*answer);
}

void SecretServiceClient::dismissOpenPrompt()
{
    if (!m_openPrompt)
        return;
    // The service is told as well, so that its dialog goes; the answer is not awaited.
    QDBusConnection::sessionBus().send(method(m_openPrompt->path(), kPromptInterface, "Dismiss"));
    m_openPrompt->abandon();
}

QCoro::Task<std::optional<QDBusVariant>> SecretServiceClient::completedPrompt(QDBusObjectPath path)
{
    if (isNoObject(path))
        co_return QDBusVariant();
    std::optional<QDBusVariant> answer = co_await prompt(path);
    if (!answer)
        throw SecretServiceError(Kind::Locked, QStringLiteral("the prompt was dismissed"));
    co_return answer;
}

QCoro::Task<> SecretServiceClient::completePrompt(QDBusObjectPath path)
{
    co_await completedPrompt(std::move(path));
}

QCoro::Task<QDBusObjectPath> SecretServiceClient::defaultCollection()
{
    const QDBusMessage reply =
        co_await call(method(QLatin1String(kServicePath), kServiceInterface, "ReadAlias", QString::fromLatin1(kDefaultAlias)), "o");
    if (!isNoObject(pathAt(reply, 0)))
        co_return pathAt(reply, 0);
    std::optional<QDBusObjectPath> created;
    try {
        created = co_await createDefaultCollection();
    } catch (const SecretServiceError &error) {
        if (error.kind() == Kind::Unreachable || error.kind() == Kind::NotCreated)
            throw;
    }
    // A keyring nobody could make holds nothing: as without a Secret Service, the items stay in
    // memory for this run.
    if (!created)
        throw SecretServiceError(Kind::Unreachable, QStringLiteral("no default collection"));
    co_return *created;
}

QCoro::Task<std::optional<QDBusObjectPath>> SecretServiceClient::createDefaultCollection()
{
    const QDBusMessage reply = co_await call(method(QLatin1String(kServicePath), kServiceInterface, "CreateCollection",
                                                    defaultCollectionProperties(), QString::fromLatin1(kDefaultAlias)),
                                             "oo");
    if (!isNoObject(pathAt(reply, 0)))
        co_return pathAt(reply, 0);
    if (isNoObject(pathAt(reply, 1)))
        co_return std::nullopt;
    const std::optional<QDBusVariant> created = co_await prompt(pathAt(reply, 1));
    if (!created)
        throw SecretServiceError(Kind::NotCreated, QStringLiteral("the keyring's creation was dismissed"));
    if (created->variant().metaType() != QMetaType::fromType<QDBusObjectPath>()
        || isNoObject(qvariant_cast<QDBusObjectPath>(created->variant())))
        co_return std::nullopt;
    co_return qvariant_cast<QDBusObjectPath>(created->variant());
}

QCoro::Task<QByteArray> SecretServiceClient::secretOf(QDBusObjectPath item)
{
    const std::shared_ptr<Session> current = co_await session();
    const QDBusMessage reply =
        co_await call(method(item.path(), kItemInterface, "GetSecret", current->path), "(oayays)");
    const auto secret = qdbus_cast<SecretServiceSecret>(reply.arguments().at(0));
    std::optional<QByteArray> value = readSecret(current->cipher, secret.parameters, secret.value);
    if (!value)
        throw SecretServiceError(Kind::Failed, QStringLiteral("a secret is larger than any token or does not decrypt"));
    co_return std::move(*value);
}
