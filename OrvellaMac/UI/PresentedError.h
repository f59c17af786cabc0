#pragma once

#include "Core/LocalizedError.h"
#include "Stores/StoreError.h"

#include <QString>
#include <QUuid>

#include <exception>
#include <optional>

// The one value in which a screen shows a failure in an alert: a title that names the failed
// action ("Couldn't ...") and the failure's user-facing message, shown verbatim.
class PresentedError : public LocalizedError
{
public:
    PresentedError(QUuid id, QString title, QString message);

    // A screen's own failed action: a fresh id and the failure's user-facing text.
    static PresentedError fromFailure(const QString &title, const std::exception_ptr &failure);
    // A store's failure under a screen's title: the store error's id and message; none while
    // the store has no error.
    static std::optional<PresentedError> fromStoreError(const std::optional<StoreError> &error, const QString &title);

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

    // As a described error: the title is the description.
    QString errorDescription() const override { return m_title; }

    bool operator==(const PresentedError &other) const
    {
        return m_id == other.m_id && m_title == other.m_title && m_message == other.m_message;
    }

private:
    QUuid m_id;
    QString m_title;
    QString m_message;
};
