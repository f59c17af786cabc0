#pragma once

#include "Core/LocalizedError.h"
#include "GraphQLOperation.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <span>

namespace OrvellaAPI {

// An answer whose data does not match the operation's selections. `path` names the field
// ("fetchUser.aggregated.hostsInLast7Days[2].host"), `reason` what was wrong with it.
class AnswerDecodingError : public LocalizedError
{
public:
    AnswerDecodingError(QString path, QString reason);

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    QString errorDescription() const override;

private:
    QString m_path;
    QString m_reason;
};

// Checks the data object of an answer against an operation's root selections before anything
// reads it: a non-null field that is missing or null, or a value of another type than the
// field's output type (a non-whole number for Int, a number for a String, ...), fails the whole
// answer with AnswerDecodingError. A nullable field may be missing or null. An enumeration
// accepts any string, so a raw value that the schema does not list is kept.
void checkAnswer(std::span<const FieldSelection> selections, const QJsonObject &data);
// The same check for data parsed from `answer`, the whole answer's bytes: when a quick reading
// of the bytes shows every object exactly as selected, the parsed objects are not walked.
void checkAnswer(std::span<const FieldSelection> selections, const QJsonObject &data, QByteArrayView answer);

} // namespace OrvellaAPI
