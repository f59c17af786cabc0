#include "ApiTokensTable.h"

#include "Core/Formatters.h"
#include "UI/Formatters.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

using StyledCell::Tone;

ApiTokensTableModel::ApiTokensTableModel(Clock clock, QObject *parent)
    : QAbstractTableModel(parent), m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

QStringList ApiTokensTableModel::columnIds()
{
    return {QStringLiteral("name"),    QStringLiteral("description"), QStringLiteral("created"),
            QStringLiteral("expires"), QStringLiteral("lastUsed"),    QStringLiteral("countries")};
}

void ApiTokensTableModel::setTokens(std::vector<ApiTokenItem> tokens)
{
    beginResetModel();
    m_tokens = std::move(tokens);
    endResetModel();
}

const ApiTokenItem *ApiTokensTableModel::token(qint64 id) const
{
    for (const ApiTokenItem &token : m_tokens) {
        if (token.id == id)
            return &token;
    }
    return nullptr;
}

bool ApiTokensTableModel::isExpired(const ApiTokenItem &token) const
{
    return token.expiresAt && *token.expiresAt <= m_clock();
}

int ApiTokensTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tokens.size());
}

int ApiTokensTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ApiTokensTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name: return tr("Name");
    case Description: return tr("Description");
    case Created: return tr("Created");
    case Expires: return tr("Expires");
    case LastUsed: return tr("Last Used");
    case Countries: return tr("Countries");
    }
    return {};
}

QVariant ApiTokensTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ApiTokenItem &token = m_tokens[std::size_t(index.row())];
    if (role == SettingsTableView::IdRole)
        return token.id;
    const QDateTime now = m_clock();
    const bool expired = isExpired(token);
    const auto date = [&now](const QDateTime &value) {
        return TableCells::timestampText(value, TimestampCell::Style::Date, now, QLocale());
    };
    switch (index.column()) {
    case Name:
        if (role == Qt::DisplayRole)
            return token.name;
        if (role == StyledCell::BadgesRole && expired)
            return QVariantList{QVariant::fromValue(StyledCell::Badge{tr("Expired"), Tone::Danger, {}})};
        break;
    case Description:
        if (role == Qt::DisplayRole)
            return token.description;
        if (role == Qt::ToolTipRole)
            return StyledCell::plainToolTip(token.description);
        if (role == StyledCell::ToneRole)
            return int(Tone::Secondary);
        break;
    case Created:
        if (role == Qt::DisplayRole)
            return date(token.createdAt);
        if (role == Qt::ToolTipRole)
            return formatRelativeDate(token.createdAt, now);
        if (role == StyledCell::MonospacedRole)
            return true;
        break;
    case Expires:
        if (role == Qt::DisplayRole)
            return token.expiresAt ? date(*token.expiresAt) : tr("Never");
        if (role == Qt::ToolTipRole && token.expiresAt)
            return formatRelativeDate(*token.expiresAt, now);
        if (role == StyledCell::ToneRole)
            return int(expired ? Tone::Danger : token.expiresAt ? Tone::Primary : Tone::Tertiary);
        break;
    case LastUsed:
        if (role == Qt::DisplayRole) {
            if (!token.lastUsedAt)
                return tr("Never");
            QString text = date(*token.lastUsedAt);
            if (!token.lastUsedCliVersion.isEmpty())
                text += QStringLiteral(" · v") + token.lastUsedCliVersion;
            return text;
        }
        if (role == Qt::ToolTipRole && token.lastUsedAt)
            return formatRelativeDate(*token.lastUsedAt, now);
        if (role == StyledCell::ToneRole)
            return int(token.lastUsedAt ? Tone::Primary : Tone::Tertiary);
        break;
    case Countries: {
        if (role == Qt::DisplayRole) {
            QStringList flags;
            for (const QString &code : token.countries)
                flags.append(countryFlagEmoji(code));
            return flags.join(QLatin1Char(' '));
        }
        if (role == Qt::ToolTipRole && !token.countries.isEmpty())
            return StyledCell::plainToolTip(token.countries.join(QStringLiteral(", ")).toUpper());
        break;
    }
    }
    return {};
}

ApiTokensTable::ApiTokensTable(UserDefaults &defaults, ApiTokensTableModel::Clock clock, QWidget *parent)
    : SettingsTableView(new ApiTokensTableModel(std::move(clock)), parent)
{
    setObjectName(QStringLiteral("apiTokensTable"));
    m_model = static_cast<ApiTokensTableModel *>(model());
    m_model->setParent(this);
    QHeaderView *header = horizontalHeader();
    // The name column takes the width the others leave.
    new ColumnWidths(header, {{110, 150}, {80, 110}, {70, 80}, {70, 80}, {90, 120}, {50, 60}}, ApiTokensTableModel::Name);
    bindColumns(defaults, QString::fromLatin1(columnsKey), ApiTokensTableModel::columnIds(), {QStringLiteral("name")});
    connect(this, &SettingsTableView::rowMenuRequested, this, [this](const QVariant &id, const QPoint &position) {
        if (QMenu *menu = makeMenu(id.toLongLong()))
            menu->popup(position);
    });
    connect(this, &SettingsTableView::deleteRequested, this, [this] {
        // The Delete key acts on the selected token even while its revocation runs.
        if (const ApiTokenItem *token = m_model->token(selectedId().toLongLong()); token && selectedId().isValid())
            Q_EMIT revokeRequested(*token);
    });
}

QMenu *ApiTokensTable::makeMenu(qint64 id)
{
    const ApiTokenItem *found = m_model->token(id);
    if (!found)
        return nullptr;
    const ApiTokenItem token = *found;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Copy Name")), &QAction::triggered, this, [name = token.name] {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(name);
    });
    menu->addSeparator();
    QAction *revoke = menu->addAction(tr("Revoke Token…"));
    revoke->setEnabled(!m_revokingIds.contains(token.id));
    connect(revoke, &QAction::triggered, this, [this, token] { Q_EMIT revokeRequested(token); });
    return menu;
}

#include "moc_ApiTokensTable.cpp"
