/*
 * Implements the value-independent parts of a loaded resource: setters that emit only on a real
 * change through assignProperty, the three entry points, reset, and the success and failure steps
 * that LoadableResource<T>::load calls. Every load runs through m_coordinator by way of
 * ResourceSupport::runWeakly, which passes load() its generation. isCurrent compares that
 * generation with the coordinator's newest, so a superseded answer changes no field.
 */
#include "LoadableResourceBase.h"

#include "ResourceSupport.h"

#include "Core/PropertyChange.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLoadableResource, "LoadableResource")

LoadableResourceBase::LoadableResourceBase(QString typeName, QObject *parent)
    : LoadableResourceBase(typeName, &lcLoadableResource, typeName, parent)
{
}

// The log category is kept as a function and called only when a failure is reported.
LoadableResourceBase::LoadableResourceBase(QString typeName, LogCategory logCategory, QString logSubject,
                                           QObject *parent)
    : QObject(parent)
    , m_typeName(std::move(typeName))
    , m_logCategory(logCategory)
    , m_logSubject(std::move(logSubject))
{
}

LoadableResourceBase::~LoadableResourceBase() = default;

void LoadableResourceBase::setIsRefreshing(bool refreshing)
{
    assignProperty(this, m_isRefreshing, refreshing, &LoadableResourceBase::isRefreshingChanged);
}

void LoadableResourceBase::setLastUpdated(std::optional<QDateTime> lastUpdated)
{
    assignProperty(this, m_lastUpdated, std::move(lastUpdated), &LoadableResourceBase::lastUpdatedChanged);
}

void LoadableResourceBase::setLoadError(std::optional<StoreError> error)
{
    assignProperty(this, m_loadError, std::move(error), &LoadableResourceBase::loadErrorChanged);
}

void LoadableResourceBase::setRefreshError(std::optional<StoreError> error)
{
    assignProperty(this, m_refreshError, std::move(error), &LoadableResourceBase::refreshErrorChanged);
}

QCoro::Task<> LoadableResourceBase::loadCached(std::stop_token stop)
{
    return startLoad(FetchPolicy::Cached, std::move(stop));
}

QCoro::Task<> LoadableResourceBase::refresh(std::stop_token stop)
{
    return startLoad(FetchPolicy::Refresh, std::move(stop));
}

QCoro::Task<> LoadableResourceBase::loadIfNeeded(std::stop_token stop)
{
    // A cached load already running does not stop this one: only a shown value or a running
    // refresh ends it at once, else a new cached load supersedes the old.
    if (hasValue() || m_isRefreshing)
        return ResourceSupport::nothingToDo();
    return loadCached(std::move(stop));
}

QCoro::Task<> LoadableResourceBase::startLoad(FetchPolicy policy, std::stop_token stop)
{
    // Only the policy is captured; the resource and the generation arrive as arguments.
    return ResourceSupport::runWeakly(
        m_coordinator, this,
        [policy](LoadableResourceBase &resource, qint64 generation, std::stop_token loadStop) {
            return resource.load(policy, generation, std::move(loadStop));
        },
        std::move(stop));
}

void LoadableResourceBase::reset()
{
    // Cancelling first retires the generation, so an answer still in flight is stale and cannot
    // undo the reset.
    m_coordinator.cancel();
    setStateLoading();
    setIsRefreshing(false);
    setLastUpdated(std::nullopt);
    setLoadError(std::nullopt);
    setRefreshError(std::nullopt);
}

void LoadableResourceBase::beginLoad(FetchPolicy policy)
{
    // A shown value stays shown while the load runs.
    if (!hasValue())
        setStateLoading();
    // isRefreshing follows the policy alone: a cached load started during a refresh clears it.
    setIsRefreshing(policy == FetchPolicy::Refresh);
}

void LoadableResourceBase::applySuccess()
{
    // lastUpdated is the local time of the success, not a time the service sends.
    setLastUpdated(QDateTime::currentDateTime());
    setLoadError(std::nullopt);
    setRefreshError(std::nullopt);
}

std::optional<StoreError> LoadableResourceBase::failureToReport(const std::exception_ptr &error,
                                                               qint64 generation,
                                                               const std::stop_token &stop) const
{
    // The current-generation test is made here and passed on with the stop token, from which
    // reportableFailure decides whether anything is reported.
    return ResourceSupport::reportableFailure(error, isCurrent(generation), stop, m_logCategory(), m_logSubject);
}

void LoadableResourceBase::applyFailure(const std::exception_ptr &error, qint64 generation,
                                        const std::stop_token &stop)
{
    // A failure with nothing to report leaves the state and both errors as they were; finishLoad
    // still runs.
    if (const std::optional<StoreError> storeError = failureToReport(error, generation, stop)) {
        if (hasValue()) {
            setRefreshError(storeError);
        } else {
            setLoadError(storeError);
            setStateError(storeError->message());
        }
    }
    finishLoad(generation);
}

void LoadableResourceBase::finishLoad(qint64 generation)
{
    // A superseded load leaves isRefreshing to the newer load.
    if (isCurrent(generation))
        setIsRefreshing(false);
}

#include "moc_LoadableResourceBase.cpp"
