#pragma once

#include "Stores/Commands/CommandRecords.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The rows of the commands table, kept so that no step of the table touches every row on the
// GUI thread: a list is kept as it came (a list handed over is moved in, never copied), rows
// appended later go into blocks of their own behind it, so appending never moves a row, and rows
// replaced are freed on a worker thread unless their memory is reused for the next list. Owned by
// the commands table's model.
class CommandRows
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CommandListItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const CommandListItem *;
        using reference = const CommandListItem &;

        const_iterator() = default;
        const_iterator(const CommandRows *rows, size_t row)
            : m_rows(rows)
            , m_row(row)
        {
        }
        reference operator*() const { return (*m_rows)[m_row]; }
        pointer operator->() const { return &(*m_rows)[m_row]; }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_row;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_row == other.m_row; }

    private:
        const CommandRows *m_rows = nullptr;
        size_t m_row = 0;
    };

    // Rows appended behind the first list go into blocks of this many (small enough to come from
    // the heap rather than fresh pages).
    static constexpr size_t kBlockSize = 256;
    // Fewer rows than this are freed where they are dropped; a worker is not worth it.
    static constexpr size_t kReleaseOnWorkerFrom = 2048;

    CommandRows() = default;
    explicit CommandRows(std::vector<CommandListItem> &&rows);
    // Moved, never copied: a copy of 100,000 rows is never wanted by accident.
    CommandRows(CommandRows &&other) noexcept;
    CommandRows &operator=(CommandRows &&other) noexcept;

    size_t size() const { return m_head.size() + m_blockRows; }
    bool empty() const { return size() == 0; }
    const CommandListItem &operator[](size_t row) const
    {
        if (row < m_head.size())
            return m_head[row];
        const size_t later = row - m_head.size();
        return m_blocks[later / kBlockSize][later % kBlockSize];
    }
    const CommandListItem &front() const { return (*this)[0]; }
    const CommandListItem &back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // True when `rows` starts with these rows (compared by id) and has more after them.
    bool isExtendedBy(const std::vector<CommandListItem> &rows) const;
    // Appends copies of rows [first, last).
    void append(const CommandListItem *first, const CommandListItem *last);
    // Holds copies of `rows` in place of the rows held, and returns those to release. The first
    // list's memory is reused when `rows` fits into it and fills at least half of it: fresh
    // memory costs a page fault per 4 KiB when first written, which for 100,000 rows costs more
    // than the copies (and a lot more on some virtual machines). New memory keeps room for half as
    // many rows again, for a longer list to come.
    CommandRows copyIn(const std::vector<CommandListItem> &rows);
    std::vector<CommandListItem> toVector() const;

    // Frees `rows`: a large set on a worker thread, so that dropping 100,000 rows costs the GUI
    // thread no work per row. Texts shared with rows still shown only lose a reference there
    // (their reference counts are atomic). After a large set, or when a large list (of
    // `replacement` rows) took the place of one its owner freed, the worker then hands the
    // heap's free pages back to the system.
    static void release(CommandRows &&rows, size_t replacement = 0);

private:
    static void returnFreedMemory();

    std::vector<CommandListItem> m_head;
    // Each reserved to kBlockSize rows; only the last one is not full.
    std::vector<std::vector<CommandListItem>> m_blocks;
    size_t m_blockRows = 0;
};
