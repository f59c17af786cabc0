#pragma once

#include "Stores/AiHistory/AiQueryHistoryRow.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The loaded AI queries as table columns, in the order of the pages. An appended page becomes
// inserted rows, so the selection survives paging. The view asks for the next page through
// canFetchMore/fetchMore; the screen decides when one may be asked for.
class AiQueryHistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { time, query, model, status, duration };
    enum Role { RowIdRole = Qt::UserRole + 1, IsSuccessRole, ModelNameRole };

    explicit AiQueryHistoryTableModel(QObject *parent = nullptr);

    // A list that extends the current one is appended; anything else resets.
    void setRows(std::vector<AiQueryHistoryRow> rows);
    const std::vector<AiQueryHistoryRow> &rows() const { return m_rows; }
    static QStringList columnIds();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether the view may ask for the next page now (a next page exists, none is loading and
    // the system does not ask for reduced resource use).
    void setMoreAvailable(bool available) { m_moreAvailable = available; }
    bool canFetchMore(const QModelIndex &parent) const override;
    // Asks once; the screen allows the next request when the page has come.
    void fetchMore(const QModelIndex &parent) override;

Q_SIGNALS:
    void fetchMoreRequested();

private:
    std::vector<AiQueryHistoryRow> m_rows;
    bool m_moreAvailable = false;
};
