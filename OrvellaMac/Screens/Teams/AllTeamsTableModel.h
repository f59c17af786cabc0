#pragma once

#include "Stores/Teams/TeamModels.h"
#include "UI/VectorTableModel.h"

#include <QLocale>

// The user's teams as the all-teams table's rows, in the service's order. Owned by the screen.
class AllTeamsTableModel : public VectorTableModel<TeamListItem>
{
public:
    enum class Column { name, members, created, isDefault };
    enum Role { RowIdRole = Qt::UserRole + 1 };

    explicit AllTeamsTableModel(QObject *parent = nullptr);

    static std::vector<TableColumn<TeamListItem>> columns();
    // "Mar 2, 2026": the year always shows, also for a team made this year.
    static QString createdText(const QDateTime &createdAt, const QLocale &locale = QLocale());
};
