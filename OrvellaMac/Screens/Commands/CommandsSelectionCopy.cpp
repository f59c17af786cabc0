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
    if (m_done < m_total)
        takeSlice();
    if (m_done == m_total && joinSlices()) {
        m_passes.stop();
        Q_EMIT finished(std::exchange(m_text, QString()));
        return;
    }
    Q_EMIT progressed();
}

void CommandsSelectionCopy::takeSlice()
{
    const qsizetype sliceEnd = std::min(m_total, m_done + kRowsPerPass);
    QString &slice = m_slices.emplace_back();
    while (m_done < sliceEnd) {
        const CommandsTable::RowSpan &span = m_spans[m_span];
        const int last = int(std::min<qsizetype>(span.last, m_nextRow + (sliceEnd - m_done) - 1));
        for (int row = m_nextRow; row <= last; ++row) {
            if (m_done > 0)
                slice.append(QLatin1Char('\n'));
            slice.append(m_model.row(row).command);
            ++m_done;
        }
        m_nextRow = last + 1;
        if (m_nextRow > span.last && ++m_span < m_spans.size())
            m_nextRow = m_spans[m_span].first;
    }
    m_length += slice.size();
}

bool CommandsSelectionCopy::joinSlices()
{
    if (m_joined == 0 && m_slices.size() == 1) {
        m_text = std::exchange(m_slices.front(), QString());
        m_joined = 1;
        return true;
    }
    // The whole text is made at its length at once, untouched memory that costs nothing until
    // written, and filled a slice or a megabyte a pass.
    if (m_joined == 0)
        m_text.reserve(m_length);
    qsizetype budget = kCharactersJoinedPerPass;
    while (m_joined < m_slices.size() && budget > 0) {
        QString slice = std::exchange(m_slices[m_joined++], QString());
        budget -= slice.size();
        m_text.append(slice);
    }
    return m_joined == m_slices.size();
}

#include "moc_CommandsSelectionCopy.cpp"
