#pragma once

#include "Stores/Admin/FeatureFlagItem.h"
#include "UI/ClockedTableModel.h"

#include <QCollator>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <functional>
#include <vector>

class FeatureFlagsStore;
class QMenu;
class TableStatusBar;
class SceneStorage;

// The rows of the feature flags table in the page's order. The "Enabled" switch shows the
// store's row only: a click asks for the change (enabledChangeRequested) and the store moves the
// row; it is disabled for an archived flag and while the flag's change runs.
class FeatureFlagsTableModel : public ClockedTableModel<FeatureFlagItem>
{
    Q_OBJECT

public:
    enum Column { Key, Enabled, Global, Scope, Description, Updated, Archived, ColumnCount };
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit FeatureFlagsTableModel(Clock clock, QObject *parent = nullptr);

    // "key", "enabled", "global", "scope", "description", "updated", "archived".
    static QStringList columnIds();
    void setFlags(std::vector<FeatureFlagItem> flags) { setItems(std::move(flags)); }
    void setBusyIds(const QSet<qint64> &ids);
    const std::vector<FeatureFlagItem> &flags() const { return items(); }
    const FeatureFlagItem *flag(qint64 id) const;

    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void enabledChangeRequested(const FeatureFlagItem &flag, bool enabled);

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<FeatureFlagItem>> columns(const FeatureFlagsTableModel *model);
    QSet<qint64> m_busyIds;
};

// Sorts by key, description or the update time's text with the locale's comparison, runs of
// digits compared by value.
class FeatureFlagsSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FeatureFlagsSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QCollator m_collator;
};

// The feature flags table: sortable by "Key", "Description" and "Updated" (key ascending at
// first), columns kept per window under "featureFlags.columns", the row menu, double-click to
// edit and the Delete key to archive, handed to the page; the switch and "Unarchive" go to the
// store. The counts sit in the status bar under it.
class FeatureFlagsTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto columnsKey = "featureFlags.columns";

    // `scene` is the window's storage, where the columns are kept.
    FeatureFlagsTable(FeatureFlagsStore &store, const SceneStorage &scene,
                      FeatureFlagsTableModel::Clock clock = {}, QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }
    FeatureFlagsTableModel *flagsModel() const { return m_model; }
    QSortFilterProxyModel *sortModel() const { return m_sort; }
    TableStatusBar *statusBar() const { return m_status; }
    void setFlags(std::vector<FeatureFlagItem> flags);
    QMenu *makeMenu(qint64 id);
    std::optional<qint64> selectedId() const;

Q_SIGNALS:
    void editRequested(const FeatureFlagItem &flag);
    void archiveRequested(const FeatureFlagItem &flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncStatus();
    void setEnabled(const FeatureFlagItem &flag, bool enabled);
    void unarchive(const FeatureFlagItem &flag);

    FeatureFlagsStore &m_store;
    FeatureFlagsTableModel *m_model;
    FeatureFlagsSortModel *m_sort;
    QTableView *m_view;
    TableStatusBar *m_status;
    int m_sortColumn = FeatureFlagsTableModel::Key;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
