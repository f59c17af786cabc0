#pragma once

#include "GraphQLOperation.h"

#include <QByteArrayView>

#include <span>

namespace OrvellaAPI {

// A quick reading of an answer's bytes against an operation's root selections, for answers
// that QJsonDocument has already parsed without error. True only when the answer's "data" is
// an object in which every object holds each selected field at most once (a non-null one
// exactly once), with a value of the field's output type, and no other key: such data passes
// checkAnswer, so the walk over the parsed objects can be left out. False whenever that is
// not certain (a fault, an unselected key, a key written with escapes, a repeated key, an Int
// written as anything but plain digits): the caller then checks the parsed data, which
// reports the fault.
bool answerBytesPassCheck(std::span<const FieldSelection> selections, QByteArrayView answer);

} // namespace OrvellaAPI
