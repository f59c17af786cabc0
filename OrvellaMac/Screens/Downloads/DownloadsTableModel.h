#pragma once

#include "Stores/Downloads/DownloadListItem.h"

#include "UI/VectorTableModel.h"

#include <QDateTime>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

// The export jobs of the downloads table in the store's order; cells are worked out against
// the clock's moment each time they are read, so a link turns "Expired" at the next redraw.
// Owned by the downloads screen.
class DownloadsTableModel : public VectorTableModel<DownloadListItem>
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

    void setRows(std::vector<DownloadListItem> rows) { setItems(std::move(rows)); }
    void setDownloadingIds(QSet<qint64> ids);
    const std::vector<DownloadListItem> &rows() const { return items(); }
    std::optional<int> rowOf(qint64 id) const;
    bool isDownloading(qint64 id) const { return m_downloadingIds.contains(id); }
    QDateTime now() const { return m_clock(); }

    // "requested", "range", "status", "size", "expires", "version", "download".
    static QStringList columnIds();

private:
    // The columns read the clock and the downloading ids through `model` once it is built.
    static std::vector<TableColumn<DownloadListItem>> columns(const DownloadsTableModel *model);

    std::function<QDateTime()> m_clock;
    QSet<qint64> m_downloadingIds;
};
