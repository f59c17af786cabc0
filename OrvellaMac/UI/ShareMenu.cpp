/*
 * Keeps a tool button's popup menu in step with an optional web URL and a list of extra actions.
 * It rebuilds the whole menu whenever either of them or the language changes. While the button is
 * visible and a URL is set, it publishes a copy-link action through FocusedValues. Hiding the
 * button or clearing the URL withdraws that action.
 */
#include "ShareMenu.h"

#include "FocusedValues.h"
#include "SymbolIcon.h"
#include "Platform/UrlOpener.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>

ShareMenu::ShareMenu(UrlOpener &opener, QString siteHost, QWidget *parent)
    : MenuToolButton(parent)
    , m_opener(opener)
    , m_siteHost(std::move(siteHost))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("shareMenu"));
    setIcon(SymbolIcon::icon(QStringLiteral("square.and.arrow.up")));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    // Sets the texts and fills the menu once, so it has items before any setWebUrl.
    retranslateUi();
}

void ShareMenu::retranslateUi()
{
    setText(tr("Share"));
    setToolTip(tr("Share"));
    rebuild();
}

void ShareMenu::setWebUrl(std::optional<QUrl> url)
{
    m_url = std::move(url);
    rebuild();
    // Runs after rebuild, and does nothing while the button is hidden; the Show event publishes
    // instead.
    publish();
}

void ShareMenu::setExtraActions(const QList<QAction *> &actions)
{
    // Held as QPointer, so an action deleted elsewhere is skipped in rebuild instead of being
    // added.
    m_extra.clear();
    for (QAction *action : actions)
        m_extra.append(action);
    rebuild();
}

void ShareMenu::rebuild()
{
    // Removes every item; actions owned by the menu, such as the link items, are deleted, while
    // the extra actions are only detached.
    m_menu->clear();
    if (m_url) {
        addLinkItems(m_menu, *m_url, &m_opener, m_siteHost);
    } else {
        QAction *copy = m_menu->addAction(SharedVocabulary::copyLink());
        copy->setObjectName(QStringLiteral("copyLinkItem"));
        // Without a URL, Copy Link is still listed but disabled.
        copy->setEnabled(false);
    }
    if (!m_extra.isEmpty()) {
        m_menu->addSeparator();
        for (const QPointer<QAction> &action : std::as_const(m_extra)) {
            if (action)
                m_menu->addAction(action);
        }
    }
}

void ShareMenu::addLinkItems(QMenu *menu, const QUrl &url, UrlOpener *opener, const QString &siteHost)
{
    QAction *copy = menu->addAction(SharedVocabulary::copyLink());
    copy->setObjectName(QStringLiteral("copyLinkItem"));
    // The URL is captured by value, so the item copies the link it was built with. The menu is the
    // connection's context, so the connection ends with the menu.
    connect(copy, &QAction::triggered, menu, [url] { QGuiApplication::clipboard()->setText(url.toString(QUrl::FullyEncoded)); });
    QAction *open = menu->addAction(tr("Open on %1").arg(siteHost));
    open->setObjectName(QStringLiteral("openOnWebItem"));
    connect(open, &QAction::triggered, menu, [opener, url] {
        if (opener)
            opener->openUrl(url);
    });
}

void ShareMenu::publish()
{
    if (!isVisible())
        return;
    FocusedValues *values = FocusedValues::of(this);
    if (m_url)
        values->publishCopyLinkAction(this, CopyLinkCommandAction{*m_url});
    else
        values->withdrawCopyLinkAction(this);
}

bool ShareMenu::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        publish();
    else if (event->type() == QEvent::Hide)
        FocusedValues::of(this)->withdrawCopyLinkAction(this);
    else if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    return MenuToolButton::event(event);
}

#include "moc_ShareMenu.cpp"
