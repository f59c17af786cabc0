#pragma once

#include "StoreError.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <exception>
#include <optional>

class QLoggingCategory;

// The ids a store's actions are running for (deleting, disabling, revoking…) and the last
// action's failure, which the screen's error alert shows and clears. A store owns one per kind
// of action and exposes it to its views.
class StoreMutations : public QObject
{
    Q_OBJECT

public:
    explicit StoreMutations(QObject *parent = nullptr);

    const QSet<qint64> &busyIds() const { return m_busyIds; }
    bool isBusy(qint64 id) const { return m_busyIds.contains(id); }
    // Marks the ids that are not busy yet, each once, and returns them in the given order.
    QList<qint64> begin(const QList<qint64> &ids);
    // Releases the ids.
    void finish(const QList<qint64> &ids);

    const std::optional<StoreError> &error() const { return m_error; }
    // Views clear the error once they have shown it.
    void setError(const std::optional<StoreError> &error);
    // Keeps an action's failure as the error and logs "Failed to <action>: <message>" with the
    // message kept private; a cancelled action is no failure.
    void recordFailure(const std::exception_ptr &failure, const QLoggingCategory &(*category)(), const char *action);

Q_SIGNALS:
    void busyIdsChanged();
    void errorChanged();

private:
    void setBusyIds(QSet<qint64> ids);

    QSet<qint64> m_busyIds;
    std::optional<StoreError> m_error;
};
