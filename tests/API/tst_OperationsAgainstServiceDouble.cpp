#include "API/AnswerCheck.h"
#include "API/Operations/AllOperations.h"

#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;
using TestSupport::runTask;

namespace {

QJsonObject fixtureData(const QString &operationName)
{
    QFile file(QStringLiteral(ORVELLA_GRAPHQL_FIXTURES) + QLatin1Char('/') + operationName + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1StringView("data")).toObject();
}

template<Operation Op>
QCoro::Task<typename Op::Data> run(NetworkService *service, Op operation)
{
    if constexpr (QueryOperation<Op>)
        co_return co_await service->fetch(operation, CachePolicy::NetworkOnly);
    else
        co_return co_await service->perform(operation);
}

// Sends the operation (built with its default variables) through the real client, and checks
// what went out and what came back against the document and the fixture.
template<Operation Op>
void sendAndDecode(NetworkService *service, ServiceDouble *double_)
{
    const QString name(Op::operationName);
    const Op operation{};
    auto outcome = runTask(run(service, operation));
    QVERIFY2(outcome.finished, "no answer");
    if (outcome.error) {
        try {
            std::rethrow_exception(outcome.error);
        } catch (const LocalizedError &error) {
            QFAIL(qPrintable(error.errorDescription()));
        } catch (...) {
            QFAIL("failed with an unknown error");
        }
    }

    const auto requests = double_->requests(name);
    QCOMPARE(requests.size(), 1);
    const QJsonObject body = requests.first().json();
    QCOMPARE(body.value(QLatin1StringView("query")).toString(), QString(Op::operationDocument));
    const std::optional<QJsonObject> variables = operation.variables();
    QCOMPARE(body.contains(QLatin1StringView("variables")), variables.has_value());
    if (variables)
        QCOMPARE(body.value(QLatin1StringView("variables")).toObject(), *variables);

    // The typed view holds the fixture's answer, and that answer passes the answer check.
    const typename Op::Data &data = *outcome.value;
    const QJsonObject expected = fixtureData(name);
    QVERIFY2(!expected.isEmpty(), "no fixture");
    checkAnswer(Op::Data::selections(), data.fieldData());
    QCOMPARE(data, typename Op::Data(expected));
    QCOMPARE(selectedFields(Op::Data::selections(), data.fieldData()), expected);
}

using Check = void (*)(NetworkService *, ServiceDouble *);

template<typename... Ops>
constexpr auto checksOf(std::tuple<Ops...> *)
{
    return std::array<std::pair<QLatin1StringView, Check>, sizeof...(Ops)>{
        std::pair<QLatin1StringView, Check>{Ops::operationName, &sendAndDecode<Ops>}...};
}

const auto checks = checksOf(static_cast<AllOperations *>(nullptr));

} // namespace

class tst_OperationsAgainstServiceDouble : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;

private Q_SLOTS:
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        QVERIFY(m_double->listen(0));
        m_double->setFixtureDirectory(QStringLiteral(ORVELLA_GRAPHQL_FIXTURES));
        m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_double->baseUrl());
    }

    void cleanup()
    {
        m_service.reset();
        m_double.reset();
    }

    void everyOperation_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < checks.size(); ++i)
            QTest::newRow(checks[i].first.data()) << int(i);
    }

    void everyOperation()
    {
        QFETCH(int, index);
        checks[index].second(m_service.get(), m_double.get());
    }
};

QTEST_GUILESS_MAIN(tst_OperationsAgainstServiceDouble)
#include "tst_OperationsAgainstServiceDouble.moc"
