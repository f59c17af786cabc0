#include "CommandsContextMenu.h"

#include "CommandVisibilityPicker.h"

#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

namespace {

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// User text in a menu title: "&" would otherwise mark a mnemonic.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void CommandsContextMenu::addFilterItems(QMenu &menu, const CommandListItem &row)
{
    using Kind = SearchToken::Kind;
    const auto addFilter = [&](const QString &title, SearchToken token) {
        QAction *action = menu.addAction(title);
        connect(action, &QAction::triggered, this, [this, token] { Q_EMIT addTokenRequested(token); });
    };
    addFilter(tr("Filter by Program “%1”").arg(menuText(row.program)), {Kind::Program, row.program, std::nullopt});
    addFilter(tr("Filter by Host “%1”").arg(menuText(row.hostLabel())), {Kind::Host, row.origin().hostname, std::nullopt});
    addFilter(tr("Filter by Shell “%1”").arg(menuText(shellDisplayName(OrvellaAPI::EnumValue<OrvellaAPI::Shell>(row.origin().shellName)))), {Kind::Shell, row.origin().shellName, std::nullopt});
    addFilter(tr("Filter by Exit Status %1").arg(row.exitCode),
              {Kind::Status, QString::number(row.exitCode),
               row.exitCode == 0 ? std::optional<QString>(QStringLiteral("success")) : std::nullopt});
}

CommandsContextMenu::CommandsContextMenu(QMenu &menu, const std::vector<CommandListItem> &rows,
                                         const std::optional<QUrl> &webURL, const QString &siteHost)
    : QObject(&menu)
{
    if (rows.empty())
        return;
    const bool single = rows.size() == 1;
    QStringList commands;
    QList<qint64> ids;
    for (const CommandListItem &row : rows) {
        commands.append(row.command);
        ids.append(row.id);
    }
    QAction *copy = menu.addAction(single ? SharedVocabulary::copyCommand() : tr("Copy Commands"));
    connect(copy, &QAction::triggered, &menu, [text = commands.join(QLatin1Char('\n'))] { copyText(text); });
    if (single && !rows.front().originalCommand.isEmpty()) {
        QAction *original = menu.addAction(tr("Copy Original"));
        connect(original, &QAction::triggered, &menu,
                         [text = rows.front().originalCommand] { copyText(text); });
    }
    if (single) {
        menu.addSeparator();
        addFilterItems(menu, rows.front());
    }
    menu.addSeparator();
    QMenu *visibility = menu.addMenu(tr("Change Visibility"));
    visibility->setObjectName(QStringLiteral("changeVisibilityMenu"));
    for (ShareLevel level : ShareLevelText::orderedLevels()) {
        QAction *action = visibility->addAction(SymbolIcon::icon(ShareLevelText::symbol(level)),
                                                ShareLevelText::menuTitle(level));
        connect(action, &QAction::triggered, this, [this, level, ids] { Q_EMIT visibilityRequested(level, ids); });
    }
    if (const std::optional<QUrl> url = single ? webURL : std::nullopt) {
        menu.addSeparator();
        QAction *copyLink = menu.addAction(SharedVocabulary::copyLink());
        connect(copyLink, &QAction::triggered, &menu,
                         [text = url->toString(QUrl::FullyEncoded)] { copyText(text); });
        QAction *open = menu.addAction(tr("Open on %1").arg(menuText(siteHost)));
        connect(open, &QAction::triggered, this, [this, link = *url] { Q_EMIT openUrlRequested(link); });
    }
}

#include "moc_CommandsContextMenu.cpp"
