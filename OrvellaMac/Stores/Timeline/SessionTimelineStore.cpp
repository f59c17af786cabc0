#include "SessionTimelineStore.h"

#include "TimelineEventDecoding.h"
#include "TimelineDerivationWorker.h"

#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"
#include "Stores/WorkerRelease.h"
#include "Core/Formatters.h"

#include "API/Operations/FetchCodingAgentSessionTimeline.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using TimelineQuery = OrvellaAPI::FetchCodingAgentSessionTimelineQuery;

// What the fetch gives once its store is gone: a cancellation, never an error.
QCoro::Task<Page<TimelineEventPtr, qint64>> cancelledPage()
{
    throw CancellationError();
    co_return {};
}

} // namespace

SessionTimelineStore::SessionTimelineStore(GraphQLClient &client, std::optional<qint64> userId, QString sessionId,
                                           QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_userId(userId)
    , m_sessionId(std::move(sessionId))
    , m_events(QStringLiteral("TimelineEvent"),
               [self = QPointer<SessionTimelineStore>(this)](std::optional<qint64> cursor, FetchPolicy,
                                                             std::stop_token stop) -> QCoro::Task<Page<TimelineEventPtr, qint64>> {
                   if (!self)
                       return cancelledPage();
                   // The policy plays no part: a timeline page always asks the service.
                   return self->fetchPage(cursor, std::move(stop));
               },
               this)
    , m_derivedCache(std::make_shared<Derived>())
    , m_worker(new TimelineDerivationWorker(this))
{
    connect(&m_events, &LoadableResourceBase::stateChanged, this, &SessionTimelineStore::noteEventsReplaced);
    connect(m_worker, &TimelineDerivationWorker::resultReady, this, &SessionTimelineStore::takeWorkerDerivation);
}

SessionTimelineStore::~SessionTimelineStore() = default;

void SessionTimelineStore::noteEventsReplaced()
{
    // Only events appended in place keep the grouping; any other write starts it over.
    if (m_events.appendedFrom() < 0)
        m_eventsReplaced = true;
}

void SessionTimelineStore::setEnabledCategories(TimelineCategorySet categories)
{
    if (categories == m_enabledCategories)
        return;
    m_enabledCategories = categories;
    Q_EMIT enabledCategoriesChanged();
}

void SessionTimelineStore::toggleCategory(TimelineCategory category)
{
    if (m_enabledCategories.contains(category))
        m_enabledCategories.remove(category);
    else
        m_enabledCategories.insert(category);
    Q_EMIT enabledCategoriesChanged();
}

void SessionTimelineStore::setSessionStart(std::optional<QDateTime> start)
{
    if (start == m_sessionStart)
        return;
    m_sessionStart = std::move(start);
    Q_EMIT sessionStartChanged();
}

QCoro::Task<Page<TimelineEventPtr, qint64>> SessionTimelineStore::fetchPage(std::optional<qint64> cursor,
                                                                          std::stop_token stop)
{
    if (!m_userId)
        throw StoreError(QCoreApplication::translate("Stores", "No user information available."));
    const qint64 offset = cursor.value_or(0);
    TimelineQuery query;
    query.id = int32OrThrow(*m_userId);
    query.sessionId = m_sessionId;
    query.pagination = OrvellaAPI::OffsetPagination{pageSize, int32OrThrow(offset)};

    QPointer<SessionTimelineStore> self(this);
    const TimelineQuery::Data data = co_await m_client.fetch(query, CachePolicy::NetworkOnly, stop);
    if (!self)
        throw CancellationError();
    throwIfCancelled(stop);

    const std::optional<TimelineQuery::Data::FetchUser::AiCodeOtel::Session> session =
        data.fetchUser().aiCodeOtel().session();
    if (!session)
        co_return Page<TimelineEventPtr, qint64>{};

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const TimelineQuery::Data::FetchUser::AiCodeOtel::Session::Events answer = session->events();
    Page<TimelineEventPtr, qint64> page;
    const QList<TimelineEventAnswer> edges = answer.edges();
    std::vector<TimelineEvent> events;
    events.reserve(edges.size());
    for (const TimelineEventAnswer &edge : edges) {
        events.push_back(makeTimelineEvent(edge, now));
        shareRepeatedTexts(events.back());
    }
    // One allocation for the page's events instead of one each.
    page.items = shareTimelineEvents(std::move(events));
    page.totalCount = answer.totalCount();

    // Only the first page sets the start. A start that does not parse stays absent: taking the
    // time of loading instead would make every offset read "+0s".
    if (offset == 0)
        setSessionStart(parseISO8601Date(session->startTime()));

    const qint64 count = qint64(page.items.size());
    if (count > 0 && offset + count < *page.totalCount)
        page.nextCursor = offset + count;
    co_return page;
}

void SessionTimelineStore::shareRepeatedTexts(TimelineEvent &event)
{
    const auto shared = [this](const QString &text) {
        const auto held = m_repeatedTexts.constFind(text);
        if (held != m_repeatedTexts.cend())
            return *held;
        m_repeatedTexts.insert(text);
        return text;
    };
    event.eventName = shared(event.eventName);
    if (event.model)
        event.model = shared(*event.model);
    if (event.promptId)
        event.promptId = shared(*event.promptId);
}

qint64 SessionTimelineStore::loadedCount() const
{
    const std::vector<TimelineEventPtr> *loaded = m_events.state().value();
    return loaded ? qint64(loaded->size()) : 0;
}

SessionTimelineStore::DerivedKey SessionTimelineStore::currentKey(const std::vector<TimelineEventPtr> &events) const
{
    DerivedKey key;
    key.count = qint64(events.size());
    if (!events.empty()) {
        key.firstId = events.front()->id();
        key.lastId = events.back()->id();
    }
    key.lastUpdated = m_events.lastUpdated();
    return key;
}

bool SessionTimelineStore::startsOver(const DerivedKey &key) const
{
    // A first page, a refresh or any other replacement of the events groups them from the
    // start; events appended in place extend the turns derived (or being derived) so far.
    if (m_eventsReplaced)
        return true;
    // While the worker runs, nothing replaced the events it groups: a newer stamp (a resource
    // stamps its state after announcing it) is taken with its result.
    return !m_workerKey && m_derivedCache->key.lastUpdated != key.lastUpdated;
}

const SessionTimelineStore::Derived &SessionTimelineStore::derived() const
{
    const std::vector<TimelineEventPtr> nothingLoaded;
    const std::vector<TimelineEventPtr> *loaded = m_events.state().value();
    const std::vector<TimelineEventPtr> &events = loaded ? *loaded : nothingLoaded;
    DerivedKey key = currentKey(events);
    const bool startOver = startsOver(key);
    // Pages appended while the worker groups the events before them are taken once it lands.
    if (!startOver && (m_workerKey || m_derivedCache->key == key))
        return *m_derivedCache;
    // Once a full derivation runs on the worker, a newer one goes there too, superseding it:
    // one of them always lands and announces the turns.
    const bool regroups = startOver || !m_derivation.extendsInPlace(events);
    if (regroups && (events.size() > synchronousRegroupLimit || m_workerKey)) {
        deriveOnWorker(events, std::move(key));
        return *m_derivedCache;
    }
    std::shared_ptr<Derived> target;
    if (startOver) {
        // Made while the turns before are still held, so the new ones never take their place.
        target = std::make_shared<Derived>();
        m_derivation.clear();
        m_eventsReplaced = false;
    } else if (m_derivedCache.use_count() > 1) {
        // A worker still reads the turns derived before: the new ones go into a copy. Only the
        // GUI thread hands out references, so a count of one cannot grow meanwhile.
        target = std::make_shared<Derived>(*m_derivedCache);
    } else {
        target = std::move(m_derivedCache);
    }
    target->key = std::move(key);
    target->generation = ++m_derivations;
    target->firstChangedTurn = m_derivation.extend(events, target->turns, target->counts);
    m_derivedCache = std::move(target);
    return *m_derivedCache;
}

void SessionTimelineStore::deriveOnWorker(const std::vector<TimelineEventPtr> &events, DerivedKey key) const
{
    m_workerKey = std::move(key);
    m_eventsReplaced = false;
    m_worker->start(events);
}

void SessionTimelineStore::takeWorkerDerivation()
{
    std::optional<TimelineDerivationWorker::Result> result = m_worker->takeResult();
    if (!result || !m_workerKey)
        return;
    auto target = std::make_shared<Derived>();
    target->key = *std::exchange(m_workerKey, std::nullopt);
    target->key.lastUpdated = m_events.lastUpdated();
    target->turns = std::move(result->turns);
    target->counts = std::move(result->counts);
    target->firstChangedTurn = 0;
    target->generation = ++m_derivations;
    std::shared_ptr<Derived> replaced = std::exchange(m_derivedCache, std::move(target));
    TimelineDerivation replacedGrouping = std::exchange(m_derivation, std::move(result->derivation));
    // Turns of a long session are freed on a worker, not in the frame that shows the new ones.
    // Fewer are freed here: the worker's release ends by trimming the heaps, which would hold
    // up the GUI thread's allocations for nothing.
    if (replacedGrouping.taken() > synchronousRegroupLimit) {
        WorkerRelease::release(std::shared_ptr<void>(std::move(replaced)));
        WorkerRelease::release(std::make_shared<TimelineDerivation>(std::move(replacedGrouping)));
    }
    Q_EMIT derivedChanged();
}

bool SessionTimelineStore::isDeriving() const
{
    return m_workerKey.has_value();
}

void SessionTimelineStore::setDerivationRunner(WorkerRunner runner)
{
    m_worker->setRunner(std::move(runner));
}

std::shared_ptr<const SessionTimelineStore::Derived> SessionTimelineStore::sharedDerived() const
{
    derived();
    return m_derivedCache;
}

std::optional<QString> SessionTimelineStore::findTurnOfPrompt(const QString &promptId) const
{
    for (const TimelineTurn &turn : derived().turns) {
        if (turn.promptId == promptId || (turn.prompt && turn.prompt->promptId == promptId))
            return turn.id;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> SessionTimelineStore::turnIdForPrompt(QString promptId, int pageLimit,
                                                                          std::stop_token stop)
{
    QPointer<SessionTimelineStore> self(this);
    int furtherPages = 0;
    for (;;) {
        if (!stop.stop_requested())
            co_await m_events.coordinator().waitUntilIdle();
        if (!self)
            co_return std::nullopt;
        // Turns grouped on the worker are searched once they land. A store destroyed meanwhile
        // ends the wait (inside its destructor): nothing of it is touched after that.
        while (derived(), isDeriving()) {
            try {
                co_await awaitSignal(this, &SessionTimelineStore::derivedChanged);
            } catch (const CancellationError &) {
                co_return std::nullopt;
            }
            if (!self)
                co_return std::nullopt;
        }
        if (std::optional<QString> found = findTurnOfPrompt(promptId))
            co_return found;
        // With a limit of n, at most n further pages are loaded, and each is searched.
        if (!m_events.hasNextCursor() || stop.stop_requested() || furtherPages >= pageLimit)
            co_return std::nullopt;
        const qint64 before = loadedCount();
        co_await m_events.loadMore(stop);
        if (!self || loadedCount() == before)
            co_return std::nullopt;
        ++furtherPages;
    }
}

#include "moc_SessionTimelineStore.cpp"
