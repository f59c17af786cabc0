#include "LinkReceiver.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLinks, "LinkReceiver")

namespace {

// A handoff message is a few links; anything larger is not one of ours.
constexpr qint64 maxMessageBytes = 64 * 1024;
constexpr int maxLinksPerMessage = 16;
constexpr char activateMessage[] = "activate\n";

bool peerIsThisUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// A socket file this user owns: another user's listener there would receive the links (and the
// sign-in tokens some of them carry).
bool isOwnSocket(const QString &path)
{
    struct stat info{};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == getuid();
}

// The fallback runtime folder in the temporary folder, made private when it is missing.
QString fallbackRuntimeFolder()
{
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("orvella-desktop-%1").arg(getuid()));
    // An existing folder is kept only if it passes the check below; mkdir never follows a link.
    if (mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return path;
}

} // namespace

LinkReceiver::LinkReceiver(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath))
{
    // The socket file itself is made readable and writable by its owner only.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &LinkReceiver::acceptConnection);
}

LinkReceiver::~LinkReceiver() = default;

QString LinkReceiver::defaultSocketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !isPrivateFolder(folder))
        folder = fallbackRuntimeFolder();
    if (folder.isEmpty() || !isPrivateFolder(folder)) {
        logWarning(lcLinks, "No private runtime folder: links are not handed between launches");
        return {};
    }
    return QDir(folder).filePath(QStringLiteral("orvella-desktop.socket"));
}

bool LinkReceiver::isPrivateFolder(const QString &path)
{
    struct stat info{};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool LinkReceiver::isInDesktopRuntimeFolder(const QString &socketPath)
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !socketPath.isEmpty() && !folder.isEmpty() && isPrivateFolder(folder)
        && QFileInfo(socketPath).absolutePath() == QDir(folder).absolutePath();
}

bool LinkReceiver::listen()
{
    if (m_socketPath.isEmpty())
        return false;
    {
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(500)) {
            probe.disconnectFromServer();
            return false;
        }
    }
    // Nobody answers: a socket file left by an instance that crashed is removed first.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server.listen(m_socketPath)) {
        logWarning(lcLinks, "Failed to listen for links: %s", qPrintable(m_server.errorString()));
        return false;
    }
    return true;
}

bool LinkReceiver::forward(const QString &socketPath, const QList<QUrl> &links, int timeoutMs)
{
    if (socketPath.isEmpty() || !isOwnSocket(socketPath)) {
        logWarning(lcLinks, "Not handing links to a socket this user does not own");
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The file may have been replaced since it was looked at: the process that answers counts.
    if (!peerIsThisUser(socket)) {
        logWarning(lcLinks, "Not handing links to a process of another user");
        socket.abort();
        return false;
    }
    QByteArray message;
    for (const QUrl &link : links)
        message += link.toEncoded() + '\n';
    if (message.isEmpty())
        message = activateMessage;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

QList<QUrl> LinkReceiver::linksInArguments(const QStringList &arguments)
{
    QList<QUrl> links;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments.at(i), QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() >= 2 && !url.isLocalFile())
            links.append(url);
    }
    return links;
}

void LinkReceiver::acceptConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            logWarning(lcLinks, "Refusing a link handoff from another user");
            socket->abort();
            continue;
        }
        // A launch hands its links over in milliseconds; a connection that stays open holds a
        // socket and its buffer for nothing.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] {
            logWarning(lcLinks, "Closing a link handoff that sent no whole message");
            closeConnection(socket);
        });
        idle->start(m_idleTimeout);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maxMessageBytes) {
                logWarning(lcLinks, "Refusing an oversized link handoff");
                closeConnection(socket);
            }
        });
        connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] { readMessage(socket); });
    }
}

// Nothing more is read from a refused connection, whatever the abort itself emits.
void LinkReceiver::closeConnection(QLocalSocket *socket)
{
    disconnect(socket, nullptr, this, nullptr);
    for (QTimer *timer : socket->findChildren<QTimer *>())
        timer->stop();
    socket->abort();
}

void LinkReceiver::readMessage(QLocalSocket *socket)
{
    const QByteArray message = socket->read(maxMessageBytes);
    closeConnection(socket);
    if (message == activateMessage) {
        Q_EMIT activationRequested();
        return;
    }
    const QList<QByteArray> lines = message.split('\n');
    int taken = 0;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (taken == maxLinksPerMessage) {
            logWarning(lcLinks, "Ignoring the links of a handoff beyond its first %d", maxLinksPerMessage);
            return;
        }
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!url.isValid()) {
            logWarning(lcLinks, "Ignoring an unreadable link handoff");
            continue;
        }
        ++taken;
        logInfo(lcLinks, "Received a %s link from another launch", qPrintable(url.scheme()));
        Q_EMIT linkReceived(url);
    }
}

#include "moc_LinkReceiver.cpp"
