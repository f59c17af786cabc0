#include "CommandsContextMenu.h"

#include "CommandVisibilityPicker.h"

#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

namespace CommandsContextMenu {

namespace {

struct CommandsContextMenuText
{
    Q_DECLARE_TR_FUNCTIONS(CommandsContextMenu)
};

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// User text in a menu title: "&" would otherwise mark a mnemonic.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void addFilterItems(QMenu &menu, const CommandListItem &row, const Actions &actions)
{
    using Kind = SearchToken::Kind;
    const auto addFilter = [&](const QString &title, SearchToken token) {
        QAction *action = menu.addAction(title);
        QObject::connect(action, &QAction::triggered, &menu, [add = actions.addToken, token] { add(token); });
    };
    addFilter(CommandsContextMenuText::tr("Filter by Program “%1”").arg(menuText(row.program)), {Kind::Program, row.program, std::nullopt});
    addFilter(CommandsContextMenuText::tr("Filter by Host “%1”").arg(menuText(row.hostLabel())), {Kind::Host, row.origin().hostname, std::nullopt});
    addFilter(CommandsContextMenuText::tr("Filter by Shell “%1”").arg(menuText(shellDisplayName(OrvellaAPI::EnumValue<OrvellaAPI::Shell>(row.origin().shellName)))), {Kind::Shell, row.origin().shellName, std::nullopt});
    addFilter(CommandsContextMenuText::tr("Filter by Exit Status %1").arg(row.exitCode),
              {Kind::Status, QString::number(row.exitCode),
               row.exitCode == 0 ? std::optional<QString>(QStringLiteral("success")) : std::nullopt});
}

} // namespace

void populate(QMenu &menu, const std::vector<CommandListItem> &rows, const Actions &actions)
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
    QAction *copy = menu.addAction(single ? SharedVocabulary::copyCommand() : CommandsContextMenuText::tr("Copy Commands"));
    QObject::connect(copy, &QAction::triggered, &menu, [text = commands.join(QLatin1Char('\n'))] { copyText(text); });
    if (single && !rows.front().originalCommand.isEmpty()) {
        QAction *original = menu.addAction(CommandsContextMenuText::tr("Copy Original"));
        QObject::connect(original, &QAction::triggered, &menu,
                         [text = rows.front().originalCommand] { copyText(text); });
    }
    if (single) {
        menu.addSeparator();
        addFilterItems(menu, rows.front(), actions);
    }
    menu.addSeparator();
    QMenu *visibility = menu.addMenu(CommandsContextMenuText::tr("Change Visibility"));
    visibility->setObjectName(QStringLiteral("changeVisibilityMenu"));
    for (ShareLevel level : ShareLevelText::orderedLevels()) {
        QAction *action = visibility->addAction(SymbolIcon::icon(ShareLevelText::symbol(level)),
                                                ShareLevelText::menuTitle(level));
        QObject::connect(action, &QAction::triggered, &menu,
                         [set = actions.setVisibility, level, ids] { set(level, ids); });
    }
    const std::optional<QUrl> url = single && actions.webURL ? actions.webURL(rows.front().id) : std::nullopt;
    if (url) {
        menu.addSeparator();
        QAction *copyLink = menu.addAction(SharedVocabulary::copyLink());
        QObject::connect(copyLink, &QAction::triggered, &menu,
                         [text = url->toString(QUrl::FullyEncoded)] { copyText(text); });
        QAction *open = menu.addAction(CommandsContextMenuText::tr("Open on %1").arg(menuText(actions.siteHost)));
        QObject::connect(open, &QAction::triggered, &menu, [openURL = actions.openURL, link = *url] { openURL(link); });
    }
}

} // namespace CommandsContextMenu
