#include "CommandsSelectionCopy.h"

CommandsSelectionCopy::CommandsSelectionCopy(const CommandsTableModel &model,
                                             std::vector<CommandsTable::RowSpan> spans, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_spans(std::move(spans))
{
    for (const CommandsTable::RowSpan &span : m_spans)
        m_total += span.last - span.first + 1;
    if (!m_spans.empty())
        m_nextRow = m_spans.front().first;
    m_passes.setInterval(0);
    connect(&m_passes, &QTimer::timeout, this, &CommandsSelectionCopy::gatherSlice);
}

void CommandsSelectionCopy::start()
{
    // Running from the first slice on, so that its progress is announced as under way.
    m_passes.start();
    gatherSlice();
}

void CommandsSelectionCopy::cancel()
{
    m_passes.stop();
}

void CommandsSelectionCopy::gatherSlice()
{
    const qsizetype sliceEnd = std::min(m_total, m_done + kRowsPerPass);
    while (m_done < sliceEnd) {
        const CommandsTable::RowSpan &span = m_spans[m_span];
        const int last = int(std::min<qsizetype>(span.last, m_nextRow + (sliceEnd - m_done) - 1));
        for (int row = m_nextRow; row <= last; ++row) {
            if (m_done > 0)
                m_text.append(QLatin1Char('\n'));
            m_text.append(m_model.row(row).command);
            ++m_done;
        }
        m_nextRow = last + 1;
        if (m_nextRow > span.last && ++m_span < m_spans.size())
            m_nextRow = m_spans[m_span].first;
    }
    if (m_done < m_total) {
        Q_EMIT progressed();
        return;
    }
    m_passes.stop();
    Q_EMIT finished(std::exchange(m_text, QString()));
}

#include "moc_CommandsSelectionCopy.cpp"
