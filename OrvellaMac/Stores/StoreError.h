#pragma once

#include "Core/LocalizedError.h"

#include <QString>
#include <QUuid>

#include <exception>
#include <optional>

// The one error value that stores keep and views show: a user-facing message and a coarse
// kind. Every new error gets a fresh id, so two failures with the same text are different
// values and a change-only setter always announces the second.
class StoreError : public LocalizedError
{
public:
    enum class Kind { Unauthorized, Other };

    explicit StoreError(QString message, Kind kind = Kind::Other);

    // The error itself when it already is a StoreError; otherwise a new one with the failure's
    // user-facing text and kind. Never fails.
    static StoreError fromError(const std::exception_ptr &error);
    // Unauthorized when the failure carries HTTP status 401, Other otherwise.
    static Kind kindForError(const std::exception_ptr &error);

    QUuid id() const { return m_id; }
    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }

    QString errorDescription() const override { return m_message; }

    friend bool operator==(const StoreError &a, const StoreError &b)
    {
        return a.m_id == b.m_id && a.m_message == b.m_message && a.m_kind == b.m_kind;
    }

private:
    QUuid m_id;
    QString m_message;
    Kind m_kind;
};

// The HTTP status that a failure carries, if any.
std::optional<int> httpStatusCodeOfError(const std::exception_ptr &error);

// Whether a failure only reports that the work was cancelled: a CancellationError, or a
// transfer aborted by its caller.
bool isCancellationError(const std::exception_ptr &error);

// The failure of a load that needs the signed-in user's id when none is known (the keychain held
// none when the store was made): "No user information available.".
StoreError noUserError();

// The value as a 32-bit integer, or a thrown StoreError (kind Other, the generic message) when
// it lies outside the 32-bit range. Used before an integer goes into a GraphQL Int variable.
qint32 int32OrThrow(qint64 value);
