/*
 * Builds the Session menu's entries from the key window's workspace and menu actions, and performs
 * a chosen item. entries only decides titles, shortcuts and states. trigger looks the actions up
 * again when it runs, so a stale entry acts on whatever is published at that moment, or on
 * nothing.
 */
#include "SessionMenuModel.h"

#include "Services/BrowserOpener.h"
#include "FocusedCommandActions.h"
#include "Stores/WebLinks.h"

#include <QClipboard>
#include <QCoreApplication>

namespace {

struct SessionMenuText
{
    // Gives tr the SessionMenu translation context for this menu's strings.
    Q_DECLARE_TR_FUNCTIONS(SessionMenu)
};

} // namespace

void copyLinkToClipboard(const QUrl &url, QClipboard &clipboard)
{
    // Clearing first drops every format the clipboard held, so only the plain text remains.
    clipboard.clear();
    clipboard.setText(url.toString(QUrl::FullyEncoded));
}

QString SessionMenuModel::title()
{
    return SessionMenuText::tr("Session");
}

QList<SessionMenuModel::Entry> SessionMenuModel::entries(const MenuFocusedValues *values)
{
    const SessionWorkspaceActions *workspace = values && values->sessionWorkspace ? &*values->sessionWorkspace : nullptr;
    const SessionMenuActions *menu = values && values->sessionMenuActions ? &*values->sessionMenuActions : nullptr;
    // Copy Link and Open on Web need a published web URL, not merely menu actions.
    const bool hasLink = menu && menu->webURL;
    // With Ctrl and Alt, key 1 selects Summary and key 2 selects Timeline.
    const auto shortcut = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::ALT | key); };
    // Only the two tabs are toggles, each checked while it is the current tab. Timeline is enabled
    // unless the menu actions mark it unavailable, and also when there are no menu actions at all.
    // dividerBefore starts new groups at Expand All and at Share Image.
    return {
        {Item::summary, SessionMenuText::tr("Summary"), shortcut(Qt::Key_1), true, workspace != nullptr,
         workspace && workspace->tab == SessionTab::summary, false},
        {Item::timeline, SessionMenuText::tr("Timeline"), shortcut(Qt::Key_2), true,
         workspace && (!menu || menu->isTimelineAvailable), workspace && workspace->tab == SessionTab::timeline, false},
        {Item::expandAll, SessionMenuText::tr("Expand All Turns"), {}, false, workspace && workspace->expandAll, false, true},
        {Item::collapseAll, SessionMenuText::tr("Collapse All Turns"), {}, false, workspace && workspace->collapseAll, false, false},
        {Item::loadMore, SessionMenuText::tr("Load More Events"), {}, false, workspace && workspace->loadMore, false, false},
        {Item::shareImage, SessionMenuText::tr("Share Image…"), {}, false, menu != nullptr, false, true},
        {Item::copyLink, SessionMenuText::tr("Copy Session Link"), {}, false, hasLink, false, false},
        {Item::openOnWeb, SessionMenuText::tr("Open on %1").arg(WebLinks::webSiteBaseURL().host()), {}, false, hasLink, false, false},
    };
}

void SessionMenuModel::trigger(Item item, MenuFocusedValues *values, QClipboard &clipboard, BrowserOpener &browser)
{
    // Without a key window's values, every item does nothing.
    if (!values)
        return;
    const auto &workspace = values->sessionWorkspace;
    const auto &menu = values->sessionMenuActions;
    // Copies: a closure may change the published values while it runs.
    auto call = [](std::function<void()> f) {
        if (f)
            f();
    };
    switch (item) {
    case Item::summary:
    case Item::timeline:
        // A missing selectTab makes the tab items do nothing rather than fail.
        if (workspace && workspace->selectTab)
            workspace->selectTab(item == Item::summary ? SessionTab::summary : SessionTab::timeline);
        break;
    case Item::expandAll: if (workspace) call(workspace->expandAll); break;
    case Item::collapseAll: if (workspace) call(workspace->collapseAll); break;
    case Item::loadMore: if (workspace) call(workspace->loadMore); break;
    case Item::shareImage: if (menu) call(menu->shareImage); break;
    case Item::copyLink:
        if (menu && menu->webURL)
            copyLinkToClipboard(*menu->webURL, clipboard);
        break;
    case Item::openOnWeb:
        if (menu && menu->webURL)
            browser.open(*menu->webURL);
        break;
    }
}
