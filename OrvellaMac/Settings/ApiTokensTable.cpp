/*
 * Defines the API token table's columns as per-cell lambdas over ApiTokenItem, reading the model's
 * clock for dates and expiry. It also defines the view, which wires that model into a settings
 * table with column widths and column visibility bound to the user defaults. Each row carries its
 * token's id under IdRole. The row menu and the Delete key resolve that id back to a token through
 * the model and emit revokeRequested with it. The set of ids being revoked only disables the menu
 * entry.
 */
#include "ApiTokensTable.h"

#include "Core/Formatters.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/SharedVocabulary.h"

#include <QHeaderView>
#include <QMenu>

using StyledCell::Tone;

namespace {

using Token = ApiTokenItem;

QString dateText(const QDateTime &value, const QDateTime &now)
{
    // Formats as a date in the default locale, relative to the now passed in, which here is always
    // the model's clock.
    return TableCells::timestampText(value, TimestampCell::Style::Date, now, QLocale());
}

} // namespace

std::vector<TableColumn<ApiTokenItem>> ApiTokensTableModel::columns(const ApiTokensTableModel *model)
{
    return {
        {QStringLiteral("name"), QT_TRANSLATE_NOOP("SharedVocabulary", "Name"),
         [](const Token &token) { return QVariant(token.name); }, {}, {}, {},
         [model](const Token &token, int role) {
             // The badge is the only extra role the name column supplies, and only for an expired
             // token.
             if (role == StyledCell::BadgesRole && model->isExpired(token))
                 return QVariant(QVariantList{QVariant::fromValue(StyledCell::Badge{tr("Expired"), Tone::Danger, {}})});
             return QVariant();
         }},
        {QStringLiteral("description"), QT_TRANSLATE_NOOP("SharedVocabulary", "Description"),
         [](const Token &token) { return QVariant(token.description); }, {}, {},
         [](const Token &token) { return QVariant(StyledCell::plainToolTip(token.description)); },
         roleOnly<Token>(StyledCell::ToneRole, [](const Token &) { return int(Tone::Secondary); })},
        {QStringLiteral("created"), QT_TRANSLATE_NOOP("SharedVocabulary", "Created"),
         [model](const Token &token) { return QVariant(dateText(token.createdAt, model->now())); }, {},
         [](const Token &token) { return QVariant(token.createdAt); },
         [model](const Token &token) { return QVariant(formatRelativeDate(token.createdAt, model->now())); },
         roleOnly<Token>(StyledCell::MonospacedRole, [](const Token &) { return true; })},
        {QStringLiteral("expires"), QT_TRANSLATE_NOOP("SharedVocabulary", "Expires"),
         [model](const Token &token) {
             // A token without an expiry reads "Never", and its relative-date entry below is left
             // empty.
             return QVariant(token.expiresAt ? dateText(*token.expiresAt, model->now()) : tr("Never"));
         },
         {}, {},
         [model](const Token &token) {
             return token.expiresAt ? QVariant(formatRelativeDate(*token.expiresAt, model->now())) : QVariant();
         },
         roleOnly<Token>(StyledCell::ToneRole, [model](const Token &token) {
             // Expired wins over having an expiry, and no expiry is tertiary. Example: an expiry
             // equal to now is already Danger, because isExpired uses <=.
             return int(model->isExpired(token) ? Tone::Danger
                        : token.expiresAt       ? Tone::Primary
                                                : Tone::Tertiary);
         })},
        {QStringLiteral("lastUsed"), QT_TRANSLATE_NOOP("SharedVocabulary", "Last Used"),
         [model](const Token &token) {
             if (!token.lastUsedAt)
                 return QVariant(tr("Never"));
             QString text = dateText(*token.lastUsedAt, model->now());
             if (!token.lastUsedCliVersion.isEmpty())
                 text += QStringLiteral(" · v") + token.lastUsedCliVersion;
             return QVariant(text);
         },
         {}, {},
         [model](const Token &token) {
             return token.lastUsedAt ? QVariant(formatRelativeDate(*token.lastUsedAt, model->now())) : QVariant();
         },
         roleOnly<Token>(StyledCell::ToneRole,
                         [](const Token &token) { return int(token.lastUsedAt ? Tone::Primary : Tone::Tertiary); })},
        {QStringLiteral("countries"), QT_TRANSLATE_NOOP("ApiTokensTableModel", "Countries"),
         [](const Token &token) {
             // Each country code becomes a flag emoji, and the flags are joined by spaces; an
             // empty list gives an empty cell.
             QStringList flags;
             for (const QString &code : token.countries)
                 flags.append(countryFlagEmoji(code));
             return QVariant(flags.join(QLatin1Char(' ')));
         },
         {}, {},
         [](const Token &token) {
             // The tooltip spells the codes out: for example, "de" and "fr" become "DE, FR".
             // Without countries there is no tooltip.
             return token.countries.isEmpty()
                        ? QVariant()
                        : QVariant(StyledCell::plainToolTip(token.countries.join(QStringLiteral(", ")).toUpper()));
         }},
    };
}

ApiTokensTableModel::ApiTokensTableModel(Clock clock, QObject *parent)
    : ClockedTableModel("ApiTokensTableModel", columns(this), std::move(clock), parent)
{
    // The token id travels as IdRole on each row; deleteRow and rowMenu get it back as a QVariant
    // and read it with toLongLong.
    setRowRole(roleOnly<Token>(SettingsTableView::IdRole, [](const Token &token) { return token.id; }));
}

QStringList ApiTokensTableModel::columnIds()
{
    // Listed in the order of the Column enum, which is also the order of the width entries in the
    // table's constructor.
    return {QStringLiteral("name"),    QStringLiteral("description"), QStringLiteral("created"),
            QStringLiteral("expires"), QStringLiteral("lastUsed"),    QStringLiteral("countries")};
}

const ApiTokenItem *ApiTokensTableModel::token(qint64 id) const
{
    // Returns null when no row has that id, and every caller here checks for that.
    return itemWhere([id](const Token &token) { return token.id == id; });
}

bool ApiTokensTableModel::isExpired(const ApiTokenItem &token) const
{
    // A token with no expiry is never expired.
    return token.expiresAt && *token.expiresAt <= now();
}

ApiTokensTable::ApiTokensTable(UserDefaults &defaults, ApiTokensTableModel::Clock clock, QWidget *parent)
    : SettingsTableView(new ApiTokensTableModel(std::move(clock)), parent)
{
    setObjectName(QStringLiteral("apiTokensTable"));
    // The cast holds because the constructor handed this exact model to the base class.
    m_model = static_cast<ApiTokensTableModel *>(model());
    // The widths below give one entry per column, in Column order; the ColumnWidths object is made
    // on the header and not kept here.
    QHeaderView *header = horizontalHeader();
    // The name column takes the width the others leave; the description and the dates stay
    // whole (the pane grows to hold them).
    new ColumnWidths(header, {{110, 150}, ColumnWidth::wholeContent(80, 110), ColumnWidth::wholeContent(70, 80), ColumnWidth::wholeContent(70, 80),
                              ColumnWidth::wholeContent(90, 120), {50, 60}},
                     ApiTokensTableModel::Name);
    // Column visibility is bound to the defaults under columnsKey, over all six ids, with "name"
    // given as its own list.
    bindColumns(defaults, QString::fromLatin1(columnsKey), ApiTokensTableModel::columnIds(), {QStringLiteral("name")});
}

void ApiTokensTable::deleteRow(const QVariant &id)
{
    // The Delete key acts on the selected token even while its revocation runs.
    if (const ApiTokenItem *token = m_model->token(id.toLongLong()))
        Q_EMIT revokeRequested(*token);
}

QMenu *ApiTokensTable::rowMenu(const QVariant &id)
{
    // An id the model no longer holds gives no menu.
    const ApiTokenItem *found = m_model->token(id.toLongLong());
    if (!found)
        return nullptr;
    // Copied by value: the lambdas below run after this call and must not point into the model's
    // items, which setTokens replaces.
    const ApiTokenItem token = *found;
    auto *menu = new QMenu(this);
    // The menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Copy Name")), &QAction::triggered, this, [name = token.name] { copyStringToPasteboard(name); });
    menu->addSeparator();
    QAction *revoke = menu->addAction(tr("Revoke Token…"));
    // Disabled only while this token's revocation is in flight, as set by setRevokingIds; the
    // Delete key path does not check this set.
    revoke->setEnabled(!m_revokingIds.contains(token.id));
    connect(revoke, &QAction::triggered, this, [this, token] { Q_EMIT revokeRequested(token); });
    return menu;
}

#include "moc_ApiTokensTable.cpp"
