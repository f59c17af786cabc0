/*
 * Serves the invoice rows to a table view, one column per entry of Column. Display text comes from
 * displayText and the InvoiceFormats helpers. Tooltips give the full period and the total with
 * cents, and custom roles give the invoice id and the personal share. setRows replaces all rows
 * inside a model reset; lookups by id search the rows in order.
 */
#include "VirtualInvoicesTableModel.h"

#include "Core/JsonNumber.h"

#include "InvoiceFormats.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// Sized by columnCount_, so the titles must stay in Column order. The strings are only marked here
// and translated in headerData under the same context.
constexpr std::array<const char *, VirtualInvoicesTableModel::columnCount_> columnTitles{
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Period"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Work \u00B7 Personal"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Work"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Personal"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Commands"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "AI Coding"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Manual"),
    QT_TRANSLATE_NOOP("VirtualInvoicesTableModel", "Total")};

} // namespace

VirtualInvoicesTableModel::VirtualInvoicesTableModel(QObject *parent) : QAbstractTableModel(parent) {}

QStringList VirtualInvoicesTableModel::columnIds()
{
    // Same order as Column; a new column needs an id here and a title above.
    return {QStringLiteral("period"), QStringLiteral("split"), QStringLiteral("work"), QStringLiteral("personal"),
            QStringLiteral("commands"), QStringLiteral("aiCoding"), QStringLiteral("manual"), QStringLiteral("total")};
}

bool VirtualInvoicesTableModel::startsHidden(int column)
{
    // The split column already shows work against personal, so the two money columns start hidden.
    return column == work || column == personal;
}

std::optional<QString> VirtualInvoicesTableModel::splitText(const VirtualInvoiceListItem &row)
{
    const std::optional<double> share = row.personalShare();
    if (!share)
        return std::nullopt;
    // For example, a share of 0.25 gives 25 and the text "75 · 25"; a rounded value outside 32
    // bits gives none.
    const std::optional<qint32> p = integerChecked<qint32>(std::round(*share * 100.0));
    if (!p)
        return std::nullopt;
    // Widened to 64 bits so that 100 minus an extreme value cannot overflow.
    return QString::number(100 - qint64(*p)) + QStringLiteral(" \u00B7 ") + QString::number(*p);
}

void VirtualInvoicesTableModel::setRows(std::vector<VirtualInvoiceListItem> rows)
{
    // The reset tells attached views to drop every index before the rows change.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const VirtualInvoiceListItem *VirtualInvoicesTableModel::rowWithId(qint64 id) const
{
    const int row = rowOfId(id);
    // -1 from rowOfId means no row has the id.
    return row < 0 ? nullptr : &m_rows[std::size_t(row)];
}

int VirtualInvoicesTableModel::rowOfId(qint64 id) const
{
    // A linear search that returns the first row with the id.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id() == id)
            return int(i);
    }
    return -1;
}

int VirtualInvoicesTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: an index with a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VirtualInvoicesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QString VirtualInvoicesTableModel::displayText(const VirtualInvoiceListItem &row, int column) const
{
    const VirtualInvoiceNode &invoice = row.invoice;
    switch (column) {
    case period:
        return invoiceMonthText(invoice);
    case split:
        // An em dash stands in the cell when the compensations do not sum above zero.
        return splitText(row).value_or(QStringLiteral("\u2014"));
    case work:
        return InvoiceFormats::money(invoice.workCompensation());
    case personal:
        return InvoiceFormats::money(invoice.personalCompensation());
    case commands:
        return InvoiceFormats::wholePercent(invoice.commandRatio());
    case aiCoding:
        return InvoiceFormats::wholePercent(invoice.aiCodingRatio());
    case manual:
        return InvoiceFormats::wholePercent(invoice.manualCodingRatio());
    case total:
        // The cell shows whole dollars; the tooltip below shows the same sum with cents.
        return InvoiceFormats::money(invoice.workCompensation() + invoice.personalCompensation(), 0);
    }
    return {};
}

QVariant VirtualInvoicesTableModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes from other models, out of range, or with a parent before m_rows is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VirtualInvoiceListItem &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::ToolTipRole:
        if (index.column() == period)
            return invoicePeriodText(row.invoice).toHtmlEscaped();
        if (index.column() == total)
            return InvoiceFormats::money(row.invoice.workCompensation() + row.invoice.personalCompensation());
        return {};
    case Qt::TextAlignmentRole:
        // Columns from work onward hold figures and are right-aligned; period and split are
        // left-aligned.
        return QVariant::fromValue(Qt::Alignment(index.column() >= work ? Qt::AlignRight | Qt::AlignVCenter
                                                                        : Qt::AlignLeft | Qt::AlignVCenter));
    case InvoiceIdRole:
        return row.id();
    case PersonalShareRole:
        // Without a share the role gives an invalid variant, so the bar has nothing to draw.
        if (const auto share = row.personalShare())
            return *share;
        return {};
    }
    return {};
}

QVariant VirtualInvoicesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Guards the array lookup against sections outside the columns.
    if (section < 0 || section >= columnCount_)
        return {};
    return QCoreApplication::translate("VirtualInvoicesTableModel", columnTitles[std::size_t(section)]);
}

#include "moc_VirtualInvoicesTableModel.cpp"
