#pragma once

#include "SettingsTable.h"

#include "Stores/Integrations/ApiTokenItem.h"
#include "UI/ClockedTableModel.h"

#include <QDateTime>
#include <QSet>

#include <functional>
#include <vector>

class UserDefaults;

// The rows of the API tokens table: name with an "Expired" badge, description, created,
// expires ("Never"), last use with the CLI version, and the countries' flags. A token is
// expired once its expiry is not later than the clock's now. Owned by its table.
class ApiTokensTableModel : public ClockedTableModel<ApiTokenItem>
{
    Q_OBJECT

public:
    enum Column { Name, Description, Created, Expires, LastUsed, Countries, ColumnCount };

    explicit ApiTokensTableModel(Clock clock, QObject *parent = nullptr);

    // "name", "description", "created", "expires", "lastUsed", "countries".
    static QStringList columnIds();
    void setTokens(std::vector<ApiTokenItem> tokens) { setItems(std::move(tokens)); }
    const std::vector<ApiTokenItem> &tokens() const { return items(); }
    const ApiTokenItem *token(qint64 id) const;
    bool isExpired(const ApiTokenItem &token) const;

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<ApiTokenItem>> columns(const ApiTokensTableModel *model);
};

// The API tokens of Settings > Integrations: the table, its row menu ("Copy Name", "Revoke
// Token…") and the Delete key, both of which hand the token to the pane. Revocations in flight
// disable their row's entry.
class ApiTokensTable : public SettingsTableView
{
    Q_OBJECT

public:
    static constexpr auto columnsKey = "settings.apiTokens.columns";

    ApiTokensTable(UserDefaults &defaults, ApiTokensTableModel::Clock clock, QWidget *parent = nullptr);

    ApiTokensTableModel *tokensModel() const { return m_model; }
    void setRevokingIds(const QSet<qint64> &ids) { m_revokingIds = ids; }

Q_SIGNALS:
    void revokeRequested(const ApiTokenItem &token);

private:
    QMenu *rowMenu(const QVariant &id) override;
    void deleteRow(const QVariant &id) override;

    ApiTokensTableModel *m_model;
    QSet<qint64> m_revokingIds;
};
