/*
 * Fills a caller's QMenu with the actions for one leaderboard row and returns the "View Profile"
 * action, so the caller decides what opening a profile does. A user row that isn't anonymous and
 * has a login gets View Profile. When WebLinks yields a URL for that login, it also gets Copy
 * Profile Link and "Open on <host>". An anonymous row gets a disabled private note instead, and
 * every row ends with Copy Name. Each lambda copies what it needs and uses the menu as its context
 * object, so its connection ends when the menu is destroyed.
 */
#include "RankingRowMenu.h"

#include "Stores/WebLinks.h"
#include "Platform/UrlOpener.h"
#include "UI/CopyButton.h"

#include <QCoreApplication>
#include <QMenu>

namespace RankingRowMenu {

namespace {
// Texts in the "RankingRowMenu" context.
struct RankingRowMenuTr
{
    // Gives this anonymous struct a static tr() in the "RankingRowMenu" context, since the
    // namespace-level function has no class of its own to translate through.
    Q_DECLARE_TR_FUNCTIONS(RankingRowMenu)
};
} // namespace

QAction *populate(QMenu &menu, const RankingRow &row, const Actions &actions)
{
    const QString login = row.login();
    QAction *view = nullptr;
    // A non-user row (a team) that isn't anonymous matches neither branch and gets only Copy Name.
    if (row.isUser() && !row.isAnonymous && !login.isEmpty()) {
        view = menu.addAction(RankingRowMenuTr::tr("View Profile"));
        view->setObjectName(QStringLiteral("viewProfile"));
        // View Profile is already added; only the two link items depend on the login producing a
        // URL.
        if (const std::optional<QUrl> link = WebLinks::publicProfileWebURL(login)) {
            QAction *copy = menu.addAction(RankingRowMenuTr::tr("Copy Profile Link"));
            copy->setObjectName(QStringLiteral("copyProfileLink"));
            QObject::connect(copy, &QAction::triggered, &menu,
                             [text = link->toString(QUrl::FullyEncoded)] { copyStringToPasteboard(text); });
            QAction *open = menu.addAction(RankingRowMenuTr::tr("Open on %1").arg(actions.siteHost));
            open->setObjectName(QStringLiteral("openOnWeb"));
            QObject::connect(open, &QAction::triggered, &menu, [opener = actions.opener, url = *link] {
                // The opener pointer is copied into the lambda, and when it is null the item does
                // nothing.
                if (opener)
                    opener->openUrl(url);
            });
        }
    } else if (row.isAnonymous) {
        QAction *note = menu.addAction(RankingRowMenuTr::tr("This user keeps their profile private."));
        note->setObjectName(QStringLiteral("privateNote"));
        note->setEnabled(false);
    }
    QAction *copyName = menu.addAction(RankingRowMenuTr::tr("Copy Name"));
    copyName->setObjectName(QStringLiteral("copyName"));
    // Anonymous rows still show the item, but it cannot be triggered.
    copyName->setEnabled(!row.isAnonymous);
    QObject::connect(copyName, &QAction::triggered, &menu, [name = row.name] { copyStringToPasteboard(name); });
    return view;
}

} // namespace RankingRowMenu
