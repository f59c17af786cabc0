/*
 * Fills a table context menu for a count of commands. One row gets copy items for its command and
 * its original, filters for its program, host, shell and exit status, and its web link. Several
 * rows get one copy item that leaves the copying to the screen. Both get a visibility submenu.
 * Copying a single row's text happens here; filtering, visibility changes, opening a link and
 * copying a selection go out as signals.
 */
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
    // Each action captures its own copy of the token, so the menu does not depend on the row after
    // it is built.
    const auto addFilter = [&](const QString &title, SearchToken token) {
        QAction *action = menu.addAction(title);
        connect(action, &QAction::triggered, this, [this, token] { Q_EMIT addTokenRequested(token); });
    };
    addFilter(tr("Filter by Program “%1”").arg(menuText(row.program)), {Kind::Program, row.program, std::nullopt});
    addFilter(tr("Filter by Host “%1”").arg(menuText(row.hostLabel())), {Kind::Host, row.origin().hostname, std::nullopt});
    // The title shows the shell's display name, but the token carries the raw shell name from the
    // row.
    addFilter(tr("Filter by Shell “%1”").arg(menuText(shellDisplayName(OrvellaAPI::EnumValue<OrvellaAPI::Shell>(row.origin().shellName)))), {Kind::Shell, row.origin().shellName, std::nullopt});
    // Exit code 0 gets the label "success"; for example, exit code 2 gives the token "2" with no
    // label.
    addFilter(tr("Filter by Exit Status %1").arg(row.exitCode),
              {Kind::Status, QString::number(row.exitCode),
               row.exitCode == 0 ? std::optional<QString>(QStringLiteral("success")) : std::nullopt});
}

CommandsContextMenu::CommandsContextMenu(QMenu &menu, qsizetype count, const CommandListItem *row,
                                         const std::optional<QUrl> &webURL, const QString &siteHost)
    : QObject(&menu)
{
    const bool single = count == 1;
    // A count of zero or less, or a single count with no row, leaves the menu untouched.
    if (count <= 0 || (single && !row))
        return;
    if (single) {
        QAction *copy = menu.addAction(SharedVocabulary::copyCommand());
        // The command text is captured when the menu is built, and the connection is tied to the
        // menu, so it ends with the menu.
        connect(copy, &QAction::triggered, &menu, [text = row->command] { copyText(text); });
        if (!row->originalCommand.isEmpty()) {
            QAction *original = menu.addAction(tr("Copy Original"));
            connect(original, &QAction::triggered, &menu, [text = row->originalCommand] { copyText(text); });
        }
        menu.addSeparator();
        addFilterItems(menu, *row);
    } else {
        QAction *copy = menu.addAction(tr("Copy Commands"));
        connect(copy, &QAction::triggered, this, &CommandsContextMenu::copySelectionRequested);
    }
    menu.addSeparator();
    QMenu *visibility = menu.addMenu(tr("Change Visibility"));
    visibility->setObjectName(QStringLiteral("changeVisibilityMenu"));
    for (ShareLevel level : ShareLevelText::orderedLevels()) {
        QAction *action = visibility->addAction(SymbolIcon::icon(ShareLevelText::symbol(level)),
                                                ShareLevelText::menuTitle(level));
        connect(action, &QAction::triggered, this, [this, level] { Q_EMIT visibilityRequested(level); });
    }
    // The link items appear only for a single row; for several rows any webURL passed in is
    // ignored.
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
