#pragma once

#include "Core/LocalizedError.h"

#include <QString>
#include <QStringList>

// A stored or received JSON value that does not decode into the value type asked for. Carries
// the kind of failure, the path of keys that led to it and a developer-facing description.
class DecodingError : public LocalizedError
{
public:
    enum class Kind { TypeMismatch, KeyNotFound, DataCorrupted };

    DecodingError(Kind kind, QStringList codingPath, QString description);

    static DecodingError typeMismatch(QStringList path, const QString &expected);
    static DecodingError keyNotFound(QStringList path, const QString &key);
    static DecodingError dataCorrupted(QStringList path, QString description);

    Kind kind() const { return m_kind; }
    const QStringList &codingPath() const { return m_codingPath; }
    const QString &description() const { return m_description; }
    QString errorDescription() const override;

private:
    Kind m_kind;
    QStringList m_codingPath;
    QString m_description;
};
