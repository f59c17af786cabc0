#pragma once

#include "Stores/Projects/ProjectData.h"

#include "UI/VectorTableModel.h"

#include <vector>

// The visible projects as table columns, in the order the screen gives them.
class ProjectsTableModel : public VectorTableModel<ProjectEdgeData>
{
public:
    enum class Column { project, path, host, sessions, firstActive, lastActive };
    enum Role { ProjectIdRole = Qt::UserRole + 1, SessionShareRole };

    explicit ProjectsTableModel(QObject *parent = nullptr);

    // `most` is the largest session count among all loaded projects (the bars' full length).
    void setRows(std::vector<ProjectEdgeData> rows, qint64 most);
    const std::vector<ProjectEdgeData> &rows() const { return items(); }

private:
    static std::vector<TableColumn<ProjectEdgeData>> columns();

    qint64 m_most = 0;
};
