#include "RecentSessionsTableModel.h"

#include "UI/TableCells.h"

#include <QGuiApplication>
#include <QPalette>

RecentSessionsTableModel::RecentSessionsTableModel(std::vector<RecentSessionSummary> sessions, QObject *parent)
    : QAbstractTableModel(parent), m_sessions(std::move(sessions))
{
}

int RecentSessionsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sessions.size());
}

int RecentSessionsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant RecentSessionsTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const RecentSessionSummary &row = m_sessions[size_t(index.row())];
    const auto column = Column(index.column());
    if (role == Qt::ToolTipRole && column == session)
        return row.title;
    if (role == Qt::TextAlignmentRole && (column == tokens || column == cost))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (column == project) {
        if (role == Qt::DisplayRole)
            return row.projectName.value_or(QStringLiteral("—"));
        if (role == Qt::ForegroundRole && !row.projectName)
            return QGuiApplication::palette().color(QPalette::PlaceholderText);
        return {};
    }
    if (role != TableCells::TableCellRole)
        return {};
    switch (column) {
    case session: return QVariant::fromValue(TableCellValue(AgentCell{row.agent, row.title}));
    case started:
        if (!row.startTime)
            return {};
        return QVariant::fromValue(TableCellValue(TimestampCell{row.startTime, TimestampCell::Style::DateTime}));
    case tokens: return QVariant::fromValue(TableCellValue(NumberCell{row.tokens, true}));
    case cost: return QVariant::fromValue(TableCellValue(CostCell{row.costUsd}));
    default: return {};
    }
}

QVariant RecentSessionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case session: return tr("Session");
    case project: return tr("Project");
    case started: return tr("Started");
    case tokens: return tr("Tokens");
    case cost: return tr("Cost");
    default: return {};
    }
}

#include "moc_RecentSessionsTableModel.cpp"
