/*
 * Checks how StoreError::fromError turns a thrown exception into a StoreError. A StoreError passes
 * through with its id, and any other error becomes a fresh StoreError with a new id on every call.
 * kindForError maps only a 401 to Unauthorized, isCancellationError separates cancellations from
 * real failures, and int32OrThrow narrows a 64-bit value or throws. Each data row holds an
 * ErrorMaker factory rather than an exception, so every check gets its own freshly made
 * exception_ptr.
 */
#include "TaskRunner.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"
#include "Services/NetworkError.h"
#include "Services/ResponseCodeError.h"
#include "Stores/StoreError.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using ErrorMaker = std::function<std::exception_ptr()>;
// Registers the std::function type so QTest::addColumn and QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(ErrorMaker)

namespace {

template<typename E>
ErrorMaker maker(E error)
{
    // The error is captured by value, so each call builds a new exception_ptr from that copy.
    return [error] { return std::make_exception_ptr(error); };
}

} // namespace

class tst_StoreError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromErrorKeepsAStoreError();
    void fromErrorMakesANewErrorEachTime();
    void kindForError_data();
    void kindForError();
    void isCancellationError_data();
    void isCancellationError();
    void int32OrThrow_data();
    void int32OrThrow();
};

void tst_StoreError::fromErrorKeepsAStoreError()
{
    const StoreError original(QStringLiteral("Kept"), StoreError::Kind::Unauthorized);
    const StoreError made = StoreError::fromError(std::make_exception_ptr(original));
    // An equal id and equality show the thrown StoreError itself came back rather than a rewrapped
    // one.
    QCOMPARE(made.id(), original.id());
    QVERIFY(made == original);
}

void tst_StoreError::fromErrorMakesANewErrorEachTime()
{
    const auto failure = std::make_exception_ptr(NetworkError::serverError(500, QStringLiteral("Internal")));
    const StoreError first = StoreError::fromError(failure);
    const StoreError second = StoreError::fromError(failure);
    QCOMPARE(first.message(), second.message());
    QVERIFY(!first.message().isEmpty());
    // The messages match but the ids and equality do not, so equality depends on more than the
    // message.
    QVERIFY(first.id() != second.id());
    QVERIFY(!(first == second));
}

void tst_StoreError::kindForError_data()
{
    QTest::addColumn<ErrorMaker>("error");
    QTest::addColumn<StoreError::Kind>("kind");
    QTest::newRow("unauthorized") << maker(NetworkError::unauthorized()) << StoreError::Kind::Unauthorized;
    // A server error with status 401 counts as unauthorized, the same as
    // NetworkError::unauthorized().
    QTest::newRow("server error 401") << maker(NetworkError::serverError(401)) << StoreError::Kind::Unauthorized;
    QTest::newRow("server error 500") << maker(NetworkError::serverError(500)) << StoreError::Kind::Other;
    QTest::newRow("decoding failed") << maker(NetworkError::decodingFailed()) << StoreError::Kind::Other;
    QTest::newRow("response code 401") << maker(ResponseCodeError(401, {})) << StoreError::Kind::Unauthorized;
    // Only 401 maps to Unauthorized; 403 falls to Other.
    QTest::newRow("response code 403") << maker(ResponseCodeError(403, {})) << StoreError::Kind::Other;
    QTest::newRow("foreign error") << maker(std::runtime_error("x")) << StoreError::Kind::Other;
}

void tst_StoreError::kindForError()
{
    QFETCH(ErrorMaker, error);
    QFETCH(StoreError::Kind, kind);
    // error() is called once per check so that each call gets its own exception.
    QCOMPARE(StoreError::kindForError(error()), kind);
    QCOMPARE(StoreError::fromError(error()).kind(), kind);
}

void tst_StoreError::isCancellationError_data()
{
    QTest::addColumn<ErrorMaker>("error");
    QTest::addColumn<bool>("cancellation");
    QTest::newRow("task cancellation") << maker(CancellationError()) << true;
    QTest::newRow("cancelled transfer")
        << maker(TransportError(QNetworkReply::OperationCanceledError, QString())) << true;
    QTest::newRow("timed-out transfer") << maker(TransportError(QNetworkReply::TimeoutError, QString())) << false;
    QTest::newRow("network error") << maker(NetworkError::unauthorized()) << false;
    QTest::newRow("store error") << maker(StoreError(QStringLiteral("x"))) << false;
}

void tst_StoreError::isCancellationError()
{
    QFETCH(ErrorMaker, error);
    QFETCH(bool, cancellation);
    QCOMPARE(::isCancellationError(error()), cancellation);
}

void tst_StoreError::int32OrThrow_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("fits");
    QTest::newRow("max") << qint64(2147483647) << true;
    QTest::newRow("min") << qint64(-2147483648LL) << true;
    // 2147483648 is one past the qint32 maximum and must throw, just as one below the minimum does
    // on the next row.
    QTest::newRow("max + 1") << qint64(2147483648LL) << false;
    QTest::newRow("min - 1") << qint64(-2147483649LL) << false;
}

void tst_StoreError::int32OrThrow()
{
    QFETCH(qint64, value);
    QFETCH(bool, fits);
    // A value that fits must not throw and must round-trip unchanged; one that does not fit must
    // throw a StoreError of kind Other with the generic message. A result on the wrong path fails
    // through QVERIFY.
    try {
        const qint32 narrowed = ::int32OrThrow(value);
        QVERIFY(fits);
        QCOMPARE(qint64(narrowed), value);
    } catch (const StoreError &error) {
        QVERIFY(!fits);
        QCOMPARE(error.kind(), StoreError::Kind::Other);
        QCOMPARE(error.message(), QStringLiteral("Something went wrong. Please try again."));
    }
}

// Runs with a QCoreApplication, because nothing here needs widgets.
QTEST_GUILESS_MAIN(tst_StoreError)
#include "tst_StoreError.moc"
