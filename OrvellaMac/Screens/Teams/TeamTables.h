#pragma once

#include "Stores/Teams/TeamModels.h"
#include "UI/VectorTableModel.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

// The members of one team as rows, in the order given (already ranked by tokens). Owned by its
// table.
class TeamMembersTableModel : public VectorTableModel<TeamMemberRow>
{
    Q_OBJECT

public:
    enum class Column { rank, member, joined, tokens, cost, fiveHour, weekly, shares };
    enum Role { RowIdRole = Qt::UserRole + 1 };

    TeamMembersTableModel(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                          QObject *parent = nullptr);

    const std::vector<TeamMemberRow> &rows() const { return items(); }

private:
    static std::vector<TableColumn<TeamMemberRow>> columns(std::optional<qint64> currentUserId);
};

// The shared devices of one team, member by member. Owned by its table.
class TeamDevicesTableModel : public VectorTableModel<TeamDeviceRow>
{
    Q_OBJECT

public:
    enum class Column { device, owner, tags, cliVersion, lastUsed };
    enum Role { RowIdRole = Qt::UserRole + 1 };

    explicit TeamDevicesTableModel(std::vector<TeamDeviceRow> rows, QObject *parent = nullptr);

    const std::vector<TeamDeviceRow> &rows() const { return items(); }

private:
    static std::vector<TableColumn<TeamDeviceRow>> columns();
};

// The members table: read-only, no sorting, several rows selectable; its row menu copies names.
class TeamMembersTable : public QTableView
{
    Q_OBJECT

public:
    TeamMembersTable(std::vector<TeamMemberRow> rows, std::optional<qint64> currentUserId,
                     std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc, QWidget *parent = nullptr);

    // The ids the row menu acts on when opened on `row` (-1: empty space).
    QList<qint64> menuIds(int row) const;
    // "Copy Name" / "Copy Names" for those ids; empty when none is listed.
    QMenu *contextMenu(const QList<qint64> &ids, QWidget *parent);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TeamMembersTableModel *m_model;
};

// The shared devices table: read-only, no sorting; its row menu copies one host name.
class TeamDevicesTable : public QTableView
{
    Q_OBJECT

public:
    explicit TeamDevicesTable(std::vector<TeamDeviceRow> rows, QWidget *parent = nullptr);

    TeamDevicesTableModel *devicesModel() const { return m_model; }
    QList<qint64> menuIds(int row) const;
    QMenu *contextMenu(const QList<qint64> &ids, QWidget *parent);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TeamDevicesTableModel *m_model;
};
