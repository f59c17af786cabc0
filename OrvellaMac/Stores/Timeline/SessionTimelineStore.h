#pragma once

#include "TimelineCategory.h"
#include "SharedTimelineEvent.h"
#include "TimelineEvent.h"
#include "TimelineFilter.h"
#include "TimelineTurn.h"
#include "TimelineDerivation.h"
#include "WorkerMailbox.h"

#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;
class TimelineDerivationWorker;

// The timeline of one coding-agent session: its events loaded page by page from the service,
// the session's start (the origin of the timeline's offsets), the categories the user shows,
// and the turns and counts derived from the loaded events. The session workspace creates one
// per session and keeps it in its store registry under "timeline." + the session id.
class SessionTimelineStore : public QObject
{
    Q_OBJECT

public:
    // Each event is loaded once and shared with the turns and rows made from it.
    using Events = PagedResource<TimelineEventPtr, qint64>;

    // What identifies the loaded events for the derived cache.
    struct DerivedKey
    {
        qint64 count = 0;
        std::optional<QString> firstId;
        std::optional<QString> lastId;
        std::optional<QDateTime> lastUpdated;

        bool operator==(const DerivedKey &) const = default;
    };

    struct Derived
    {
        DerivedKey key;
        std::vector<TimelineTurn> turns;
        TimelineFilter::CategoryCounts counts;
        // The first turn that differs from the turns derived before (turns.size() when none
        // does): the turns before it are unchanged, so a view may keep what it made of them.
        std::size_t firstChangedTurn = 0;
        // Counts the derivations: firstChangedTurn compares these turns with those of the
        // generation before, so it tells only a reader who saw that one what it may keep.
        quint64 generation = 0;
    };

    static constexpr int pageSize = 100;
    // Grouping more events than this from the start (a long answer, or a page out of timeline
    // order over a long session) takes a worker: about a millisecond per thousand events.
    static constexpr std::size_t synchronousRegroupLimit = 1000;

    static QString registryKey(const QString &sessionId) { return QStringLiteral("timeline.") + sessionId; }

    SessionTimelineStore(GraphQLClient &client, std::optional<qint64> userId, QString sessionId,
                         QObject *parent = nullptr);
    ~SessionTimelineStore() override;

    const QString &sessionId() const { return m_sessionId; }
    Events &events() { return m_events; }
    const Events &events() const { return m_events; }

    // Absent until the first page arrived, and when the session's start time does not parse.
    std::optional<QDateTime> sessionStart() const { return m_sessionStart; }

    TimelineCategorySet enabledCategories() const { return m_enabledCategories; }
    // Announced only when the set changes.
    void setEnabledCategories(TimelineCategorySet categories);
    // Flips one category; always announced.
    void toggleCategory(TimelineCategory category);

    // The turns and counts of the events loaded now; derived again only when the count, the
    // first or last event id, or the resource's lastUpdated changed. Events appended behind the
    // ones derived re-derive only the turns they join. Filling the cache announces nothing.
    // More than synchronousRegroupLimit events grouped from the start are grouped on a worker:
    // until that lands (derivedChanged) this gives the turns derived before (none on a first
    // load), and pages appended meanwhile are taken once it has landed.
    const Derived &derived() const;
    // A full derivation runs on the worker.
    bool isDeriving() const;
    void setDerivationRunner(WorkerRunner runner);
    // derived() as a value that stays as it is while it is held: the store derives further pages
    // into a copy then. For a search on a worker thread.
    std::shared_ptr<const Derived> sharedDerived() const;

    // The id of the turn of this prompt. Waits for the running load, searches, and while not
    // found loads up to `pageLimit` further pages, searching after each. None when the prompt
    // is not found, no page is left, a page adds nothing, `stop` is requested, or the store is
    // destroyed while it waits. Never throws.
    QCoro::Task<std::optional<QString>> turnIdForPrompt(QString promptId, int pageLimit, std::stop_token stop = {});

Q_SIGNALS:
    void sessionStartChanged();
    void enabledCategoriesChanged();
    // A full derivation from the worker has landed: derived() gives new turns.
    void derivedChanged();

private:
    QCoro::Task<Page<TimelineEventPtr, qint64>> fetchPage(std::optional<qint64> cursor, std::stop_token stop);
    void setSessionStart(std::optional<QDateTime> start);
    void noteEventsReplaced();
    DerivedKey currentKey(const std::vector<TimelineEventPtr> &events) const;
    bool startsOver(const DerivedKey &key) const;
    void deriveOnWorker(const std::vector<TimelineEventPtr> &events, DerivedKey key) const;
    void takeWorkerDerivation();
    std::optional<QString> findTurnOfPrompt(const QString &promptId) const;
    qint64 loadedCount() const;
    // Event names, models and prompt ids repeat across thousands of events: each event
    // keeps the copy the store holds instead of one of its own.
    void shareRepeatedTexts(TimelineEvent &event);

    GraphQLClient &m_client;
    const std::optional<qint64> m_userId;
    const QString m_sessionId;
    std::optional<QDateTime> m_sessionStart;
    TimelineCategorySet m_enabledCategories = TimelineCategorySet::defaultEnabled();
    Events m_events;
    // Written in place only while nothing else holds it (sharedDerived).
    mutable std::shared_ptr<Derived> m_derivedCache;
    // Holds the grouping of m_derivedCache's turns while the events only grow in place.
    mutable TimelineDerivation m_derivation;
    TimelineDerivationWorker *m_worker;
    // What the worker derives, while it runs.
    mutable std::optional<DerivedKey> m_workerKey;
    // The events were written otherwise than by appending since the turns were derived.
    mutable bool m_eventsReplaced = false;
    mutable quint64 m_derivations = 0;
    QSet<QString> m_repeatedTexts;
};
