/*
 * Drives FileDownload::toDevice against a HostileServer on a local port, created afresh for every
 * test, and writes into an in-memory QBuffer. In outcome, each row names a server behaviour, a
 * framing mode, and either success or the expected Error kind. Every run must finish and must
 * never leave more than maxBytes in the sink. On success the sink must hold exactly the served
 * script, and the returned value must equal its size. stopRequestCancels checks that a stop
 * request ends a running download with CancellationError.
 */
#include "Services/FileDownload.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include "HostileServer.h"
#include "TaskRunner.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTest>

// Lets FileDownload::Framing be stored in a QTest data column.
Q_DECLARE_METATYPE(FileDownload::Framing)

namespace FileDownloadTests {

using namespace std::chrono_literals;
using Kind = FileDownload::Error::Kind;
using TestSupport::errorAs;
using TestSupport::runTask;

namespace {

// 1024 * 1024 = 1,048,576 bytes; both the download limit and the sink check use this value.
constexpr qint64 maxBytes = 1024 * 1024;

// A new Limits is built for each call: 10 s silence, 1 s deadline, and the 1 MiB byte cap.
FileDownload::Limits testLimits()
{
    FileDownload::Limits limits;
    limits.silence = 10s;
    limits.deadline = 1s;
    limits.maxBytes = maxBytes;
    return limits;
}

} // namespace

// Downloads from a server that cuts its body short, never ends it, or sends without bound:
// only a whole body succeeds, and none costs more than its bounds in memory or time.
class tst_FileDownload : public QObject
{
    Q_OBJECT

private:
    QNetworkAccessManager m_manager;
    // init replaces the server before each test function and each data row, so no state from one
    // server behaviour carries into the next.
    std::unique_ptr<HostileServer> m_server;

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<HostileServer>();
        QVERIFY(m_server->listen());
    }

    void outcome_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<FileDownload::Framing>("framing");
        // -1: the download succeeds; else the Error kind it fails with.
        QTest::addColumn<int>("kind");
        constexpr auto chunks = FileDownload::Framing::LengthOrChunks;
        constexpr auto length = FileDownload::Framing::Length;
        // Kinds are stored as int so that -1 can mean success in the same column.
        const int incomplete = int(Kind::Incomplete);
        const int unchecked = int(Kind::UncheckedChunks);
        QTest::newRow("length that matches") << "whole" << chunks << -1;
        QTest::newRow("chunked, last chunk sent") << "chunked" << chunks << -1;
        QTest::newRow("length announced, body cut short") << "cut with length" << chunks << incomplete;
        QTest::newRow("no length, connection closed") << "cut without length" << chunks << incomplete;
        QTest::newRow("chunked, last chunk never sent") << "chunked cut" << chunks << incomplete;
        QTest::newRow("error status") << "404" << chunks << int(Kind::HttpStatus);
        // Announces a 400 MiB body, far over the 1 MiB cap.
        QTest::newRow("announced body over the cap") << "announced body" << chunks << int(Kind::TooLarge);
        // An endless body must also stop at TooLarge, with the sink still at or under the cap.
        QTest::newRow("endless body") << "endless" << chunks << int(Kind::TooLarge);
        QTest::newRow("drip") << "drip" << chunks << int(Kind::TimedOut);
        // Qt ends the body at the first of two differing lengths: neither can be trusted.
        QTest::newRow("two lengths, half first") << "two lengths, half first" << chunks << incomplete;
        QTest::newRow("two lengths, whole first") << "two lengths, whole first" << chunks << incomplete;
        QTest::newRow("same length twice") << "same length twice" << chunks << -1;
        // Qt ends each misframed body below as though its last chunk had come: asked for a
        // length, no chunked body counts as whole, and the caller may check it itself.
        QTest::newRow("length asked, length that matches") << "whole" << length << -1;
        // With Length framing even a well-formed chunked body fails as UncheckedChunks, while
        // under LengthOrChunks the same "chunked" behaviour succeeds.
        QTest::newRow("length asked, chunked") << "chunked" << length << unchecked;
        QTest::newRow("length asked, chunk size zz") << "chunked zz" << length << unchecked;
        QTest::newRow("length asked, chunk size -5") << "chunked -5" << length << unchecked;
        QTest::newRow("length asked, first chunk size zz") << "chunked zz first" << length << unchecked;
        QTest::newRow("length asked, body cut short") << "cut with length" << length << incomplete;
        QTest::newRow("length asked, no length") << "cut without length" << length << incomplete;
        QTest::newRow("length asked, two lengths, half first") << "two lengths, half first" << length << incomplete;
        QTest::newRow("length asked, two lengths, whole first") << "two lengths, whole first" << length << incomplete;
    }

    void outcome()
    {
        QFETCH(QString, behaviour);
        QFETCH(FileDownload::Framing, framing);
        QFETCH(int, kind);
        const QByteArray script = "#!/bin/bash\necho installing\ntouch \"$HOME/installed\"\n";
        // The 404 row answers with a JSON error body; every other row serves the script using the
        // named behaviour.
        if (behaviour == QLatin1String("404"))
            m_server->answer(404, R"({"error":"gone"})");
        else if (behaviour == QLatin1String("announced body"))
            m_server->sendBody(400 * 1024 * 1024, true);
        else
            QVERIFY(m_server->serveFile(behaviour, script));

        QBuffer sink;
        QVERIFY(sink.open(QIODevice::WriteOnly));
        const auto result = runTask(FileDownload::toDevice(m_manager, QNetworkRequest(m_server->url(QStringLiteral("/i"))),
                                                            sink, testLimits(), framing, {}));
        QVERIFY(result.finished);
        // Holds for failing rows too, so a body over the cap never costs more than maxBytes of
        // memory.
        QVERIFY(sink.size() <= maxBytes);
        if (kind < 0) {
            QVERIFY(!result.error);
            QCOMPARE(*result.value, script.size());
            QCOMPARE(sink.data(), script);
            return;
        }
        const auto *error = errorAs<FileDownload::Error>(result.error);
        QVERIFY(error);
        QCOMPARE(int(error->kind()), kind);
        if (error->kind() == Kind::HttpStatus) {
            QCOMPARE(error->httpStatus(), std::optional<int>(404));
            QCOMPARE(error->errorBody(), QByteArray(R"({"error":"gone"})"));
            // On an HTTP error the body is kept in the error and nothing is written to the sink.
            QCOMPARE(sink.size(), 0);
        }
    }

    void stopRequestCancels()
    {
        // The server sends its body in pieces 50 ms apart, so the download is still running when
        // the stop comes.
        m_server->drip(50ms);
        QBuffer sink;
        QVERIFY(sink.open(QIODevice::WriteOnly));
        std::stop_source stop;
        // startTask, unlike runTask, returns while the task is still running, so the test can act
        // during the transfer.
        const auto outcome = TestSupport::startTask(FileDownload::toDevice(
            m_manager, QNetworkRequest(m_server->url(QStringLiteral("/i"))), sink, testLimits(),
            FileDownload::Framing::Length, stop.get_token()));
        // Waits until the server has seen the request, so the stop lands on a live transfer.
        QTRY_COMPARE(m_server->requests().size(), std::size_t(1));
        stop.request_stop();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(errorAs<CancellationError>(outcome->error));
    }
};

} // namespace FileDownloadTests

using FileDownloadTests::tst_FileDownload;

QTEST_GUILESS_MAIN(tst_FileDownload)
#include "tst_FileDownload.moc"
