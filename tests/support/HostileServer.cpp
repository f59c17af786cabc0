/*
 * Runs a loopback HTTP/1.1 server whose answer to every request follows the behaviour chosen last.
 * The setters only store a Behaviour and its parameters. accept wires up each new socket,
 * readRequest gathers bytes until a whole request has arrived, records it, and then calls respond.
 * respond reads m_behaviour at that moment, so a setter called between requests changes the next
 * answer, even on a connection that is already open. stream and trickle keep writing after respond
 * returns, driven by socket signals and timers that belong to the socket.
 */
#include "HostileServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// stream keeps at most four of these chunks (256 KiB) queued on a socket at once.
constexpr qint64 chunkSize = 64 * 1024;

QByteArray statusLine(int status)
{
    // Every status gets the same reason phrase; only the number changes.
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
}

} // namespace

HostileServer::HostileServer(QObject *parent)
    : QObject(parent)
{
    // The server is a member, so the connection ends when this object goes.
    connect(&m_server, &QTcpServer::newConnection, this, &HostileServer::accept);
}

HostileServer::~HostileServer() = default;

bool HostileServer::listen()
{
    // Port 0 lets the system pick a free port; url reads it back through serverPort, which stays 0
    // when listening failed.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl HostileServer::url(const QString &path) const
{
    QUrl result;
    result.setScheme(QStringLiteral("http"));
    // The literal address matches the LocalHost address that listen binds.
    result.setHost(QStringLiteral("127.0.0.1"));
    result.setPort(m_server.serverPort());
    result.setPath(path);
    return result;
}

void HostileServer::answer(int status, const QByteArray &body)
{
    // Each setter replaces the behaviour; values stored for other behaviours stay but are not
    // read.
    m_behaviour = Behaviour::Answer;
    m_status = status;
    m_body = body;
}

void HostileServer::redirect(int status, const QUrl &location)
{
    m_behaviour = Behaviour::Redirect;
    m_status = status;
    m_location = location;
}

void HostileServer::drip(std::chrono::milliseconds interval)
{
    m_behaviour = Behaviour::Drip;
    m_interval = interval;
}

void HostileServer::dripHeaders(std::chrono::milliseconds interval)
{
    m_behaviour = Behaviour::DripHeaders;
    m_interval = interval;
}

void HostileServer::sendBody(qint64 bytes, bool announceLength)
{
    m_behaviour = Behaviour::Body;
    m_bytes = bytes;
    m_announceLength = announceLength;
}

void HostileServer::sendHeaders(qint64 bytes)
{
    m_behaviour = Behaviour::Headers;
    m_bytes = bytes;
}

void HostileServer::sendHeaderLines(qint64 bytes, int lineLength)
{
    m_behaviour = Behaviour::HeaderLines;
    m_bytes = bytes;
    m_lineLength = lineLength;
}

void HostileServer::cutShort(const QByteArray &body, qint64 announced)
{
    m_behaviour = Behaviour::CutShort;
    m_body = body;
    // The announced length is kept in m_bytes; a negative value means no Content-Length at all.
    m_bytes = announced;
}

void HostileServer::answerChunked(const QByteArray &body, bool ended)
{
    m_behaviour = Behaviour::Chunked;
    m_body = body;
    m_chunkedEnds = ended;
}

void HostileServer::answerMisframed(const QByteArray &body, const QByteArray &size, bool first)
{
    // The body is split near its middle, e.g. 5 bytes give a 2-byte first chunk and a 3-byte
    // second.
    const QByteArray head = body.left(body.size() / 2);
    const QByteArray tail = body.mid(head.size());
    // The whole reply is built now, and respond writes it unchanged for every request.
    m_behaviour = Behaviour::Raw;
    m_raw = statusLine(200) + "Transfer-Encoding: chunked\r\n\r\n";
    m_raw += (first ? size : QByteArray::number(head.size(), 16)) + "\r\n" + head + "\r\n";
    m_raw += size + "\r\n" + tail + "\r\n0\r\n\r\n";
}

void HostileServer::answerWithLengths(const QByteArray &body, const QList<qint64> &lengths)
{
    m_behaviour = Behaviour::Raw;
    // No Content-Type is sent, and the body follows the blank line whatever the lengths announce;
    // an empty list sends no length header.
    m_raw = statusLine(200);
    for (const qint64 length : lengths)
        m_raw += "Content-Length: " + QByteArray::number(length) + "\r\n";
    m_raw += "\r\n" + body;
}

bool HostileServer::serveFile(const QString &behaviour, const QByteArray &body)
{
    // Half is worked out once for the names that send half the body or announce half its length.
    const QByteArray half = body.left(body.size() / 2);
    if (behaviour == QLatin1String("whole"))
        answer(200, body);
    else if (behaviour == QLatin1String("chunked"))
        answerChunked(body, true);
    else if (behaviour == QLatin1String("cut with length"))
        cutShort(half, body.size());
    else if (behaviour == QLatin1String("cut without length"))
        cutShort(half, -1);
    else if (behaviour == QLatin1String("chunked cut"))
        answerChunked(half, false);
    else if (behaviour == QLatin1String("chunked zz"))
        answerMisframed(body, "zz");
    else if (behaviour == QLatin1String("chunked -5"))
        answerMisframed(body, "-5");
    else if (behaviour == QLatin1String("chunked zz first"))
        answerMisframed(body, "zz", true);
    else if (behaviour == QLatin1String("empty"))
        answer(200, {});
    else if (behaviour == QLatin1String("endless"))
        sendBody(400 * 1024 * 1024, false);
    else if (behaviour == QLatin1String("drip"))
        drip(std::chrono::milliseconds(50));
    else if (behaviour == QLatin1String("two lengths, half first"))
        answerWithLengths(body, {half.size(), body.size()});
    else if (behaviour == QLatin1String("two lengths, whole first"))
        answerWithLengths(body, {body.size(), half.size()});
    else if (behaviour == QLatin1String("same length twice"))
        answerWithLengths(body, {body.size(), body.size()});
    else
        return false;
    // Reached only by a known name; an unknown name returns false above and leaves the behaviour
    // unchanged.
    return true;
}

void HostileServer::accept()
{
    // nextPendingConnection returns null once the queue is empty, so one signal takes every
    // waiting connection.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Parented to the server, so sockets still open go with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // The socket is deleted on disconnect, along with any timer or connection it owns.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HostileServer::readRequest(QTcpSocket *socket)
{
    // Bytes gathered so far live in a dynamic property on the socket, so a request split across
    // several readyRead signals is put back together without a per-socket map.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // Nothing is parsed until the blank line that ends the head has arrived.
    if (headEnd < 0)
        return;
    Request request;
    // Splitting on '\n' leaves a '\r' at each line's end, which trimmed removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // "GET /a HTTP/1.1" gives method "GET" and path "/a"; value gives an empty array for a missing
    // part.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric Content-Length counts as 0, so a bodiless request is complete at
    // its head.
    const qint64 length = request.headers.value("content-length", "0").toLongLong();
    // E.g. head ending at 100 and 150 bytes buffered leave 46 body bytes; with a length of 60 this
    // waits for more.
    if (buffer.size() - headEnd - 4 < length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    // Bytes after this request stay buffered as the start of the next one.
    socket->setProperty("buffer", buffer.mid(headEnd + 4 + length));
    // The request is recorded before the answer, so a test sees it even when the answer never
    // finishes.
    m_requests.push_back(request);
    respond(socket);
}

void HostileServer::respond(QTcpSocket *socket)
{
    switch (m_behaviour) {
    case Behaviour::Answer:
        socket->write(statusLine(m_status) + "Content-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        return;
    case Behaviour::Redirect:
        socket->write(statusLine(m_status) + "Location: " + m_location.toEncoded() + "\r\nContent-Length: 0\r\n\r\n");
        return;
    case Behaviour::Drip:
        // Announces a million bytes but sends one per interval, e.g. every 50 ms, so the body
        // stays unfinished while the test runs.
        trickle(socket, statusLine(200) + "Content-Length: 1000000\r\n\r\n");
        return;
    case Behaviour::DripHeaders:
        // The header line is never ended; each trickled byte lengthens its value.
        trickle(socket, statusLine(200) + "X-Filler: ");
        return;
    case Behaviour::Body: {
        QByteArray head = statusLine(200);
        if (m_announceLength)
            head += "Content-Length: " + QByteArray::number(m_bytes) + "\r\n";
        else
            head += "Connection: close\r\n";
        stream(socket, head + "\r\n", m_bytes, 'b');
        return;
    }
    case Behaviour::Headers:
        // A single header value of m_bytes filler bytes is sent without ending the line or the
        // head.
        stream(socket, statusLine(200) + "X-Filler: ", m_bytes, 'h');
        return;
    case Behaviour::HeaderLines: {
        QByteArray head = statusLine(200);
        for (qint64 sent = 0, line = 0; sent < m_bytes; sent += m_lineLength, ++line)
            head += "X-Filler-" + QByteArray::number(line) + ": " + QByteArray(m_lineLength, 'h') + "\r\n";
        // The whole head is built in memory and written at once, unlike the streamed Headers case.
        socket->write(head + "Content-Length: 2\r\n\r\nok");
        return;
    }
    case Behaviour::CutShort: {
        QByteArray head = statusLine(200);
        head += m_bytes >= 0 ? "Content-Length: " + QByteArray::number(m_bytes) + "\r\n" : QByteArray("Connection: close\r\n");
        socket->write(head + "\r\n" + m_body);
        // disconnectFromHost lets pending data go out before closing, so the client gets the
        // partial body and then the close.
        socket->disconnectFromHost();
        return;
    }
    case Behaviour::Chunked:
        // The size line is the body length in hex, e.g. 300 bytes give "12c".
        socket->write(statusLine(200) + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(m_body.size(), 16)
                      + "\r\n" + m_body + "\r\n");
        // The zero-size chunk ends the body; without it the close cuts the chunked body off.
        if (m_chunkedEnds)
            socket->write("0\r\n\r\n");
        else
            socket->disconnectFromHost();
        return;
    case Behaviour::Raw:
        socket->write(m_raw);
        return;
    }
}

// Writes the head, then the filler a chunk at a time as the client takes it, so that neither
// side holds the whole answer in memory at once.
void HostileServer::stream(QTcpSocket *socket, QByteArray head, qint64 bytes, char filler)
{
    socket->write(head);
    // The count is shared, so every copy of the lambda that connect keeps sees the same remainder.
    auto remaining = std::make_shared<qint64>(bytes);
    auto feed = [socket, remaining, filler] {
        // Tops the queue up to four chunks; as bytesWritten reports progress, feed runs again, so
        // 400 MB never sit in memory at once.
        while (*remaining > 0 && socket->bytesToWrite() < 4 * chunkSize) {
            const qint64 size = std::min(chunkSize, *remaining);
            socket->write(QByteArray(size, filler));
            *remaining -= size;
        }
    };
    // With the socket as context, the feed stops when the socket is destroyed.
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    // bytesWritten only fires after a write, so the first fill is done by hand.
    feed();
}

// Writes the head, then one byte every interval for as long as the connection lasts.
void HostileServer::trickle(QTcpSocket *socket, const QByteArray &head)
{
    socket->write(head);
    // Parented to the socket, so the timer, and the trickle with it, ends when the socket is
    // deleted on disconnect.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
    // The interval is read now; a later drip call leaves timers already running as they are.
    timer->start(m_interval);
}
