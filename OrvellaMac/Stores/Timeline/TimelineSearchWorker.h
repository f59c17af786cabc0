#pragma once

#include "SessionTimelineStore.h"
#include "TimelineCategory.h"
#include "TimelineFilter.h"
#include "WorkerMailbox.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class TimelineSearchTexts;

// Runs the timeline's search (or, with no search text, its category filter alone) away from the
// GUI thread over a snapshot of the derived turns, whose events are immutable and shared. One search counts at a time: a newer one supersedes
// the one running, which stops early and whose result is never announced. The folded texts the
// searches read are kept from one search to the next until dropTexts(). Owned by the timeline
// view; lives on the GUI thread.
class TimelineSearchWorker : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        std::shared_ptr<const SessionTimelineStore::Derived> derived;
        TimelineCategorySet categories;
        QString search;
        QLocale locale;
    };

    explicit TimelineSearchWorker(WorkerRunner runner = {}, QObject *parent = nullptr);
    ~TimelineSearchWorker() override;

    // Starts a search; the result of any earlier one is dropped.
    void start(Request request);
    // Drops the result of the search running, if any.
    void cancel();
    // Cancels, and frees the kept texts once no search reads them.
    void dropTexts();
    bool isRunning() const { return m_running.has_value(); }
    // The result announced by resultReady; empty once taken.
    std::vector<TimelineFilter::VisibleTurn> takeResult();

Q_SIGNALS:
    void resultReady();

private:
    struct Texts;

    void deliver(quint64 generation, std::vector<TimelineFilter::VisibleTurn> result);

    WorkerRunner m_runner;
    std::shared_ptr<Texts> m_texts;
    std::shared_ptr<WorkerMailbox<TimelineSearchWorker>> m_mailbox;
    quint64 m_generation = 0;
    // The search that counts, while it runs.
    std::optional<std::stop_source> m_running;
    std::vector<TimelineFilter::VisibleTurn> m_result;
};
