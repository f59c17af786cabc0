#pragma once

#include "Stores/Dotfiles/DotfileOutlineRow.h"

#include <QAbstractItemModel>

#include <vector>

// The dotfiles outline as a two-level tree: app rows with their file rows below, in the
// service's order, never sorted. Owned by the dotfiles screen.
class DotfilesOutlineModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum class Column { name, files, size };
    enum Role { RowIdRole = Qt::UserRole + 1, IsAppRole };

    explicit DotfilesOutlineModel(QObject *parent = nullptr);

    void setApps(std::vector<DotfileOutlineRow> apps);
    const std::vector<DotfileOutlineRow> &apps() const { return m_apps; }
    const DotfileOutlineRow *row(const QModelIndex &index) const;
    QModelIndex indexOf(const QString &id) const;

    static QStringList columnIds();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant nameData(const DotfileOutlineRow &row, int role) const;

    std::vector<DotfileOutlineRow> m_apps;
};
