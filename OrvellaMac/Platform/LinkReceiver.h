#pragma once

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QUrl>

#include <chrono>

class QLocalSocket;

// Keeps the application to one running instance per user: the first launch listens on a local
// socket in the user's runtime folder, and a later launch hands its links (the `orvella://`
// links a browser opens) to it and exits. main() owns the one instance; the app shell routes
// the links it receives.
class LinkReceiver : public QObject
{
    Q_OBJECT

public:
    explicit LinkReceiver(QString socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~LinkReceiver() override;

    // "<runtime folder>/orvella-desktop.socket" in a folder only this user can enter: the XDG
    // runtime folder when it is set and private, else "orvella-desktop-<uid>" in the temporary
    // folder, made 0700 when missing. Empty when neither is a private folder of this user's:
    // then this launch neither listens nor forwards.
    static QString defaultSocketPath();
    // Whether the path is a folder (not a link to one) that this user owns and nobody else may
    // enter or change.
    static bool isPrivateFolder(const QString &path);
    // Whether the socket lies in the XDG runtime folder, where every launch of the desktop
    // session looks, rather than in the fallback folder.
    static bool isInDesktopRuntimeFolder(const QString &socketPath);
    QString socketPath() const { return m_socketPath; }

    // Becomes the running instance. False when another instance already listens on the socket,
    // or the socket cannot be created.
    bool listen();
    bool isListening() const { return m_server.isListening(); }
    // A connection that has not delivered its whole message within this time is closed.
    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }

    // A later launch: sends the links to the running instance. False when none answers, and
    // before a byte is written when the socket file or the process answering on it belongs to
    // another user.
    static bool forward(const QString &socketPath, const QList<QUrl> &links, int timeoutMs = 3000);

    // The links among a launch's arguments (absolute URLs with a scheme of two or more letters,
    // so that file paths are not taken for links).
    static QList<QUrl> linksInArguments(const QStringList &arguments);

Q_SIGNALS:
    void linkReceived(const QUrl &url);
    // A later launch without links: the running instance should come to the front.
    void activationRequested();

private:
    void acceptConnection();
    void readMessage(QLocalSocket *socket);
    void closeConnection(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer m_server;
    std::chrono::milliseconds m_idleTimeout{5000};
};
