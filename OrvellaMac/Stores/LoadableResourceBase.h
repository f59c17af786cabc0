#pragma once

#include "FetchPolicy.h"
#include "LoadCoordinator.h"
#include "PageState.h"
#include "StoreError.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <stop_token>

class QLoggingCategory;

// The part of a loaded resource that does not depend on its value type: the change signals,
// the flags and errors around the state, the entry points that start a load, and reset.
// LoadableResource<T> (one value) and, through PagedResourceBase, PagedResource (a list loaded
// in pages) derive from it; views that show any resource (the load-state view) work through
// it. Owned by a store.
//
// Change rule: stateChanged() is emitted on every write of the state, the other signals only
// when the value really changes (two store errors are equal only with the same id, message
// and kind). Every member is used on the GUI thread only.
class LoadableResourceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)

public:
    ~LoadableResourceBase() override;

    // The name of the loaded type, as the failure log line shows it.
    QString typeName() const { return m_typeName; }

    virtual PageStateKind stateKind() const = 0;
    // The message of an error state; empty in the other states.
    virtual QString stateErrorMessage() const = 0;
    bool hasValue() const { return stateKind() == PageStateKind::Loaded; }

    bool isRefreshing() const { return m_isRefreshing; }
    std::optional<QDateTime> lastUpdated() const { return m_lastUpdated; }
    std::optional<StoreError> loadError() const { return m_loadError; }
    std::optional<StoreError> refreshError() const { return m_refreshError; }

    void setIsRefreshing(bool refreshing);
    void setLastUpdated(std::optional<QDateTime> lastUpdated);
    void setLoadError(std::optional<StoreError> error);
    // Views clear the refresh error once they have shown it.
    void setRefreshError(std::optional<StoreError> error);

    const LoadCoordinator &coordinator() const { return m_coordinator; }

    // The entry points. Each returns when the load it started has ended (applied, failed,
    // cancelled or superseded) and never throws: the outcome shows only in the fields. A stop
    // of `stop` cancels the load, and a cancellation is never reported as an error.
    // A load that may be answered from the GraphQL client's cache; also the retry action.
    QCoro::Task<> loadCached(std::stop_token stop = {});
    // A load that always asks the service; sets isRefreshing while it runs.
    QCoro::Task<> refresh(std::stop_token stop = {});
    // A cached load, but only while no value is shown and no refresh runs; else ends at once.
    QCoro::Task<> loadIfNeeded(std::stop_token stop = {});

    // Back to the initial state: the running load is cancelled (its answer will be dropped),
    // state loading, not refreshing, no date, no errors. Starts no load.
    virtual void reset();

Q_SIGNALS:
    void stateChanged();
    void isRefreshingChanged();
    void lastUpdatedChanged();
    void loadErrorChanged();
    void refreshErrorChanged();

protected:
    using LogCategory = const QLoggingCategory &(*)();

    LoadableResourceBase(QString typeName, QObject *parent);
    // For derived kinds with their own log category and subject ("<type> page").
    LoadableResourceBase(QString typeName, LogCategory logCategory, QString logSubject, QObject *parent);

    // The body of one load with the given policy and generation: the derived class fetches and
    // writes its state between beginLoad() and finishLoad().
    virtual QCoro::Task<> load(FetchPolicy policy, qint64 generation, std::stop_token stop) = 0;
    virtual void setStateLoading() = 0;
    virtual void setStateError(const QString &message) = 0;

    LoadCoordinator &mutableCoordinator() { return m_coordinator; }
    bool isCurrent(qint64 generation) const { return generation == m_coordinator.generation(); }

    virtual void beginLoad(FetchPolicy policy);
    // After the new state of a current success: the date, and both errors cleared.
    void applySuccess();
    // The store error to report for a failed load, logged once; none for a superseded or
    // cancelled load and for a cancellation error.
    std::optional<StoreError> failureToReport(const std::exception_ptr &error, qint64 generation,
                                              const std::stop_token &stop) const;
    // A failure of the load: a reportable one becomes the refresh error while a value is shown,
    // else the load error and the error state; then the load ends.
    void applyFailure(const std::exception_ptr &error, qint64 generation, const std::stop_token &stop);
    // The end of a load that was not dropped as stale: clears the flags if it is still current.
    virtual void finishLoad(qint64 generation);
    // Cancels the running load; derived destructors call it while their members still live.
    void cancelLoad() { m_coordinator.cancel(); }

private:
    QCoro::Task<> startLoad(FetchPolicy policy, std::stop_token stop);

    QString m_typeName;
    LogCategory m_logCategory;
    QString m_logSubject;
    bool m_isRefreshing = false;
    std::optional<QDateTime> m_lastUpdated;
    std::optional<StoreError> m_loadError;
    std::optional<StoreError> m_refreshError;
    LoadCoordinator m_coordinator;
};
