#include "TimelineSearchWorker.h"

#include "TimelineSearchTexts.h"
#include "WorkerMailbox.h"

#include "Stores/WorkerRelease.h"


#include <mutex>

// The texts searches share, used by one of them at a time.
struct TimelineSearchWorker::Texts
{
    explicit Texts(const QLocale &locale) : texts(locale) {}

    std::mutex lock;
    TimelineSearchTexts texts;
};

TimelineSearchWorker::TimelineSearchWorker(WorkerRunner runner, QObject *parent)
    : QObject(parent), m_runner(std::move(runner)), m_mailbox(std::make_shared<WorkerMailbox<TimelineSearchWorker>>(this))
{
    if (!m_runner)
        m_runner = poolRunner();
}

TimelineSearchWorker::~TimelineSearchWorker()
{
    cancel();
    m_mailbox->close();
}

void TimelineSearchWorker::start(Request request)
{
    cancel();
    // Without a search text the turns are only filtered by their categories: no texts are read.
    const bool searches = !request.search.trimmed().isEmpty();
    if (searches && (!m_texts || !m_texts->texts.fits(request.locale)))
        m_texts = std::make_shared<Texts>(request.locale);
    m_running.emplace();
    const quint64 generation = ++m_generation;
    m_runner([texts = searches ? m_texts : nullptr, mailbox = m_mailbox, stop = m_running->get_token(), generation,
              request = std::move(request)]() {
        std::vector<TimelineFilter::VisibleTurn> result;
        if (texts) {
            const std::lock_guard guard(texts->lock);
            if (stop.stop_requested())
                return;
            result = TimelineFilter::visibleMatchingTurns(request.derived->turns, request.categories, request.search,
                                                          texts->texts, stop);
        } else {
            result = TimelineFilter::visibleTurns(request.derived->turns, request.categories, 0, stop);
        }
        if (stop.stop_requested())
            return;
        auto shared = std::make_shared<std::vector<TimelineFilter::VisibleTurn>>(std::move(result));
        mailbox->post([generation, shared](TimelineSearchWorker &worker) { worker.deliver(generation, std::move(*shared)); });
    });
}

void TimelineSearchWorker::cancel()
{
    if (m_running)
        m_running->request_stop();
    m_running.reset();
    ++m_generation;
}

void TimelineSearchWorker::dropTexts()
{
    cancel();
    // Tens of thousands of texts: freed on a worker, not in the frame that clears the search.
    if (m_texts)
        WorkerRelease::release(std::shared_ptr<void>(std::exchange(m_texts, {})));
}

std::vector<TimelineFilter::VisibleTurn> TimelineSearchWorker::takeResult()
{
    return std::exchange(m_result, {});
}

void TimelineSearchWorker::deliver(quint64 generation, std::vector<TimelineFilter::VisibleTurn> result)
{
    // A result posted just before a newer search started (or a cancel) is not that search's.
    if (generation != m_generation || !m_running)
        return;
    m_running.reset();
    m_result = std::move(result);
    Q_EMIT resultReady();
}

#include "moc_TimelineSearchWorker.cpp"
