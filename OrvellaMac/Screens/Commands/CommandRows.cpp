#include "CommandRows.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <memory>
#include <utility>

CommandRows::CommandRows(std::vector<CommandListItem> &&rows)
    : m_head(std::move(rows))
{
}

CommandRows::CommandRows(CommandRows &&other) noexcept
    : m_head(std::move(other.m_head))
    , m_blocks(std::move(other.m_blocks))
    , m_blockRows(std::exchange(other.m_blockRows, 0))
{
}

CommandRows &CommandRows::operator=(CommandRows &&other) noexcept
{
    m_head = std::move(other.m_head);
    m_blocks = std::move(other.m_blocks);
    m_blockRows = std::exchange(other.m_blockRows, 0);
    return *this;
}

bool CommandRows::isExtendedBy(const std::vector<CommandListItem> &rows) const
{
    const size_t shown = size();
    if (shown == 0 || rows.size() <= shown)
        return false;
    const auto sameIds = [](const std::vector<CommandListItem> &part, const CommandListItem *other) {
        for (const CommandListItem &row : part) {
            if (row.id != (other++)->id)
                return false;
        }
        return true;
    };
    const CommandListItem *next = rows.data();
    if (!sameIds(m_head, next))
        return false;
    next += m_head.size();
    for (const std::vector<CommandListItem> &block : m_blocks) {
        if (!sameIds(block, next))
            return false;
        next += block.size();
    }
    return true;
}

void CommandRows::append(const CommandListItem *first, const CommandListItem *last)
{
    while (first != last) {
        if (m_blocks.empty() || m_blocks.back().size() == kBlockSize) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(kBlockSize);
        }
        std::vector<CommandListItem> &block = m_blocks.back();
        const size_t count = std::min(size_t(last - first), kBlockSize - block.size());
        block.insert(block.end(), first, first + count);
        first += count;
        m_blockRows += count;
    }
}

CommandRows CommandRows::copyIn(const std::vector<CommandListItem> &rows)
{
    CommandRows dropped;
    dropped.m_blocks = std::exchange(m_blocks, {});
    dropped.m_blockRows = std::exchange(m_blockRows, 0);
    if (m_head.capacity() < rows.size() || rows.size() * 2 < m_head.size()) {
        dropped.m_head = std::exchange(m_head, {});
        m_head.reserve(rows.size() + rows.size() / 2);
    }
    // Rows past the new end are destroyed here: at most as many as are copied.
    m_head.assign(rows.begin(), rows.end());
    return dropped;
}

std::vector<CommandListItem> CommandRows::toVector() const
{
    std::vector<CommandListItem> rows;
    rows.reserve(size());
    rows.insert(rows.end(), m_head.begin(), m_head.end());
    for (const std::vector<CommandListItem> &block : m_blocks)
        rows.insert(rows.end(), block.begin(), block.end());
    return rows;
}

void CommandRows::release(CommandRows &&rows, size_t replacement)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (rows.size() < kReleaseOnWorkerFrom || !pool) {
        CommandRows dropped(std::move(rows));
        if (replacement >= kReleaseOnWorkerFrom && pool)
            pool->start(&CommandRows::returnFreedMemory);
        return;
    }
    // Held through a pointer, so that copies of the task never copy rows; the rows are freed
    // inside the task, on the worker, whichever copy of it is destroyed last.
    auto dropped = std::make_shared<CommandRows>(std::move(rows));
    pool->start([dropped] {
        *dropped = CommandRows();
        returnFreedMemory();
    });
}

void CommandRows::returnFreedMemory()
{
#if defined(__GLIBC__)
    // A long list is allocated between other memory, so once it is freed glibc keeps the pages
    // it held: ten refreshes of a 10,000-row table grew the process by 4-11% before. Trimming
    // hands the wholly free pages back; it takes 1-17 ms here, on the worker.
    malloc_trim(0);
#endif
}
