#pragma once

#include "Stores/AiHistory/AiQueryHistoryRow.h"

#include "UI/VectorTableModel.h"

#include <vector>

// The loaded AI queries as table columns, in the order of the pages. An appended page becomes
// inserted rows, so the selection survives paging. The view asks for the next page through
// canFetchMore/fetchMore; the screen decides when one may be asked for.
class AiQueryHistoryTableModel : public VectorTableModel<AiQueryHistoryRow>
{
    Q_OBJECT

public:
    enum class Column { time, query, model, status, duration };
    enum Role { RowIdRole = Qt::UserRole + 1, IsSuccessRole, ModelNameRole };

    explicit AiQueryHistoryTableModel(QObject *parent = nullptr);

    // A list that extends the current one is appended; anything else resets.
    void setRows(std::vector<AiQueryHistoryRow> rows);
    const std::vector<AiQueryHistoryRow> &rows() const { return items(); }

    // Whether the view may ask for the next page now (a next page exists, none is loading and
    // the system does not ask for reduced resource use).
    void setMoreAvailable(bool available) { m_moreAvailable = available; }
    bool canFetchMore(const QModelIndex &parent) const override;
    // Asks once; the screen allows the next request when the page has come.
    void fetchMore(const QModelIndex &parent) override;

Q_SIGNALS:
    void fetchMoreRequested();

private:
    static std::vector<TableColumn<AiQueryHistoryRow>> columns();

    bool m_moreAvailable = false;
};
