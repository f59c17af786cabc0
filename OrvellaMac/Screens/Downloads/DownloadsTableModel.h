#pragma once

#include "Stores/Downloads/DownloadListItem.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

// The export jobs of the downloads table in the store's order; cells are worked out against
// the clock's moment each time they are read, so a link turns "Expired" at the next redraw.
// Owned by the downloads screen.
class DownloadsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { requested, range, status, size, expires, version, download };
    enum Role {
        ExportIdRole = Qt::UserRole + 1,
        ToneRole,        // 0 primary, 1 secondary, 2 tertiary
        BadgeTitleRole,  // the status column's capsule
    };

    explicit DownloadsTableModel(std::function<QDateTime()> clock, QObject *parent = nullptr);

    void setRows(std::vector<DownloadListItem> rows);
    void setDownloadingIds(QSet<qint64> ids);
    const std::vector<DownloadListItem> &rows() const { return m_rows; }
    const DownloadListItem *item(int row) const;
    std::optional<int> rowOf(qint64 id) const;
    bool isDownloading(qint64 id) const { return m_downloadingIds.contains(id); }
    QDateTime now() const { return m_clock(); }

    static QStringList columnIds();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant displayText(const DownloadListItem &row, Column column) const;
    int tone(const DownloadListItem &row, Column column) const;

    std::function<QDateTime()> m_clock;
    std::vector<DownloadListItem> m_rows;
    QSet<qint64> m_downloadingIds;
};
