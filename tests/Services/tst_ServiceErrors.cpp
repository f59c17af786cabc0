/*
 * Checks the text users are shown for each service error and the HTTP status each error carries.
 * Each row stores a plain function pointer that builds the error as a std::exception_ptr, so every
 * row creates its error inside the test. descriptions passes that pointer to
 * userFacingErrorMessage. It then rethrows the error to read httpStatus through the LocalizedError
 * base. A status of -1 in a row means the error carries no status.
 */
#include "Services/GraphQLError.h"
#include "Services/NetworkError.h"
#include "Services/ResponseCodeError.h"

#include "Core/ErrorMessages.h"
#include "Core/TransportError.h"

#include <QTest>

using ErrorFactory = std::exception_ptr (*)();
// Registers the function-pointer type with Qt's meta-type system, so QTest can keep it in a data
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(ErrorFactory)

namespace {
template<typename E>
std::exception_ptr ptr(E error)
{
    return std::make_exception_ptr(std::move(error));
}
} // namespace

// The texts users read for the service client's errors, through the same path stores use.
class tst_ServiceErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions_data()
    {
        QTest::addColumn<ErrorFactory>("make");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status"); // -1: carries none

        const QString expired = QStringLiteral("Your session has expired. Please sign in again.");
        // Each lambda captures nothing, which lets it convert to the ErrorFactory function
        // pointer.
        QTest::newRow("unauthorized, no message") << ErrorFactory([] { return ptr(NetworkError::unauthorized()); })
                                                  << expired << 401;
        // An empty message falls back to the same session-expired text as no message at all.
        QTest::newRow("unauthorized, empty message")
            << ErrorFactory([] { return ptr(NetworkError::unauthorized(QString())); }) << expired << 401;
        QTest::newRow("unauthorized, message")
            << ErrorFactory([] { return ptr(NetworkError::unauthorized(QStringLiteral("Token expired"))); })
            << "Token expired" << 401;
        // The raw body is never shown; without a message the text is built from the status alone,
        // so 500 gives Server error (500).
        QTest::newRow("server error, body only")
            << ErrorFactory([] { return ptr(NetworkError::serverError(500, std::nullopt, QStringLiteral("oops"))); })
            << "Server error (500)" << 500;
        QTest::newRow("server error, empty message")
            << ErrorFactory([] { return ptr(NetworkError::serverError(503, QString(), QStringLiteral("down"))); })
            << "Server error (503)" << 503;
        QTest::newRow("server error, message")
            << ErrorFactory([] { return ptr(NetworkError::serverError(500, QStringLiteral("Database unavailable"), QStringLiteral("{}"))); })
            << "Database unavailable" << 500;
        QTest::newRow("decoding failed") << ErrorFactory([] { return ptr(NetworkError::decodingFailed()); })
                                         << "Failed to decode server response." << -1;
        // The underlying error's own user text follows a colon, here the timeout text of the
        // TransportError.
        QTest::newRow("decoding failed, underlying")
            << ErrorFactory([] {
                   return ptr(NetworkError::decodingFailed(ptr(TransportError(QNetworkReply::TimeoutError, QStringLiteral("t")))));
               })
            << "Failed to decode server response: The request timed out. Please try again." << -1;
        QTest::newRow("network unavailable") << ErrorFactory([] { return ptr(NetworkError::networkUnavailable()); })
                                             << "Network unavailable. Please check your connection." << -1;
        QTest::newRow("network no data") << ErrorFactory([] { return ptr(NetworkError::noData()); })
                                         << "No data received from server." << -1;

        // Empty texts are dropped and the rest are joined with a semicolon and a space, so A, an
        // empty text and B give A; B.
        QTest::newRow("query errors, empty text dropped")
            << ErrorFactory([] { return ptr(GraphQLError::queryErrors({QStringLiteral("A"), QString(), QStringLiteral("B")})); })
            << "A; B" << -1;
        // When no non-empty text remains, the generic text is used, the same as for an empty list.
        QTest::newRow("query errors, only empty texts")
            << ErrorFactory([] { return ptr(GraphQLError::queryErrors({QString(), QString()})); })
            << "GraphQL request failed" << -1;
        QTest::newRow("query errors, none") << ErrorFactory([] { return ptr(GraphQLError::queryErrors({})); })
                                            << "GraphQL request failed" << -1;
        QTest::newRow("mutation errors, one")
            << ErrorFactory([] { return ptr(GraphQLError::mutationErrors({QStringLiteral("Name taken")})); })
            << "Name taken" << -1;
        QTest::newRow("graphql no data") << ErrorFactory([] { return ptr(GraphQLError::noData()); })
                                         << "No data returned from server" << -1;

        // The text comes from the server's error envelope when the body decodes as one, and
        // otherwise from the HTTP-status-plus-body form, as in the html row.
        QTest::newRow("response code, envelope")
            << ErrorFactory([] { return ptr(ResponseCodeError(404, R"({"error":"Not found","code":404})")); })
            << "Not found" << 404;
        QTest::newRow("response code, html") << ErrorFactory([] { return ptr(ResponseCodeError(502, "<html>bad gateway</html>")); })
                                             << "HTTP 502: <html>bad gateway</html>" << 502;
    }

    void descriptions()
    {
        QFETCH(ErrorFactory, make);
        QFETCH(QString, text);
        QFETCH(int, status);

        // Built once, so the same exception object is both described and rethrown.
        const std::exception_ptr error = make();
        QCOMPARE(userFacingErrorMessage(error), text);
        try {
            std::rethrow_exception(error);
        } catch (const LocalizedError &e) {
            // value_or(-1) turns an absent status into the -1 that rows use for none.
            QCOMPARE(e.httpStatus().value_or(-1), status);
        } catch (...) {
            // Every row's error must derive from LocalizedError; an error of any other type fails
            // the row.
            QFAIL("not a LocalizedError");
        }
    }
};

QTEST_GUILESS_MAIN(tst_ServiceErrors)
#include "tst_ServiceErrors.moc"
