#include "CommandsSelectionCopy.h"

CommandsSelectionCopy::CommandsSelectionCopy(const CommandsTableModel &model,
                                             std::vector<CommandsTable::RowSpan> spans, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_spans(std::move(spans))
{
    for (const CommandsTable::RowSpan &span : m_spans)
        m_total += span.last - span.first + 1;
    if (!m_spans.empty()) {
        m_measured.row = m_spans.front().first;
        m_taken.row = m_spans.front().first;
    }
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

template<typename Take>
void CommandsSelectionCopy::walk(Cursor &cursor, qsizetype count, Take &&take) const
{
    const qsizetype end = std::min(m_total, cursor.done + count);
    while (cursor.done < end) {
        const CommandsTable::RowSpan &span = m_spans[cursor.span];
        const int last = int(std::min<qsizetype>(span.last, cursor.row + (end - cursor.done) - 1));
        for (int row = cursor.row; row <= last; ++row)
            take(m_model.row(row).command);
        cursor.done += last - cursor.row + 1;
        cursor.row = last + 1;
        if (cursor.row > span.last && ++cursor.span < m_spans.size())
            cursor.row = m_spans[cursor.span].first;
    }
}

void CommandsSelectionCopy::gatherSlice()
{
    // The lines' length is added up first, a few slices a pass, and the text made at that
    // length once: grown as lines were added, it moved all it held at each growth, tens of
    // megabytes in one pass at a million rows, into memory fresh from the system whose first
    // write costs far more than the copy on a loaded machine.
    if (m_measured.done < m_total) {
        walk(m_measured, kRowsMeasuredPerPass, [this](const QString &command) { m_length += command.size() + 1; });
        if (m_measured.done < m_total) {
            Q_EMIT progressed();
            return;
        }
        m_text.reserve(m_length);
    }
    bool first = m_taken.done == 0;
    walk(m_taken, kRowsPerPass, [this, &first](const QString &command) {
        if (!std::exchange(first, false))
            m_text.append(QLatin1Char('\n'));
        m_text.append(command);
    });
    if (m_taken.done < m_total) {
        Q_EMIT progressed();
        return;
    }
    m_passes.stop();
    Q_EMIT finished(std::exchange(m_text, QString()));
}

#include "moc_CommandsSelectionCopy.cpp"
