#include "AiQueryHistoryTableModel.h"

#include "Stores/AiHistory/AiQueryFormatting.h"
#include "UI/TableCells.h"

#include <QFontDatabase>

namespace {

bool extends(const std::vector<AiQueryHistoryRow> &shown, const std::vector<AiQueryHistoryRow> &rows)
{
    return !shown.empty() && rows.size() > shown.size() && std::equal(shown.begin(), shown.end(), rows.begin());
}

} // namespace

AiQueryHistoryTableModel::AiQueryHistoryTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void AiQueryHistoryTableModel::setRows(std::vector<AiQueryHistoryRow> rows)
{
    if (extends(m_rows, rows)) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, int(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QStringList AiQueryHistoryTableModel::columnIds()
{
    return {QStringLiteral("time"), QStringLiteral("query"), QStringLiteral("model"), QStringLiteral("status"),
            QStringLiteral("duration")};
}

int AiQueryHistoryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AiQueryHistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant AiQueryHistoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const AiQueryHistoryRow &row = m_rows[size_t(index.row())];
    const auto column = Column(index.column());
    if (role == RowIdRole)
        return row.id;
    if (role == IsSuccessRole)
        return row.isSuccess;
    if (role == ModelNameRole)
        return row.aiModelName;
    if (role == TableCells::TableCellRole && column == Column::time)
        return QVariant::fromValue(TableCellValue(TimestampCell{row.createdAt}));
    if (role == Qt::ToolTipRole && column == Column::query) {
        // The query is the user's text: shown as written, line breaks included.
        return QStringLiteral("<p style='white-space:pre-wrap'>") + row.query.toHtmlEscaped() + QStringLiteral("</p>");
    }
    if (role == Qt::ToolTipRole && column == Column::model && !row.aiModelName.isEmpty())
        return QStringLiteral("<p style='white-space:pre'>") + row.aiModelName.toHtmlEscaped() + QStringLiteral("</p>");
    if (role == Qt::FontRole && column == Column::duration)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (role == Qt::TextAlignmentRole && column == Column::duration)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Column::time:
        return row.createdAt;
    case Column::query:
        return QString(row.query).replace(QLatin1Char('\n'), QLatin1Char(' '));
    case Column::model:
        return row.aiModelName;
    case Column::status:
        return row.isSuccess ? tr("Success") : tr("Failed");
    case Column::duration:
        return formatAiQueryDuration(row.duration);
    }
    return {};
}

bool AiQueryHistoryTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_moreAvailable && !m_rows.empty();
}

void AiQueryHistoryTableModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    m_moreAvailable = false;
    Q_EMIT fetchMoreRequested();
}

QVariant AiQueryHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Column::time: return tr("Time");
    case Column::query: return tr("Query");
    case Column::model: return tr("Model");
    case Column::status: return tr("Status");
    case Column::duration: return tr("Duration");
    }
    return {};
}

#include "moc_AiQueryHistoryTableModel.cpp"
