#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <vector>

class QTcpSocket;

// A loopback HTTP/1.1 server that misbehaves on request: it redirects elsewhere, drips its
// answer's body or its headers a byte at a time, or sends a body or headers without bound. It records every request
// it receives in full, so a test can show what reached it. Owned by the test.
class HostileServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit HostileServer(QObject *parent = nullptr);
    ~HostileServer() override;

    bool listen();
    QUrl url(const QString &path = QStringLiteral("/")) const;
    const std::vector<Request> &requests() const { return m_requests; }

    // What the server does with each request from now on.
    void answer(int status, const QByteArray &body);
    void redirect(int status, const QUrl &location);
    void drip(std::chrono::milliseconds interval);
    // Never ends the headers: one more byte of a header line every interval.
    void dripHeaders(std::chrono::milliseconds interval);
    void sendBody(qint64 bytes, bool announceLength);
    void sendHeaders(qint64 bytes);
    // Sends header lines of `lineLength` bytes, about `bytes` in all, then ends the headers and
    // sends a two-byte body.
    void sendHeaderLines(qint64 bytes, int lineLength);
    // Sends the body and closes the connection: with a Content-Length of `announced` bytes when
    // it is not negative, else with none (a body only the connection's end delimits).
    void cutShort(const QByteArray &body, qint64 announced);
    // Sends the body as one chunk, then the last chunk when `ended`, else closes the connection.
    void answerChunked(const QByteArray &body, bool ended);
    // Sends the body in two chunks with `size` in place of the second chunk's size line (the
    // first's when `first`), then the last chunk.
    void answerMisframed(const QByteArray &body, const QByteArray &size, bool first = false);
    // Sends the body after one Content-Length header per value, in this order.
    void answerWithLengths(const QByteArray &body, const QList<qint64> &lengths);
    // How the download tests name what the server does with a file's body: "whole", "chunked",
    // "cut with length" and "cut without length" (half the body, then the connection closes),
    // "chunked cut", "chunked zz" and "chunked -5" (the second chunk's size unreadable),
    // "chunked zz first", "empty" (a Content-Length of 0), "endless" (400 MB with no length),
    // "drip", "two lengths, half first" and "two lengths, whole first" (the whole body after two
    // differing Content-Length headers, one of half its size), "same length twice". False for
    // another name.
    bool serveFile(const QString &behaviour, const QByteArray &body);

private:
    enum class Behaviour { Answer, Redirect, Drip, DripHeaders, Body, Headers, HeaderLines, CutShort, Chunked, Raw };

    void accept();
    void readRequest(QTcpSocket *socket);
    void respond(QTcpSocket *socket);
    void stream(QTcpSocket *socket, QByteArray head, qint64 bytes, char filler);
    void trickle(QTcpSocket *socket, const QByteArray &head);

    QTcpServer m_server;
    std::vector<Request> m_requests;
    Behaviour m_behaviour = Behaviour::Answer;
    int m_status = 200;
    QByteArray m_body;
    QUrl m_location;
    std::chrono::milliseconds m_interval{100};
    qint64 m_bytes = 0;
    bool m_announceLength = true;
    bool m_chunkedEnds = true;
    int m_lineLength = 0;
    QByteArray m_raw;
};
