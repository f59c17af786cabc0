#pragma once

#include "Stores/Projects/ProjectData.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The visible projects as table columns, in the order the screen gives them.
class ProjectsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { project, path, host, sessions, firstActive, lastActive };
    enum Role { ProjectIdRole = Qt::UserRole + 1, SessionShareRole };

    explicit ProjectsTableModel(QObject *parent = nullptr);

    // `most` is the largest session count among all loaded projects (the bars' full length).
    void setRows(std::vector<ProjectEdgeData> rows, qint64 most);
    const std::vector<ProjectEdgeData> &rows() const { return m_rows; }
    static QStringList columnIds();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ProjectEdgeData> m_rows;
    qint64 m_most = 0;
};
