#pragma once

#include "API/AnswerCheck.h"
#include "API/Operations/AllOperations.h"

#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <utility>
#include <vector>

// Sending every operation through the real client and decoding the double's answer
// instantiates the whole client for each of them; the operations are split over a few
// translation units (OperationChecksN.cpp) so that they compile side by side.
namespace OperationChecks {

using Check = void (*)(NetworkService *, ServiceDouble *);
struct NamedCheck
{
    std::size_t index;
    QLatin1StringView name;
    Check check;
};
constexpr std::size_t parts = 4;

std::vector<NamedCheck> part0();
std::vector<NamedCheck> part1();
std::vector<NamedCheck> part2();
std::vector<NamedCheck> part3();

inline QJsonObject fixtureData(const QString &operationName)
{
    QFile file(QStringLiteral(ORVELLA_GRAPHQL_FIXTURES) + QLatin1Char('/') + operationName + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1StringView("data")).toObject();
}

template<OrvellaAPI::Operation Op>
QCoro::Task<typename Op::Data> run(NetworkService *service, Op operation)
{
    if constexpr (OrvellaAPI::QueryOperation<Op>)
        co_return co_await service->fetch(operation, CachePolicy::NetworkOnly);
    else
        co_return co_await service->perform(operation);
}

// Sends the operation (built with its default variables) through the real client, and checks
// what went out and what came back against the document and the fixture. The double's
// variable-aware handler is removed, so the fixture file itself is answered.
template<OrvellaAPI::Operation Op>
void sendAndDecode(NetworkService *service, ServiceDouble *double_)
{
    using namespace OrvellaAPI;
    const QString name(Op::operationName);
    double_->removeOperationHandler(name);
    const Op operation{};
    auto outcome = TestSupport::runTask(run(service, operation));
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

template<std::size_t Part, std::size_t I>
void addIfInPart(std::vector<NamedCheck> &checks)
{
    if constexpr (I % parts == Part) {
        using Op = std::tuple_element_t<I, OrvellaAPI::AllOperations>;
        checks.push_back({I, Op::operationName, &sendAndDecode<Op>});
    }
}

template<std::size_t Part, std::size_t... I>
std::vector<NamedCheck> checksOfPart(std::index_sequence<I...>)
{
    std::vector<NamedCheck> checks;
    (addIfInPart<Part, I>(checks), ...);
    return checks;
}

template<std::size_t Part>
std::vector<NamedCheck> checksOfPart()
{
    return checksOfPart<Part>(std::make_index_sequence<std::tuple_size_v<OrvellaAPI::AllOperations>>());
}

} // namespace OperationChecks
