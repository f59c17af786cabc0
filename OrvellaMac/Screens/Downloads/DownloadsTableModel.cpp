#include "DownloadsTableModel.h"

#include "DownloadsPresentation.h"

#include "UI/Formatters.h"
#include "UI/TableCells.h"

#include <QFontDatabase>

namespace {

const QString dash = QStringLiteral("—");

} // namespace

DownloadsTableModel::DownloadsTableModel(std::function<QDateTime()> clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(std::move(clock))
{
}

void DownloadsTableModel::setRows(std::vector<DownloadListItem> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void DownloadsTableModel::setDownloadingIds(QSet<qint64> ids)
{
    if (ids == m_downloadingIds)
        return;
    m_downloadingIds = std::move(ids);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, int(Column::download)), index(rowCount() - 1, int(Column::download)));
}

const DownloadListItem *DownloadsTableModel::item(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? &m_rows[std::size_t(row)] : nullptr;
}

std::optional<int> DownloadsTableModel::rowOf(qint64 id) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].id == id)
            return int(row);
    }
    return std::nullopt;
}

QStringList DownloadsTableModel::columnIds()
{
    return {QStringLiteral("requested"), QStringLiteral("range"),   QStringLiteral("status"),  QStringLiteral("size"),
            QStringLiteral("expires"),   QStringLiteral("version"), QStringLiteral("download")};
}

int DownloadsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DownloadsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant DownloadsTableModel::data(const QModelIndex &index, int role) const
{
    const DownloadListItem *row = index.isValid() ? item(index.row()) : nullptr;
    if (!row)
        return {};
    const auto column = Column(index.column());
    switch (role) {
    case ExportIdRole:
        return row->id;
    case ToneRole:
        return tone(*row, column);
    case BadgeTitleRole:
        return column == Column::status ? DownloadsPresentation::statusBadge(*row, now()).title : QVariant();
    case TableCells::TableCellRole:
        if (column == Column::requested)
            return QVariant::fromValue(TableCellValue(TimestampCell{row->requestedAt}));
        return {};
    case Qt::DisplayRole:
        return displayText(*row, column);
    case Qt::ToolTipRole:
        if (column == Column::status) {
            const auto badge = DownloadsPresentation::statusBadge(*row, now());
            return badge.help ? QVariant(badge.help->toHtmlEscaped()) : QVariant();
        }
        if (column == Column::expires && row->status == DownloadListItem::Status::success)
            return formatRelativeDate(row->expiresAt(), now());
        return {};
    case Qt::TextAlignmentRole:
        if (column == Column::size)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::FontRole:
        if (column == Column::size || column == Column::version || column == Column::expires)
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        return {};
    default:
        return {};
    }
}

QVariant DownloadsTableModel::displayText(const DownloadListItem &row, Column column) const
{
    switch (column) {
    case Column::requested:
        return row.requestedAt;
    case Column::range:
        return DownloadsPresentation::rangeText(row.range);
    case Column::status:
        return QVariant(); // drawn as a capsule
    case Column::size:
        return DownloadsPresentation::sizeText(row).value_or(dash);
    case Column::expires:
        if (row.status != DownloadListItem::Status::success)
            return dash;
        return TableCells::timestampText(row.expiresAt(), TimestampCell::Style::DateTime, now(), QLocale());
    case Column::version:
        return row.version.isEmpty() ? dash : row.version;
    case Column::download:
        if (m_downloadingIds.contains(row.id))
            return tr("Downloading…");
        return QVariant(); // the screen puts a button here when the export can be downloaded
    }
    return {};
}

int DownloadsTableModel::tone(const DownloadListItem &row, Column column) const
{
    switch (column) {
    case Column::size:
        return row.status == DownloadListItem::Status::success ? 0 : 2;
    case Column::expires:
        if (row.status != DownloadListItem::Status::success)
            return 2;
        return row.isExpired(now()) ? 1 : 0;
    case Column::version:
        return row.version.isEmpty() ? 2 : 1;
    case Column::download:
        return 1;
    default:
        return 0;
    }
}

QVariant DownloadsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Column::requested: return tr("Requested");
    case Column::range: return tr("Range");
    case Column::status: return tr("Status");
    case Column::size: return tr("Size");
    case Column::expires: return tr("Expires");
    case Column::version: return tr("Version");
    case Column::download: return tr("Download");
    }
    return {};
}

#include "moc_DownloadsTableModel.cpp"
