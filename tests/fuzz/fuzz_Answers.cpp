// GraphQL answers: the check against an operation's selections, then the typed view of what
// passed it. Every operation checks the same input, so one corpus serves them all.
#include "API/AnswerBytesCheck.h"
#include "API/AnswerCheck.h"
#include "API/Operations/FetchCodingAgentSession.h"
#include "API/Operations/FetchCommands.h"
#include "API/Operations/FetchCurrentUser.h"
#include "API/Operations/FetchRanking.h"
#include "API/Operations/FetchUserDevices.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

using namespace OrvellaAPI;

namespace {

template<typename Operation>
bool passes(const QJsonObject &data)
{
    try {
        checkAnswer(Operation::Data::selections(), data);
        return true;
    } catch (const AnswerDecodingError &) {
        return false;
    }
}

// Reads every field of the commands view that the check let through.
void readCommands(const QJsonObject &data)
{
    const FetchCommandsQuery::Data view(data, FieldData::Checked);
    qint64 sum = 0;
    for (const auto &command : view.fetchCommands().edges()) {
        sum += command.id() + command.result() + command.command().size() + command.host().id();
        sum += command.shell().isKnown() + command.multiplexer().isEmpty();
    }
    (void)sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    const QJsonObject answer = document.object().value(QLatin1StringView("data")).toObject();
    const bool commandsPass = passes<FetchCommandsQuery>(answer);
    // The quick reading of the bytes must never accept what the check of the parsed data refuses.
    if (parseError.error == QJsonParseError::NoError && document.isObject()
        && answerBytesPassCheck(FetchCommandsQuery::Data::selections(), body) && !commandsPass)
        std::abort();
    if (commandsPass)
        readCommands(answer);
    passes<FetchCurrentUserQuery>(answer);
    passes<FetchRankingQuery>(answer);
    passes<FetchUserDevicesQuery>(answer);
    passes<FetchCodingAgentSessionQuery>(answer);
    return 0;
}
