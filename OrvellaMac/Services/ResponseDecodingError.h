#pragma once

#include "Core/LocalizedError.h"

// An answer body that does not have the expected form: not a GraphQL response, data that does
// not match the operation, or a REST body without the members it must have.
class ResponseDecodingError : public LocalizedError
{
public:
    // The detail says what was wrong, for developers; users read a fixed text.
    explicit ResponseDecodingError(QString detail);

    QString detail() const { return m_detail; }
    QString errorDescription() const override;

private:
    QString m_detail;
};
