#pragma once

#include "VirtualInvoiceListItem.h"

#include <QAbstractTableModel>
#include <QStringList>

// The rows of the invoices table, in the service's order, with one column per figure. Cells
// give their display text and tooltip; the split column also gives the personal share under
// PersonalShareRole for its bar. Owned by the invoices screen.
class VirtualInvoicesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { period, split, work, personal, commands, aiCoding, manual, total, columnCount_ };
    enum Role { InvoiceIdRole = Qt::UserRole + 1, PersonalShareRole };

    explicit VirtualInvoicesTableModel(QObject *parent = nullptr);

    // The customisation ids of the columns, by column.
    static QStringList columnIds();
    // Columns the table starts with hidden.
    static bool startsHidden(int column);
    // "75 · 25": work and personal share in whole percent; none without a share.
    static std::optional<QString> splitText(const VirtualInvoiceListItem &row);

    void setRows(std::vector<VirtualInvoiceListItem> rows);
    const std::vector<VirtualInvoiceListItem> &rows() const { return m_rows; }
    const VirtualInvoiceListItem *rowWithId(qint64 id) const;
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString displayText(const VirtualInvoiceListItem &row, int column) const;

    std::vector<VirtualInvoiceListItem> m_rows;
};
