/*
 * Checks how failures become user-facing text. urlErrorMessage maps each transport failure code to
 * a fixed sentence. userFacingErrorMessage unwraps an exception_ptr: an application error's own
 * non-empty description wins, and an empty one defers to the error it wraps. A standard exception
 * supplies its what() text, and anything else, including null, falls back to the generic message.
 */
#include "Core/ErrorMessages.h"
#include "Core/LocalizedError.h"
#include "Core/TransportError.h"

#include <QTest>

#include <stdexcept>


namespace {

// An application error with a description of its own (possibly empty) that may wrap another.
class WrappingError : public LocalizedError
{
public:
    // A test double whose description and wrapped error are set by the caller, so a test can build
    // any nesting of application and transport errors.
    WrappingError(QString description, std::exception_ptr underlying)
        : m_description(std::move(description))
        , m_underlying(std::move(underlying))
    {
    }
    QString errorDescription() const override { return m_description; }
    std::exception_ptr underlyingError() const override { return m_underlying; }

private:
    QString m_description;
    std::exception_ptr m_underlying;
};

// Every transport error carries the same platform text unless a caller passes another, so rows
// that fall through to the failure's own text can expect that text.
std::exception_ptr transport(QNetworkReply::NetworkError code, const QString &text = QStringLiteral("platform text"))
{
    return std::make_exception_ptr(TransportError(code, text));
}

} // namespace

class tst_ErrorMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transferFailures_data();
    void transferFailures();
    void descriptionsAndFallbacks();
};

void tst_ErrorMessages::transferFailures_data()
{
    QTest::addColumn<QNetworkReply::NetworkError>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("offline") << QNetworkReply::TemporaryNetworkFailureError
                             << "You're offline. Check your internet connection and try again.";
    QTest::newRow("timed out") << QNetworkReply::TimeoutError << "The request timed out. Please try again.";
    QTest::newRow("host not found") << QNetworkReply::HostNotFoundError
                                    << "Can't reach the Orvella server right now. Please try again shortly.";
    // Host not found and a refused connection share one sentence.
    QTest::newRow("refused") << QNetworkReply::ConnectionRefusedError
                             << "Can't reach the Orvella server right now. Please try again shortly.";
    QTest::newRow("dropped") << QNetworkReply::RemoteHostClosedError << "The network connection dropped. Please try again.";
    QTest::newRow("secure connection") << QNetworkReply::SslHandshakeFailedError
                                       << "A secure connection to Orvella couldn't be established.";
    // Callers filter cancellations out first; here the failure's own text is shown.
    QTest::newRow("cancelled") << QNetworkReply::OperationCanceledError << "platform text";
}

void tst_ErrorMessages::transferFailures()
{
    QFETCH(QNetworkReply::NetworkError, code);
    QFETCH(QString, text);
    QCOMPARE(urlErrorMessage(TransportError(code, QStringLiteral("platform text"))), text);
    // The same code must read the same whether it is formatted directly or thrown and passed as an
    // exception_ptr.
    QCOMPARE(userFacingErrorMessage(transport(code)), text);
    // Carried by an application error without a text of its own, the failure reads the same.
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(WrappingError(QString(), transport(code)))), text);
}

void tst_ErrorMessages::descriptionsAndFallbacks()
{
    const QString generic = QStringLiteral("Something went wrong. Please try again.");
    QCOMPARE(genericErrorMessage(), generic);
    // An error's own text wins over the failure it wraps.
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(
                 WrappingError(QStringLiteral("Checkout failed"), transport(QNetworkReply::TimeoutError)))),
             "Checkout failed");
    // An empty description with nothing wrapped leaves only the generic message.
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(WrappingError(QString(), nullptr))), generic);
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(std::runtime_error("disk full"))), "disk full");
    // An empty what() text counts as no text at all.
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(std::runtime_error(""))), generic);
    // A thrown int is not a standard exception, so it has no text to show.
    QCOMPARE(userFacingErrorMessage(std::make_exception_ptr(42)), generic);
    QCOMPARE(userFacingErrorMessage(nullptr), generic);
}

QTEST_GUILESS_MAIN(tst_ErrorMessages)
#include "tst_ErrorMessages.moc"
